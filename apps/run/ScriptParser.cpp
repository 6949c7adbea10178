/*
 * Turns script text into a list of ScriptCommand. ParseText walks the lines, skips blank and
 * comment lines, and hands each of the others to Include, Repeat or LineParser. LineParser splits
 * its line into tokens when constructed, then picks the kind from a table and fills the fields
 * that kind uses. Include calls back into ParseText one level deeper, so scripts nest through
 * recursion. The helpers report a bad line with std::invalid_argument, and ParseText turns that
 * into a ScriptError with the file and line.
 */
#include "ScriptParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "NumberText.h"
#include "engine/store/FileBytes.h"

namespace runner {

namespace {

using Kind = ScriptCommand::Kind;

// A word of the line. `text` has lost its quotes, but `begin` is the offset of the raw token,
// quote included, so callers can cut the original text from there. In `click "Play Button"` token
// 1 has the text Play Button and begins at 6.
struct Token {
    std::string text;
    size_t begin = 0;
};

// The names LineParser accepts, matched exactly. `include` and `repeat` are absent because
// ParseText handles them before it gets here.
const std::pair<const char*, Kind> kCommands[] = {
    {"wait", Kind::Wait},         {"press", Kind::Press},     {"hold", Kind::Hold},       {"release", Kind::Release},
    {"axis", Kind::Axis},         {"pointer", Kind::Pointer}, {"click", Kind::Click},     {"enter", Kind::Enter},
    {"exit", Kind::Exit},         {"call", Kind::Call},       {"set", Kind::Set},         {"teleport", Kind::Teleport},
    {"load", Kind::Load},         {"dump", Kind::Dump},       {"expect", Kind::Expect},   {"expect-scene", Kind::ExpectScene},
    {"expect-log", Kind::ExpectLog},   {"expect-count", Kind::ExpectCount},
    {"mark", Kind::Mark},         {"expect-no-log", Kind::ExpectNoLog}, {"wait-until", Kind::WaitUntil},
    {"expect-audio", Kind::ExpectAudio}, {"expect-absent", Kind::ExpectAbsent}, {"capture", Kind::Capture},
    {"expect-host", Kind::ExpectHost}, {"reward", Kind::Reward}, {"expect-store", Kind::ExpectStore},
    {"expect-file", Kind::ExpectFile}, {"restart", Kind::Restart},
    {"pointer-at", Kind::PointerAt},   {"tap", Kind::Tap},
    {"walk-to", Kind::WalkTo},    {"look-at", Kind::LookAt},
};

// The size test keeps a lone quote character from counting as both the opening and the closing
// one.
std::string Unquote(const std::string& s) {
    return s.size() >= 2 && s.front() == '"' && s.back() == '"' ? s.substr(1, s.size() - 2) : s;
}

// Splits at white space. A quote groups words only where a token starts, so a"b stays one plain
// word, and there is no escape for a quote inside quotes. An empty pair of quotes still makes a
// token, with empty text.
std::vector<Token> Tokens(const std::string& line) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) i++;
        if (i >= line.size()) break;
        Token t{{}, i};
        if (line[i] == '"') {
            size_t close = line.find('"', i + 1);
            if (close == std::string::npos) throw std::invalid_argument("a quote is not closed");
            t.text = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) t.text += line[i++];
        }
        tokens.push_back(std::move(t));
    }
    return tokens;
}

// Parses one line into the command it is given. It keeps references to both, so they must outlive
// the call to Parse.
class LineParser {
public:
    LineParser(const std::string& line, ScriptCommand& c) : line_(line), c_(c), t_(Tokens(line)) {}

    void Parse() {
        const std::string& name = t_[0].text;
        auto found = std::find_if(std::begin(kCommands), std::end(kCommands), [&](auto& p) { return name == p.first; });
        if (found == std::end(kCommands)) throw std::invalid_argument("unknown command \"" + name + "\"");
        c_.kind = found->second;
        switch (c_.kind) {
            case Kind::Wait: Wait(); break;
            case Kind::Press:
            case Kind::Hold:
            case Kind::Release: Input(Rest(1), false); break;
            case Kind::Axis: {
                // The value is the last token and everything between it and the command is the
                // name, so a name with spaces needs no quotes: `axis Mouse X 0.5` gives the name
                // "Mouse X" and the value 0.5.
                Need(3, "axis NAME VALUE");
                c_.numbers = {Num(t_.size() - 1)};
                Input(line_.substr(t_[1].begin, t_.back().begin - t_[1].begin), true);
                break;
            }
            case Kind::Pointer:
                Exactly(3, "pointer DX DY");
                c_.numbers = {Num(1), Num(2)};
                break;
            case Kind::Tap:
                Exactly(3, "tap X Y");
                c_.numbers = {Num(1), Num(2)};
                break;
            case Kind::Click:
            case Kind::PointerAt:
            case Kind::Enter:
            case Kind::Exit: c_.object = Rest(1); break;
            case Kind::Call:
                Need(3, "call OBJECT Component.Method [ARG]");
                Target(true);
                // Without an argument the value stays empty.
                if (t_.size() > 3) c_.value = Rest(3);
                break;
            case Kind::Set:
                Need(4, "set OBJECT Component.field VALUE");
                Target(true);
                c_.value = Rest(3);
                break;
            case Kind::Teleport:
                if (t_.size() != 5 && t_.size() != 6) throw std::invalid_argument("usage: teleport OBJECT X Y Z [YAW]");
                c_.object = t_[1].text;
                // Three numbers are a position; a fourth is the yaw.
                for (size_t i = 2; i < t_.size(); ++i) c_.numbers.push_back(Num(i));
                break;
            case Kind::Load:
            case Kind::ExpectScene: c_.value = Rest(1); break;
            case Kind::Dump:
                if (t_.size() != 2 && t_.size() != 3) throw std::invalid_argument("usage: dump OBJECT [Component]");
                c_.object = t_[1].text;
                if (t_.size() == 3) c_.component = t_[2].text;
                break;
            case Kind::Expect:
                // The five tokens are the command, the object, Component.field, the operator and
                // at least one word of value. The value may go on: in `expect Label Text.text ==
                // Game Over` it is "Game Over".
                Need(5, "expect OBJECT Component.field OP VALUE");
                Target(false);
                Comparison(3);
                c_.value = Rest(4);
                break;
            case Kind::ExpectLog: c_.value = Rest(1); break;
            case Kind::ExpectCount:
                Need(3, "expect-count OBJECT N");
                c_.object = t_[1].text;
                c_.numbers.push_back(static_cast<double>(NumberText::Whole(t_[2].text, 0, 1'000'000'000, "a count")));
                break;
            case Kind::WalkTo: WalkTo(); break;
            case Kind::LookAt:
                Exactly(2, "look-at OBJECT");
                c_.object = t_[1].text;
                break;
            default: ObserverCommand(); break;
        }
    }

private:
    // The commands that observe more than fields: marks, waits on a condition, sound, the host,
    // the store, files and a restart.
    void ObserverCommand() {
        switch (c_.kind) {
            case Kind::Mark:
            case Kind::Reward:
            case Kind::Restart: Exactly(1, "mark | reward | restart (no argument)"); break;
            case Kind::ExpectNoLog:
            case Kind::ExpectHost: c_.value = Rest(1); break;
            case Kind::WaitUntil: {
                Need(5, "wait-until OBJECT Component.field OP VALUE [TIMEOUT]");
                Target(false);
                Comparison(3);
                // The timeout when the line gives none.
                c_.seconds = 10;
                const Token& last = t_.back();
                // The last word is a timeout only if a value remains before it, it is not quoted
                // and it has the shape of a wait. `wait-until Door Lock.turns > 3 5s` compares
                // with 3 for up to 5 seconds; `wait-until Label Text.text == 5s` has only five
                // tokens, so "5s" is the value. Quote the last word to keep it in a longer value.
                if (t_.size() > 5 && line_[last.begin] != '"' && IsWait(last.text)) {
                    ScriptCommand timeout;
                    // A scratch command lets the timeout obey the same rules and limits as `wait`.
                    // Both fields are copied, so `120f` replaces the default 10 seconds with 0 and
                    // sets 120 frames.
                    LineParser("wait " + last.text, timeout).Parse();
                    c_.frames = timeout.frames;
                    c_.seconds = timeout.seconds;
                    const std::string value = Trimmed(line_.substr(t_[4].begin, last.begin - t_[4].begin));
                    // Six tokens mean that the value is a single token, so its quotes go, as Rest
                    // does it. A value of several tokens keeps its quotes.
                    c_.value = t_.size() == 6 ? Unquote(value) : value;
                } else {
                    c_.value = Rest(4);
                }
                break;
            }
            case Kind::ExpectAudio: {
                if (t_.size() < 3) throw std::invalid_argument("usage: expect-audio OBJECT play|oneshot|stop|pause|unpause|end [CLIP]");
                c_.object = t_[1].text;
                c_.op = t_[2].text;
                static const char* const kinds[] = {"play", "oneshot", "stop", "pause", "unpause", "end"};
                // Checked here so that a misspelt event fails when the script is read, not in the
                // middle of a run.
                if (std::find(std::begin(kinds), std::end(kinds), c_.op) == std::end(kinds))
                    throw std::invalid_argument("\"" + c_.op + "\" is not a sound event (play oneshot stop pause unpause end)");
                if (t_.size() > 3) c_.value = Rest(3);
                break;
            }
            case Kind::ExpectAbsent: {
                Exactly(2, "expect-absent OBJECT[:Component]");
                const std::string& what = t_[1].text;
                const size_t colon = what.rfind(':');
                c_.object = what.substr(0, colon);
                if (colon != std::string::npos) c_.component = what.substr(colon + 1);
                // Both sides of a colon must be filled: "Door:" and ":Lock" are refused, "Door"
                // alone is fine.
                if (c_.object.empty() || (colon != std::string::npos && c_.component.empty()))
                    throw std::invalid_argument("usage: expect-absent OBJECT[:Component]");
                break;
            }
            case Kind::Capture:
                Exactly(4, "capture NAME OBJECT Component.field");
                c_.name = t_[1].text;
                // The capture's name takes token 1, so the object starts at token 2.
                Target(false, 2);
                break;
            case Kind::ExpectStore:
                Need(4, "expect-store KEY OP VALUE");
                c_.name = t_[1].text;
                Comparison(2);
                c_.value = Rest(3);
                break;
            case Kind::ExpectFile: {
                const char* usage = "usage: expect-file PATH exists|missing|bytes N";
                if (t_.size() < 3) throw std::invalid_argument(usage);
                c_.value = t_[1].text;
                c_.op = t_[2].text;
                // Only `bytes` takes a number. `bytes` without one falls through to the next test
                // and is refused there, as is a number after `exists` or `missing`.
                if (c_.op == "bytes" && t_.size() == 4) c_.numbers.push_back(Num(3));
                else if ((c_.op != "exists" && c_.op != "missing") || t_.size() != 3) throw std::invalid_argument(usage);
                break;
            }
            default: break;
        }
    }
    void Comparison(size_t i) {
        c_.op = t_[i].text;
        static const char* const ops[] = {"==", "!=", "<", "<=", ">", ">="};
        if (std::find(std::begin(ops), std::end(ops), c_.op) == std::end(ops))
            throw std::invalid_argument("\"" + c_.op + "\" is not a comparison (== != < <= > >=)");
    }
    // Tests the shape only: digits and dots, then s or f. Something like "1.2.3s" passes and is
    // then refused by Wait, so it is an error and not part of the value.
    static bool IsWait(const std::string& s) {
        if (s.size() < 2 || (s.back() != 's' && s.back() != 'f')) return false;
        return std::all_of(s.begin(), s.end() - 1, [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)) || ch == '.'; });
    }
    static std::string Trimmed(std::string s) {
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
        return s;
    }
    void Need(size_t n, const char* usage) const {
        if (t_.size() < n) throw std::invalid_argument(std::string("usage: ") + usage);
    }
    void Exactly(size_t n, const char* usage) const {
        if (t_.size() != n) throw std::invalid_argument(std::string("usage: ") + usage);
    }
    // The raw text from token `i` to the end of the line; one quoted token loses its quotes.
    std::string Rest(size_t i) const {
        if (t_.size() <= i) throw std::invalid_argument("\"" + t_[0].text + "\" needs an argument");
        // Cut from the raw line, so the spacing and quotes inside an argument of several tokens
        // survive.
        std::string rest = line_.substr(t_[i].begin);
        while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
        return t_.size() == i + 1 ? Unquote(rest) : rest;
    }
    // A position, a motion or an axis value: any number a float holds.
    double Num(size_t i) const { return NumberText::Float(t_[i].text); }
    void Wait() {
        Exactly(2, "wait 2.5s | wait 12f");
        const std::string& s = t_[1].text;
        const char unit = s.empty() ? 0 : s.back();
        // For an empty token, written `wait ""`, size() - 1 wraps round to npos and substr yields
        // an empty string; the unit is then 0 and the test below refuses it.
        const std::string number = s.substr(0, s.size() - 1);
        double v = 0;
        try {
            v = NumberText::Finite(number);
        } catch (const std::invalid_argument&) {
            // A number that cannot be read becomes negative, so one message covers it, a wrong
            // unit and a real negative.
            v = -1;
        }
        if ((unit != 's' && unit != 'f') || v < 0) throw std::invalid_argument("\"" + s + "\" is not a wait: write 2.5s or 12f");
        if (unit == 'f') {
            if (v != std::floor(v)) throw std::invalid_argument("frames are whole: \"" + s + "\"");
            // Only one of the two fields is set: frames stays -1 for a wait in seconds, which
            // tells the two apart.
            c_.frames = NumberText::Whole(number, 0, kMaxFrames, "a wait in frames");
        } else {
            c_.seconds = NumberText::InRange(number, 0, kMaxSeconds, "a wait in seconds");
        }
    }
    // walk-to X Z | walk-to OBJECT [within METRES]: a point has two numbers and no object.
    void WalkTo() {
        Need(2, "walk-to OBJECT [within METRES] | walk-to X Z");
        double x = 0;
        auto numeric = [](const std::string& s, double& v) {
            // The whole word must be a number: "3rd" stops after the 3 and so counts as a name.
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
            return ec == std::errc() && end == s.data() + s.size();
        };
        // Three tokens with a number first are a point, so `walk-to 3 Door` fails in Num. An
        // object named "12" can still be reached with `walk-to 12` or `walk-to 12 within 2`, which
        // have two and four tokens.
        if (t_.size() == 3 && numeric(t_[1].text, x)) {
            c_.numbers = {Num(1), Num(2)};
            return;
        }
        c_.object = t_[1].text;
        if (t_.size() == 2) return;
        if (t_.size() != 4 || t_[2].text != "within") throw std::invalid_argument("usage: walk-to OBJECT [within METRES] | walk-to X Z");
        // A single number is a reach, two are a point, and none means an object without a given
        // reach.
        c_.numbers = {Num(3)};
        if (c_.numbers[0] < 0) throw std::invalid_argument("a reach is not negative: \"" + t_[3].text + "\"");
    }
    void Input(std::string text, bool axis) {
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
        std::string why;
        if (!InputName::Parse(Unquote(text), axis, c_.input, why)) throw std::invalid_argument(why);
    }
    // OBJECT Component.member, from token `at`
    void Target(bool plainMember, size_t at = 1) {
        // The caller has already checked that tokens `at` and `at + 1` exist.
        c_.object = t_[at].text;
        const std::string& m = t_[at + 1].text;
        // The first dot splits, so "Speaker.clip.name" gives the component "Speaker" and the
        // member "clip.name". With plainMember, as for call and set, that second dot is refused.
        const size_t dot = m.find('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == m.size())
            throw std::invalid_argument("\"" + m + "\" is not Component.member");
        c_.component = m.substr(0, dot);
        c_.member = m.substr(dot + 1);
        if (plainMember && c_.member.find('.') != std::string::npos)
            throw std::invalid_argument("\"" + m + "\" names a part of a value; only expect looks inside values");
    }

    // For an ordinary line this is the command's own `text`, so no branch of Parse may write to
    // c_.text while tokens are still being cut from it.
    const std::string& line_;
    ScriptCommand& c_;
    std::vector<Token> t_;
};

}  // namespace

namespace {
constexpr int kMostIncludes = 8;  // deep enough for parts of parts; a file that includes itself stops here

// Declared ahead because Include and ParseText call each other.
std::vector<ScriptCommand> ParseText(const std::string& text, const std::string& fileName, int depth);

// `include PATH`: the commands of another script, its path taken from the including file's folder.
std::vector<ScriptCommand> Include(const std::string& line, const std::string& fileName, int depth) {
    std::vector<Token> t = Tokens(line);
    if (t.size() != 2) throw std::invalid_argument("usage: include FILE");
    // The top script has depth 0, so eight levels may nest below it. A repeat's body counts as a
    // level too.
    if (depth >= kMostIncludes) throw std::invalid_argument("includes nest deeper than " + std::to_string(kMostIncludes));
    // "tests/a.txt" including "parts/b.txt" reads "tests/parts/b.txt"; an absolute path replaces
    // the folder.
    const std::filesystem::path path = std::filesystem::path(fileName).parent_path() / t[1].text;
    std::string content, why;
    if (!engine::ReadFileText(path, ScriptParser::maxBytes, content, &why))
        throw std::invalid_argument(why + " (cannot read the script)");
    // The resolved path becomes the file name, so messages and further includes are relative to
    // the included script.
    return ParseText(content, path.string(), depth + 1);
}

bool Starts(const std::string& line, const std::string& word) {
    // The word must end there, so "includes" is not taken for "include" and ends as an unknown
    // command.
    return line.rfind(word, 0) == 0 && (line.size() == word.size() || std::isspace(static_cast<unsigned char>(line[word.size()])));
}

// `repeat FILE until OBJECT Component.field OP VALUE`: the condition is read as `expect` reads it.
void Repeat(ScriptCommand& c, const std::string& fileName, int depth) {
    const std::vector<Token> t = Tokens(c.text);
    if (t.size() < 7 || t[2].text != "until") throw std::invalid_argument("usage: repeat FILE until OBJECT Component.field OP VALUE");
    const std::string condition = "expect " + c.text.substr(t[3].begin);
    // Fills the object, member, operator and value, but also sets the kind to Expect, so the kind
    // must be put right afterwards.
    LineParser(condition, c).Parse();
    c.kind = Kind::Repeat;
    // The file is cut from the raw text with its quotes, so a path with spaces is still one token
    // for Include.
    c.body = Include("include " + c.text.substr(t[1].begin, t[2].begin - t[1].begin), fileName, depth);
}

std::vector<ScriptCommand> ParseText(const std::string& text, const std::string& fileName, int depth) {
    std::vector<ScriptCommand> commands;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // getline leaves the carriage return of a CRLF line ending.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        ScriptCommand c;
        c.line = number;
        c.file = fileName;
        // Token offsets count from here, not from the start of the indented line.
        c.text = line.substr(first);
        try {
            if (Starts(c.text, "include")) {
                // The included commands are spliced in with their own file and line; the command
                // made for the include line itself is dropped.
                for (ScriptCommand& included : Include(c.text, fileName, depth)) commands.push_back(std::move(included));
                continue;
            }
            if (Starts(c.text, "repeat")) Repeat(c, fileName, depth);
            else LineParser(c.text, c).Parse();
        } catch (const std::invalid_argument& e) {
            // A ScriptError from an included script is not an invalid_argument, so it passes this
            // handler unchanged and names the innermost file and line.
            throw ScriptError(fileName + ":" + std::to_string(number) + ": " + e.what());
        }
        commands.push_back(std::move(c));
    }
    return commands;
}

}  // namespace

std::vector<ScriptCommand> ScriptParser::Parse(const std::string& text, const std::string& fileName) {
    return ParseText(text, fileName, 0);
}

std::vector<ScriptCommand> ScriptParser::ParseFile(const std::string& path) {
    std::string text, why;
    // No line has been read yet, so this message carries no line number.
    if (!engine::ReadFileText(path, maxBytes, text, &why)) throw ScriptError(why + " (cannot read the script)");
    return Parse(text, path);
}

}  // namespace runner
