// crease: the game in a desktop window.

#include <QByteArray>
#include <QLatin1Char>
#include <QLatin1String>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>

#include "app/desktop_outside.h"
#include "app/input_gate.h"
#include "app/stage_window.h"
#include "app/window_icon.h"
#include "core/game_controller.h"
#include "stage/stage.h"

namespace {

bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Qt ends the process with an abort when it cannot start on a display, after a few lines of its
// own. A player should read one line, not a crash report, so until the application is up only
// that line is said: that the platform plugin asked for is missing, when Qt has named one it
// could not find, and otherwise that the display cannot be opened (a DISPLAY that names no
// server, say).
bool applicationUp = false;
QString missingPlatform;

// The text between `lead` and `end` in `message`, or nothing.
QString between(const QString& message, QLatin1String lead, QLatin1Char end) {
    const qsizetype from = message.indexOf(lead);
    if (from < 0) return {};
    const qsizetype start = from + lead.size();
    const qsizetype to = message.indexOf(end, start);
    return to < 0 ? QString() : message.mid(start, to - start);
}

[[noreturn]] void cannotStart(const QString& fatalMessage) {
    if (missingPlatform.isEmpty()) {
        std::fputs(
            "crease: cannot open the display; check DISPLAY or run under a desktop session\n",
            stderr);
    } else {
        const QString installed = between(
            fatalMessage, QLatin1String("Available platform plugins are: "), QLatin1Char('.'));
        std::fprintf(stderr,
                     "crease: the Qt platform plugin \"%s\" is missing%s; check QT_QPA_PLATFORM\n",
                     qPrintable(missingPlatform),
                     installed.isEmpty() ? "" : qPrintable(" (installed: " + installed + ")"));
    }
    std::_Exit(1);
}

void onQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (!applicationUp) {
        const QString notFound = between(
            message, QLatin1String("Could not find the Qt platform plugin \""), QLatin1Char('"'));
        if (!notFound.isEmpty()) missingPlatform = notFound;
        if (type == QtFatalMsg) cannotStart(message);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(message));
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
    app::GameApplication application(argc, argv);
    applicationUp = true;

    // Declared so that they end in reverse: the window (whose clock drives the stage) first,
    // then the game, then the stage it ran on.
    app::DesktopOutside outside;
    stage::Stage stage(outside, outside, outside);
    // Every run of the game draws afresh: a new target, new deliveries, new results elsewhere.
    stage.random().seed(std::random_device{}());
    const std::unique_ptr<stage::Program> game = core::makeGame(stage);
    app::StageWindow window(stage);
    app::setUpGameWindow(window);
    window.show();
    return app::GameApplication::exec();
}
