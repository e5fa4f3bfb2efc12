#pragma once
// The window that shows one stage: scaled to fit with its 480:800 shape kept (black bars fill
// the rest) at the screen's own pixel ratio, painted only where the picture changed, fingers
// and the mouse turned into presses and releases at stage points, and the stage clock kept in
// step with real time.

#include <QElapsedTimer>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "render/painter.h"
#include "render/placement.h"
#include "stage/stage.h"

namespace app {

class StageWindow : public QWidget {
  public:
    explicit StageWindow(stage::Stage& stage, QWidget* parent = nullptr);
    ~StageWindow() override;

    // Lays a widget (a web view) over a rectangle of the stage and keeps it there, scaled with
    // the stage, as the window moves and changes size. The widget goes into a frameless window
    // of its own over this one, which goes when the widget does.
    void addOverlay(QWidget* widget, const stage::Rect& area);
    // The window an overlay's widget lies in; null for a widget that is not an overlay.
    QWidget* overlayWindowOf(const QWidget* widget) const;
    // The window's pixels that a rectangle of the stage covers.
    QRect widgetRect(const stage::Rect& area) const;
    // Window pixels per stage unit.
    double stageScale() const { return scale(); }
    // An object of the stage (a path from the screen's root) that shows, and takes the finger,
    // above every overlay while it is there: the game's own control over a web view.
    void keepAboveOverlays(std::string path);
    // The kept-above object whose tile over an overlay holds `global` (screen pixels), if one
    // shows there now. The application's input gate asks, for every press the process hears.
    std::optional<std::string> keptAboveAt(QPointF global) const;
    // A whole tap on the kept-above object at `path`, there and then.
    void tapKeptAbove(const std::string& path);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // Widget point to stage point; none when the point lies in a bar beside the stage.
    std::optional<stage::Point> toStage(QPointF widgetPoint) const;
    // The stage fills the window one way and is centred the other, its corner on a whole
    // device pixel so that the kept picture is copied, never resampled.
    render::Placement placement() const;
    double scale() const;
    QPointF offset() const;
    // Brings the kept picture up to date with the stage and asks for a paint of what changed.
    void syncPicture();
    // Asks for a paint of window pixels, in the window and in the peepholes over it; of the
    // widget that is painting now (if any), only for `restOfPainting`, what its paint misses.
    void invalidate(const QRegion& changed, const QWidget* painting = nullptr,
                    const QRegion& restOfPainting = {});

    // A finger's touch events on the window; false for an event that is not one.
    bool touch(QEvent* event);
    void fingerDown(QPointF widgetPoint);
    void fingerUp(QPointF widgetPoint);
    void tick();
    void scheduleTick();
    // Paints `area` (window pixels) as the window shows it, into the painter of `painting` (the
    // window or a peephole over it), whose origin is at `origin` of the window.
    void paintStage(QPainter& painter, const QWidget& painting, QPoint origin, const QRegion& area);
    void placeOverlays();
    void placePeepholes();

    class Peephole;
    class OverlayWindow;
    struct Overlay {
        QPointer<QWidget> widget;
        stage::Rect area;
        QPointer<OverlayWindow> window;
    };

    stage::Stage& stage_;
    render::Canvas canvas_;
    QTimer ticker_;
    QElapsedTimer realTime_;
    std::int64_t advancedMs_ = 0;
    bool fingerIsDown_ = false;
    std::optional<int> touchId_;
    std::vector<Overlay> overlays_;
    std::vector<std::string> abovePaths_;  // objects kept above the overlays
};

}  // namespace app
