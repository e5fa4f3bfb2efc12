#pragma once
// What the game asks of the world outside the stage: a web view over part of the screen, opening
// a location outside the game, and stopping sound. The window implements them for real; the
// headless versions record every call so that tests can read what the game asked for.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stage/geometry.h"

namespace stage {

class WebView {
public:
    using LocationReport = std::function<void(const std::string& location)>;
    virtual ~WebView() = default;

    // Lays the view over a rectangle of the stage (stage coordinates).
    virtual void attach(const Rect& area) = 0;
    virtual void load(const std::string& location) = 0;
    // Takes the view away for good; later calls do nothing.
    virtual void dispose() = 0;
    virtual bool disposed() const = 0;

    // Reports from the page: each new location, and a failed load with the location it was at.
    void onLocationChange(LocationReport report) { locationChange_ = std::move(report); }
    void onLoadError(LocationReport report) { loadError_ = std::move(report); }

protected:
    void reportLocationChange(const std::string& location) {
        if (locationChange_ && !disposed()) locationChange_(location);
    }
    void reportLoadError(const std::string& location) {
        if (loadError_ && !disposed()) loadError_(location);
    }

private:
    LocationReport locationChange_;
    LocationReport loadError_;
};

class WebViews {
public:
    virtual ~WebViews() = default;
    virtual std::shared_ptr<WebView> make() = 0;
};

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void open(const std::string& location, const std::string& windowName) = 0;
};

class Sound {
public:
    virtual ~Sound() = default;
    virtual void stopAll() = 0;
};

// --- headless -----------------------------------------------------------------------------

class HeadlessOutside;

class HeadlessWebView : public WebView {
public:
    HeadlessWebView(HeadlessOutside& log, int id) : log_(&log), id_(id) {}
    int id() const { return id_; }
    void attach(const Rect& area) override;
    void load(const std::string& location) override;
    void dispose() override;
    bool disposed() const override { return disposed_; }
    const std::string& location() const { return location_; }
    const Rect& area() const { return area_; }

    // What a test does in the page's place.
    void pageMovesTo(const std::string& location);
    void pageFailsAt(const std::string& location);

private:
    HeadlessOutside* log_;
    int id_;
    bool disposed_ = false;
    std::string location_;
    Rect area_;
};

// Records, one line a call: "webview 1 made", "webview 1 attach 0 0 480 800",
// "webview 1 load URL", "webview 1 dispose", "link URL WINDOW", "sound stop-all".
class HeadlessOutside : public WebViews, public LinkOpener, public Sound {
public:
    std::shared_ptr<WebView> make() override;
    void open(const std::string& location, const std::string& windowName) override;
    void stopAll() override;

    const std::vector<std::string>& calls() const { return calls_; }
    void record(std::string line) { calls_.push_back(std::move(line)); }
    // Every web view made so far, oldest first (the stage does not keep them alive).
    const std::vector<std::weak_ptr<HeadlessWebView>>& webViews() const { return views_; }
    std::shared_ptr<HeadlessWebView> lastWebView() const;

private:
    std::vector<std::string> calls_;
    std::vector<std::weak_ptr<HeadlessWebView>> views_;
};

}  // namespace stage
