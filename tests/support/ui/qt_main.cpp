// The main function of a test program that opens windows (markup_test with OWN_MAIN).
#include <gtest/gtest.h>

#include <QApplication>

#include <iostream>

namespace {

// The offscreen platform complains of every window that it cannot raise or resize.
void printUnlessNoise(QtMsgType, const QMessageLogContext&, const QString& message) {
  if (!message.startsWith("This plugin does not support"))
    std::cerr << message.toStdString() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(printUnlessNoise);
  const QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
