#include "app/input_gate.h"

#include <QDrag>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QtGlobal>

#include <algorithm>
#include <optional>
#include <string>

#include "app/stage_window.h"

namespace app {

InputGate::InputGate() : quitKeys_(QKeySequence::keyBindings(QKeySequence::Quit)) {
    // A platform that names no quit key of its own (Windows, Qt's offscreen platform) gets the
    // Linux desktops' one.
    if (quitKeys_.isEmpty()) quitKeys_.append(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

bool InputGate::stops(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            return mouse(static_cast<QMouseEvent*>(event));
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            return touch(static_cast<QTouchEvent*>(event));
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return key(static_cast<QKeyEvent*>(event));
        default:
            return false;
    }
}

bool InputGate::mouse(QMouseEvent* event) {
    // The mouse a touch the gate took makes is the touch's.
    if (holdingTouch_ && event->source() != Qt::MouseEventNotSynthesized) return true;
    const bool press = event->type() == QEvent::MouseButtonPress ||
                       event->type() == QEvent::MouseButtonDblClick;
    if (!press) {
        if (!holdingMouse_) return false;
        if (event->type() == QEvent::MouseButtonRelease && event->buttons() == Qt::NoButton)
            holdingMouse_ = false;
        return true;
    }
    // A press with no other button held begins afresh, even if the release of the last press the
    // gate took never came.
    if (event->buttons() == event->button()) holdingMouse_ = false;
    if (holdingMouse_) return true;
    if (!tapAt(event->globalPosition())) return false;
    holdingMouse_ = true;
    return true;
}

bool InputGate::touch(QTouchEvent* event) {
    bool stop = holdingTouch_;
    if (event->type() == QEvent::TouchBegin) {
        stop = false;
        for (const QEventPoint& point : event->points()) {
            if (point.state() == QEventPoint::Pressed && tapAt(point.globalPosition())) {
                stop = true;
                break;
            }
        }
        holdingTouch_ = stop;
    } else if (event->type() == QEvent::TouchEnd || event->type() == QEvent::TouchCancel) {
        holdingTouch_ = false;
    }
    // What stops here, taken, is not turned into a mouse press for someone else.
    if (stop) event->accept();
    return stop;
}

bool InputGate::key(QKeyEvent* event) {
    constexpr Qt::KeyboardModifiers kChord =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const QKeySequence pressed(QKeyCombination(event->modifiers() & kChord, Qt::Key(event->key())));
    if (!quitKeys_.contains(pressed)) return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // The keys come as a key press, which stops here, never as another shortcut.
        event->accept();
    } else if (event->type() == QEvent::KeyPress && !event->isAutoRepeat()) {
        releasePointer();
        std::erase_if(quitWindows_, [](const QPointer<QWidget>& w) { return w.isNull(); });
        const std::vector<QPointer<QWidget>> windows = quitWindows_;
        for (const QPointer<QWidget>& w : windows) {
            if (w) w->close();
        }
    }
    return true;
}

bool InputGate::tapAt(QPointF global) {
    std::erase_if(windows_, [](const QPointer<StageWindow>& w) { return w.isNull(); });
    for (const QPointer<StageWindow>& window : windows_) {
        const std::optional<std::string> path = window->keptAboveAt(global);
        if (!path) continue;
        // A pop-up or a drag of the page's would otherwise still hold the pointer once the page
        // has gone.
        releasePointer();
        if (window) window->tapKeptAbove(*path);
        return true;
    }
    return false;
}

void InputGate::releasePointer() {
    QDrag::cancel();
    // A pop-up may open another (a menu's submenu); each close takes the newest.
    for (int left = 8; left > 0; --left) {
        QWidget* popUp = QApplication::activePopupWidget();
        if (!popUp) return;
        // The press that closes it is not handed on to what lies under it.
        popUp->setAttribute(Qt::WA_NoMouseReplay);
        popUp->close();
    }
}

void InputGate::watch(StageWindow* window) {
    if (std::find(windows_.begin(), windows_.end(), window) == windows_.end())
        windows_.emplace_back(window);
}

void InputGate::unwatch(StageWindow* window) {
    std::erase_if(windows_, [window](const QPointer<StageWindow>& w) {
        return w.isNull() || w.data() == window;
    });
}

void InputGate::quitWith(QWidget* window) {
    if (std::find(quitWindows_.begin(), quitWindows_.end(), window) == quitWindows_.end())
        quitWindows_.emplace_back(window);
}

GameApplication::GameApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GameApplication::notify(QObject* receiver, QEvent* event) {
    if (gate_.stops(event)) return true;
    return QApplication::notify(receiver, event);
}

InputGate& inputGate() {
    auto* application = dynamic_cast<GameApplication*>(QCoreApplication::instance());
    if (!application) qFatal("the game's window needs an app::GameApplication");
    return application->gate();
}

}  // namespace app
