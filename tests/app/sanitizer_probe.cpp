// Does, on purpose, what the sanitizer must never let go in our own code while the window and
// its web view run with every excuse of the window's list in force: `leak` loses an object
// made in a callback of the page, `mismatch` frees an object with the size of another type.
// The tests expect the sanitizer's report and a failed run; with no argument the program
// opens and closes the ad bar and ends cleanly.

#include <QApplication>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <cstring>

#include "app/desktop_outside.h"
#include "app/input_gate.h"
#include "app/stage_window.h"
#include "core/game_controller.h"
#include "stage/stage.h"

namespace {

struct Part {
    int value = 0;
};
struct Whole : Part {
    char more[64] = {};
};

void* volatile kept = nullptr;

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app::GameApplication application(argc, argv);
    const char* fault = argc > 1 ? argv[1] : "";

    app::DesktopOutside outside;
    stage::Stage stage(outside, outside, outside);
    core::GameController game(stage);
    app::StageWindow window(stage);
    window.show();
    stage.gotoScreen(core::SquadScreen);
    auto* view = dynamic_cast<app::DesktopWebView*>(game.run.webView.get());
    if (!view || !view->widget()) return 2;

    QObject::connect(view->widget()->page(), &QWebEnginePage::loadFinished, &window, [&](bool) {
        if (std::strcmp(fault, "leak") == 0) {
            kept = new Whole;
            kept = nullptr;
        } else if (std::strcmp(fault, "mismatch") == 0) {
            kept = new Whole;
            delete static_cast<Part*>(kept);
        }
        game.closeAdBar(*view);
        QTimer::singleShot(200, &window, [&] { window.close(); });
    });
    QTimer::singleShot(20000, &application, [] { QApplication::exit(3); });
    return QApplication::exec();
}
