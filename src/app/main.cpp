// crease: the game in a desktop window.

#include <QApplication>
#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/desktop_outside.h"
#include "app/stage_window.h"
#include "core/game_controller.h"
#include "stage/stage.h"

namespace {

bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Qt ends the process with an abort when no display can be opened (a DISPLAY that names no
// server, say), after a few lines of its own. A player should read one line, not a crash report,
// so until the application is up only that line is said.
bool applicationUp = false;

void onQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg && !applicationUp) {
        std::fputs("crease: cannot open the display; check DISPLAY or run under a desktop session\n",
                   stderr);
        std::_Exit(1);
    }
    if (applicationUp || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg) std::abort();
}

}  // namespace

int main(int argc, char** argv) {
    if (!hasDisplay()) {
        std::fputs("crease: no display found; set DISPLAY or run under a desktop session\n",
                   stderr);
        return 1;
    }
    qInstallMessageHandler(onQtMessage);
    QApplication application(argc, argv);
    applicationUp = true;

    // Declared so that they end in reverse: the window (whose clock drives the stage) first,
    // then the game, then the stage it ran on.
    app::DesktopOutside outside;
    stage::Stage stage(outside, outside, outside);
    const std::unique_ptr<stage::Program> game = core::makeGame(stage);
    app::StageWindow window(stage);
    window.setWindowTitle("Crease Cricket");
    window.show();
    return QApplication::exec();
}
