#include "app/stage_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTouchEvent>

#include <algorithm>

#include "app/desktop_outside.h"
#include "render/painter.h"

namespace app {
namespace {

constexpr double kWidth = stage::kStageWidth;
constexpr double kHeight = stage::kStageHeight;
// Room left for the window's title bar when the screen is too short for the whole stage.
constexpr int kTitleBarAllowance = 40;

}  // namespace

// A window onto the stage laid above the overlays, over one object of the stage. It paints what
// the window paints there and takes no input itself, so a finger on it reaches the window and
// so the stage, as if the overlay had a hole.
class StageWindow::Peephole : public QWidget {
  public:
    Peephole(StageWindow& window, std::string path)
        : QWidget(&window), window_(window), path_(std::move(path)) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        hide();
    }
    const std::string& path() const { return path_; }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        window_.paintStage(painter, pos(), event->region().translated(pos()));
    }

  private:
    StageWindow& window_;
    std::string path_;
};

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
}

StageWindow::~StageWindow() {
    if (auto* outside = dynamic_cast<DesktopOutside*>(&stage_.webViews()))
        outside->setHost(nullptr);
}

StageWindow::Placement StageWindow::placement() const {
    Placement p;
    p.ratio = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1.0;
    const double w = width() * p.ratio, h = height() * p.ratio;
    p.deviceScale = std::min(w / kWidth, h / kHeight);
    p.deviceOrigin = QPoint(qRound((w - kWidth * p.deviceScale) / 2),
                            qRound((h - kHeight * p.deviceScale) / 2));
    return p;
}

double StageWindow::scale() const {
    const Placement p = placement();
    return p.deviceScale / p.ratio;
}

QPointF StageWindow::offset() const {
    const Placement p = placement();
    return QPointF(p.deviceOrigin) / p.ratio;
}

QRegion StageWindow::toWindow(const QRegion& device) const {
    const double r = placement().ratio;
    QRegion out;
    for (const QRect& d : device)
        out += QRectF(d.x() / r, d.y() / r, d.width() / r, d.height() / r).toAlignedRect();
    return out;
}

std::optional<stage::Point> StageWindow::toStage(QPointF widgetPoint) const {
    const double s = scale();
    if (!(s > 0)) return std::nullopt;
    const QPointF o = offset();
    const stage::Point p{(widgetPoint.x() - o.x()) / s, (widgetPoint.y() - o.y()) / s};
    if (p.x < 0 || p.x >= kWidth || p.y < 0 || p.y >= kHeight) return std::nullopt;
    return p;
}

void StageWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    paintStage(painter, QPoint(0, 0), event->region());
}

void StageWindow::paintStage(QPainter& painter, QPoint origin, const QRegion& area) {
    const Placement p = placement();
    canvas_.place(p.deviceOrigin, p.deviceScale);
    // Whatever changed since the last frame (input, a timer) is painted now where this paint
    // reaches, and asked for where it does not.
    const QRegion changed = canvas_.sync(stage_.root());
    if (!changed.isEmpty()) invalidate(toWindow(changed) - area);

    QRegion device;
    for (const QRect& r : area) {
        device += QRectF(r.x() * p.ratio, r.y() * p.ratio, r.width() * p.ratio,
                         r.height() * p.ratio)
                      .toAlignedRect();
    }
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1 / p.ratio, 1 / p.ratio) *
                              QTransform::fromTranslate(-origin.x(), -origin.y()));
    // The bars beside the stage; art parked beyond the stage's edges never shows in them.
    for (const QRect& r : device - canvas_.stageRect()) painter.fillRect(r, Qt::black);
    canvas_.paint(painter, device);
    painter.restore();
}

void StageWindow::syncPicture() {
    const Placement p = placement();
    canvas_.place(p.deviceOrigin, p.deviceScale);
    invalidate(toWindow(canvas_.sync(stage_.root())));
}

void StageWindow::invalidate(const QRegion& changed) {
    if (changed.isEmpty()) return;
    update(changed);
    // A peephole is a widget of its own over the window: it is repainted only where the
    // stage under it changed.
    for (const auto& peephole : peepholes_) {
        if (!peephole || !peephole->isVisible()) continue;
        const QRegion under = changed & peephole->geometry();
        if (!under.isEmpty()) peephole->update(under.translated(-peephole->pos()));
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
    if (widget->parentWidget() != this) widget->setParent(this);
    bool known = false;
    for (Overlay& o : overlays_) {
        if (o.widget == widget) {
            o.area = area;
            known = true;
        }
    }
    if (!known) overlays_.push_back({widget, area});
    placeOverlays();
    widget->show();
    placePeepholes();
}

void StageWindow::placeOverlays() {
    std::erase_if(overlays_, [](const Overlay& o) { return o.widget.isNull(); });
    for (const Overlay& o : overlays_) o.widget->setGeometry(widgetRect(o.area));
    placePeepholes();
}

void StageWindow::keepAboveOverlays(std::string path) {
    for (const auto& p : peepholes_) {
        if (p && p->path() == path) return;
    }
    peepholes_.push_back(new Peephole(*this, std::move(path)));
    placePeepholes();
}

void StageWindow::placePeepholes() {
    for (const auto& p : peepholes_) {
        if (!p) continue;
        const stage::Node* node = stage_.find(p->path());
        const auto bounds = node && node->showing() ? stage::stageBounds(*node) : std::nullopt;
        if (!bounds) {
            p->hide();
            continue;
        }
        const QRect where = widgetRect(*bounds);
        if (p->geometry() != where) p->setGeometry(where);
        if (!p->isVisible()) p->show();
        p->raise();
    }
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
    const double s = scale();
    const QPointF o = offset();
    const double x = std::clamp((widgetPoint.x() - o.x()) / s, 0.0, kWidth - 1e-6);
    const double y = std::clamp((widgetPoint.y() - o.y()) / s, 0.0, kHeight - 1e-6);
    stage_.releaseAt({x, y});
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

bool StageWindow::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: {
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
        }
        case QEvent::TouchCancel:
            touchId_.reset();
            fingerIsDown_ = false;
            event->accept();
            return true;
        default:
            return QWidget::event(event);
    }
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
    ticker_.start(static_cast<int>(std::clamp<std::int64_t>(stage_.msToNextDue() - behind, 1, 1000)));
}

}  // namespace app
