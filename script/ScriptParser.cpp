/*
 * Turns script text into a list of ScriptCommand, or into a list of errors with line numbers.
 * `parseFile` loads the bytes and hands them to `parseText`, which splits each line into tokens,
 * checks them with a LineChecker and fills one command. While it goes down the lines it tracks
 * which fingers are held, so the order of lines is checked as well as their values. One bad line
 * makes the whole result empty, but the remaining lines are still checked so that their errors are
 * reported too.
 */
#include "ScriptParser.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// The host callbacks a script may send, and whether each takes its argument.
struct HostCallback {
    const char* name;
    bool needsArg;
};
// Names are matched exactly, including case. A new row also needs a branch in
// `ScriptPlayer::start`, which compares the same names and does nothing for one it does not know,
// and a mention in the "unknown host callback" message below.
const HostCallback kHostCallbacks[] = {
    {"ScaleMyView", true},
    {"isAdColonyAdAvailable", false},
    {"AdColonyVideoShown", false},
    {"saveShareCallback", false},
};

// Splits at whitespace with no quoting, so no value can contain a space. A '#' counts only at the
// start of a token: "wait 1 # pause" gives two tokens, while "a#b" stays whole.
std::vector<std::string> tokensOf(const std::string& line) {
    std::vector<std::string> tokens;
    std::istringstream in(line);
    std::string t;
    while (in >> t) {
        if (t[0] == '#') break;  // the rest of the line is a comment
        tokens.push_back(t);
    }
    return tokens;
}

// A finite number that fits the float a command keeps it in. A value too
// small to represent (strtod's underflow, e.g. "1e-320") is just about 0.
bool numberOf(const std::string& text, double& out) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so `end` must have reached the end of the
    // text: "12px" is refused. It also accepts "inf" and "nan", which isfinite turns away, and
    // "1e39" is finite as a double but too large for a float. Empty text needs its own test
    // because there `end` equals both start and end.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(v) || std::fabs(v) > FLT_MAX)
        return false;
    out = v;
    return true;
}

bool fingerOf(const std::string& text, int& out) {
    // At most three digits, so `v` cannot pass 999 and the sum below cannot overflow. Leading
    // zeros are fine ("007" is 7); a sign is not a digit and is refused.
    if (text.empty() || text.size() > 3) return false;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v > ScriptParser::kMaxFinger) return false;
    out = v;
    return true;
}

// A name written into the shot directory: letters, digits, '-', '_' and '.',
// not starting with '.', so it can never leave that directory.
bool plainFileName(const std::string& name) {
    // The length is tested before `parseText` adds ".png", so the final name can reach 204
    // characters.
    if (name.empty() || name[0] == '.' || name.size() > 200) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '-' || c == '_' || c == '.';
        if (!ok) return false;
    }
    return true;
}

// Checks the values of one line and keeps the reason for a failure. Each check returns false after
// storing its reason, so callers chain them with && and the first failure is the one reported. It
// holds a reference to the tokens, which must outlive it.
class LineChecker {
public:
    explicit LineChecker(const std::vector<std::string>& tokens) : tokens_(tokens) {}

    // Values after the command word; the usage is quoted in the message.
    bool arity(size_t minValues, size_t maxValues, const char* usage) {
        // Needs at least the command word; with no tokens the subtraction would wrap round.
        // `parseText` skips empty lines before it gets here.
        size_t n = tokens_.size() - 1;
        if (n < minValues) {
            fail(std::string(tokens_[0]) + " needs " + usage + ", got " + countText(n));
            return false;
        }
        if (n > maxValues) {
            fail(std::string(tokens_[0]) + " takes " + usage + ", got " + countText(n));
            return false;
        }
        return true;
    }

    bool number(size_t index, const char* what, double& out) {
        if (numberOf(tokens_[index], out)) return true;
        fail(std::string(what) + " is not a number: \"" + tokens_[index] + "\"");
        return false;
    }

    bool seconds(size_t index, double& out) {
        if (!number(index, "SECONDS", out)) return false;
        // Both limits are accepted, so "wait 0" is good. `out` has already been written when this
        // fails, so callers use it only after true.
        if (out < 0 || out > ScriptParser::kMaxSeconds) {
            fail("SECONDS must lie between 0 and 86400, not " + tokens_[index]);
            return false;
        }
        return true;
    }

    bool finger(size_t index, int& out) {
        if (fingerOf(tokens_[index], out)) return true;
        fail("ID must be a finger number from 0 to 99, not \"" + tokens_[index] + "\"");
        return false;
    }

    void fail(const std::string& reason) { error_ = reason; }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

private:
    static std::string countText(size_t n) {
        return n == 1 ? "1 value" : std::to_string(n) + " values";
    }

    const std::vector<std::string>& tokens_;
    std::string error_;
};

}  // namespace

bool ScriptParser::parseText(const std::string& text, std::vector<ScriptCommand>& commands,
                             std::vector<Error>& errors) {
    commands.clear();
    errors.clear();
    // Fingers down at this point of the script, with the line that pressed
    // each, so that a finger pressed twice or lifted while up is caught now.
    std::map<int, int> down;
    // Picks the lowest id not held at this line, so a tap or drag never collides with a finger the
    // script holds: with 0 and 1 down it takes 2. The id is not entered in `down`, since the
    // player lifts it before it starts the next line.
    auto freeFinger = [&down]() {
        int id = 0;
        while (down.count(id)) ++id;
        return id;
    };

    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // A std::string can hold a NUL, but whatever reads it through c_str() would see the text
        // end there. The test covers the raw line, so a NUL inside a comment is refused too.
        if (raw.find('\0') != std::string::npos) {
            errors.push_back({lineNo, "the line holds a NUL byte"});
            continue;
        }
        std::vector<std::string> tokens = tokensOf(raw);
        if (tokens.empty()) continue;

        LineChecker check(tokens);
        ScriptCommand c;
        c.line = lineNo;
        const std::string& word = tokens[0];
        double a = 0, b = 0, d = 0, e = 0, s = 0;

        if (word == "wait") {
            c.kind = ScriptCommand::Kind::Wait;
            if (check.arity(1, 1, "SECONDS") && check.seconds(1, s)) c.seconds = s;
        } else if (word == "tap") {
            c.kind = ScriptCommand::Kind::Tap;
            if (check.arity(2, 2, "X Y") && check.number(1, "X", a) && check.number(2, "Y", b)) {
                c.finger = freeFinger();
                c.x = static_cast<float>(a);
                c.y = static_cast<float>(b);
            }
        } else if (word == "down" || word == "move" || word == "up") {
            c.kind = word == "down" ? ScriptCommand::Kind::Down
                     : word == "move" ? ScriptCommand::Kind::Move
                                      : ScriptCommand::Kind::Up;
            int id = 0;
            if (check.arity(3, 3, "ID X Y") && check.finger(1, id) && check.number(2, "X", a) &&
                check.number(3, "Y", b)) {
                c.finger = id;
                c.x = static_cast<float>(a);
                c.y = static_cast<float>(b);
                // Reached only when all three values are good. A `down` with a bad coordinate is
                // therefore not recorded, and later `move` and `up` lines for that finger are
                // reported as well.
                auto it = down.find(id);
                if (c.kind == ScriptCommand::Kind::Down) {
                    // The first press keeps its entry, so every repeat names the line that really
                    // pressed the finger.
                    if (it != down.end())
                        check.fail("finger " + std::to_string(id) + " is already down (since line " +
                                   std::to_string(it->second) + ")");
                    else
                        down[id] = lineNo;
                } else if (it == down.end()) {
                    check.fail("finger " + std::to_string(id) + " is not down");
                } else if (c.kind == ScriptCommand::Kind::Up) {
                    down.erase(it);
                }
            }
        } else if (word == "drag") {
            c.kind = ScriptCommand::Kind::Drag;
            if (check.arity(5, 5, "X1 Y1 X2 Y2 SECONDS") && check.number(1, "X1", a) &&
                check.number(2, "Y1", b) && check.number(3, "X2", d) && check.number(4, "Y2", e) &&
                check.seconds(5, s)) {
                c.finger = freeFinger();
                c.x = static_cast<float>(a);
                c.y = static_cast<float>(b);
                c.x2 = static_cast<float>(d);
                c.y2 = static_cast<float>(e);
                c.seconds = s;
            }
        } else if (word == "back" || word == "background" || word == "foreground") {
            c.kind = word == "back" ? ScriptCommand::Kind::Back
                     : word == "background" ? ScriptCommand::Kind::Background
                                            : ScriptCommand::Kind::Foreground;
            // The result can be ignored: there are no values to read, and a failure is already
            // stored in `check`.
            check.arity(0, 0, "no values");
        } else if (word == "host") {
            c.kind = ScriptCommand::Kind::Host;
            if (check.arity(1, 2, "NAME [ARG]")) {
                const HostCallback* found = nullptr;
                for (const HostCallback& h : kHostCallbacks) {
                    if (tokens[1] == h.name) found = &h;
                }
                if (!found) {
                    check.fail("unknown host callback \"" + tokens[1] +
                               "\" (ScaleMyView, isAdColonyAdAvailable, AdColonyVideoShown, "
                               "saveShareCallback)");
                } else if (found->needsArg && tokens.size() < 3) {
                    // ARG is a single token and its content is not checked here.
                    check.fail(tokens[1] + " needs its ARG (the value the host sends)");
                } else if (!found->needsArg && tokens.size() > 2) {
                    check.fail(tokens[1] + " takes no ARG");
                } else {
                    c.name = tokens[1];
                    c.hasArg = tokens.size() > 2;
                    if (c.hasArg) c.arg = tokens[2];
                }
            }
        } else if (word == "shot") {
            c.kind = ScriptCommand::Kind::Shot;
            if (check.arity(1, 1, "NAME")) {
                if (!plainFileName(tokens[1])) {
                    check.fail("NAME must be a plain file name (letters, digits, '-', '_', '.'), not \"" +
                               tokens[1] + "\"");
                } else {
                    c.name = tokens[1];
                    const std::string ext = ".png";
                    // "first" becomes "first.png" and "first.png" stays as it is; the match is
                    // case-sensitive, so "a.PNG" becomes "a.PNG.png". The size test comes first
                    // because the subtraction would wrap round for a name shorter than the
                    // extension.
                    if (c.name.size() < ext.size() ||
                        c.name.compare(c.name.size() - ext.size(), ext.size(), ext) != 0)
                        c.name += ext;
                }
            }
        } else if (word == "state") {
            c.kind = ScriptCommand::Kind::State;
            // Kept as written: no extension is added and, unlike a shot name, it may include a
            // directory.
            if (check.arity(1, 1, "FILE")) c.name = tokens[1];
        } else {
            check.fail("unknown command \"" + word + "\"");
        }

        if (check.failed())
            errors.push_back({lineNo, check.error()});
        else
            commands.push_back(c);
    }
    // Good lines were collected along the way; dropping them keeps a caller from playing part of a
    // refused script.
    if (!errors.empty()) commands.clear();
    return errors.empty();
}

bool ScriptParser::parseFile(const std::string& path, std::vector<ScriptCommand>& commands,
                             std::vector<Error>& errors) {
    // Cleared here as well as in `parseText`, because the early returns below never reach it.
    commands.clear();
    errors.clear();
    std::error_code ec;
    // Opening a directory as a stream can succeed on Linux, so it is caught first. With `ec` a
    // missing path gives false instead of throwing, and the open below then reports it.
    if (std::filesystem::is_directory(path, ec)) {
        errors.push_back({0, "the script \"" + path + "\" is a directory"});
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back({0, "cannot read the script \"" + path + "\": " + std::strerror(errno)});
        return false;
    }
    std::ostringstream text;
    // An empty file inserts nothing, which sets failbit on `text` and not on `in`. It therefore
    // reaches `parseText` as an empty string and is a good script with no commands.
    text << in.rdbuf();
    if (in.bad()) {
        errors.push_back({0, "cannot read the script \"" + path + "\""});
        return false;
    }
    return parseText(text.str(), commands, errors);
}
