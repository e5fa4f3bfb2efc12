#pragma once
// The window that shows one stage: scaled to fit with its 480:800 shape kept (black bars fill
// the rest), fingers and the mouse turned into presses and releases at stage points, and the
// stage clock kept in step with real time.

#include <QElapsedTimer>
#include <QPointF>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <optional>

#include "stage/stage.h"

namespace app {

class StageWindow : public QWidget {
  public:
    explicit StageWindow(stage::Stage& stage, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

  private:
    // Widget point to stage point; none when the point lies in a bar beside the stage.
    std::optional<stage::Point> toStage(QPointF widgetPoint) const;
    double scale() const;
    QPointF offset() const;

    void fingerDown(QPointF widgetPoint);
    void fingerUp(QPointF widgetPoint);
    void tick();

    stage::Stage& stage_;
    QTimer ticker_;
    QElapsedTimer realTime_;
    std::int64_t advancedMs_ = 0;
    bool fingerIsDown_ = false;
    std::optional<int> touchId_;
};

}  // namespace app
