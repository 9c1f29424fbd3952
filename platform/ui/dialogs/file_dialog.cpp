#include "ui/dialogs/file_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

#include "host/internet_proxy.h"
#include "os/path.h"
#include "ui/controls.h"
#include "ui/dialogs/message_box.h"

namespace ui {
namespace {

// Qt's own dialog, because a desktop's cannot take an address or be kept open over a refused name.
class FileDialog : public QFileDialog {
 public:
  FileDialog(const host::FileDialog& request, QWidget* parent)
      : QFileDialog(parent), request_(request) {
    setOption(DontUseNativeDialog);
    setWindowTitle(toQString(request.caption));
    setOption(DontConfirmOverwrite);
    const bool saving = request.kind == host::FileDialog::Kind::Save;
    setAcceptMode(saving ? AcceptSave : AcceptOpen);
    setFileMode(saving ? AnyFile : ExistingFile);
    setFilters();
    startAt(QString::fromStdString(os::toSystemPath(request.initialPath)));

    nameEdit_ = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (nameEdit_) connect(nameEdit_, &QLineEdit::textChanged, this, [this] { allowAddress(); });
  }

  std::u16string choice() const {
    if (holdsAddress()) return nameEdit_->text().toStdU16String();
    // Qt adds the extension only to a name without a dot.
    QString path = selectedFiles().value(0);
    const QString extension = '.' + defaultSuffix();
    if (!defaultSuffix().isEmpty() && !path.endsWith(extension, Qt::CaseInsensitive)) {
      path += extension;
    }
    return path.toStdU16String();
  }

 protected:
  void accept() override { holdsAddress() ? done(Accepted) : QFileDialog::accept(); }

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
};

}  // namespace

std::optional<std::u16string> chooseFile(const host::FileDialog& request, QWidget* parent) {
  FileDialog dialog(request, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.choice();
}

}  // namespace ui
