/*
 * Stands in for the world outside the stage by writing requests as lines into one list of calls. A
 * view holds a plain pointer to its recorder, which must outlive it, and once disposed it records
 * nothing more.
 */
#include "stage/outside.h"

#include <sstream>

namespace stage {
namespace {
// A stream prints six significant digits by default, so 480.0 gives 480 where std::to_string would
// give 480.000000.
std::string num(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
}  // namespace

void HeadlessWebView::attach(const Rect& area) {
    if (disposed_) return;
    area_ = area;
    log_->record("webview " + std::to_string(id_) + " attach " + num(area.x) + " " + num(area.y) +
                 " " + num(area.w) + " " + num(area.h));
}

void HeadlessWebView::load(const std::string& location) {
    if (disposed_) return;
    location_ = location;
    log_->record("webview " + std::to_string(id_) + " load " + location);
}

void HeadlessWebView::dispose() {
    if (disposed_) return;
    disposed_ = true;
    log_->record("webview " + std::to_string(id_) + " dispose");
}

void HeadlessWebView::pageMovesTo(const std::string& location) {
    if (disposed_) return;
    // Stored first, so a report handler reading location() sees the new one.
    location_ = location;
    reportLocationChange(location);
}

void HeadlessWebView::pageFailsAt(const std::string& location) {
    if (disposed_) return;
    reportLoadError(location);
}

std::shared_ptr<WebView> HeadlessOutside::make() {
    // Expired entries stay in views_, so a number is not used twice.
    const int id = static_cast<int>(views_.size()) + 1;
    auto view = std::make_shared<HeadlessWebView>(*this, id);
    views_.push_back(view);
    record("webview " + std::to_string(id) + " made");
    return view;
}

void HeadlessOutside::open(const std::string& location, const std::string& windowName) {
    record("link " + location + " " + windowName);
}

void HeadlessOutside::stopAll() { record("sound stop-all"); }

std::shared_ptr<HeadlessWebView> HeadlessOutside::lastWebView() const {
    // Null too when the newest view has already been released.
    return views_.empty() ? nullptr : views_.back().lock();
}

}  // namespace stage
