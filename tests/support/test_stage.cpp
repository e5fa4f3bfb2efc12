/*
 * Builds the two small screens that tests drive by element name, with handlers that record what
 * happened by writing into text nodes. The constructor creates the countdown timer, registers a
 * builder for each screen and then enters the home screen, so the builders have to be defined
 * before that move. Handlers, frame scripts and timer ticks share one way of writing, setText,
 * which looks its target up by path at the moment of the call. The callbacks capture the program,
 * or a button of the same tree, by pointer or reference and so depend on it staying alive.
 */
#include "support/test_stage.h"

#include <charconv>

namespace test_support {
namespace {

stage::TextStyle label() {
    stage::TextStyle s;
    s.size = 20;
    s.colour = 0xFFFFFF;
    return s;
}

// Hands back the new button, still held by its parent, so that the caller can chain a bind onto
// it. The face is drawn from the button's own origin, and x and y move the button as a whole.
stage::Button& addButton(stage::Node& parent, const std::string& name, double x, double y,
                         stage::Rgb colour) {
    auto& b = parent.add(stage::button(name));
    b.setPosition(x, y);
    b.add(stage::shape("face_shp", {stage::roundRect(0, 0, 120, 40, 8, stage::solid(colour))}));
    return b;
}

void addText(stage::Node& parent, const std::string& name, double x, double y,
             std::string content) {
    parent.add(stage::text(name, {x, y, 220, 30}, label(), std::move(content)));
}

}  // namespace

// The handler turns the tick count into a countdown: ticks 1, 2 and 3 write 4 - tick, that is "3",
// "2" and "1".
TestProgram::TestProgram(stage::Stage& stage)
    : stage_(stage), countdown_(stage.makeTimer(1000, 3)) {
    countdown_->addTickHandler(
        "countdown", [this](int tick) { setText("count_txt", std::to_string(4 - tick)); });
    stage_.defineScreen(HomeScreen, {"HomeScreen", [this] { return buildHome(); }, {}});
    stage_.defineScreen(OtherScreen, {"OtherScreen", [this] { return buildOther(); }, {}});
    stage_.gotoScreen(HomeScreen);
}

std::string TestProgram::formatDraw(double r) {
    char buf[32];
    // to_chars writes the shortest digits that read back as the same double and adds no
    // terminator, so the string's end comes from res.ptr. No double needs more than 24 characters
    // this way, so 32 are enough.
    const auto res = std::to_chars(buf, buf + sizeof buf, r);
    return std::string(buf, res.ptr);
}

// A path that finds nothing, or a node that is no text, is passed over silently. The countdown
// needs this, since a tick may come while the other screen, which has no count_txt, is showing.
void TestProgram::setText(std::string_view path, std::string text) {
    stage::Node* n = stage_.find(path);
    if (n && n->kind() == stage::NodeKind::Text)
        static_cast<stage::Text*>(n)->setText(std::move(text));
}

std::shared_ptr<stage::Clip> TestProgram::buildHome() {
    auto root = stage::clip("HomeScreen");
    root->add(stage::shape(
        "background_shp",
        {stage::rect(0, 0, stage::kStageWidth, stage::kStageHeight, stage::solid(0x204020))}));
    addText(*root, "status_txt", 20, 20, "Ready");

    auto& panel = root->add(stage::clip("panel_mc"));
    panel.setPosition(20, 60);
    addButton(panel, "go_btn", 0, 0, 0x2E7D32)
        .bind(stage::InputKind::Tap, "go",
              [this](const stage::InputEvent&) { setText("status_txt", "Tapped"); });

    // Frame art: the blade turns a quarter each frame; frame 4 halts the spin.
    auto& spinner = root->add(stage::clip("spinner_mc"));
    spinner.setPosition(300, 120);
    spinner.add(stage::shape("blade_shp", {stage::rect(-30, -5, 60, 10, stage::solid(0xFFC107))}));
    std::vector<stage::Frame> frames;
    for (int i = 0; i < 5; ++i) {
        stage::Frame f;
        f.parts.push_back({"blade_shp", 0, 0, 22.5 * i, 1, 1, 1});
        // `i` counts from 0 and frames from 1, so i == 3 marks frame 4. The fifth frame lies
        // beyond the stop and shows that play really ends there.
        f.stop = i == 3;
        frames.push_back(f);
    }
    spinner.setFrames(std::move(frames));
    auto& catcher = addButton(*root, "catch_btn", 20, 160, 0x795548);
    // The button is captured by reference, which holds because it and the spinner belong to the
    // same root. The key "catch" has to be the same here and in the unbind of frame 4, or the
    // handler would outlast its two frames.
    spinner.setFrameScript(2, [this, &catcher](stage::Clip&) {
        catcher.bind(stage::InputKind::Tap, "catch",
                     [this](const stage::InputEvent&) { setText("status_txt", "Caught"); });
    });
    spinner.setFrameScript(4, [this, &catcher](stage::Clip&) {
        catcher.unbind(stage::InputKind::Tap, "catch");
        setText("spin_txt", "stopped");
    });
    addButton(*root, "spin_btn", 20, 110, 0x1565C0)
        .bind(stage::InputKind::Tap, "spin",
              [this](const stage::InputEvent&) { stage_.clipAt("spinner_mc").gotoAndPlay(1); });
    addText(*root, "spin_txt", 160, 115, "idle");

    addButton(*root, "count_btn", 20, 210, 0x6A1B9A)
        .bind(stage::InputKind::Tap, "count", [this](const stage::InputEvent&) {
            // The reset comes before the start so that a later tap counts down from 3 again
            // instead of going on from the ticks already used.
            countdown_->reset();
            countdown_->start();
        });
    addText(*root, "count_txt", 160, 215, "");

    addButton(*root, "random_btn", 20, 260, 0x00838F)
        .bind(stage::InputKind::Tap, "draw", [this](const stage::InputEvent&) {
            // One tap takes exactly one number, which lets a script count its draws by its taps.
            setText("random_txt", formatDraw(stage_.random().next()));
        });
    addText(*root, "random_txt", 160, 265, "");

    addButton(*root, "press_btn", 20, 310, 0xAD1457)
        .bind(stage::InputKind::Press, "down",
              [this](const stage::InputEvent&) { setText("input_txt", "pressed"); });
    addButton(*root, "release_btn", 20, 360, 0xEF6C00)
        .bind(stage::InputKind::Release, "up",
              [this](const stage::InputEvent&) { setText("input_txt", "released"); });
    addText(*root, "input_txt", 160, 335, "");

    auto& secret = root->add(stage::clip("secret_mc"));
    secret.setPosition(20, 420);
    // The clip alone is hidden. Its text and button keep their own visibility, so they serve as
    // objects hidden by a parent.
    secret.hide();
    addText(secret, "inner_txt", 0, 0, "Psst");
    addButton(secret, "secret_btn", 0, 40, 0x000000)
        .bind(stage::InputKind::Tap, "secret",
              [this](const stage::InputEvent&) { setText("status_txt", "Found"); });

    auto& tinted = root->add(
        stage::shape("tinted_shp", {stage::ellipse(0, 0, 80, 80, stage::solid(0xFFFFFF))}));
    tinted.setPosition(300, 300);
    tinted.setTint(kTestTint);

    addButton(*root, "next_btn", 20, 700, 0x37474F)
        .bind(stage::InputKind::Tap, "next",
              [this](const stage::InputEvent&) { stage_.gotoScreen(OtherScreen); });
    return root;
}

std::shared_ptr<stage::Clip> TestProgram::buildOther() {
    auto root = stage::clip("OtherScreen");
    root->add(stage::shape(
        "background_shp",
        {stage::rect(0, 0, stage::kStageWidth, stage::kStageHeight, stage::solid(0x202040))}));
    addText(*root, "title_txt", 20, 20, "Other");
    addButton(*root, "back_btn", 20, 700, 0x37474F)
        .bind(stage::InputKind::Tap, "back",
              [this](const stage::InputEvent&) { stage_.gotoScreen(HomeScreen); });
    return root;
}

std::unique_ptr<stage::Program> makeTestProgram(stage::Stage& stage) {
    return std::make_unique<TestProgram>(stage);
}

}  // namespace test_support
