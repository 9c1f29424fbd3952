#include "ui/dialogs/file_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeView>

#include <algorithm>
#include <utility>

#include "host/internet_proxy.h"
#include "os/path.h"
#include "ui/controls.h"
#include "ui/dialogs/file_preview.h"
#include "ui/dialogs/file_type_names.h"
#include "ui/dialogs/message_box.h"

namespace ui {
namespace {

// The columns of the detailed list.
enum Column { Name, Size, Type, Date };

// Room beside a column's text, and the least room for a name.
constexpr int kColumnPadding = 16;
constexpr int kNameCharacters = 30;

// The widest texts of the size and date columns, made as the list makes them.
QString widestSize() { return QLocale::system().formattedDataSize(qint64{1023} << 30); }

QString widestDate() {
  return QLocale::system().toString(QDateTime(QDate(2000, 12, 28), QTime(22, 58, 58)),
                                    QLocale::ShortFormat);
}

// The list asks for type names on a thread of its own while it goes, so they outlive every dialog.
FileTypeNames& fileTypeNames() {
  static FileTypeNames names;
  return names;
}

// Qt's own dialog, because a desktop's cannot take an address or be kept open over a refused name.
class FileDialog : public QFileDialog {
 public:
  FileDialog(const host::FileDialog& request, QWidget* parent)
      : QFileDialog(parent), request_(request) {
    setOption(DontUseNativeDialog);
    setIconProvider(&fileTypeNames());
    setWindowTitle(toQString(request.caption));
    setOption(DontConfirmOverwrite);
    const bool saving = request.kind == host::FileDialog::Kind::Save;
    setAcceptMode(saving ? AcceptSave : AcceptOpen);
    setFileMode(saving ? AnyFile : ExistingFile);
    setFilters();
    startAt(QString::fromStdString(os::toSystemPath(request.initialPath)));

    nameEdit_ = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (nameEdit_) connect(nameEdit_, &QLineEdit::textChanged, this, [this] { allowAddress(); });
    if (request.preview) addPreview();
    fitColumns();
  }

  std::u16string choice() const {
    if (holdsAddress()) return nameEdit_->text().toStdU16String();
    QString path = typedPath();
    if (path.isEmpty()) path = selectedFiles().value(0);
    // Qt adds the extension only to a name without a dot.
    const QString extension = '.' + defaultSuffix();
    if (!defaultSuffix().isEmpty() && !path.endsWith(extension, Qt::CaseInsensitive)) {
      path += extension;
    }
    return path.toStdU16String();
  }

 protected:
  void accept() override { holdsAddress() ? done(Accepted) : QFileDialog::accept(); }

  // Only now do the list and the preview know their room.
  void showEvent(QShowEvent* event) override {
    QFileDialog::showEvent(event);
    if (!std::exchange(widened_, true)) widenForColumns();
  }

  void done(int result) override {
    if (result != Accepted || isAcceptable(choice())) QFileDialog::done(result);
  }

 private:
  // The caller's check comes first, so that nobody agrees to replace a file that is then refused.
  bool isAcceptable(const std::u16string& path) {
    if (request_.acceptName && !request_.acceptName(path)) return false;
    if (acceptMode() != AcceptSave || !QFileInfo::exists(toQString(path))) return true;
    return showMessageBox(
        {.kind = host::Message::Kind::Question,
         .title = request_.caption,
         .text = u"This file exists already:\n\n" + path + u"\n\nDo you want to replace it?",
         .yesLosesWork = true},
        this);
  }

  void setFilters() {
    if (request_.filters.empty()) return;
    QStringList filters;
    for (const auto& [description, pattern] : request_.filters) {
      const QString patternText = '(' + toQString(pattern) + ')';
      const QString text = toQString(description);
      filters << (text.endsWith(patternText) ? text : text + ' ' + patternText);
    }
    setNameFilters(filters);
    if (acceptMode() == AcceptSave) {
      setDefaultSuffix(toQString(request_.filters.front().pattern).section('.', -1));
    }
  }

  void startAt(const QString& path) {
    if (path.isEmpty()) return;
    const QFileInfo start(path);
    setDirectory(start.isDir() ? path : start.path());
    if (!start.isDir()) selectFile(start.fileName());
  }

  // Beside the list, following its selection.
  void addPreview() {
    auto* splitter = findChild<QSplitter*>(QStringLiteral("splitter"));
    auto* list = findChild<QAbstractItemView*>(QStringLiteral("listView"));
    if (!splitter || !list || !list->selectionModel()) return;
    auto* preview = new FilePreview(splitter);
    splitter->addWidget(preview);
    splitter->setCollapsible(splitter->indexOf(preview), false);
    splitter->setStretchFactor(splitter->indexOf(preview), 0);
    QItemSelectionModel* selection = list->selectionModel();
    connect(selection, &QItemSelectionModel::selectionChanged, preview, [selection, preview] {
      const QModelIndexList rows = selection->selectedRows();
      preview->follow(rows.isEmpty()
                          ? QString()
                          : rows.front().data(QFileSystemModel::FilePathRole).toString());
    });
  }

  QTreeView* detailList() const { return findChild<QTreeView*>(QStringLiteral("treeView")); }

  // The size and the date keep the room for their widest texts, the type that of the types listed;
  // the name takes the rest.
  void fitColumns() {
    QTreeView* tree = detailList();
    if (!tree) return;
    QHeaderView* header = tree->header();
    const QFontMetrics metrics(tree->font());
    for (const auto& [column, widest] : {std::pair{Size, widestSize()}, {Date, widestDate()}}) {
      const int room = metrics.horizontalAdvance(widest) + kColumnPadding;
      header->resizeSection(column, std::max(room, header->sectionSizeHint(column)));
    }
    header->setStretchLastSection(false);
    header->setSectionResizeMode(Name, QHeaderView::Stretch);
    header->setSectionResizeMode(Type, QHeaderView::ResizeToContents);
  }

  // Grows the dialog, as far as the screen allows, until the list shows a name and every column.
  void widenForColumns() {
    QTreeView* tree = detailList();
    if (!tree) return;
    const QHeaderView* header = tree->header();
    int wanted = tree->fontMetrics().averageCharWidth() * kNameCharacters +
                 tree->verticalScrollBar()->sizeHint().width();
    for (const Column column : {Size, Type, Date}) wanted += header->sectionSize(column);
    const int shortfall = wanted - tree->viewport()->width();
    if (shortfall <= 0) return;
    const QRect screen = this->screen()->availableGeometry();
    QRect frame = geometry();
    const QPoint center = frame.center();
    frame.setWidth(std::min(frame.width() + shortfall, screen.width()));
    frame.moveCenter(center);
    frame.moveLeft(std::clamp(frame.left(), screen.left(), screen.right() + 1 - frame.width()));
    setGeometry(frame);
  }

  // The name in the field, from the dialog's folder: the file that the system opens by it. The list
  // folds a ".." against the names it shows, which after a link to a folder leads to another file.
  // Empty for a name that only the list can read: one in quotes, or one that begins with "~".
  QString typedPath() const {
    const QString name = nameEdit_ ? nameEdit_->text() : QString();
    if (name.isEmpty() || name.startsWith('~') || name.contains('"')) return {};
    return directory().filePath(name);
  }

  bool holdsAddress() const {
    return request_.allowAddresses && nameEdit_ &&
           host::isWebAddress(nameEdit_->text().toStdU16String());
  }

  void allowAddress() {
    auto* buttons = findChild<QDialogButtonBox*>();
    if (!buttons || !holdsAddress()) return;
    const auto kind = acceptMode() == AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open;
    buttons->button(kind)->setEnabled(true);
  }

  const host::FileDialog& request_;
  QLineEdit* nameEdit_ = nullptr;
  bool widened_ = false;
};

}  // namespace

std::optional<std::u16string> chooseFile(const host::FileDialog& request, QWidget* parent) {
  FileDialog dialog(request, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.choice();
}

}  // namespace ui
