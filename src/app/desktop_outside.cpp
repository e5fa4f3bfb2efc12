#include "app/desktop_outside.h"

#include <QApplication>
#include <QAuthenticator>
#include <QBuffer>
#include <QByteArray>
#include <QChildEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QString>
#include <QStringList>
#include <QStyleHints>
#include <QThread>
#include <QTimer>
#include <QTouchEvent>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineQuotaRequest>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>
#include <QWindow>
#include <QtGlobal>

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>

#include "app/stage_window.h"
#include "menus/ad_bar.h"

namespace app {
namespace {

// The ad bar's own banner: the game's name, a store link and a close control, each of them a
// move to the location the ad bar acts on.
constexpr char kBannerPath[] = "/html5Bar/mobileClosebtn.html";
constexpr char kBannerPage[] = R"html(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Crease Cricket</title>
<style>
  html, body { margin: 0; height: 100%; background: rgba(4, 10, 18, 0.92);
               font-family: "DejaVu Sans", sans-serif; color: #fff; }
  .card { position: absolute; left: 40px; right: 40px; top: 230px; padding: 28px 24px;
          border: 2px solid #f2c14e; border-radius: 18px; text-align: center;
          background: linear-gradient(#12263a, #0a1826); }
  h1 { margin: 0 0 6px; color: #f2c14e; font-size: 40px; letter-spacing: 2px; }
  p { margin: 6px 0 22px; color: #a9b8c8; font-size: 17px; }
  a.store { display: inline-block; padding: 14px 30px; border-radius: 30px; background: #2e9e44;
            color: #fff; font-weight: bold; font-size: 20px; text-decoration: none; }
  a.close { position: absolute; right: 14px; top: 12px; width: 40px; height: 40px;
            line-height: 40px; border-radius: 20px; background: #101820; color: #fff;
            font-size: 26px; text-decoration: none; text-align: center; }
</style></head>
<body>
  <a class="close" id="close" href="closeappnext://close" aria-label="Close">&#215;</a>
  <div class="card">
    <h1>CREASE</h1>
    <p>Ten nations, one trophy. Take the whole tournament with you.</p>
    <a class="store" id="store" href="market://details?id=crease.cricket">Get the game</a>
  </div>
</body></html>
)html";

class BannerHandler : public QWebEngineUrlSchemeHandler {
  public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob* job) override {
        if (job->requestUrl().path() != QLatin1String(kBannerPath)) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto* body = new QBuffer(job);
        body->setData(QByteArray(kBannerPage));
        body->open(QIODevice::ReadOnly);
        job->reply("text/html", body);
    }
};

// A profile for one ad bar, in memory only, that serves the banner. Each bar has its own, gone
// with the bar: what a page keeps in its profile (the creatives in its cache, its cookies and
// storage) would otherwise stay in the game's memory, and grow, for the rest of the run.
QWebEngineProfile* newProfile() {
    auto* p = new QWebEngineProfile;  // with no storage name: off the record
    p->installUrlSchemeHandler(QByteArray(kBannerScheme), new BannerHandler(p));
    return p;
}

bool oneOf(const QString& scheme, std::initializer_list<QLatin1String> schemes) {
    const QString lowered = scheme.toLower();
    return std::any_of(schemes.begin(), schemes.end(),
                       [&](QLatin1String s) { return lowered == s; });
}

// The schemes a page can be shown from; any other is a message for the game, not a page.
bool viewCanLoad(const QString& scheme) {
    return oneOf(scheme, {QLatin1String("http"), QLatin1String("https"), QLatin1String("file"),
                          QLatin1String("data"), QLatin1String("about"), QLatin1String("blob"),
                          QLatin1String("qrc"), QLatin1String(kBannerScheme)});
}

// What a frame inside the page may show: web pages, and nothing else.
bool frameCanLoad(const QString& scheme) {
    return oneOf(scheme, {QLatin1String("http"), QLatin1String("https"), QLatin1String("data"),
                          QLatin1String("about"), QLatin1String("blob")});
}

std::string text(const QUrl& url) {
    return url.toString().toStdString();
}

// Lays the page out at the stage's width, however large the stage shows, tells of each tap the
// player makes on the page, and keeps the page's pop-ups from swallowing a tap meant for the
// game beneath the page. A press on the game's own control above the page never gets here: the
// application's input gate takes it first (app/input_gate.h).
class AdView : public QWebEngineView {
  public:
    using QWebEngineView::QWebEngineView;
    double stageWidth = stage::kStageWidth;
    // A finger or the mouse went down on the page, or on one of its pop-ups, at a point of the
    // screen. The page's own scripts cannot make one: only the window system's input reaches
    // the view's widgets.
    std::function<void(QPointF)> onTap;

    void fitZoom() {
        if (stageWidth > 0 && width() > 0) {
            page()->setZoomFactor(std::clamp(width() / stageWidth, 0.25, 5.0));
        }
    }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QWebEngineView::resizeEvent(event);
        fitZoom();
    }
    // The view opens some dialogs of its own for the page (the colour chooser): each would hold
    // the window. It is turned away as it is about to show: never modal, never on the screen,
    // and refused as soon as the event loop comes round.
    void childEvent(QChildEvent* event) override {
        // The page's surface, which takes the player's input, and its pop-ups are widgets of the
        // view's own.
        if (event->added()) {
            if (auto* widget = qobject_cast<QWidget*>(event->child())) {
                widget->installEventFilter(this);
            }
        }
        if (event->polished()) {
            if (auto* dialog = qobject_cast<QDialog*>(event->child())) {
                dialog->setWindowModality(Qt::NonModal);
                dialog->setAttribute(Qt::WA_DontShowOnScreen);
                QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
            }
        }
        QWebEngineView::childEvent(event);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick: {
                const auto* press = static_cast<QMouseEvent*>(event);
                const bool popUp = widget->windowType() == Qt::Popup;
                if (popUp && QApplication::activePopupWidget() == widget &&
                    !widget->rect().contains(press->position().toPoint())) {
                    passPopUp(widget, *press);
                    return true;
                }
                tapped(press->globalPosition());
                break;
            }
            case QEvent::TouchBegin: {
                const auto* touch = static_cast<QTouchEvent*>(event);
                if (!touch->points().isEmpty()) tapped(touch->points().front().globalPosition());
                break;
            }
            default:
                break;
        }
        return false;
    }

  private:
    void tapped(QPointF at) {
        if (onTap) onTap(at);
    }

    // While a pop-up of the page shows it holds the pointer, and a press anywhere outside it
    // would only close it: the player's tap on the game beneath the page would be lost. The
    // press closes the pop-up and goes on to what lies under it, as a desktop does that hands
    // such a press on (the engine is asked not to hand it on a second time).
    void passPopUp(QWidget* popUp, const QMouseEvent& press) {
        popUp->setAttribute(Qt::WA_NoMouseReplay);
        popUp->close();
        if (QApplication::activePopupWidget()) return;
        const QPoint at = press.globalPosition().toPoint();
        // The view's own window lies over the game's.
        QWidget* under = window()->geometry().contains(at) ? window() : QApplication::widgetAt(at);
        QWindow* target = under ? under->window()->windowHandle() : nullptr;
        if (!target) return;
        const QPointF local = target->mapFromGlobal(press.globalPosition());
        QMouseEvent again(press.type(), local, local, press.globalPosition(), press.button(),
                          press.buttons(), press.modifiers(), press.pointingDevice());
        QCoreApplication::sendEvent(target, &again);
    }
};

}  // namespace

// Hands every main-frame navigation to its web view before the page goes on, and lets the
// page's frames show web pages only. Nothing the page does is opened outside by the engine
// itself: a location for the world outside reaches it only through the game's own rule.
class AdPage : public QWebEnginePage {
  public:
    AdPage(QWebEngineProfile& profile, QObject* parent) : QWebEnginePage(&profile, parent) {
        // Left to itself the engine hands a tapped link of a scheme it does not know to the
        // desktop, from any frame and from pop-ups too.
        settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);

        // Every request for the player's permission is refused at once: left unanswered it
        // keeps the page waiting, and asking the player would take a dialog over the game.
        connect(this, &QWebEnginePage::featurePermissionRequested, this,
                [this](const QUrl& origin, Feature feature) {
                    setFeaturePermission(origin, feature, PermissionDeniedByUser);
                });
        connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
                [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
        connect(this, &QWebEnginePage::fileSystemAccessRequested, this,
                [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
        connect(this, &QWebEnginePage::quotaRequested, this,
                [](QWebEngineQuotaRequest request) { request.reject(); });
#endif
        // The player has no credentials for the ad network. Left as it comes, the request is
        // answered with an empty name and password, the server refuses them, and the engine
        // asks again, several times a second for as long as the bar shows: a null answer
        // gives up instead.
        connect(this, &QWebEnginePage::authenticationRequired, this,
                [](const QUrl&, QAuthenticator* credentials) { *credentials = QAuthenticator(); });
        connect(this, &QWebEnginePage::proxyAuthenticationRequired, this,
                [](const QUrl&, QAuthenticator* credentials, const QString&) {
                    *credentials = QAuthenticator();
                });
    }
    std::function<bool(const QUrl&)> onNavigation;

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        if (!onNavigation) return false;
        return isMainFrame ? onNavigation(url) : frameCanLoad(url.scheme());
    }
    // The page's own dialogs would cover the game and hold the window until answered: each is
    // answered at once instead. A question is answered "OK", since "leave this page?" comes
    // here too, and a page that asks it must still be able to move to the close location.
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override {
        return true;
    }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override {
        return false;
    }
    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override {
        return {};
    }
    // The page's console is the ad network's business, not the player's.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                  const QString&) override {}
};

void prepareWebEngine() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    // Chromium's sandbox refuses to start under root; as any other user it stays on.
    if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QWebEngineUrlScheme banner(kBannerScheme);
    banner.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    banner.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalScheme);
    QWebEngineUrlScheme::registerScheme(banner);
    // The engine starts a helper process for sound, and for a page's request for the microphone
    // even when the request is refused, and keeps it for the rest of the run (some 55 MB); told
    // so, it ends the helper once nothing has used it for a second, and starts it again when
    // needed.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const auto addFlag = [&flags](const QByteArray& name, const QByteArray& value) {
        if (flags.contains(name)) return;  // the caller's own choice stands
        if (!flags.isEmpty()) flags += ' ';
        flags += name + '=' + value;
    };
    addFlag("--audio-service-quit-timeout-ms", "1000");
    // The engine reports its start (the GL it found, its surface, the flags it was given) and
    // its GPU's troubles on the terminal the player started the game from, every time a bar
    // opens. That is the engine's business, not the player's: only a fatal error of its own
    // still shows, and the game's own warnings show as ever. CREASE_WEB_ENGINE_LOG=1 brings it
    // all back for debugging.
    const QByteArray verbose = qgetenv(kWebEngineLogVariable);
    if (verbose.isEmpty() || verbose == "0") {
        addFlag("--log-level", "3");
        // The engine's own report goes to Qt's log: its start in a category of its own, a word
        // on the sandbox in the default one, where nothing of the game's is told at that level.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false\n"
                                                        "qt.webenginecontext.debug=false\n"
                                                        "default.info=false\n"
                                                        "default.debug=false"));
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

// --- the web view -------------------------------------------------------------------------------

namespace {

// A drag the page started runs in an event loop of its own, deep inside the engine's work on the
// page: the view deleted from within that loop would take the engine's page away from under it.
// It goes once the event loop it was made in is the innermost again.
void deleteOutsideNestedLoops(QPointer<QWebEngineView> view, int loopLevel) {
    if (!view) return;
    if (QThread::currentThread()->loopLevel() <= loopLevel) {
        view->deleteLater();
        return;
    }
    QTimer::singleShot(50, view, [view, loopLevel] { deleteOutsideNestedLoops(view, loopLevel); });
}

}  // namespace

DesktopWebView::DesktopWebView(StageWindow* host)
    : host_(host),
      taps_(QGuiApplication::styleHints()->mouseDoubleClickInterval(),
            QGuiApplication::styleHints()->mouseDoubleClickDistance()) {
    // Never a child of the game's window, not for a moment: a web view draws with OpenGL, and
    // Qt composes a window that has held one with OpenGL from then on. The window lays it over
    // the stage in a window of its own (StageWindow::addOverlay).
    auto* view = new AdView(static_cast<QWidget*>(nullptr));
    view->hide();
    QWebEngineProfile* profile = newProfile();
    auto* page = new AdPage(*profile, view);
    // The profile must outlive its page, and goes as soon as the page has gone.
    QObject::connect(page, &QObject::destroyed, [profile] { delete profile; });
    page->onNavigation = [this](const QUrl& url) { return navigates(url); };
    view->setPage(page);
    clock_.start();
    loopLevel_ = QThread::currentThread()->loopLevel();
    view->onTap = [this](QPointF at) { taps_.pressed(clock_.elapsed(), {at.x(), at.y()}); };
    view_ = view;
    page_ = page;

    // A page whose process has ended (it crashed, or was killed) shows nothing ever again: the
    // bar goes at once, as the page's own close would make it go.
    QObject::connect(page, &QWebEnginePage::renderProcessTerminated, &connections_,
                     [this](QWebEnginePage::RenderProcessTerminationStatus, int) {
                         if (!disposed_) reportLocationChange(std::string(menus::kCloseMarker));
                     });
    QObject::connect(page, &QWebEnginePage::urlChanged, &connections_, [this](const QUrl& url) {
        if (viewCanLoad(url.scheme())) pageAt(text(url), false);
    });
    QObject::connect(page, &QWebEnginePage::loadingChanged, &connections_,
                     [this, view](const QWebEngineLoadingInfo& info) {
                         const bool ended =
                             info.status() == QWebEngineLoadingInfo::LoadStoppedStatus ||
                             info.status() == QWebEngineLoadingInfo::LoadFailedStatus;
                         if (ended && !viewCanLoad(info.url().scheme())) {
                             // The view never gets to such a location, so the end of the move is
                             // the only word of it; a redirect there has no start of its own to
                             // tell of it.
                             pageAt(text(info.url()), false);
                         } else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus) {
                             pageAt(location(), true);
                         } else if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
                             view->fitZoom();
                         }
                     });
}

DesktopWebView::~DesktopWebView() {
    if (page_) {
        page_->onNavigation = nullptr;
        QObject::disconnect(page_, nullptr, &connections_, nullptr);
    }
    // The view may be in the middle of telling us something: let it finish first.
    deleteOutsideNestedLoops(view_, loopLevel_);
}

// A move to a scheme the view cannot show was reported when it started and goes no further:
// the game alone decides what is opened outside.
bool DesktopWebView::navigates(const QUrl& url) {
    return !disposed_ && viewCanLoad(url.scheme());
}

void DesktopWebView::pageAt(const std::string& location, bool failed) {
    if (disposed_) return;
    const std::optional<std::string> told = taps_.told(location, clock_.elapsed());
    if (!told) return;
    if (failed) {
        reportLoadError(*told);
    } else {
        reportLocationChange(*told);
    }
}

void DesktopWebView::attach(const stage::Rect& area) {
    if (disposed_ || !view_) return;
    static_cast<AdView*>(view_.data())->stageWidth = area.w;
    if (host_) {
        host_->addOverlay(view_, area);
    } else {
        view_->resize(static_cast<int>(area.w), static_cast<int>(area.h));
        view_->show();
    }
}

void DesktopWebView::load(const std::string& location) {
    if (disposed_ || !view_) return;
    view_->load(QUrl(QString::fromStdString(location)));
}

void DesktopWebView::dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (page_) {
        page_->onNavigation = nullptr;
        QObject::disconnect(page_, nullptr, &connections_, nullptr);
    }
    if (view_) view_->hide();
    deleteOutsideNestedLoops(view_, loopLevel_);
}

std::string DesktopWebView::location() const {
    return view_ ? text(view_->url()) : std::string();
}

// --- the services --------------------------------------------------------------------------------

DesktopOutside::DesktopOutside() {
    prepareWebEngine();
}

void DesktopOutside::setHost(StageWindow* window) {
    host_ = window;
    // The game's close control must stay within reach above the page.
    if (window) window->keepAboveOverlays(std::string(menus::kAdBarCloseControl));
}

std::shared_ptr<stage::WebView> DesktopOutside::make() {
    return std::make_shared<DesktopWebView>(host_);
}

void DesktopOutside::open(const std::string& location, const std::string& /*windowName*/) {
    QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromStdString(location)));
}

}  // namespace app
