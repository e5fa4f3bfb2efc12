#include "app/desktop_outside.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace app {

void InertWebView::attach(const stage::Rect& area) {
    if (!disposed_) area_ = area;
}

void InertWebView::load(const std::string& location) {
    if (!disposed_) location_ = location;
}

std::shared_ptr<stage::WebView> DesktopOutside::make() {
    return std::make_shared<InertWebView>();
}

void DesktopOutside::open(const std::string& location, const std::string& /*windowName*/) {
    QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromStdString(location)));
}

}  // namespace app
