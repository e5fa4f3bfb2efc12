// The ad bar over the squad screen, and the game's own close control on top of it.

#include "menus/ad_bar.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "core/game_controller.h"

#ifndef CREASE_AD_SERVER_ADDRESS
#error "the build names the ad server (CMake cache variable adServerAddress)"
#endif
#ifndef CREASE_AD_PLACEMENT_ID
#error "the build names the ad placement (CMake cache variable adPlacementId)"
#endif

namespace menus {

const std::string_view kAdServerAddress = CREASE_AD_SERVER_ADDRESS;
const std::string_view kAdPlacementId = CREASE_AD_PLACEMENT_ID;

namespace {

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The scheme a location names for itself, lower-cased; empty when it starts with none.
std::string schemeOf(std::string_view location) {
    const std::size_t colon = location.find(':');
    if (colon == 0 || colon == std::string_view::npos) return {};
    const std::string_view scheme = location.substr(0, colon);
    if (!std::isalpha(static_cast<unsigned char>(scheme.front()))) return {};
    for (const char c : scheme) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return {};
    }
    return lowered(scheme);
}

constexpr const char* kStoreSchemes[] = {"market", "http", "https"};

constexpr const char* kCloseTapKey = "closeAdBar";
constexpr const char* kCloseTickKey = "showAdBarClose";
constexpr const char* kKeepCloseLaidKey = "adBarCloseControl";

// A dark disc with a white cross on a square tile, in the top-right corner of the bar's
// rectangle. The window shows the stage above the page only within the control's box, so the
// tile fills that box whole, in the dark of the game's own bar page behind its corner, and the
// disc lies on the page's own close mark (40 across, 14 in from the right and 12 from the top),
// hiding it: the player sees one close mark, not a patch of the screen beneath with a second
// mark peeping out.
std::shared_ptr<stage::Button> makeCloseControl() {
    constexpr double kTile = 52, kDisc = 40, kArm = 11;
    constexpr stage::Rgb kPageDark = 0x050B13;
    constexpr stage::Point kPageMark{kAdBarArea.x + kAdBarArea.w - 14 - kDisc / 2,
                                     kAdBarArea.y + 12 + kDisc / 2};
    auto control = stage::button(std::string(kAdBarCloseControl));
    control->setPosition(kPageMark.x - kTile / 2, kPageMark.y - kTile / 2);
    const double c = kTile / 2, inset = (kTile - kDisc) / 2;
    control->add(stage::shape(
        {}, {stage::rect(0, 0, kTile, kTile, stage::solid(kPageDark)),
             stage::ellipse(inset, inset, kDisc, kDisc, stage::solid(0x101820),
                            stage::pen(0xFFFFFF, 2, 0.9)),
             stage::line({c - kArm, c - kArm}, {c + kArm, c + kArm}, stage::pen(0xFFFFFF, 3.5)),
             stage::line({c + kArm, c - kArm}, {c - kArm, c + kArm}, stage::pen(0xFFFFFF, 3.5))}));
    return control;
}

}  // namespace

std::string adBarPageAddress(std::string_view server, std::string_view placementId) {
    if (!server.empty() && server.back() == '/') server.remove_suffix(1);
    return std::string(server) + std::string(kAdBarPath) + "?id=" + std::string(placementId) +
           "&dId=" + std::string(kAdvertisingIdLiteral);
}

bool holdsMarker(std::string_view location, std::string_view marker) {
    return lowered(location).find(lowered(marker)) != std::string::npos;
}

bool opensOutside(std::string_view location) {
    if (!holdsMarker(location, kStoreMarker)) return false;
    const std::string scheme = schemeOf(location);
    return std::any_of(std::begin(kStoreSchemes), std::end(kStoreSchemes),
                       [&](const char* s) { return scheme == s; });
}

bool asksToClose(std::string_view location) {
    return holdsMarker(location, kCloseMarker);
}

}  // namespace menus

namespace core {

void GameController::openAdBar() {
    // A bar still open from an earlier entry goes, rather than lingering under the new one.
    if (run.webView) closeAdBar(*run.webView);
    dropAdBarClose();

    std::shared_ptr<stage::WebView> view = stage_.webViews().make();
    run.webView = view;
    view->attach(menus::kAdBarArea);
    // Each report acts on the view that made it, so an old page can never close a new bar.
    const std::weak_ptr<stage::WebView> own = view;
    view->onLoadError([this, own](const std::string& location) {
        if (const auto v = own.lock()) onError(*v, location);
    });
    view->onLocationChange([this, own](const std::string& location) {
        if (const auto v = own.lock()) onLocationChange(*v, location);
    });
    view->load(menus::adBarPageAddress(menus::kAdServerAddress, menus::kAdPlacementId));

    adBarCloseTimer = stage_.makeTimer(menus::kAdBarCloseDelayMs, 1);
    adBarCloseTimer->addTickHandler(menus::kCloseTickKey, [this, own](int) {
        if (const auto v = own.lock()) showAdBarClose(v);
    });
    adBarCloseTimer->start();
}

void GameController::onLocationChange(stage::WebView& view, const std::string& location) {
    followAdBarLocation(view, location);
}

// A failed load counts as the location the view stands at.
void GameController::onError(stage::WebView& view, const std::string& location) {
    followAdBarLocation(view, location);
}

void GameController::followAdBarLocation(stage::WebView& view, const std::string& location) {
    if (menus::opensOutside(location)) {
        stage_.links().open(location, std::string(menus::kLinkWindowName));
    }
    if (menus::asksToClose(location)) closeAdBar(view);
}

void GameController::closeAdBar(stage::WebView& view) {
    if (view.disposed()) return;
    view.dispose();
    if (&view == run.webView.get()) dropAdBarClose();
}

void GameController::dropAdBarClose() {
    adBarCloseTimer.reset();
    stage_.frameCallbackOff(menus::kKeepCloseLaidKey);
    if (adBarClose) adBarClose->removeFromParent();
    adBarClose.reset();
}

void GameController::showAdBarClose(const std::shared_ptr<stage::WebView>& view) {
    adBarClose = menus::makeCloseControl();
    const std::weak_ptr<stage::WebView> own = view;
    adBarClose->bind(stage::InputKind::Tap, menus::kCloseTapKey,
                     [this, own](const stage::InputEvent&) {
                         if (const auto v = own.lock()) closeAdBar(*v);
                     });
    layAdBarClose();
    // Screens are built afresh on every move, and the bar outlives them: lay the control again
    // on whatever screen stands, above everything on it.
    stage_.frameCallbackOn(menus::kKeepCloseLaidKey, [this] { layAdBarClose(); });
}

void GameController::layAdBarClose() {
    if (!adBarClose) return;
    stage::Clip& root = stage_.root();
    if (root.children().empty() || root.children().back() != adBarClose) root.add(adBarClose);
}

}  // namespace core
