#include "app/stage_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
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
// Ticks come well inside a display frame so that frames start close to their real moment.
constexpr int kTickMs = 4;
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
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        window_.paintStage(painter, pos());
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

    ticker_.setTimerType(Qt::PreciseTimer);
    ticker_.setInterval(kTickMs);
    QObject::connect(&ticker_, &QTimer::timeout, this, [this] { tick(); });
    realTime_.start();
    ticker_.start();

    // The desktop's web views are laid over this window's stage.
    if (auto* outside = dynamic_cast<DesktopOutside*>(&stage_.webViews())) outside->setHost(this);
}

StageWindow::~StageWindow() {
    if (auto* outside = dynamic_cast<DesktopOutside*>(&stage_.webViews()))
        outside->setHost(nullptr);
}

double StageWindow::scale() const {
    return std::min(width() / kWidth, height() / kHeight);
}

QPointF StageWindow::offset() const {
    const double s = scale();
    return {(width() - kWidth * s) / 2, (height() - kHeight * s) / 2};
}

std::optional<stage::Point> StageWindow::toStage(QPointF widgetPoint) const {
    const double s = scale();
    if (!(s > 0)) return std::nullopt;
    const QPointF o = offset();
    const stage::Point p{(widgetPoint.x() - o.x()) / s, (widgetPoint.y() - o.y()) / s};
    if (p.x < 0 || p.x >= kWidth || p.y < 0 || p.y >= kHeight) return std::nullopt;
    return p;
}

void StageWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintStage(painter, QPoint(0, 0));
}

void StageWindow::paintStage(QPainter& painter, QPoint origin) const {
    painter.fillRect(QRect(-origin, size()), Qt::black);
    const double s = scale();
    if (!(s > 0)) return;
    painter.translate(offset() - QPointF(origin));
    painter.scale(s, s);
    // Art parked beyond the stage's edges must not show in the bars.
    painter.setClipRect(QRectF(0, 0, kWidth, kHeight));
    render::paintTree(painter, stage_.root());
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
        p->setGeometry(widgetRect(*bounds));
        p->show();
        p->raise();
        p->update();
    }
}

void StageWindow::fingerDown(QPointF widgetPoint) {
    const auto p = toStage(widgetPoint);
    if (!p) return;
    fingerIsDown_ = true;
    stage_.pressAt(*p);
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
    if (now <= advancedMs_) return;
    const std::int64_t framesBefore = stage_.frameNumber();
    stage_.advanceMs(now - advancedMs_);
    advancedMs_ = now;
    if (stage_.frameNumber() != framesBefore) {
        update();
        placePeepholes();
    }
}

}  // namespace app
