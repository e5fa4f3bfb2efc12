#include "app/window_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <optional>

#include "app/input_gate.h"
#include "figures/figures.h"
#include "render/painter.h"
#include "stage/node.h"

namespace app {

QImage paintIcon(const stage::Node& art, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const std::optional<stage::Rect> box = stage::stageBounds(art);
    if (!box || box->w <= 0 || box->h <= 0) return image;
    const double scale = size / std::max(box->w, box->h);
    QPainter painter(&image);
    painter.translate(size / 2.0, size / 2.0);
    painter.scale(scale, scale);
    painter.translate(-(box->x + box->w / 2), -(box->y + box->h / 2));
    render::paintTree(painter, art);
    return image;
}

QIcon gameIcon() {
    // In its drawn colours, no side's kit: the same icon whoever plays. The play tab under the
    // badge says "press me" on the stage; without it the badge is round and fills the icon.
    const std::shared_ptr<stage::Clip> badge = figures::start_btn_247();
    if (stage::Node* tab = badge->child("playMark")) tab->hide();
    QIcon icon;
    for (const int size : kIconSizes) icon.addPixmap(QPixmap::fromImage(paintIcon(*badge, size)));
    return icon;
}

void setUpGameWindow(QWidget& window) {
    window.setWindowTitle(QStringLiteral("Crease Cricket"));
    window.setWindowIcon(gameIcon());
    // Whichever window of the game's has the keyboard (the ad bar's, say), and whatever holds
    // the keys there (a drag the page started), the quit keys close this one.
    inputGate().quitWith(&window);
}

}  // namespace app
