#include "app/stage_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QTouchEvent>

#include <algorithm>

#include "app/desktop_outside.h"
#include "app/input_gate.h"
#include "render/painter.h"

namespace app {
namespace {

constexpr double kWidth = stage::kStageWidth;
constexpr double kHeight = stage::kStageHeight;
// Room left for the window's title bar when the screen is too short for the whole stage.
constexpr int kTitleBarAllowance = 40;

}  // namespace

// A window onto the stage laid above an overlay, over one object of the stage. It paints what
// the game's window paints there, as if the overlay had a hole. The presses in it never reach
// it: the application's input gate hands each to its object first (keptAboveAt).
class StageWindow::Peephole : public QWidget {
  public:
    Peephole(StageWindow& game, OverlayWindow& over, std::string path);
    const std::string& path() const { return path_; }
    // Its top-left corner in the game window's pixels.
    QPoint inGame() const;

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        game_.paintStage(painter, *this, inGame(), event->region().translated(inGame()));
    }

  private:
    StageWindow& game_;
    OverlayWindow& over_;
    std::string path_;
};

// A widget laid over the stage (the ad bar's web view) lives in a frameless window of its own,
// kept over the game's window where its stage rectangle lies. A web view draws with OpenGL, and
// Qt composes a window that has held one with OpenGL for good after: with a software renderer
// that costs a third of a core for every frame the stage paints, long after the view is gone.
// In a window of its own it leaves the game's window to paint as it always did.
class StageWindow::OverlayWindow : public QWidget {
  public:
    OverlayWindow(StageWindow& game, QWidget* content)
        : QWidget(&game, Qt::Tool | Qt::FramelessWindowHint), game_(game), content_(content) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        content->setParent(this);
        content->installEventFilter(this);
        // The content goes when its owner is done with it, and its window with it.
        QObject::connect(content, &QObject::destroyed, this, [this] {
            leave();
            deleteLater();
        });
    }
    // Its content goes with it, as a child, once this part of it has gone: it hears nothing of
    // that.
    ~OverlayWindow() override {
        if (content_) {
            QObject::disconnect(content_, nullptr, this, nullptr);
            content_->removeEventFilter(this);
        }
    }

    QWidget* content() const { return content_; }
    // Where it lies over the game's window, in the game window's pixels.
    QRect over;

    Peephole* peephole(StageWindow& game, const std::string& path) {
        for (const auto& p : peepholes_) {
            if (p && p->path() == path) return p;
        }
        peepholes_.push_back(new Peephole(game, *this, path));
        return peepholes_.back();
    }
    const std::vector<QPointer<Peephole>>& peepholes() const { return peepholes_; }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (content_) content_->setGeometry(rect());
    }
    // The window shows while its content does.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == content_ && event->type() == QEvent::Hide) leave();
        return false;
    }

  private:
    // A tap on the page gives this window the keyboard. Gone, it would leave the keyboard with
    // no window of the game's (on a desktop with no window manager, with the screen's root): the
    // game's window takes it back, as long as the player had not moved on to another program.
    void leave() {
        const bool hadKeyboard = isActiveWindow();
        hide();
        if (hadKeyboard && game_.isVisible()) game_.activateWindow();
    }

    StageWindow& game_;
    QPointer<QWidget> content_;
    std::vector<QPointer<Peephole>> peepholes_;
};

StageWindow::Peephole::Peephole(StageWindow& game, OverlayWindow& over, std::string path)
    : QWidget(&over), game_(game), over_(over), path_(std::move(path)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
}

QPoint StageWindow::Peephole::inGame() const {
    return over_.over.topLeft() + pos();
}

StageWindow::StageWindow(stage::Stage& stage, QWidget* parent) : QWidget(parent), stage_(stage) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setMinimumSize(48, 80);

    QSize size(stage::kStageWidth, stage::kStageHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const int room = screen->availableGeometry().height() - kTitleBarAllowance;
        if (room > 0 && room < size.height()) size = QSize(qRound(kWidth * room / kHeight), room);
    }
    resize(size);

    // The clock sleeps until the stage's next frame or timer is due, not a moment longer and
    // no more often: a still screen wakes the game 30 times a second and does nothing more.
    ticker_.setTimerType(Qt::PreciseTimer);
    ticker_.setSingleShot(true);
    QObject::connect(&ticker_, &QTimer::timeout, this, [this] { tick(); });
    realTime_.start();
    ticker_.start(0);

    // The desktop's web views are laid over this window's stage.
    if (auto* outside = dynamic_cast<DesktopOutside*>(&stage_.webViews())) outside->setHost(this);
    inputGate().watch(this);
}

StageWindow::~StageWindow() {
    inputGate().unwatch(this);
    if (auto* outside = dynamic_cast<DesktopOutside*>(&stage_.webViews()))
        outside->setHost(nullptr);
    // The overlays' windows go while this one is still whole: their peepholes call on it, and
    // left to QWidget's own end they would still hear events (the activation moving on) from a
    // window half gone.
    for (const Overlay& o : overlays_) delete o.window.data();
}

render::Placement StageWindow::placement() const {
    const double ratio = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1.0;
    // Qt sizes the window's backing store as its size times the ratio, rounded.
    return render::placeStage(QSize(qRound(width() * ratio), qRound(height() * ratio)), ratio);
}

double StageWindow::scale() const {
    const render::Placement p = placement();
    return p.scale / p.ratio;
}

QPointF StageWindow::offset() const {
    const render::Placement p = placement();
    return QPointF(p.origin) / p.ratio;
}

std::optional<stage::Point> StageWindow::toStage(QPointF widgetPoint) const {
    const auto p = render::stagePoint(widgetPoint, placement());
    if (!p) return std::nullopt;
    return stage::Point{p->x(), p->y()};
}

void StageWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    paintStage(painter, *this, QPoint(0, 0), event->region());
}

void StageWindow::paintStage(QPainter& painter, const QWidget& painting, QPoint origin,
                             const QRegion& area) {
    // Whatever changed since the last frame (input, a timer) is painted now where this paint
    // reaches, and asked for where it does not: of the widget painting, and of every other
    // widget that shows the stage there (a peephole over the window, the window under one).
    painter.save();
    const render::Placement p = placement();
    painter.setWorldTransform(QTransform::fromScale(1 / p.ratio, 1 / p.ratio) *
                              QTransform::fromTranslate(-origin.x(), -origin.y()));
    const render::Painted painted = render::paintStage(painter, canvas_, stage_.root(), p, area);
    painter.restore();
    invalidate(painted.window, &painting, painted.missed);
}

void StageWindow::syncPicture() {
    invalidate(render::syncWindow(canvas_, stage_.root(), placement()).window);
}

void StageWindow::invalidate(const QRegion& changed, const QWidget* painting,
                             const QRegion& restOfPainting) {
    if (changed.isEmpty()) return;
    const QRegion mine = painting == this ? restOfPainting : changed;
    if (!mine.isEmpty()) update(mine);
    // A peephole is a widget of its own over the window: it is repainted only where the
    // stage under it changed.
    for (const Overlay& o : overlays_) {
        if (!o.window) continue;
        for (const auto& peephole : o.window->peepholes()) {
            if (!peephole || !peephole->isVisible()) continue;
            const QRect inGame(peephole->inGame(), peephole->size());
            const QRegion under = (peephole == painting ? restOfPainting : changed) & inGame;
            if (!under.isEmpty()) peephole->update(under.translated(-inGame.topLeft()));
        }
    }
}

void StageWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeOverlays();
}

QRect StageWindow::widgetRect(const stage::Rect& area) const {
    const double s = scale();
    const QPointF o = offset();
    return QRectF(o.x() + area.x * s, o.y() + area.y * s, area.w * s, area.h * s).toAlignedRect();
}

void StageWindow::addOverlay(QWidget* widget, const stage::Rect& area) {
    if (!widget) return;
    QPointer<OverlayWindow> window;
    for (Overlay& o : overlays_) {
        if (o.widget != widget) continue;
        o.area = area;
        window = o.window;
    }
    if (!window) {
        window = new OverlayWindow(*this, widget);
        overlays_.push_back({widget, area, window});
    }
    placeOverlays();
    widget->show();
    if (isVisible() && window) window->show();
    placePeepholes();
}

QWidget* StageWindow::overlayWindowOf(const QWidget* widget) const {
    for (const Overlay& o : overlays_) {
        if (o.widget == widget) return o.window;
    }
    return nullptr;
}

void StageWindow::placeOverlays() {
    std::erase_if(overlays_,
                  [](const Overlay& o) { return o.widget.isNull() || o.window.isNull(); });
    for (const Overlay& o : overlays_) {
        o.window->over = widgetRect(o.area);
        o.window->setGeometry(QRect(mapToGlobal(o.window->over.topLeft()), o.window->over.size()));
    }
    placePeepholes();
}

void StageWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    placeOverlays();
}

void StageWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    placeOverlays();
    for (const Overlay& o : overlays_) {
        if (o.widget->isVisibleTo(o.window)) o.window->show();
    }
}

void StageWindow::keepAboveOverlays(std::string path) {
    if (std::find(abovePaths_.begin(), abovePaths_.end(), path) == abovePaths_.end())
        abovePaths_.push_back(std::move(path));
    placePeepholes();
}

void StageWindow::placePeepholes() {
    for (const Overlay& o : overlays_) {
        if (!o.window) continue;
        for (const std::string& path : abovePaths_) {
            Peephole* p = o.window->peephole(*this, path);
            const stage::Node* node = stage_.find(path);
            const auto bounds = node && node->showing() ? stage::stageBounds(*node) : std::nullopt;
            const QRect where = bounds ? widgetRect(*bounds) & o.window->over : QRect();
            if (where.isEmpty()) {
                p->hide();
                continue;
            }
            const QRect local = where.translated(-o.window->over.topLeft());
            if (p->geometry() != local) p->setGeometry(local);
            if (!p->isVisible()) p->show();
            p->raise();
        }
    }
}

std::optional<std::string> StageWindow::keptAboveAt(QPointF global) const {
    for (const Overlay& o : overlays_) {
        if (!o.window || !o.window->isVisible()) continue;
        for (const auto& peephole : o.window->peepholes()) {
            if (!peephole || !peephole->isVisible()) continue;
            const QRectF tile(peephole->mapToGlobal(QPoint(0, 0)), peephole->size());
            if (tile.contains(global)) return peephole->path();
        }
    }
    return std::nullopt;
}

void StageWindow::tapKeptAbove(const std::string& path) {
    const stage::Node* node = stage_.find(path);
    const auto bounds = node && node->showing() ? stage::stageBounds(*node) : std::nullopt;
    if (!bounds) return;
    // At the object's middle: the tile is its box rounded out to whole pixels, and a press on
    // the tile's outer edge would land just beside it.
    const stage::Point middle{bounds->x + bounds->w / 2, bounds->y + bounds->h / 2};
    stage_.pressAt(middle);
    stage_.releaseAt(middle);
    scheduleTick();
}

void StageWindow::fingerDown(QPointF widgetPoint) {
    const auto p = toStage(widgetPoint);
    if (!p) return;
    fingerIsDown_ = true;
    stage_.pressAt(*p);
    scheduleTick();  // what the finger did may have started a timer due before the next frame
}

void StageWindow::fingerUp(QPointF widgetPoint) {
    if (!fingerIsDown_) return;
    fingerIsDown_ = false;
    // A finger that slid off into a bar lifts at the stage's edge, as it would on a phone,
    // rather than over whatever is parked out of sight.
    const QPointF at = render::clampedStagePoint(widgetPoint, placement());
    stage_.releaseAt({at.x(), at.y()});
    scheduleTick();
}

void StageWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || touchId_ || fingerIsDown_) return;
    fingerDown(event->position());
}

void StageWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || touchId_) return;
    fingerUp(event->position());
}

bool StageWindow::touch(QEvent* event) {
    switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            // One finger plays: the first that lands on the stage, until it lifts.
            for (const QEventPoint& point : static_cast<QTouchEvent*>(event)->points()) {
                if (point.state() == QEventPoint::Pressed && !touchId_ && !fingerIsDown_) {
                    fingerDown(point.position());
                    if (fingerIsDown_) touchId_ = point.id();
                } else if (point.state() == QEventPoint::Released && touchId_ == point.id()) {
                    fingerUp(point.position());
                    touchId_.reset();
                }
            }
            event->accept();
            return true;
        case QEvent::TouchCancel:
            touchId_.reset();
            fingerIsDown_ = false;
            event->accept();
            return true;
        default:
            return false;
    }
}

bool StageWindow::event(QEvent* event) {
    if (touch(event)) return true;
    return QWidget::event(event);
}

void StageWindow::tick() {
    // The stage runs to the real time elapsed: a late tick catches up on every frame it
    // missed, and the game never gets ahead of the clock on the wall.
    const std::int64_t now = realTime_.elapsed();
    if (now > advancedMs_) {
        const std::int64_t framesBefore = stage_.frameNumber();
        stage_.advanceMs(now - advancedMs_);
        advancedMs_ = now;
        if (stage_.frameNumber() != framesBefore) {
            placePeepholes();
            syncPicture();
        }
    }
    scheduleTick();
}

void StageWindow::scheduleTick() {
    // The stage's clock stands where real time stood at the last tick; what is due is that far
    // ahead of it.
    const std::int64_t behind = realTime_.elapsed() - advancedMs_;
    ticker_.start(
        static_cast<int>(std::clamp<std::int64_t>(stage_.msToNextDue() - behind, 1, 1000)));
}

}  // namespace app
