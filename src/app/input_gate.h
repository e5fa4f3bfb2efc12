#pragma once
// The one gate that every event of the game's process passes before anything else sees it: the
// game's application object hands each event to the gate ahead of Qt's own delivery, so ahead
// of every widget, window and event filter, the pop-ups a page opens, the drag a page starts and
// whatever kind of either nobody has tried yet.
//
// Two rules hold there, whatever the ad bar's page shows or holds:
// - While a window lays an object of its stage above a web view (the ad bar's close control), a
//   press or touch inside that object's tile is the object's: it is tapped at that press, the
//   page's pop-ups and drag let go first, and nothing of that press (its moves, its release,
//   another button pressed with it) reaches anything else.
// - The quit keys (Ctrl+Q on the Linux desktops) close the game's window wherever the keyboard is
//   within the game's process.

#include <QApplication>
#include <QKeySequence>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <vector>

class QEvent;
class QKeyEvent;
class QMouseEvent;
class QObject;
class QTouchEvent;

namespace app {

class StageWindow;

class InputGate {
  public:
    InputGate();

    // Whether `event`, on its way to whatever receives it, stops at the gate.
    bool stops(QEvent* event);

    // The windows whose kept-above objects take the presses in their tiles.
    void watch(StageWindow* window);
    void unwatch(StageWindow* window);
    // The window the quit keys close.
    void quitWith(QWidget* window);

    // Closes the pop-ups that hold the pointer (a menu's submenu too) and ends a drag in
    // progress, so that the pointer and the keyboard are free again.
    static void releasePointer();

  private:
    bool mouse(QMouseEvent* event);
    bool touch(QTouchEvent* event);
    bool key(QKeyEvent* event);
    // Taps the kept-above object whose tile holds `global` (screen pixels); false where none does.
    bool tapAt(QPointF global);

    std::vector<QPointer<StageWindow>> windows_;
    std::vector<QPointer<QWidget>> quitWindows_;
    QList<QKeySequence> quitKeys_;
    // A press the gate took, until its last button is up.
    bool holdingMouse_ = false;
    // A touch the gate took, until its fingers are up.
    bool holdingTouch_ = false;
};

// The game's application: a QApplication whose every event passes the gate first.
class GameApplication : public QApplication {
  public:
    GameApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
    InputGate& gate() { return gate_; }

  private:
    InputGate gate_;
};

// The gate of the running application. The game's window needs one: where the application is
// not a GameApplication the program stops with a message that says so.
InputGate& inputGate();

}  // namespace app
