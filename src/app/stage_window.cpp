#include "app/stage_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTouchEvent>

#include <algorithm>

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
    painter.fillRect(rect(), Qt::black);
    const double s = scale();
    if (!(s > 0)) return;
    painter.translate(offset());
    painter.scale(s, s);
    // Art parked beyond the stage's edges must not show in the bars.
    painter.setClipRect(QRectF(0, 0, kWidth, kHeight));
    render::paintTree(painter, stage_.root());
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
    if (stage_.frameNumber() != framesBefore) update();
}

}  // namespace app
