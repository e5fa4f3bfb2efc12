#pragma once
// The outside services as the desktop window provides them.

#include <memory>
#include <string>

#include "stage/outside.h"

namespace app {

// Stands where the page will be shown; for now it only remembers where it was sent.
// (The real web view comes with Qt WebEngine.)
class InertWebView : public stage::WebView {
  public:
    void attach(const stage::Rect& area) override;
    void load(const std::string& location) override;
    void dispose() override { disposed_ = true; }
    bool disposed() const override { return disposed_; }
    const std::string& location() const { return location_; }
    const stage::Rect& area() const { return area_; }

  private:
    bool disposed_ = false;
    std::string location_;
    stage::Rect area_;
};

class DesktopOutside : public stage::WebViews, public stage::LinkOpener, public stage::Sound {
  public:
    std::shared_ptr<stage::WebView> make() override;
    // Opens the location in the desktop's browser; the window name has no meaning there.
    void open(const std::string& location, const std::string& windowName) override;
    // The game plays no sound, so there is nothing to stop.
    void stopAll() override {}
};

}  // namespace app
