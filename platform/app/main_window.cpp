/*
 * Lays out the drawing area above the command line and steers keyboard focus to the latter. The
 * drawing area and the title are refreshed together from the host's current scene, and closing is
 * left to the mayClose callback.
 */
#include "app/main_window.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "app/command_line_view.h"
#include "app/drawing_area.h"
#include "host/application_services.h"
#include "os/path.h"
#include "os/shown_text.h"
#include "ui/controls.h"

namespace app {
namespace {

constexpr QSize kFirstSize(1200, 800);
constexpr double kMostOfDesktop = 0.9;

}  // namespace

MainWindow::MainWindow() : drawingArea_(new DrawingArea), commandLine_(new CommandLineView) {
  auto* centre = new QWidget;
  auto* layout = new QVBoxLayout(centre);
  layout->setContentsMargins({});
  layout->setSpacing(0);
  layout->addWidget(drawingArea_, 1);
  layout->addWidget(commandLine_);
  // The proxies pass focus on, so a click on the drawing leaves the user typing in the command
  // line.
  centre->setFocusProxy(commandLine_);
  drawingArea_->setFocusPolicy(Qt::ClickFocus);
  drawingArea_->setFocusProxy(commandLine_);
  setCentralWidget(centre);

  setWindowTitle(ui::toQString(host::kProductName));
  // Placed here, not by the desktop, so that a palette can float beside it from the first moment.
  const QRect desktop = screen()->availableGeometry();
  // The size is the smaller of the first size and nine tenths of the desktop, in each direction: a
  // 1280 by 800 desktop gives 1152 by 720, a 1920 by 1080 one the full 1200 by 800.
  setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                  kFirstSize.boundedTo(desktop.size() * kMostOfDesktop), desktop));
  commandLine_->setFocus();
}

// The menu bar is left out, so that a palette placed at the top left does not hide it.
host::Rect MainWindow::windowRect() const {
  // The central widget's top is relative to the window, hence the mapping to global coordinates.
  // The right and bottom edges lie one past the last pixel.
  const QPoint topLeft = mapToGlobal(QPoint(0, centralWidget()->y()));
  const QPoint bottomRight = mapToGlobal(QPoint(width(), height()));
  return {topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y()};
}

int MainWindow::screenHeight() const { return screen()->size().height(); }

void MainWindow::takeFocus() { ui::giveFocus(*commandLine_); }

// With no scene the title falls back to the product name alone, and the drawing area is still
// told, so that it drops the drawing it showed before.
void MainWindow::showDrawing() {
  const auto scene = host::currentScene();
  const QString product = ui::toQString(host::kProductName);
  setWindowTitle(scene ? ui::toQString(os::shownText(os::systemFileNameOf(scene->drawingName))) +
                             " – " + product
                       : product);
  drawingArea_->setScene(scene);
}

bool MainWindow::confirmQuit() {
  QMessageBox box(QMessageBox::Warning, ui::toQString(host::kProductName),
                  "Some changes may not have been saved. They are lost if you quit now.\n\n"
                  "Stay to try saving them again.",
                  QMessageBox::NoButton, this);
  const QPushButton* quit = box.addButton("&Quit Anyway", QMessageBox::DestructiveRole);
  QPushButton* stay = box.addButton("&Stay", QMessageBox::RejectRole);
  box.setDefaultButton(stay);
  box.setEscapeButton(stay);
  box.exec();
  // Escape and closing the box count as Stay, so only a click on the quit button gives true. The
  // box owns both buttons, so the comparison has to come while it lives.
  return box.clickedButton() == quit;
}

// Without a callback the window closes freely; a callback that gives false leaves the event
// unaccepted and the window open.
void MainWindow::closeEvent(QCloseEvent* event) { event->setAccepted(!mayClose || mayClose()); }

}  // namespace app
