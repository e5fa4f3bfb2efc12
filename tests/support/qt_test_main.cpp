// The main of every test program that needs a Qt application: offscreen unless the caller has
// chosen a platform, and made before any test runs. The window's tests build it with
// CREASE_GAME_APPLICATION, so that their application is the game's own, input gate and all.

#include <gtest/gtest.h>

#include <QApplication>
#if defined(CREASE_GAME_APPLICATION)
#include "app/input_gate.h"
using Application = app::GameApplication;
#else
using Application = QApplication;
#endif
#include <QTimer>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    const int result = RUN_ALL_TESTS();
    // Ends as the game ends, through its event loop, so that what the application does as it
    // quits is done here too (a sanitizer build keeps the libraries the platform loaded, whose
    // memory would read as leaked once they were unloaded).
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    Application::exec();
    return result;
}
