#include "script.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>
#include <utility>

#include "render/png.h"

namespace script {
namespace {

// --- showing what a script holds -----------------------------------------------------------------

// A script line goes back to a terminal in every message about it, and a terminal obeys the
// control bytes it is sent: a stray escape in a line could clear the screen or hide the very
// message. So a message shows every byte that is no printable character as \xHH and a backslash
// as \\, and the reader can tell a written "\x1b" from an escape byte. The same holds for what
// the command line gives (a file name, an option) and for what the stage holds (a name, a text).
// Printable UTF-8 stays as written, so a name like "Naudé" reads as it does on the screen; but a
// character that draws nothing and steers how the rest reads (a right-to-left override, a
// zero-width space, a byte-order mark) is shown byte by byte as \xHH too.

// Characters that show nothing of themselves: invisible formatting, the bidirectional controls
// and the line and paragraph separators. Sorted, for the search.
struct CodeRange {
    char32_t first, last;
};
constexpr CodeRange kFormatCharacters[] = {
    {0x00AD, 0x00AD},  // soft hyphen
    {0x061C, 0x061C},  // Arabic letter mark
    {0x180E, 0x180E},  // Mongolian vowel separator
    {0x200B, 0x200F},  // zero-width space, joiners, left-to-right and right-to-left marks
    {0x2028, 0x202E},  // line and paragraph separators, the bidirectional embeddings and overrides
    {0x2060, 0x2064},  // word joiner, invisible operators
    {0x2066, 0x206F},  // the bidirectional isolates, deprecated format characters
    {0xFEFF, 0xFEFF},  // byte-order mark, zero-width no-break space
    {0xFFF9, 0xFFFB},  // interlinear annotation
};

bool isFormatCharacter(char32_t code) {
    for (const CodeRange& r : kFormatCharacters) {
        if (code < r.first) return false;
        if (code <= r.last) return true;
    }
    return false;
}

// The well-formed UTF-8 sequence that `s` starts with: its length and character. The length is
// 0 for a stray or cut-off byte, an overlong form, a surrogate or a value past U+10FFFF.
struct Utf8 {
    std::size_t size = 0;
    char32_t code = 0;
};

Utf8 utf8At(std::string_view s) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = at(0);
    if (lead < 0x80) return {1, lead};
    if (lead < 0xC2 || lead > 0xF4) return {};
    const std::size_t n = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (s.size() < n) return {};
    char32_t code = lead & (0x7F >> n);
    for (std::size_t i = 1; i < n; ++i) {
        if ((at(i) & 0xC0) != 0x80) return {};
        code = code << 6 | (at(i) & 0x3F);
    }
    const unsigned char second = at(1);
    if (lead == 0xE0 && second < 0xA0) return {};   // overlong
    if (lead == 0xED && second >= 0xA0) return {};  // a surrogate
    if (lead == 0xF0 && second < 0x90) return {};   // overlong
    if (lead == 0xF4 && second >= 0x90) return {};  // past U+10FFFF
    return {n, code};
}

// The length of the printable character that `s` starts with: 1 for printable ASCII, the length
// of its UTF-8 sequence for a character from U+00A0 on that shows itself, and 0 for a control
// (C0, DEL, C1), a format character or a byte that is no character.
std::size_t printableAt(std::string_view s) {
    const Utf8 u = utf8At(s);
    if (u.size == 1) return u.code >= 0x20 && u.code < 0x7F ? 1 : 0;
    return u.size && u.code >= 0xA0 && !isFormatCharacter(u.code) ? u.size : 0;
}

constexpr char kLowerHex[] = "0123456789abcdef";

void appendByte(std::string& out, unsigned char b) {
    out += "\\x";
    out += kLowerHex[b >> 4];
    out += kLowerHex[b & 0xF];
}

// Appends the character or byte that `s` starts with as a message shows it (a backslash and a
// quote aside) and returns how many bytes it took.
std::size_t appendShown(std::string& out, std::string_view s) {
    if (const std::size_t n = printableAt(s)) {
        out.append(s.substr(0, n));
        return n;
    }
    // A format character is shown byte by byte, as any other character that shows nothing.
    const std::size_t n = std::max<std::size_t>(1, utf8At(s).size);
    for (std::size_t i = 0; i < n; ++i) appendByte(out, static_cast<unsigned char>(s[i]));
    return n;
}

// Appends `text` escaped for a message; inside a text a double quote is escaped too.
void appendEscaped(std::string& out, std::string_view text, bool inText) {
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\\' || (inText && c == '"')) {
            out += '\\';
            out += c;
            ++i;
        } else {
            i += appendShown(out, text.substr(i));
        }
    }
}

// A word, a path, a file name, a name or a reason from the system, as a message shows it.
std::string printable(std::string_view text) {
    std::string s;
    appendEscaped(s, text, false);
    return s;
}

// A line as written, as a message shows it: escaped as `printable` does, except that the escapes
// of its texts (\", \\, \xHH) stay as written, since they already read as escapes.
std::string shownLine(std::string_view line) {
    std::string s;
    bool inText = false;
    for (std::size_t i = 0; i < line.size();) {
        const char c = line[i];
        const char next = i + 1 < line.size() ? line[i + 1] : '\0';
        if (inText && c == '\\' && (next == '"' || next == '\\' || next == 'x')) {
            s += c;
            s += next;
            i += 2;
            continue;
        }
        if (c == '"') inText = !inText;
        if (c == '\\') {
            s += "\\\\";
            ++i;
        } else {
            i += appendShown(s, line.substr(i));
        }
    }
    return s;
}

// The `FILE:LINE: ` that a message about a line of a script starts with.
std::string where(const std::string& file, int line) {
    return printable(file) + ':' + std::to_string(line) + ": ";
}

// Returns -1 for a character that is no hex digit. tokenize uses the same value for a digit that
// lies past the end of the line, so one test covers both.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The value of the `digits` hex digits (either case) at `at` in `s`; none when they are not all
// there.
std::optional<char32_t> hexAt(std::string_view s, std::size_t at, std::size_t digits) {
    if (s.size() < at + digits) return std::nullopt;
    char32_t v = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        const int d = hexDigit(s[i]);
        if (d < 0) return std::nullopt;
        v = v * 16 + static_cast<char32_t>(d);
    }
    return v;
}

// --- reading a line ----------------------------------------------------------------------------

struct Token {
    // Holds the decoded characters, without the surrounding quotes. It can be empty only for a
    // quoted token.
    std::string text;
    // Keeps a text such as "5" apart from the word 5, which lets Args refuse one where the other
    // is needed.
    bool quoted = false;
};

// Thrown anywhere in the reading of one line and caught in parse, which adds the line number. The
// message therefore names only the reason.
struct Malformed {
    std::string message;
};

// The carriage return counts as a blank so that lines ending in CR LF read like those ending in
// LF. The line feed itself is gone by now, as parse splits on it.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Splits a line into words and quoted texts, dropping the comment. `source` gets the line as
// written, without the comment and the blanks around it.
std::vector<Token> tokenize(std::string_view line, std::string& source) {
    std::vector<Token> tokens;
    std::size_t i = 0, first = std::string_view::npos, last = 0;
    while (i < line.size()) {
        if (isBlank(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        if (first == std::string_view::npos) first = i;
        Token token;
        if (line[i] == '"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\') {
                    if (i == line.size()) break;
                    const char e = line[i++];
                    if (e == 'x') {
                        const std::optional<char32_t> b = hexAt(line, i, 2);
                        if (!b) throw Malformed{"\\x in a text needs two hex digits (\\x1b)"};
                        token.text += static_cast<char>(*b);
                        i += 2;
                        continue;
                    }
                    if (e != '"' && e != '\\') {
                        const std::size_t n =
                            std::max<std::size_t>(1, utf8At(line.substr(i - 1)).size);
                        throw Malformed{(printableAt(line.substr(i - 1)) == 1
                                             ? std::string("unknown escape \\") + e
                                             : "unknown escape: a backslash before " +
                                                   printable(line.substr(i - 1, n))) +
                                        " in a text (only \\\", \\\\ and \\xHH)"};
                    }
                    token.text += e;
                    continue;
                }
                token.text += c;
            }
            if (!closed) throw Malformed{"unterminated text: a closing \" is missing"};
            if (i < line.size() && !isBlank(line[i]) && line[i] != '#')
                throw Malformed{"a space must follow the text " + script::quoted(token.text)};
        } else {
            while (i < line.size() && !isBlank(line[i]) && line[i] != '#') {
                if (line[i] == '"') throw Malformed{"stray \" inside a word"};
                token.text += line[i++];
            }
        }
        last = i;
        tokens.push_back(std::move(token));
    }
    source = first == std::string_view::npos ? std::string()
                                             : std::string(line.substr(first, last - first));
    return tokens;
}

// A text appears in double quotes and a word in single ones, so the message tells which of the two
// the script held.
std::string shown(const Token& t) {
    return t.quoted ? script::quoted(t.text) : "'" + printable(t.text) + "'";
}

// Reads the arguments of one command, each with the reason it is wrong when it is.
class Args {
  public:
    // The token list must hold at least the command, which command() reads without a check. parse
    // ensures this by skipping lines without tokens.
    explicit Args(const std::vector<Token>& tokens) : tokens_(tokens) {}

    const std::string& command() const { return tokens_.front().text; }
    bool done() const { return at_ >= tokens_.size(); }

    // Hands out the next token and moves on. `what` is a phrase such as "an object path" that
    // completes the message when the line ends too early.
    const Token& take(const std::string& what) {
        if (done()) throw Malformed{"missing argument: " + command() + " needs " + what};
        return tokens_[at_++];
    }
    std::string word(const std::string& what) {
        const Token& t = take(what);
        if (t.quoted)
            throw Malformed{what + " is written without quotes, not " + script::quoted(t.text)};
        return t.text;
    }
    std::string path() { return word("an object path"); }
    std::string text() {
        const Token& t = take("a text in double quotes");
        if (!t.quoted)
            throw Malformed{"the text '" + printable(t.text) + "' must be in double quotes"};
        return t.text;
    }
    // Reads a signed decimal number and checks it against both bounds. `whyMax` explains the upper
    // bound in the message; when it is empty, the bound itself is left out as well.
    std::int64_t whole(const std::string& what, std::int64_t min, std::int64_t max = INT64_MAX,
                       const std::string& whyMax = "") {
        const std::string w = word(what);
        const std::string shown = printable(w);
        std::int64_t n = 0;
        const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), n);
        const auto tooLarge = [&] {
            return Malformed{
                what + " " + shown + " is too large" +
                (whyMax.empty() ? "" : ": at most " + std::to_string(max) + " " + whyMax)};
        };
        const auto tooSmall = [&] {
            return Malformed{what + " must be " + std::to_string(min) + " or more, not " + shown};
        };
        // A number beyond 64 bits leaves `n` unset, so the sign in the text decides which bound
        // was broken. front() can be read because an unquoted word is never empty.
        if (ec == std::errc::result_out_of_range) throw w.front() == '-' ? tooSmall() : tooLarge();
        // from_chars stops at the first character it cannot use, so the end must be compared too:
        // 12x parses as 12 but leaves the x over.
        if (ec != std::errc() || end != w.data() + w.size())
            throw Malformed{what + " must be a whole number, not '" + shown + "'"};
        if (n < min) throw tooSmall();
        if (n > max) throw tooLarge();
        return n;
    }
    // A count of frames or milliseconds for the clock to run, at most 10 hours of game time.
    std::int64_t count(const std::string& what, std::int64_t max) {
        return whole(what, 0, max,
                     "(" + std::to_string(kMaxGameSeconds / 3600) + " hours of game time)");
    }
    // from_chars takes no minus sign for an unsigned type, so -1 is refused. A number over 64 bits
    // gets the same message.
    std::uint64_t seed() {
        const std::string w = word("a seed");
        std::uint64_t n = 0;
        const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), n);
        if (ec != std::errc() || end != w.data() + w.size())
            throw Malformed{"a seed must be a whole number from 0, not '" + printable(w) + "'"};
        return n;
    }
    double unit() {
        const std::string w = word("a random number");
        double r = 0;
        const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), r);
        if (ec != std::errc() || end != w.data() + w.size())
            throw Malformed{"'" + printable(w) + "' is not a number"};
        // Written as a negated range so that "nan", which from_chars accepts, is refused too: each
        // comparison with it is false.
        if (!(r >= 0.0 && r < 1.0))
            throw Malformed{"random number " + printable(w) + " is outside [0, 1)"};
        return r;
    }
    // An empty result means the word neutral, not an error; errors are thrown.
    std::optional<stage::Rgb> tint() {
        const std::string w = word("a tint (0xRRGGBB or neutral)");
        if (w == "neutral") return std::nullopt;
        stage::Rgb c = 0;
        // Exactly eight characters means that six digits must follow the prefix, so 0xFFF is
        // refused. from_chars knows no 0x prefix, which is why the parse below starts at the third
        // character.
        bool ok = w.size() == 8 && w[0] == '0' && (w[1] == 'x' || w[1] == 'X');
        if (ok) {
            const auto [end, ec] = std::from_chars(w.data() + 2, w.data() + w.size(), c, 16);
            ok = ec == std::errc() && end == w.data() + w.size();
        }
        if (!ok) throw Malformed{"a tint is 0xRRGGBB or neutral, not '" + printable(w) + "'"};
        return c;
    }
    // parseLine calls this after the command has taken its arguments, so a leftover word is an
    // error instead of being ignored.
    void end() {
        if (!done())
            throw Malformed{"extra argument " + shown(tokens_[at_]) + " after " + command()};
    }

  private:
    // Refers to the caller's list, which must outlive this object.
    const std::vector<Token>& tokens_;
    // Starts at 1 because token 0 is the command.
    std::size_t at_ = 1;
};

// Screen numbers travel in a 64-bit field, but goto casts them to int. This bound keeps the cast
// exact.
constexpr int kScreenMax = INT_MAX;

Command parseLine(const std::vector<Token>& tokens) {
    if (tokens.front().quoted)
        throw Malformed{"a line starts with a command, not the text " +
                        script::quoted(tokens.front().text)};
    Args a(tokens);
    const std::string& name = a.command();
    Command c;
    if (name == "seed") {
        c.op = Op::Seed;
        c.seed = a.seed();
    } else if (name == "random") {
        c.op = Op::Random;
        c.randoms.push_back(a.unit());
        while (!a.done()) c.randoms.push_back(a.unit());
    } else if (name == "random-all") {
        c.op = Op::RandomAll;
        c.randoms.push_back(a.unit());
    } else if (name == "press" || name == "release" || name == "tap") {
        c.op = name == "press" ? Op::Press : name == "release" ? Op::Release : Op::Tap;
        c.path = a.path();
    } else if (name == "frames") {
        c.op = Op::Frames;
        c.number = a.count("a frame count", kMaxFrames);
    } else if (name == "ms") {
        c.op = Op::Ms;
        c.number = a.count("a number of milliseconds", kMaxMs);
    } else if (name == "until") {
        c.op = Op::Until;
        const std::string kind =
            a.word("what to wait for (visible, hidden, text, screen or bound)");
        if (kind == "visible" || kind == "hidden" || kind == "bound") {
            c.check = kind == "visible"  ? Check::Visible
                      : kind == "hidden" ? Check::Hidden
                                         : Check::Bound;
            c.path = a.path();
        } else if (kind == "text") {
            c.check = Check::Text;
            c.path = a.path();
            c.text = a.text();
        } else if (kind == "screen") {
            c.check = Check::Screen;
            c.number = a.whole("a screen number", 1, kScreenMax);
        } else {
            throw Malformed{"until cannot wait for '" + printable(kind) +
                            "' (visible, hidden, text, screen or bound)"};
        }
        if (!a.done()) c.limit = a.count("a frame limit", kMaxFrames);
    } else if (name == "expect") {
        c.op = Op::Expect;
        const std::string kind =
            a.word("what to check (text, visible, hidden, frame, screen, tint, bound or unbound)");
        if (kind == "text") {
            c.check = Check::Text;
            c.path = a.path();
            c.text = a.text();
        } else if (kind == "visible" || kind == "hidden" || kind == "bound" || kind == "unbound") {
            c.check = kind == "visible"  ? Check::Visible
                      : kind == "hidden" ? Check::Hidden
                      : kind == "bound"  ? Check::Bound
                                         : Check::Unbound;
            c.path = a.path();
        } else if (kind == "frame") {
            c.check = Check::Frame;
            c.path = a.path();
            c.number = a.whole("a frame number", 1, INT_MAX);
        } else if (kind == "screen") {
            c.check = Check::Screen;
            c.number = a.whole("a screen number", 1, kScreenMax);
        } else if (kind == "tint") {
            c.check = Check::Tint;
            c.path = a.path();
            c.tint = a.tint();
        } else {
            throw Malformed{"unknown expect kind '" + printable(kind) +
                            "' (text, visible, hidden, frame, screen, tint, bound or unbound)"};
        }
    } else if (name == "print") {
        c.op = Op::Print;
        c.path = a.path();
    } else if (name == "png") {
        c.op = Op::Png;
        const Token& file = a.take("a file name");
        c.path = file.text;
        if (c.path.empty()) throw Malformed{"png needs a file name, not an empty text"};
        // The system would end the name at the NUL and write another file than the one named.
        if (c.path.find('\0') != std::string::npos)
            throw Malformed{"a file name cannot hold a NUL byte, as " + shown(file) + " does"};
    } else if (name == "goto") {
        c.op = Op::Goto;
        c.number = a.whole("a screen number", 1, kScreenMax);
    } else {
        throw Malformed{"unknown command '" + printable(name) + "'"};
    }
    a.end();
    return c;
}

// --- looking at the stage ----------------------------------------------------------------------

std::string hex(stage::Rgb c) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string s = "0x";
    // Six digits from the top of 24 bits down, so leading zeros stay: 0x00FF00 is shown in full,
    // in the form that a script writes.
    for (int shift = 20; shift >= 0; shift -= 4) s += digits[(c >> shift) & 0xF];
    return s;
}

std::string tintText(const std::optional<stage::Rgb>& t) {
    return t ? "tint " + hex(*t) : "neutral tint";
}

// How a script names an object: its dotted path, or the root's own name.
std::string nameOf(const stage::Node& n) {
    const std::string p = n.path();
    return printable(p.empty() ? n.name() : p);
}

// The current screen, as a message names it.
std::string screenName(const stage::Stage& s) {
    return s.root().name().empty() ? std::string("the stage") : printable(s.root().name());
}

std::string nothingAt(const std::string& path, const stage::Stage& s) {
    return "nothing at '" + printable(path) + "' on " + screenName(s);
}

std::string visibility(const stage::Node& n) {
    if (n.showing()) return "visible";
    if (!n.visible()) return "hidden";
    // The object's own flag is set although it is not showing, so the search climbs to the nearest
    // hidden ancestor and names it. It relies on there being one.
    const stage::Node* a = n.parent();
    while (a && a->visible()) a = a->parent();
    return "hidden (by " + nameOf(*a) + ")";
}

std::string frameText(const stage::Clip& c) {
    return "frame " + std::to_string(c.currentFrame()) + " of " + std::to_string(c.frameCount()) +
           (c.playing() ? ", playing" : ", stopped");
}

std::string notA(const stage::Node& n, const char* wanted) {
    return "a " + std::string(stage::kindName(n.kind())) + ", not a " + wanted;
}

std::string handlersText(const stage::Node& n) {
    std::string s;
    const std::pair<stage::InputKind, const char*> kinds[] = {
        {stage::InputKind::Tap, "tap"},
        {stage::InputKind::Press, "press"},
        {stage::InputKind::Release, "release"}};
    for (const auto& [kind, word] : kinds) {
        for (const std::string& key : n.handlerKeys(kind)) {
            s += s.empty() ? "" : ", ";
            s += std::string(word) + " handler '" + printable(key) + "'";
        }
    }
    return s.empty() ? "no handler bound" : s;
}

// `holds` starts false, so an evaluation that leaves early, for a missing object or one of the
// wrong kind, counts as not met.
struct Finding {
    bool holds = false;
    std::string expected;
    std::string found;
};

// What `until` waits for and `expect` checks: the same test, so that an `until` that returns
// leaves the matching `expect` true. A missing object is neither visible nor hidden.
Finding evaluate(const Command& c, const stage::Stage& s) {
    Finding f;
    if (c.check == Check::Screen) {
        f.expected = "screen " + std::to_string(c.number);
        f.found = "screen " + std::to_string(s.currentScreen()) + " (" + screenName(s) + ")";
        f.holds = s.currentScreen() == c.number;
        return f;
    }
    switch (c.check) {
        case Check::Text:
            f.expected = script::quoted(c.text);
            break;
        case Check::Visible:
            f.expected = "visible";
            break;
        case Check::Hidden:
            f.expected = "hidden";
            break;
        case Check::Frame:
            f.expected = "frame " + std::to_string(c.number);
            break;
        case Check::Tint:
            f.expected = tintText(c.tint);
            break;
        case Check::Bound:
            f.expected = "a tap, press or release handler bound";
            break;
        case Check::Unbound:
            f.expected = "no handler bound";
            break;
        case Check::Screen:
            break;
    }
    const stage::Node* n = s.find(c.path);
    if (!n) {
        f.found = nothingAt(c.path, s);
        return f;
    }
    switch (c.check) {
        case Check::Text:
            if (n->kind() != stage::NodeKind::Text) {
                f.found = notA(*n, "text");
            } else {
                const std::string& t = static_cast<const stage::Text*>(n)->text();
                f.found = script::quoted(t);
                f.holds = t == c.text;
            }
            break;
        case Check::Visible:
        case Check::Hidden:
            f.found = visibility(*n);
            f.holds = n->showing() == (c.check == Check::Visible);
            break;
        case Check::Frame:
            if (n->kind() != stage::NodeKind::Clip) {
                f.found = notA(*n, "clip");
            } else {
                const auto* clip = static_cast<const stage::Clip*>(n);
                f.found = frameText(*clip);
                f.holds = clip->currentFrame() == c.number;
            }
            break;
        case Check::Tint:
            f.found = tintText(n->tint());
            f.holds = n->tint() == c.tint;
            break;
        case Check::Bound:
        case Check::Unbound:
            f.found = handlersText(*n);
            f.holds = n->hasAnyHandler() == (c.check == Check::Bound);
            break;
        case Check::Screen:
            break;
    }
    return f;
}

std::string describe(const stage::Node& n) {
    std::string s = nameOf(n) + ": " + stage::kindName(n.kind()) + ", " + visibility(n);
    if (n.kind() == stage::NodeKind::Clip) {
        const auto& c = static_cast<const stage::Clip&>(n);
        s += ", frame " + std::to_string(c.currentFrame()) + "/" + std::to_string(c.frameCount()) +
             (c.playing() ? " playing" : " stopped");
    }
    if (n.kind() == stage::NodeKind::Text)
        s += ", text " + script::quoted(static_cast<const stage::Text&>(n).text());
    return s + ", " + tintText(n.tint());
}

// --- running -----------------------------------------------------------------------------------

class Runner {
  public:
    Runner(stage::Stage& s, const RunOptions& o, std::ostream& out, std::ostream& err)
        : stage_(s), options_(o), out_(out), err_(err) {}

    // Runs one command. False means that it failed and the message is already written; exceptions
    // from the stage pass through to run.
    bool step(const Command& c) {
        // Set before anything can fail or throw, because fail() takes the line number and source
        // from it.
        current_ = &c;
        switch (c.op) {
            case Op::Seed:
                stage_.random().seed(c.seed);
                return true;
            case Op::Random:
                stage_.random().queue(c.randoms);
                return true;
            case Op::RandomAll:
                stage_.random().pinAll(c.randoms.front());
                return true;
            case Op::Press:
            case Op::Release:
            case Op::Tap:
                return input(c);
            case Op::Frames:
                stage_.advanceFrames(c.number);
                return true;
            case Op::Ms:
                stage_.advanceMs(c.number);
                return true;
            case Op::Until:
                return until(c);
            case Op::Expect: {
                const Finding f = evaluate(c, stage_);
                if (!f.holds) return fail("expected " + f.expected + ", found " + f.found);
                return true;
            }
            case Op::Print: {
                const stage::Node* n = stage_.find(c.path);
                // A missing object is printed as such and the script goes on: print reports and
                // does not check.
                out_ << (n ? describe(*n) : printable(c.path) + ": " + nothingAt(c.path, stage_))
                     << '\n';
                return true;
            }
            case Op::Png:
                return png(c);
            case Op::Goto:
                if (!stage_.hasScreen(static_cast<int>(c.number)))
                    return fail("expected a defined screen, found no screen " +
                                std::to_string(c.number));
                stage_.gotoScreen(static_cast<int>(c.number));
                return true;
        }
        return true;
    }

    bool fail(const std::string& what) {
        err_ << where(options_.fileName, current_->line) << shownLine(current_->source) << ": "
             << what << '\n';
        return false;
    }

  private:
    // Sends the input only to an object that is showing, so a script cannot press something that
    // is hidden itself or through a parent.
    bool input(const Command& c) {
        stage::Node* n = stage_.find(c.path);
        if (!n) return fail("expected a visible object, found " + nothingAt(c.path, stage_));
        if (!n->showing())
            return fail("expected a visible object, found '" + printable(c.path) + "' " +
                        visibility(*n));
        if (c.op == Op::Press)
            stage_.pressOn(*n);
        else if (c.op == Op::Release)
            stage_.releaseOn(*n);
        else
            stage_.tapOn(*n);
        return true;
    }

    bool until(const Command& c) {
        Finding f = evaluate(c, stage_);
        // The check runs once before any frame, so a condition that is already true costs no game
        // time and a limit of 0 still tests it. A limit of 3 allows three frames and four checks,
        // and the message describes the state after the last one.
        for (std::int64_t i = 0; !f.holds && i < c.limit; ++i) {
            stage_.advanceFrames(1);
            f = evaluate(c, stage_);
        }
        if (f.holds) return true;
        return fail("expected " + f.expected + " within " + std::to_string(c.limit) +
                    " frames, found " + f.found);
    }

    bool png(const Command& c) {
        std::filesystem::path file = c.path;
        if (options_.pngDir) {
            std::error_code ec;
            std::filesystem::create_directories(*options_.pngDir, ec);
            if (ec)
                return fail("cannot make the PNG folder " + printable(options_.pngDir->string()) +
                            ": " + printable(ec.message()));
            file = *options_.pngDir / file;
        }
        std::string error;
        if (!render::writePng(stage_.root(), file.string(), error)) return fail(printable(error));
        return true;
    }

    stage::Stage& stage_;
    const RunOptions& options_;
    std::ostream& out_;
    std::ostream& err_;
    // Points into the command list being run, so the list must stay unchanged meanwhile.
    const Command* current_ = nullptr;
};

// Gives the whole content, or nothing when the file cannot be read. An empty file is not a
// failure: it comes back as an empty text, because only the bad state of the input is tested.
std::optional<std::string> readFile(const std::string& file) {
    std::error_code ec;
    // Refuses folders, which some platforms let a stream open. With the error code the test
    // answers false instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream all;
    all << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return all.str();
}

// Reports every malformed line of `file`.
void reportMalformed(const Parsed& p, const std::string& file, std::ostream& err) {
    for (const ParseError& e : p.errors)
        err << where(file, e.line) << "malformed: " << e.message << '\n';
}

// A wrong command line ends with the same exit code as a malformed script.
int usage(std::ostream& err, const std::string& program, const std::string& why) {
    err << program << ": " << why << "\nusage: " << program << " FILE.play [--png-dir DIR]\n";
    return kExitMalformed;
}

}  // namespace

// The result is written as a script would write the text: a line feed comes out as \x0a and a
// quote as \", both of which tokenize reads back. A text found on the stage can thus be copied
// from a message into a script.
std::string quoted(std::string_view text) {
    std::string s = "\"";
    appendEscaped(s, text, true);
    return s + '"';
}

Parsed parse(std::string_view text) {
    Parsed p;
    int number = 0;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        const std::string_view line = text.substr(0, nl);
        // The last line needs no line feed, and a final line feed adds no extra line: "a\nb" has
        // two lines and "a\n" has one.
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        // Counted before the line is read, so blank and comment lines count too and the numbers
        // match an editor's.
        ++number;
        // The try block lies inside the loop, so one bad line is recorded and reading goes on with
        // the next.
        try {
            std::string source;
            const std::vector<Token> tokens = tokenize(line, source);
            if (tokens.empty()) continue;
            Command c = parseLine(tokens);
            c.line = number;
            c.source = std::move(source);
            p.commands.push_back(std::move(c));
        } catch (const Malformed& m) {
            p.errors.push_back({number, m.message});
        }
    }
    return p;
}

// Plays the commands in order until one fails. An empty list passes.
int run(const std::vector<Command>& commands, stage::Stage& stage, const RunOptions& options,
        std::ostream& out, std::ostream& err) {
    Runner runner(stage, options, out, err);
    for (const Command& c : commands) {
        try {
            if (!runner.step(c)) return kExitFailed;
        } catch (const std::exception& e) {
            // The program (or the stage) refused: an undefined screen, a handler that threw.
            runner.fail("failed: " + printable(e.what()));
            return kExitFailed;
        }
    }
    return kExitPassed;
}

int runText(std::string_view text, stage::Stage& stage, const RunOptions& options,
            std::ostream& out, std::ostream& err) {
    const Parsed p = parse(text);
    reportMalformed(p, options.fileName, err);
    if (!p.errors.empty()) return kExitMalformed;
    return run(p.commands, stage, options, out, err);
}

int runMain(int argc, char** argv, MakeProgram makeProgram) {
    return runMain(argc, argv, std::move(makeProgram), std::cout, std::cerr);
}

int runMain(int argc, char** argv, MakeProgram makeProgram, std::ostream& out, std::ostream& err) {
    const std::string program = printable(
        argc > 0 && argv[0] ? std::filesystem::path(argv[0]).filename().string() : "crease-script");
    RunOptions options;
    std::string file;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--png-dir") {
            if (i + 1 >= argc) return usage(err, program, "--png-dir needs a folder");
            options.pngDir = argv[++i];
        } else if (arg.size() > 1 && arg[0] == '-') {
            return usage(err, program, "unknown option " + printable(arg));
        } else if (!file.empty()) {
            return usage(err, program, "one script at a time, not also " + printable(arg));
        } else {
            file = arg;
        }
    }
    if (file.empty()) return usage(err, program, "no script given");

    const std::optional<std::string> text = readFile(file);
    if (!text) return usage(err, program, "cannot read " + printable(file));

    options.fileName = file;
    const Parsed parsed = parse(*text);
    reportMalformed(parsed, file, err);
    if (!parsed.errors.empty()) return kExitMalformed;

    stage::Stage stage;
    std::unique_ptr<stage::Program> game;
    try {
        game = makeProgram(stage);
    } catch (const std::exception& e) {
        err << printable(file) << ": the program failed to start: " << printable(e.what()) << '\n';
        return kExitFailed;
    }
    return run(parsed.commands, stage, options, out, err);
}

}  // namespace script
