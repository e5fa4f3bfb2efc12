// The play-script interpreter, run on the tests' two-screen program.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "script.h"
#include "support/test_stage.h"

namespace {

using test_support::TestProgram;

// Runs play scripts through the interpreter and checks the exit code, the messages and what the
// stage shows afterwards. Run tests hand a text to the interpreter against a two-screen program on
// the fixture's own stage, with printed lines going to one stream and failures to another; parse
// tests look at the parsed commands alone; command-line tests go through the program's entry point
// with real script files. The rule behind many of them is that the whole script is parsed before
// its first command runs, so a malformed line leaves the stage untouched. Running then stops at
// the first failure. Tables of cases share one test body, and both streams keep growing between
// runs in one test, so the loops that search them afresh empty them first.
class ScriptTest : public ::testing::Test {
  protected:
    // Works on the fixture's stage, options and streams as they stand at the call, so a test can
    // change the options first, and a second call carries on from the stage and the output the
    // first one left.
    int run(const std::string& text) { return script::runText(text, stage, options, out, err); }
    // Reads the stage directly instead of through an expect line, so a check made with it does not
    // depend on the interpreter being tested.
    std::string textAt(const std::string& path) const { return stage.textAt(path).text(); }

    // Has to stand before the program, which is built from it and keeps a reference to it: members
    // are made in this order and destroyed in the reverse one, so the stage outlives the program.
    stage::Stage stage;
    std::unique_ptr<stage::Program> program = test_support::makeTestProgram(stage);
    // The name heads the messages, as in "test.play:3: malformed: ". With no PNG folder set, a
    // relative picture name is taken from the working directory; the PNG tests set the folder
    // themselves.
    script::RunOptions options{"test.play", std::nullopt};
    std::ostringstream out;
    std::ostringstream err;
};

// Works out the expected draw with a second generator of the same seed, formatted the way
// random_txt shows it, so no drawn number has to be written into a test. It stands for the first
// draw after seeding, so a script must not draw from the generator before the tap it checks.
std::string firstDraw(std::uint64_t seed) {
    stage::RandomSource r(seed);
    return TestProgram::formatDraw(r.next());
}

// A fresh folder under the system's temporary one, gone again after the test.
class TempDir {
  public:
    // The test's name and the process id keep test programs running side by side out of each
    // other's folder. Two of these in one test would get the same path, and making the second
    // would empty the first, so a test holds one at most.
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ =
            std::filesystem::temp_directory_path() /
            ("crease-script-test-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        // Clears what a run that was killed may have left under the same name, since
        // PngNameWithNulWritesNothing counts on starting with an empty folder.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// --- reading lines -----------------------------------------------------------------------------

TEST(ScriptParse, QuotedTextsKeepHashesAndEscapes) {
    // The raw string holds two kinds of hash: the one inside the quotes belongs to the text, and
    // the one after the closing quote starts a comment.
    const script::Parsed p =
        script::parse(R"(expect text status_txt "a # \"b\" \\ c"   # not part of it)");
    ASSERT_TRUE(p.errors.empty());
    ASSERT_EQ(p.commands.size(), 1u);
    EXPECT_EQ(p.commands[0].text, R"(a # "b" \ c)");
    // The source is the line as written, escapes included, without the comment or the spaces
    // before it. Failure messages repeat this form.
    EXPECT_EQ(p.commands[0].source, R"(expect text status_txt "a # \"b\" \\ c")");
}

TEST(ScriptParse, CommentsBlankLinesAndLineEndingsKeepLineNumbers) {
    const script::Parsed p = script::parse("\n# set-up\n   \n\tframes 2 # two\r\nms 5\r\n#end");
    ASSERT_TRUE(p.errors.empty());
    ASSERT_EQ(p.commands.size(), 2u);
    EXPECT_EQ(p.commands[0].line, 4);
    EXPECT_EQ(p.commands[0].source, "frames 2");
    EXPECT_EQ(p.commands[0].number, 2);
    EXPECT_EQ(p.commands[1].line, 5);
    EXPECT_EQ(p.commands[1].op, script::Op::Ms);
}

TEST(ScriptParse, ArgumentsReadAsWritten) {
    // Adjacent literals join into seven lines, the fourth being "expect tint a_mc neutral". In
    // "until screen 2 15" the first number is the screen and the second the frame limit, while the
    // until line above it gives no limit and takes the default.
    const script::Parsed p = script::parse(
        "until visible a_mc\nuntil screen 2 15\nexpect tint a_mc 0x3366cc\nexpect tint a_mc "
        "neutral\n"
        "random 0 0.5 .25\npng \"shots/a b.png\"\nseed 18446744073709551615");
    ASSERT_TRUE(p.errors.empty());
    ASSERT_EQ(p.commands.size(), 7u);
    EXPECT_EQ(p.commands[0].limit, script::kDefaultUntilFrames);
    EXPECT_EQ(p.commands[1].limit, 15);
    EXPECT_EQ(p.commands[1].number, 2);
    EXPECT_EQ(p.commands[2].tint, std::optional<stage::Rgb>(0x3366CC));
    // Neutral is read as no tint at all and not as some colour, so that no colour a script can
    // write is mistaken for it.
    EXPECT_EQ(p.commands[3].tint, std::nullopt);
    EXPECT_EQ(p.commands[4].randoms, (std::vector<double>{0, 0.5, 0.25}));
    EXPECT_EQ(p.commands[5].path, "shots/a b.png");
    // The largest 64-bit value must come through whole, which reading the seed as a signed number
    // or as a double would not allow.
    EXPECT_EQ(p.commands[6].seed, UINT64_MAX);
}

TEST(ScriptParse, CountsUpToTenHoursOfGameTimeAreAccepted) {
    // Both limits are the same ten hours: 36000 seconds are 36000000 ms, and at 30 frames a second
    // 1080000 frames. The limits themselves are accepted, one more is refused in the malformed
    // table, and zero is a valid count.
    const script::Parsed p =
        script::parse("frames 1080000\nms 36000000\nuntil hidden go_btn 1080000\nframes 0\n");
    // The message is evaluated only when the assertion fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(p.errors.empty()) << p.errors.front().message;
    ASSERT_EQ(p.commands.size(), 4u);
    EXPECT_EQ(p.commands[0].number, 1080000);
    EXPECT_EQ(p.commands[1].number, 36000000);
    EXPECT_EQ(p.commands[2].limit, 1080000);
    EXPECT_EQ(p.commands[3].number, 0);
}

struct MalformedCase {
    const char* name;
    const char* line;
    // Compared as a substring, so a case pins down the part of the wording that tells its error
    // from the others and leaves the rest free.
    const char* says;  // a fragment of the message
};

// GoogleTest finds this by the argument's namespace, so it must stay beside the type. Without it a
// failing case would be shown as raw bytes or pointers.
void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.line;
}

// Joins the script fixture with the case parameter; GoogleTest makes a new fixture for each case,
// so none sees the stage or messages of another.
class MalformedLine : public ScriptTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedLine, StopsTheScriptBeforeAnythingRuns) {
    const MalformedCase& c = GetParam();
    // A good line that would change the stage comes first: nothing may run at all.
    EXPECT_EQ(run("tap panel_mc.go_btn\n# a note\n" + std::string(c.line) + "\nframes 1\n"),
              script::kExitMalformed);
    EXPECT_NE(err.str().find("test.play:3: malformed: "), std::string::npos) << err.str();
    EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    EXPECT_EQ(textAt("status_txt"), "Ready");
    EXPECT_EQ(stage.frameNumber(), 0);
}

// Some pairs differ by the rule that refuses them: 99999999999999999999 does not fit in 64 bits,
// while 9223372036854775807 does and is refused by the ten-hour limit. In EscapedLastQuote the
// final quote is escaped, so the text never closes. A NaN is false in ordinary comparisons, so the
// range check has to be one that a NaN fails. The lambda makes each case's name part of the test's
// name, so names must be unique and hold letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedLine,
    ::testing::Values(
        MalformedCase{"UnknownCommand", "jump go_btn", "unknown command 'jump'"},
        MalformedCase{"QuotedCommand", "\"tap\" go_btn", "starts with a command"},
        MalformedCase{"MissingPath", "tap", "missing argument: tap needs an object path"},
        MalformedCase{"ExtraArgument", "tap go_btn spin_btn", "extra argument 'spin_btn'"},
        MalformedCase{"QuotedPath", "press \"go_btn\"", "without quotes"},
        MalformedCase{"MissingFrames", "frames", "missing argument"},
        MalformedCase{"WordForNumber", "frames ten", "not 'ten'"},
        MalformedCase{"FractionOfFrame", "frames 1.5", "whole number"},
        MalformedCase{"NegativeMs", "ms -5", "0 or more"},
        MalformedCase{"HugeNumber", "ms 99999999999999999999", "too large"},
        MalformedCase{"SeedNotANumber", "seed x", "a seed must be"},
        MalformedCase{"NegativeSeed", "seed -1", "a seed must be"},
        MalformedCase{"RandomWithoutNumbers", "random", "missing argument"},
        MalformedCase{"RandomOne", "random 0.5 1", "outside [0, 1)"},
        MalformedCase{"RandomNegative", "random -0.1", "outside [0, 1)"},
        MalformedCase{"RandomNotANumber", "random 0.5 half", "'half' is not a number"},
        MalformedCase{"RandomNan", "random nan", "outside [0, 1)"},
        MalformedCase{"RandomAllOutside", "random-all 1.0", "outside [0, 1)"},
        MalformedCase{"RandomAllTwo", "random-all 0.1 0.2", "extra argument"},
        MalformedCase{"UnterminatedQuote", "expect text status_txt \"Ready", "unterminated text"},
        MalformedCase{"EscapedLastQuote", "expect text status_txt \"Ready\\\"",
                      "unterminated text"},
        MalformedCase{"UnknownEscape", "expect text status_txt \"Re\\ady\"", "unknown escape \\a"},
        MalformedCase{"HexEscapeOneDigit", "expect text status_txt \"\\x1\"", "two hex digits"},
        MalformedCase{"HexEscapeNotHex", "expect text status_txt \"\\xg0\"", "two hex digits"},
        MalformedCase{"HexEscapeAtTheEnd", "expect text status_txt \"\\x", "two hex digits"},
        MalformedCase{"TextGluedToWord", "expect text status_txt \"Ready\"x",
                      "a space must follow"},
        MalformedCase{"StrayQuote", "expect text status\"_txt \"Ready\"", "stray \""},
        MalformedCase{"UnquotedText", "expect text status_txt Ready", "must be in double quotes"},
        MalformedCase{"MissingText", "expect text status_txt", "needs a text in double quotes"},
        MalformedCase{"ExpectNothing", "expect", "missing argument"},
        MalformedCase{"UnknownExpectKind", "expect colour go_btn", "unknown expect kind 'colour'"},
        MalformedCase{"FrameWithoutNumber", "expect frame spinner_mc", "missing argument"},
        MalformedCase{"FrameZero", "expect frame spinner_mc 0", "1 or more"},
        MalformedCase{"TintByName", "expect tint tinted_shp red", "0xRRGGBB or neutral, not 'red'"},
        MalformedCase{"TintShort", "expect tint tinted_shp 0x12345", "not '0x12345'"},
        MalformedCase{"TintNotHex", "expect tint tinted_shp 0x12345G", "not '0x12345G'"},
        MalformedCase{"ScreenMissing", "expect screen", "missing argument"},
        MalformedCase{"VisibleTwoPaths", "expect visible go_btn spin_btn", "extra argument"},
        MalformedCase{"UntilUnknownKind", "until frame spinner_mc 3",
                      "until cannot wait for 'frame'"},
        MalformedCase{"UntilTextWithoutText", "until text status_txt", "missing argument"},
        MalformedCase{"UntilLimitNotANumber", "until visible go_btn soon", "frame limit"},
        MalformedCase{"UntilTwoLimits", "until visible go_btn 10 20", "extra argument '20'"},
        MalformedCase{"GotoMissing", "goto", "missing argument"},
        MalformedCase{"GotoWord", "goto two", "not 'two'"},
        MalformedCase{"PngMissing", "png", "missing argument"},
        MalformedCase{"PngEmpty", "png \"\"", "empty"},
        MalformedCase{"PngNameWithNul", "png \"a\\x00b.png\"",
                      "a file name cannot hold a NUL byte, as \"a\\x00b.png\" does"},
        MalformedCase{"PrintMissing", "print", "missing argument"},
        // Counts a script could not finish: over 10 hours of game time, or past the clock.
        MalformedCase{
            "FramesOverTheMost", "frames 1080001",
            "a frame count 1080001 is too large: at most 1080000 (10 hours of game time)"},
        MalformedCase{"FramesPastTheClock", "frames 9223372036854775807", "at most 1080000"},
        MalformedCase{"FramesForMinutes", "frames 1000000000", "at most 1080000"},
        MalformedCase{"MsOverTheMost", "ms 36000001",
                      "a number of milliseconds 36000001 is too large: at most 36000000"},
        MalformedCase{"MsPastTheClock", "ms 9223372036854775807", "at most 36000000"},
        MalformedCase{"MsForMinutes", "ms 100000000000000000", "at most 36000000"},
        MalformedCase{"UntilOverTheMost", "until visible go_btn 1080001",
                      "a frame limit 1080001 is too large: at most 1080000"},
        MalformedCase{"UntilForMinutes", "until text status_txt \"Never\" 1000000000",
                      "at most 1080000"},
        MalformedCase{"UntilPastTheClock", "until screen 2 9223372036854775807",
                      "at most 1080000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptTest, EveryMalformedLineIsReported) {
    EXPECT_EQ(run("bogus\nframes 1\ntap\n"), script::kExitMalformed);
    EXPECT_NE(err.str().find("test.play:1: malformed: unknown command 'bogus'"), std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find("test.play:3: malformed: missing argument"), std::string::npos)
        << err.str();
}

TEST_F(ScriptTest, MalformedLineAfterAFailingExpectStillMeansMalformed) {
    // The first line would fail if it ran, giving the other exit code. The malformed second line
    // must win, because parsing is finished before anything runs.
    EXPECT_EQ(run("expect text status_txt \"Never\"\nfly away\n"), script::kExitMalformed);
    EXPECT_NE(err.str().find("test.play:2: malformed"), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find("expected"), std::string::npos) << err.str();
}

// --- every command, when it holds ---------------------------------------------------------------

struct PassingCase {
    const char* name;
    const char* script;
};

// Prints the name because these scripts run over several lines and would clutter the report.
void PrintTo(const PassingCase& c, std::ostream* os) {
    *os << c.name;
}

class PassingScript : public ScriptTest, public ::testing::WithParamInterface<PassingCase> {};

TEST_P(PassingScript, ExitsZero) {
    EXPECT_EQ(run(GetParam().script), script::kExitPassed) << err.str();
    // A passing script must also be silent on the error stream, so a stray warning fails the case
    // even with the right exit code.
    EXPECT_EQ(err.str(), "");
}

// The waits follow from the test program. The spinner starts on frame 1, so one frame brings it to
// 2 and ten more leave it at its stop on 4. The 1000 ms timer is silent at 999 ms, writes "3" at
// 1000 and "1" at 3000, and has no repeats left for the following 5000 ms. Sixty frames are 2000
// ms, the second tick, hence "2". The catch button is bound on spinner frame 2 and unbound two
// frames later, on frame 4.
INSTANTIATE_TEST_SUITE_P(
    Commands, PassingScript,
    ::testing::Values(
        PassingCase{"TapOnButtonInPanel", "tap panel_mc.go_btn\nexpect text status_txt \"Tapped\""},
        PassingCase{"PathMayStartWithRootName",
                    "tap HomeScreen.panel_mc.go_btn\nexpect text HomeScreen.status_txt \"Tapped\""},
        PassingCase{"PressAndReleaseReachOnlyTheirHandlers",
                    "tap press_btn\nrelease press_btn\nexpect text input_txt \"\"\n"
                    "press press_btn\nexpect text input_txt \"pressed\"\n"
                    "press release_btn\ntap release_btn\nexpect text input_txt \"pressed\"\n"
                    "release release_btn\nexpect text input_txt \"released\""},
        PassingCase{"ClipPlaysToItsStopFrame",
                    "expect frame spinner_mc 1\ntap spin_btn\nframes 1\nexpect frame spinner_mc 2\n"
                    "frames 10\nexpect frame spinner_mc 4\nexpect text spin_txt \"stopped\""},
        PassingCase{
            "TimerCountsDownInMs",
            "tap count_btn\nms 999\nexpect text count_txt \"\"\nms 1\nexpect text count_txt \"3\"\n"
            "ms 2000\nexpect text count_txt \"1\"\nms 5000\nexpect text count_txt \"1\""},
        PassingCase{"FramesDriveTimersToo",
                    "tap count_btn\nframes 60\nexpect text count_txt \"2\""},
        PassingCase{"VisibleAndHidden",
                    "expect visible panel_mc.go_btn.face_shp\nexpect visible HomeScreen\nexpect "
                    "hidden secret_mc\n"
                    "expect hidden secret_mc.inner_txt"},
        PassingCase{"Tints",
                    "expect tint tinted_shp 0x3366cc\nexpect tint tinted_shp 0x3366CC\n"
                    "expect tint panel_mc.go_btn.face_shp neutral"},
        PassingCase{
            "BoundAndUnbound",
            "expect bound panel_mc.go_btn\nexpect bound press_btn\nexpect bound release_btn\n"
            "expect unbound status_txt\nexpect unbound catch_btn\n"
            "tap spin_btn\nframes 1\nexpect bound catch_btn\ntap catch_btn\nexpect text status_txt "
            "\"Caught\"\n"
            "frames 2\nexpect unbound catch_btn"},
        PassingCase{"MoveBetweenScreensByTap",
                    "tap next_btn\nexpect screen 2\nexpect text title_txt \"Other\"\nexpect text "
                    "OtherScreen.title_txt \"Other\"\n"
                    "tap back_btn\nexpect screen 1\nexpect text status_txt \"Ready\""},
        PassingCase{"GotoBuildsTheScreenAfresh",
                    "tap panel_mc.go_btn\ngoto 2\nexpect screen 2\ngoto 1\nexpect text status_txt "
                    "\"Ready\""},
        PassingCase{"UntilEachKind",
                    "tap spin_btn\nuntil bound catch_btn 5\nuntil text spin_txt \"stopped\" 5\n"
                    "until visible tinted_shp 0\nuntil hidden secret_mc.secret_btn 0\n"
                    "tap next_btn\nuntil screen 2 0"},
        PassingCase{"OnlyComments", "# nothing to do\n\n   # still nothing\n"},
        PassingCase{"Empty", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptTest, FramesAndMsShareOneClock) {
    EXPECT_EQ(run("frames 5\nms 100\nframes 0\nms 0"), script::kExitPassed) << err.str();
    // Five frames take 166 2/3 ms, and 100 ms more make 266 2/3, exactly where the eighth frame
    // falls. The thirds must be kept when the two commands mix: from a clock cut to 166, the sum
    // 266 would stop short of that frame.
    EXPECT_EQ(stage.frameNumber(), 8);  // 5 frames, then 100 ms = 3 whole frames more
    // The clock reads in whole milliseconds, so 266 2/3 shows as 266.
    EXPECT_EQ(stage.nowMs(), 266);
}

// --- failing checks
// --------------------------------------------------------------------------------

struct FailingCase {
    const char* name;
    // Each line here must end in a line feed, since the test counts those to find the number of
    // the failing line.
    const char* before;  // lines that hold, run first
    const char* line;    // the line that fails
    // Holds what must follow the word "expected " in the message, as the next field does for
    // "found "; both may be just the beginning of what is printed there.
    const char* expected;
    const char* found;
};

void PrintTo(const FailingCase& c, std::ostream* os) {
    *os << c.line;
}

class FailingLine : public ScriptTest, public ::testing::WithParamInterface<FailingCase> {};

TEST_P(FailingLine, ReportsLineExpectedAndFound) {
    const FailingCase& c = GetParam();
    const std::string before = c.before;
    const int line = static_cast<int>(std::count(before.begin(), before.end(), '\n')) + 1;
    // The added comment must not show up in the message, since the head built below ends the
    // quoted line right after the command.
    EXPECT_EQ(run(before + c.line + "  # why\n"), script::kExitFailed);
    const std::string message = err.str();
    const std::string head = "test.play:" + std::to_string(line) + ": " + c.line + ": ";
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // message begins with the head.
    EXPECT_EQ(message.rfind(head, 0), 0u) << message;
    EXPECT_NE(message.find(std::string("expected ") + c.expected), std::string::npos) << message;
    EXPECT_NE(message.find(std::string("found ") + c.found), std::string::npos) << message;
    // One line feed means one report on one line, however the line failed.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
}

// FrameDiffers runs two frames from frame 1, so the clip is found on frame 3 and still playing.
// UntilPastItsLimit allows two frames where the stop needs three, so spin_txt still says "idle". A
// path that leads nowhere satisfies neither visible, hidden nor unbound: a misspelt name must fail
// the script instead of passing as an object that is not shown.
INSTANTIATE_TEST_SUITE_P(
    Checks, FailingLine,
    ::testing::Values(
        FailingCase{"TextDiffers", "", "expect text status_txt \"Done\"", "\"Done\"", "\"Ready\""},
        FailingCase{"TextQuotesAreShownEscaped", "", "expect text status_txt \"say \\\"hi\\\"\"",
                    "\"say \\\"hi\\\"\"", "\"Ready\""},
        FailingCase{"TextOnAButton", "", "expect text panel_mc.go_btn \"Go\"", "\"Go\"",
                    "a button, not a text"},
        FailingCase{"TextMissing", "", "expect text nowhere_txt \"x\"", "\"x\"",
                    "nothing at 'nowhere_txt' on HomeScreen"},
        FailingCase{"VisibleButHiddenItself", "", "expect visible secret_mc", "visible", "hidden"},
        FailingCase{"VisibleButParentHidden", "", "expect visible secret_mc.inner_txt", "visible",
                    "hidden (by secret_mc)"},
        FailingCase{"VisibleMissing", "", "expect visible nowhere_mc", "visible",
                    "nothing at 'nowhere_mc'"},
        FailingCase{"HiddenButVisible", "", "expect hidden status_txt", "hidden", "visible"},
        FailingCase{"HiddenMissing", "", "expect hidden nowhere_mc", "hidden",
                    "nothing at 'nowhere_mc'"},
        FailingCase{"FrameDiffers", "tap spin_btn\nframes 2\n", "expect frame spinner_mc 4",
                    "frame 4", "frame 3 of 5, playing"},
        FailingCase{"FrameOfAText", "", "expect frame status_txt 1", "frame 1",
                    "a text, not a clip"},
        FailingCase{"ScreenDiffers", "", "expect screen 2", "screen 2", "screen 1 (HomeScreen)"},
        FailingCase{"TintExpectedNeutral", "", "expect tint tinted_shp neutral", "neutral tint",
                    "tint 0x3366CC"},
        FailingCase{"TintExpectedColour", "", "expect tint status_txt 0x3366CC", "tint 0x3366CC",
                    "neutral tint"},
        FailingCase{"BoundButNoHandler", "", "expect bound status_txt",
                    "a tap, press or release handler bound", "no handler bound"},
        FailingCase{"UnboundButHandler", "", "expect unbound panel_mc.go_btn", "no handler bound",
                    "tap handler 'go'"},
        FailingCase{"UnboundMissing", "", "expect unbound nowhere_btn", "no handler bound",
                    "nothing at"},
        FailingCase{"TapMissing", "", "tap nowhere_btn", "a visible object",
                    "nothing at 'nowhere_btn' on HomeScreen"},
        FailingCase{"PressHiddenByParent", "", "press secret_mc.secret_btn", "a visible object",
                    "'secret_mc.secret_btn' hidden (by secret_mc)"},
        FailingCase{"ReleaseOnOtherScreen", "tap next_btn\n", "release press_btn",
                    "a visible object", "nothing at 'press_btn' on OtherScreen"},
        FailingCase{"UntilPastItsLimit", "tap spin_btn\n", "until text spin_txt \"stopped\" 2",
                    "\"stopped\" within 2 frames", "\"idle\""},
        FailingCase{"UntilHiddenOfMissing", "", "until hidden nowhere_mc 3",
                    "hidden within 3 frames", "nothing at 'nowhere_mc'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptTest, StopsAtTheFirstFailure) {
    EXPECT_EQ(run("expect screen 2\ntap panel_mc.go_btn\nexpect screen 3\n"), script::kExitFailed);
    EXPECT_EQ(textAt("status_txt"), "Ready");
    EXPECT_NE(err.str().find("test.play:1:"), std::string::npos);
    EXPECT_EQ(err.str().find("test.play:3:"), std::string::npos);
}

TEST_F(ScriptTest, GotoAnUndefinedScreenFailsWithoutLeavingTheScreen) {
    EXPECT_EQ(run("goto 9\n"), script::kExitFailed);
    EXPECT_NE(err.str().find("test.play:1: goto 9: expected a defined screen, found no screen 9"),
              std::string::npos)
        << err.str();
    // The number has to be checked before the move begins, so that the current screen stays in
    // place when the target does not exist.
    EXPECT_EQ(stage.currentScreen(), 1);
}

// --- what a message shows of a line ------------------------------------------------------------

// The first byte of `s` that a terminal would take as a control rather than show: a C0 control
// other than the line end, DEL, a C1 control in UTF-8, a byte no UTF-8 text holds, or a format
// character that shows nothing and changes how the rest reads (U+200B..U+200F, U+202A..U+202E,
// U+2066..U+2069, U+FEFF). npos if none.
std::size_t rawControlIn(const std::string& s) {
    // Reads as 0 past the end, so looking two bytes ahead near the end of the string stays in
    // range, and 0 matches none of the continuation tests. The cast keeps bytes from 0x80 up
    // positive; as signed chars they would pass for values below 0x20.
    const auto at = [&](std::size_t i) {
        return i < s.size() ? static_cast<unsigned char>(s[i]) : 0;
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto b = at(i), next = at(i + 1), third = at(i + 2);
        // C0, C1 and F5 upwards occur in no valid UTF-8. A C1 control is C2 followed by 80 to 9F:
        // C2 9B is caught here, while C3 A9, an accented e, passes.
        if ((b < 0x20 && b != '\n') || b == 0x7F || b == 0xC0 || b == 0xC1 || b >= 0xF5 ||
            (b == 0xC2 && next >= 0x80 && next < 0xA0))
            return i;
        // The ranges are the UTF-8 forms of the code points above: U+200B is E2 80 8B, U+202A is
        // E2 80 AA, U+2066 is E2 81 A6 and U+FEFF is EF BB BF. The hair space just below the first
        // range, E2 80 8A, is let through.
        const bool format = (b == 0xE2 && next == 0x80 && third >= 0x8B && third <= 0x8F) ||
                            (b == 0xE2 && next == 0x80 && third >= 0xAA && third <= 0xAE) ||
                            (b == 0xE2 && next == 0x81 && third >= 0xA6 && third <= 0xA9) ||
                            (b == 0xEF && next == 0xBB && third == 0xBF);
        if (format) return i;
    }
    return std::string::npos;
}

struct EscapedCase {
    const char* name;
    // A string and not a char pointer, because some lines hold a NUL byte that would end a C
    // string early.
    std::string line;
    int exit;
    std::string says;  // a fragment of what is printed, as the terminal shows it
};

// Gives the name and not the line, whose control bytes would otherwise go raw to the terminal
// running the tests.
void PrintTo(const EscapedCase& c, std::ostream* os) {
    *os << c.name;
}

class EscapedLine : public ScriptTest, public ::testing::WithParamInterface<EscapedCase> {};

TEST_P(EscapedLine, ShowsUnprintableBytesEscapedNeverRaw) {
    const EscapedCase& c = GetParam();
    EXPECT_EQ(run(c.line + "\n"), c.exit) << err.str();
    // Joins both streams, because failures go to the error stream while the print case passes and
    // writes its escaped path to the other.
    const std::string printed = err.str() + out.str();
    EXPECT_NE(printed.find(c.says), std::string::npos) << printed;
    EXPECT_EQ(rawControlIn(printed), std::string::npos) << printed;
}

// A backslash typed in a bare word is doubled in the message, so it cannot be confused with the
// escape for a real control byte. A quoted text is repeated as the script wrote it, but its
// expected value is decoded and quoted again, so \x41 comes back as A. Some literals are split
// because a hex escape takes in any hex digits after it: the f of "frames" would otherwise join
// \xbf. Those holding a NUL give their length, or they would end there.
INSTANTIATE_TEST_SUITE_P(
    Messages, EscapedLine,
    ::testing::Values(
        // Malformed lines: the words they quote back.
        EscapedCase{"EscapeInACommand", "cl\x1b[2Jear", script::kExitMalformed,
                    R"(unknown command 'cl\x1b[2Jear')"},
        EscapedCase{"WrittenBackslashReadsApartFromAnEscape", R"(cl\x1b[2Jear)",
                    script::kExitMalformed, R"(unknown command 'cl\\x1b[2Jear')"},
        EscapedCase{"BellInACount", "frames 1\a", script::kExitMalformed, R"(not '1\x07')"},
        EscapedCase{"NulInASeed", std::string("seed 1\0", 7), script::kExitMalformed,
                    R"(not '1\x00')"},
        EscapedCase{"DeleteInATint", "expect tint tinted_shp red\x7f", script::kExitMalformed,
                    R"(not 'red\x7f')"},
        EscapedCase{"C1ControlInAWord", "until sh\xc2\x9bow go_btn", script::kExitMalformed,
                    R"('sh\xc2\x9bow')"},
        EscapedCase{"BrokenUtf8", "random 0.5 \xff\xfe", script::kExitMalformed,
                    R"('\xff\xfe' is not a number)"},
        EscapedCase{"ExtraArgumentWithEscape", "tap go_btn \x1b]0;x\a", script::kExitMalformed,
                    R"(extra argument '\x1b]0;x\x07')"},
        EscapedCase{"TextGluedToAWordWithEscape", "expect text status_txt \"\x1b\"x",
                    script::kExitMalformed, R"(a space must follow the text "\x1b")"},
        EscapedCase{"BackslashBeforeAControl", "expect text status_txt \"a\\\x1b\"",
                    script::kExitMalformed, R"(a backslash before \x1b)"},
        // Characters that show nothing and change how the rest reads: a byte-order mark an
        // editor left, a right-to-left override that turns the message round.
        EscapedCase{"ByteOrderMarkBeforeACommand",
                    "\xef\xbb\xbf"
                    "frames 1",
                    script::kExitMalformed,
                    R"(test.play:1: malformed: unknown command '\xef\xbb\xbfframes')"},
        EscapedCase{"RightToLeftOverrideInACommand",
                    "fr\xe2\x80\xae"
                    "ames 1",
                    script::kExitMalformed, R"(unknown command 'fr\xe2\x80\xaeames')"},
        EscapedCase{"BackslashBeforeAFormatCharacter", "expect text status_txt \"a\\\xe2\x80\x8f\"",
                    script::kExitMalformed, R"(a backslash before \xe2\x80\x8f)"},
        EscapedCase{"NulInAPngName", std::string("png a\0b.png", 11), script::kExitMalformed,
                    R"(a file name cannot hold a NUL byte, as 'a\x00b.png' does)"},
        // Lines that fail as they run: the line itself and what it expected.
        EscapedCase{
            "EscapeInAnExpectedText", "expect text status_txt \"\x1b[31mRed\"", script::kExitFailed,
            R"(test.play:1: expect text status_txt "\x1b[31mRed": expected "\x1b[31mRed", found "Ready")"},
        EscapedCase{"CarriageReturnInAText", "expect text status_txt \"Re\rady\"",
                    script::kExitFailed, R"(expected "Re\x0dady", found "Ready")"},
        EscapedCase{
            "EscapeInAPath", "tap no\x1b]0;where_btn", script::kExitFailed,
            R"(test.play:1: tap no\x1b]0;where_btn: expected a visible object, found nothing at 'no\x1b]0;where_btn')"},
        EscapedCase{
            "BackslashInAPathIsDoubled", R"(tap no\where_btn)", script::kExitFailed,
            R"(test.play:1: tap no\\where_btn: expected a visible object, found nothing at 'no\\where_btn')"},
        EscapedCase{"TextEscapesStayAsWritten", R"(expect text status_txt "\\ \" \x41")",
                    script::kExitFailed,
                    R"(test.play:1: expect text status_txt "\\ \" \x41": expected "\\ \" A")"},
        EscapedCase{"PrintableUtf8StaysAsWritten", "expect text status_txt \"Naud\xc3\xa9\"",
                    script::kExitFailed, "expected \"Naud\xc3\xa9\", found \"Ready\""},
        EscapedCase{"PngNameWithEscape", "png \"/dev/null/\x1b[2J.png\"", script::kExitFailed,
                    R"(test.play:1: png "/dev/null/\x1b[2J.png": )"},
        EscapedCase{"UpperCaseHexEscapes", R"(expect text status_txt "\x1B\x7F\x4a")",
                    script::kExitFailed,
                    R"(test.play:1: expect text status_txt "\x1B\x7F\x4a": expected "\x1b\x7fJ")"},
        EscapedCase{
            "ZeroWidthSpaceInAPath", "tap go\xe2\x80\x8b_btn", script::kExitFailed,
            R"(test.play:1: tap go\xe2\x80\x8b_btn: expected a visible object, found nothing at 'go\xe2\x80\x8b_btn')"},
        EscapedCase{
            "IsolatesInAText", "expect text status_txt \"\xe2\x81\xa6Ready\xe2\x81\xa9\"",
            script::kExitFailed,
            R"(test.play:1: expect text status_txt "\xe2\x81\xa6Ready\xe2\x81\xa9": expected "\xe2\x81\xa6Ready\xe2\x81\xa9", found "Ready")"},
        EscapedCase{
            "FormatCharacterWrittenAsEscape",
            R"(expect text status_txt "\xe2\x80\xAE\xE2\x80\x8f")", script::kExitFailed,
            R"(expect text status_txt "\xe2\x80\xAE\xE2\x80\x8f": expected "\xe2\x80\xae\xe2\x80\x8f")"},
        // Their neighbours show themselves (a hair space, a hyphen); a cut-off one is bytes.
        EscapedCase{"PrintableNeighboursStayAsWritten",
                    "expect text status_txt \"\xe2\x80\x8a-\xe2\x80\x90\"", script::kExitFailed,
                    "expected \"\xe2\x80\x8a-\xe2\x80\x90\", found"},
        EscapedCase{"CutOffFormatCharacter", "tap go\xe2\x80_btn", script::kExitFailed,
                    R"(found nothing at 'go\xe2\x80_btn')"},
        // And what a print says of a path that leads nowhere.
        EscapedCase{"PrintOfAPathWithEscape", "print gone\x1b[2J", script::kExitPassed,
                    R"(gone\x1b[2J: nothing at 'gone\x1b[2J')"}),
    [](const auto& info) { return std::string(info.param.name); });

// What a message quotes of a text is the text in the script's own quoting: pasted back into a
// script, it reads as the same bytes.
TEST(ScriptParse, QuotedTextsReadBackAsTheSameBytes) {
    // Each text tries one way the round trip could go wrong: a typed \x1b must get its backslash
    // doubled or it would read back as an escape byte, a line feed must be escaped or it would end
    // the script line, and the NUL needs the explicit length to be in the string at all.
    const std::string texts[] = {"\x1b[2J",
                                 "tab\there",
                                 R"(back\slash "q")",
                                 "Naud\xc3\xa9",
                                 "\xff\xc2\x9b\x7f",
                                 std::string("nul\0byte", 8),
                                 R"(written \x1b)",
                                 "line\r\nend",
                                 "\xe2\x80\xae"
                                 "evil",
                                 "\xef\xbb\xbf",
                                 "\xe2\x81\xa6"
                                 "x\xe2\x81\xa9 \xe2\x80\x8b",
                                 R"(written \xe2\x80\xae)"};
    for (const std::string& text : texts) {
        const std::string q = script::quoted(text);
        EXPECT_EQ(rawControlIn(q), std::string::npos) << q;
        const script::Parsed p = script::parse("expect text status_txt " + q);
        // As above, front() is reached only when there is an error to show.
        ASSERT_TRUE(p.errors.empty()) << q << ": " << p.errors.front().message;
        ASSERT_EQ(p.commands.size(), 1u);
        EXPECT_EQ(p.commands[0].text, text) << q;
    }
}

// --- until ---------------------------------------------------------------------------------------

struct UntilCase {
    const char* name;
    const char* script;
    int exit;
    // Counted from 0 on a fresh stage. A wait that fails must have used up its limit exactly, so
    // the count matters for failing cases too.
    std::int64_t frames;  // display frames run when it ends
};

void PrintTo(const UntilCase& c, std::ostream* os) {
    *os << c.name;
}

class UntilFrames : public ScriptTest, public ::testing::WithParamInterface<UntilCase> {};

// The condition is tested before the first frame and again after each one, so a wait that already
// holds costs no time, and a limit of n allows n frames and n + 1 tests.
TEST_P(UntilFrames, AdvancesOnlyWhileItDoesNotHold) {
    const UntilCase& c = GetParam();
    EXPECT_EQ(run(c.script), c.exit) << err.str();
    EXPECT_EQ(stage.frameNumber(), c.frames);
}

// The spinner needs three frames from 1 to its stop on 4, so a limit of 3 passes and 2 fails. The
// third tick of the 1000 ms timer comes at 3000 ms, which is 90 frames. A screen change made by a
// tap is already there at frame 0. With a limit of 0 the condition is still tested once, which can
// pass or fail.
INSTANTIATE_TEST_SUITE_P(
    Waits, UntilFrames,
    ::testing::Values(
        UntilCase{"HoldsAtOnce", "until text status_txt \"Ready\"", 0, 0},
        UntilCase{"HoldsAtOnceWithZeroLimit", "until visible status_txt 0", 0, 0},
        UntilCase{"ZeroLimitChecksOnce", "until hidden status_txt 0", 1, 0},
        UntilCase{"StopsOnTheFrameItHolds", "tap spin_btn\nuntil text spin_txt \"stopped\"", 0, 3},
        UntilCase{"LimitExactlyEnough", "tap spin_btn\nuntil text spin_txt \"stopped\" 3", 0, 3},
        UntilCase{"LimitOneShort", "tap spin_btn\nuntil text spin_txt \"stopped\" 2", 1, 2},
        UntilCase{"BoundOnFrameTwo", "tap spin_btn\nuntil bound catch_btn", 0, 1},
        UntilCase{"TimerTicksAfterFrames", "tap count_btn\nuntil text count_txt \"1\"", 0, 90},
        UntilCase{"ScreenAlreadyThere", "tap next_btn\nuntil screen 2", 0, 0},
        UntilCase{"DefaultLimit", "until text status_txt \"Never\"", 1,
                  script::kDefaultUntilFrames},
        UntilCase{"MissingObjectNeverHidden", "until hidden nowhere_mc 4", 1, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// --- random ------------------------------------------------------------------------------------

TEST_F(ScriptTest, QueuedNumbersComeFirstInOrderThenTheGenerator) {
    // The second random line adds to the queue instead of replacing it. The fourth tap must show
    // the generator's very first number, so draws served from the queue must not use up any of its
    // numbers.
    const std::string script =
        "random 0.25 0.5\nrandom 0\n"
        "tap random_btn\nexpect text random_txt \"0.25\"\n"
        "tap random_btn\nexpect text random_txt \"0.5\"\n"
        "tap random_btn\nexpect text random_txt \"0\"\n"
        "tap random_btn\nexpect text random_txt \"" +
        firstDraw(1) + "\"\n";  // the stage's own seed
    EXPECT_EQ(run(script), script::kExitPassed) << err.str();
}

TEST_F(ScriptTest, SeedRestartsTheGeneratorAndReleasesAPinnedValue) {
    // Covers the order in which sources are asked: a queued number first, then the pinned one,
    // then the generator. The queued 0.125 is used once and the pin of 0.75 is back on the next
    // tap; the second seed line both drops the pin and restarts the sequence, so the first draw of
    // seed 42 appears again.
    const std::string script =
        "seed 42\ntap random_btn\nexpect text random_txt \"" + firstDraw(42) +
        "\"\n"
        "random-all 0.75\ntap random_btn\ntap random_btn\nexpect text random_txt \"0.75\"\n"
        "random 0.125\ntap random_btn\nexpect text random_txt \"0.125\"\n"  // queued beats pinned
        "tap random_btn\nexpect text random_txt \"0.75\"\n"
        "seed 42\ntap random_btn\nexpect text random_txt \"" +
        firstDraw(42) + "\"\n";
    EXPECT_EQ(run(script), script::kExitPassed) << err.str();
    // Guards the script above: if seed 42 happened to start with 0.75, its last check could not
    // tell a released pin from one still in force.
    EXPECT_NE(firstDraw(42), "0.75");
}

// --- print and png -------------------------------------------------------------------------------

TEST_F(ScriptTest, PrintDescribesOneObjectALine) {
    // One frame after the tap the spinner is on 2 of 5 and still playing. Printing is no check, so
    // the path that leads nowhere gets its line and the script still passes.
    EXPECT_EQ(run("tap spin_btn\nframes 1\n"
                  "print spinner_mc\nprint HomeScreen.status_txt\nprint panel_mc.go_btn\nprint "
                  "tinted_shp\n"
                  "print secret_mc.inner_txt\nprint HomeScreen\nprint nowhere_mc\n"),
              script::kExitPassed)
        << err.str();
    // Compared whole, so the order, the wording and the line ends are all fixed. A path written
    // with the root's name in front is printed without it, except for the root itself.
    EXPECT_EQ(out.str(),
              "spinner_mc: clip, visible, frame 2/5 playing, neutral tint\n"
              "status_txt: text, visible, text \"Ready\", neutral tint\n"
              "panel_mc.go_btn: button, visible, neutral tint\n"
              "tinted_shp: shape, visible, tint 0x3366CC\n"
              "secret_mc.inner_txt: text, hidden (by secret_mc), text \"Psst\", neutral tint\n"
              "HomeScreen: clip, visible, frame 1/1 stopped, neutral tint\n"
              "nowhere_mc: nothing at 'nowhere_mc' on HomeScreen\n");
}

// The width and height a PNG file's header gives, or zeros when it is no PNG.
std::array<std::uint32_t, 2> pngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The first 24 bytes are enough: 8 of signature, 4 of chunk length, the 4 letters IHDR, then
    // width at 16 and height at 20, four bytes each.
    std::string head(24, '\0');
    in.read(head.data(), 24);
    // A missing or shorter file sets the stream's fail state, so it gives zeros like a file that
    // is no PNG, and the size comparison in the test then fails.
    if (!in || head.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || head.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    auto be = [&](int at) {
        std::uint32_t v = 0;
        // PNG stores numbers with the highest byte first: 00 00 01 E0 builds up to 1 * 256 + 224 =
        // 480. The unsigned cast stops a byte such as E0 from being sign-extended over the bits
        // already gathered.
        for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(head[at + i]);
        return v;
    };
    return {be(16), be(20)};
}

TEST_F(ScriptTest, PngGoesIntoThePngDirMadeIfMissing) {
    TempDir tmp;
    // Neither of the two levels exists yet, so the whole chain of folders has to be made and not
    // just the last one.
    options.pngDir = tmp.path() / "shots" / "today";
    EXPECT_EQ(run("png home.png\ntap next_btn\npng \"other screen.png\"\n"), script::kExitPassed)
        << err.str();
    EXPECT_EQ(pngSize(*options.pngDir / "home.png"), (std::array<std::uint32_t, 2>{480, 800}));
    EXPECT_EQ(pngSize(*options.pngDir / "other screen.png"),
              (std::array<std::uint32_t, 2>{480, 800}));
}

TEST_F(ScriptTest, PngWithoutPngDirIsRelativeToTheWorkingDirectory) {
    TempDir tmp;
    // The working directory belongs to the whole process, so it is saved here and put back before
    // the results are checked and before the temporary folder is removed.
    const auto was = std::filesystem::current_path();
    std::filesystem::current_path(tmp.path());
    // Kept in a variable so that the check can wait until the working directory is restored.
    const int code = run("png here.png\n");
    std::filesystem::current_path(was);
    EXPECT_EQ(code, script::kExitPassed) << err.str();
    EXPECT_EQ(pngSize(tmp.path() / "here.png"), (std::array<std::uint32_t, 2>{480, 800}));
}

// The system would take the name up to the NUL, "a", and write that file instead.
TEST_F(ScriptTest, PngNameWithNulWritesNothing) {
    TempDir tmp;
    const auto was = std::filesystem::current_path();
    std::filesystem::current_path(tmp.path());
    // Tried without a PNG folder and with one that does not exist yet, and in both spellings: the
    // NUL as an escape in a quoted name and as a raw byte in a bare one.
    for (const std::optional<std::filesystem::path>& dir :
         {std::optional<std::filesystem::path>(), std::optional(tmp.path() / "shots")}) {
        options.pngDir = dir;
        EXPECT_EQ(run("png \"a\\x00b.png\"\n"), script::kExitMalformed) << err.str();
        EXPECT_EQ(run(std::string("png a\0b.png\n", 13)), script::kExitMalformed) << err.str();
    }
    std::filesystem::current_path(was);
    // Empty means that no shortened "a" was written and that the "shots" folder was not made
    // either, as the name is refused while parsing.
    EXPECT_TRUE(std::filesystem::is_empty(tmp.path()));
}

TEST_F(ScriptTest, PngThatCannotBeWrittenFailsWithTheSystemsReason) {
    TempDir tmp;
    // The unnamed stream closes at the end of this statement, so the file is complete before a
    // script runs into it.
    std::ofstream(tmp.path() / "a_file") << "not a folder";
    const struct {
        const char* what;
        std::optional<std::filesystem::path> pngDir;
        std::string line;
        std::errc reason;
    } cases[] = {
        {"a PNG folder that is a file", tmp.path() / "a_file", "png home.png",
         std::errc::not_a_directory},
        {"a folder of the file that is a file", std::nullopt,
         "png \"" + (tmp.path() / "a_file" / "home.png").string() + "\"",
         std::errc::not_a_directory},
        {"a full device", std::nullopt, "png /dev/full", std::errc::no_space_on_device},
    };
    for (const auto& c : cases) {
        // /dev/full is a Linux device on which writing fails for lack of space; where it does not
        // exist, that case is skipped.
        if (c.line == "png /dev/full" && !std::filesystem::exists("/dev/full")) continue;
        // Messages of the previous case would otherwise still be in the stream and could satisfy
        // or break the searches below.
        err.str("");
        options.pngDir = c.pngDir;
        EXPECT_EQ(run("frames 1\n" + c.line + "\n"), script::kExitFailed) << c.what;
        EXPECT_NE(err.str().find("test.play:2: " + c.line + ": "), std::string::npos) << err.str();
        // The wording is taken from the standard library for the same error, so the test does not
        // depend on how this system phrases it.
        EXPECT_NE(err.str().find(std::make_error_code(c.reason).message()), std::string::npos)
            << c.what << ": " << err.str();
        // This is the text a C library gives for an error number it does not know, so finding it
        // would mean a wrong code had been passed on as the reason.
        EXPECT_EQ(err.str().find("Unknown error"), std::string::npos) << err.str();
    }
}

// --- the command line ----------------------------------------------------------------------------

class MainTest : public ::testing::Test {
  protected:
    int runMain(std::vector<std::string> args) {
        // Comes before any pointer is taken: inserting at the front moves the strings, which would
        // leave earlier pointers stale. The arguments are taken by value so that they can be
        // changed and stay alive during the call.
        args.insert(args.begin(), "crease-script");
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        // Ends the array as the one given to main ends; the count passed below leaves this entry
        // out.
        argv.push_back(nullptr);
        return script::runMain(
            static_cast<int>(args.size()), argv.data(),
            [this](stage::Stage& s) {
                // Counts how often the program is started, so that a test can show that bad
                // arguments or a malformed script end the run before that.
                ++programsMade;
                return test_support::makeTestProgram(s);
            },
            out, err);
    }
    std::string write(const std::string& name, const std::string& text) {
        const auto file = tmp.path() / name;
        // Binary mode keeps the bytes exactly as the test gives them, and the stream closes within
        // the statement, so the script is on disk before it is read.
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }

    TempDir tmp;
    int programsMade = 0;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(MainTest, UsageErrors) {
    const std::string good = write("good.play", "frames 1\n");
    // A folder given as the script must fail as unreadable instead of being taken for an empty
    // script, which would pass.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, "no script given"},
        {{(tmp.path() / "absent.play").string()}, "cannot read"},
        {{tmp.path().string()}, "cannot read"},
        {{good, "--fast"}, "unknown option --fast"},
        {{good, "--png-dir"}, "--png-dir needs a folder"},
        {{"--png-dir", tmp.path().string()}, "no script given"},
        {{good, good}, "one script at a time"},
        // What the command line gives is shown escaped, as a script's own bytes are.
        {{"/nonexistent/\x1b[2J.play"}, R"(cannot read /nonexistent/\x1b[2J.play)"},
        {{"/nonexistent/\xe2\x80\xae"
          "yalp.play"},
         R"(cannot read /nonexistent/\xe2\x80\xaeyalp.play)"},
        {{good, "--f\x1b[2Jast"}, R"(unknown option --f\x1b[2Jast)"},
        {{good,
          "\xef\xbb\xbf"
          "b.play\x07"},
         R"(one script at a time, not also \xef\xbb\xbfb.play\x07)"},
    };
    for (const auto& [args, says] : cases) {
        err.str("");
        // Bad arguments share the exit code of a malformed script; neither gets as far as running
        // anything.
        EXPECT_EQ(runMain(args), script::kExitMalformed) << says;
        EXPECT_NE(err.str().find(says), std::string::npos) << err.str();
        EXPECT_EQ(rawControlIn(err.str()), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("usage: crease-script FILE.play [--png-dir DIR]"),
                  std::string::npos);
    }
    // Checked once after the loop, so it covers all the argument lists together.
    EXPECT_EQ(programsMade, 0);
}

TEST_F(MainTest, RunsAFileOnAFreshProgram) {
    const std::string file =
        write("run.play", "expect screen 1\ntap panel_mc.go_btn\nprint status_txt\npng a.png\n");
    EXPECT_EQ(runMain({file, "--png-dir", (tmp.path() / "png").string()}), script::kExitPassed)
        << err.str();
    // The print comes after the tap on the same program, so "Tapped" shows that the lines of the
    // script act on one stage in order.
    EXPECT_EQ(out.str(), "status_txt: text, visible, text \"Tapped\", neutral tint\n");
    EXPECT_EQ(pngSize(tmp.path() / "png" / "a.png"), (std::array<std::uint32_t, 2>{480, 800}));
    EXPECT_EQ(programsMade, 1);
}

TEST_F(MainTest, FailureNamesTheFileAndLine) {
    const std::string file = write("fail.play", "# first\nexpect screen 2\n");
    EXPECT_EQ(runMain({file}), script::kExitFailed);
    EXPECT_EQ(err.str().rfind(file + ":2: expect screen 2: expected screen 2, found screen 1", 0),
              0u)
        << err.str();
}

TEST_F(MainTest, MalformedFileNeverStartsTheProgram) {
    const std::string file = write("bad.play", "expect screen 2\nexpect screen two\n");
    EXPECT_EQ(runMain({file}), script::kExitMalformed);
    EXPECT_NE(err.str().find(file + ":2: malformed: "), std::string::npos) << err.str();
    EXPECT_EQ(programsMade, 0);
}

// A file's name heads every message about its lines, escaped as the lines are.
TEST_F(MainTest, FileNamesAreShownEscaped) {
    const std::string name = "bad\x1b[2J\xe2\x80\xae.play";
    // The raw string spells out the escapes that the message must show in place of the real bytes
    // in the name above. The folder part is used unchanged, so it has to be a path with nothing to
    // escape.
    const std::string shown = (tmp.path() / R"(bad\x1b[2J\xe2\x80\xae.play)").string();
    const struct {
        const char* script;
        int exit;
        std::string says;
    } cases[] = {
        {"expect screen 2\n", script::kExitFailed,
         shown + ":1: expect screen 2: expected screen 2, found screen 1"},
        {"frames 1\nexpect screen two\n", script::kExitMalformed, shown + ":2: malformed: "},
    };
    for (const auto& c : cases) {
        err.str("");
        // The same name is written again on the next pass, and opening it for output empties it
        // first, so nothing of the earlier script remains.
        const std::string file = write(name, c.script);
        EXPECT_EQ(runMain({file}), c.exit) << c.script;
        EXPECT_EQ(err.str().rfind(c.says, 0), 0u) << err.str();
        EXPECT_EQ(rawControlIn(err.str()), std::string::npos) << err.str();
    }
}

TEST_F(MainTest, ProgramThatFailsToStartFails) {
    const std::string file = write("start.play", "frames 1\n");
    std::vector<std::string> args = {"crease-script", file};
    // Built by hand because the fixture's helper passes a factory that makes a working program,
    // and this test needs one that throws. The strings must not move after this point, as the
    // pointers go into them.
    std::vector<char*> argv = {args[0].data(), args[1].data(), nullptr};
    const int code = script::runMain(
        2, argv.data(),
        [](stage::Stage&) -> std::unique_ptr<stage::Program> {
            // The exception has to be caught and reported as a failed run, not as a malformed
            // script, and its text is escaped like the rest of a message, since it too can hold
            // control bytes.
            throw std::runtime_error("no art\x1b[2J");
        },
        out, err);
    EXPECT_EQ(code, script::kExitFailed);
    EXPECT_NE(err.str().find(R"(the program failed to start: no art\x1b[2J)"), std::string::npos)
        << err.str();
    EXPECT_EQ(rawControlIn(err.str()), std::string::npos) << err.str();
}

}  // namespace
