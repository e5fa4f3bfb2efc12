#pragma once
// The outside services as the desktop window provides them: web views with Qt WebEngine laid
// over the window's stage, links opened in the desktop's browser, and no sound to stop.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QWebEngineView>

#include <memory>
#include <string>

#include "menus/ad_page_taps.h"
#include "stage/outside.h"

namespace app {

class StageWindow;
class AdPage;

// The scheme on which the window serves the ad bar's own banner, so that the bar works with
// no network at all; the default page address of the build names it.
inline constexpr char kBannerScheme[] = "crease-ad";

// Set to 1, the web engine tells the terminal all it has to say, its start-up report and its
// GPU's warnings among it; unset, it keeps quiet but for its fatal errors.
inline constexpr char kWebEngineLogVariable[] = "CREASE_WEB_ENGINE_LOG";

// What Qt WebEngine needs before it first starts: the banner's scheme registered and, when the
// game runs as root, the engine's sandbox off (it cannot run under root). Safe to call again.
void prepareWebEngine();

// A page in a Qt WebEngine view laid over the host window's stage, in a profile of its own that
// lives in memory and goes with the view. Every navigation of the page is reported as a
// location change, also those to schemes the view cannot load ("market:", "closeappnext:"),
// which are reported once the engine has given up on them (a redirect to one included) and
// then go no further; a failed load is reported with the view's location.
//
// A location that the game would open outside is reported only in answer to the player's tap on
// the page, under menus::AdPageTaps's rule.
//
// The page's frames show web pages only, nothing the page does is opened outside by the engine
// itself, no dialog of the page ever shows, and a pop-up of the page (a list of choices, a menu)
// never keeps a tap from the game beside it; a request for credentials is refused at once, so
// the engine does not ask the server again and again. A page whose process ends is reported as
// asking to close. The game's own control above the page takes its presses through the
// application's input gate (app/input_gate.h), never through the page.
class DesktopWebView : public stage::WebView {
  public:
    explicit DesktopWebView(StageWindow* host);
    ~DesktopWebView() override;

    void attach(const stage::Rect& area) override;
    void load(const std::string& location) override;
    void dispose() override;
    bool disposed() const override { return disposed_; }

    // The view while it lives (it goes some time after dispose).
    QWebEngineView* widget() const { return view_.data(); }
    std::string location() const;

  private:
    // Whether the page may go on to `url`.
    bool navigates(const QUrl& url);
    // The page has moved to `location` (or failed there): the game hears of it, subject to the
    // player's tap.
    void pageAt(const std::string& location, bool failed);

    QPointer<StageWindow> host_;
    QPointer<QWebEngineView> view_;
    QPointer<AdPage> page_;
    // The context of every connection to the view, so that none outlives this object.
    QObject connections_;
    bool disposed_ = false;
    // The player's taps on the page, on a clock of the view's own.
    menus::AdPageTaps taps_;
    QElapsedTimer clock_;
    // The depth of event loops the view was made in.
    int loopLevel_ = 0;
};

class DesktopOutside : public stage::WebViews, public stage::LinkOpener, public stage::Sound {
  public:
    DesktopOutside();

    // The window whose stage the web views are laid over; the window sets itself.
    void setHost(StageWindow* window);

    std::shared_ptr<stage::WebView> make() override;
    // Opens the location in the desktop's browser; the window name has no meaning there.
    void open(const std::string& location, const std::string& windowName) override;
    // The game plays no sound, so there is nothing to stop.
    void stopAll() override {}

  private:
    QPointer<StageWindow> host_;
};

}  // namespace app
