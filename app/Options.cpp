/*
 * Reads the command line into an Options value and builds the help text. parse lets getopt_long
 * walk the words and checks each value as it comes, with strict number readers that refuse
 * anything left over after the number. The first bad word ends the parse with a message in error;
 * nothing is printed here, so showing it is up to the caller. When an option is repeated, the last
 * value wins. After a failure the result may hold the options read so far and is not meant to be
 * used.
 */
#include "Options.h"

#include <getopt.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "GameEntry.h"

namespace {

// These start at 1000 to stay clear of character codes, because the switch in parse handles them
// together with characters that getopt returns, such as 'h' and ':'.
enum LongOnly {
    kHeadless = 1000,
    kScript,
    kShotDir,
    kStateOut,
    kSeconds,
    kFrames,
    kFast,
    kWritableDir,
    kSeed,
    kStats,
    kFillRates,
    kFrame,
    kBanner,
    kAdReady,
    kScreen,
    kHelp,
    kCheck,
};

// The largest frame side accepted: beyond it GL drivers refuse the surface.
const int kMaxFrameSide = 8192;

// Accepts only text that is a finite number up to its last character, and leaves out untouched
// otherwise. strtod stops at the first character it cannot use, so "5s" is caught by comparing end
// with the end of the text. An overflow such as 1e999 is caught by errno, and "inf" and "nan",
// which strtod does read, by isfinite.
bool parseDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    // strtod does not clear errno on success, so an old error would make a good number fail.
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Takes decimal digits up to max and writes out only on success. The first character is tested
// because strtoull also takes leading spaces and a sign, and would turn "-1" into the largest
// value instead of failing.
bool parseUnsigned(const std::string& text, unsigned long long max, unsigned long long& out) {
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    errno = 0;
    char* end = nullptr;
    unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || end != text.c_str() + text.size() || v > max) return false;
    out = v;
    return true;
}

// The game's screens, one a line under the option texts of the help: the
// class name and what the screen is, both from the game's screen directory.
std::string screenList() {
    const std::vector<std::string> names = GameEntry::screenNames();
    // Descriptions line up two spaces past the longest name: if that has 11 characters, a name of
    // 8 is followed by 5 spaces. widest is no smaller than any name's size, so the unsigned
    // subtraction below cannot wrap.
    size_t widest = 0;
    for (const std::string& name : names) widest = std::max(widest, name.size());
    std::string out;
    for (const std::string& name : names) {
        const std::string what = GameEntry::screenDescription(name);
        // The option texts of the help start after 23 characters; 25 sets the names two deeper.
        out += std::string(25, ' ') + name;
        if (!what.empty()) out += std::string(widest - name.size() + 2, ' ') + what;
        out += "\n";
    }
    return out;
}

}  // namespace

// Splits at the first x: 480x720 gives "480" and "720". A missing side is an empty string and a
// second x stays in the height part; parseUnsigned refuses both. width and height are written only
// once both sides are good, so a failure leaves the caller's pair as it was.
bool Options::parseFrameSize(const std::string& text, int& width, int& height) {
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    unsigned long long w = 0, h = 0;
    if (!parseUnsigned(text.substr(0, x), kMaxFrameSide, w)) return false;
    if (!parseUnsigned(text.substr(x + 1), kMaxFrameSide, h)) return false;
    if (w == 0 || h == 0) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool Options::parse(int argc, char** argv, Options& out, std::string& error) {
    // getopt_long returns the last field of the row it matched, so a new option needs a row here,
    // a case in the switch and a line in helpText. The row of zeros marks the end for getopt_long
    // and for the search in the default case.
    static const option kLong[] = {
        {"headless", no_argument, nullptr, kHeadless},
        {"script", required_argument, nullptr, kScript},
        {"shot-dir", required_argument, nullptr, kShotDir},
        {"state-out", required_argument, nullptr, kStateOut},
        {"seconds", required_argument, nullptr, kSeconds},
        {"frames", required_argument, nullptr, kFrames},
        {"fast", no_argument, nullptr, kFast},
        {"writable-dir", required_argument, nullptr, kWritableDir},
        {"seed", required_argument, nullptr, kSeed},
        {"stats", no_argument, nullptr, kStats},
        {"fill-rates", required_argument, nullptr, kFillRates},
        {"frame", required_argument, nullptr, kFrame},
        {"banner", required_argument, nullptr, kBanner},
        {"ad-ready", no_argument, nullptr, kAdReady},
        {"screen", required_argument, nullptr, kScreen},
        {"help", no_argument, nullptr, kHelp},
        {"check", no_argument, nullptr, kCheck},
        {nullptr, 0, nullptr, 0},
    };
    out = Options();
    // getopt keeps its position in globals: start afresh on every parse.
    optind = 0;
    // Keeps getopt from printing messages of its own; error carries the text instead.
    opterr = 0;
    int c;
    // The leading + stops at the first word that is not an option instead of reordering argv, so
    // that word can be named after the loop. The colon makes a missing value come back as ':' and
    // not as the '?' of an unknown option. h is the one short option.
    while ((c = getopt_long(argc, argv, "+:h", kLong, nullptr)) != -1) {
        // optarg is null for an option without a value, and a std::string must not be built from
        // null.
        std::string value = optarg ? optarg : "";
        switch (c) {
            case kHeadless: out.headless = true; break;
            case kScript: out.scriptPath = value; break;
            case kShotDir: out.shotDir = value; break;
            case kStateOut: out.stateOut = value; break;
            case kSeconds: {
                double s = 0;
                if (!parseDouble(value, s) || s < 0) {
                    error = "--seconds needs a number of seconds of 0 or more, not \"" + value + "\"";
                    return false;
                }
                out.seconds = s;
                break;
            }
            case kFrames: {
                unsigned long long n = 0;
                // The cap is far inside the range of long long, so the cast below keeps the
                // number.
                if (!parseUnsigned(value, 1000000000000ULL, n)) {
                    error = "--frames needs a whole number of frames, not \"" + value + "\"";
                    return false;
                }
                out.frames = static_cast<long long>(n);
                break;
            }
            case kFast: out.fast = true; break;
            case kWritableDir: out.writableDir = value; break;
            case kSeed: {
                unsigned long long n = 0;
                // The bound is the largest uint32_t: 4294967296 is refused instead of being cut
                // down to 0.
                if (!parseUnsigned(value, 0xffffffffULL, n)) {
                    error = "--seed needs a whole number from 0 to 4294967295, not \"" + value + "\"";
                    return false;
                }
                out.seed = static_cast<uint32_t>(n);
                break;
            }
            case kStats: out.stats = true; break;
            case kFillRates: {
                // CLEAR_MS,OPAQUE_NS,BLENDED_NS
                std::array<double, 3> r{};
                size_t start = 0;
                bool ok = true;
                for (size_t k = 0; k < 3 && ok; ++k) {
                    size_t comma = value.find(',', start);
                    // The first two parts must end at a comma and the third must not. In "0.5,1,2"
                    // the parts start at 0, 4 and 6; "1,2" fails at its second part and "1,2,3,4"
                    // at its third. An empty part is refused by parseDouble.
                    if ((k < 2) != (comma != std::string::npos)) ok = false;
                    std::string part = value.substr(start, k < 2 ? comma - start : std::string::npos);
                    ok = ok && parseDouble(part, r[k]) && r[k] >= 0;
                    // After the third part there is no comma and this wraps to 0, but the loop is
                    // over by then.
                    start = comma + 1;
                }
                if (!ok) {
                    error = "--fill-rates needs CLEAR_MS,OPAQUE_NS,BLENDED_NS (three numbers of at least 0), not \"" +
                            value + "\"";
                    return false;
                }
                out.fillRates = r;
                break;
            }
            case kFrame:
                if (!parseFrameSize(value, out.frameWidth, out.frameHeight)) {
                    // The 8192 in the message is kMaxFrameSide written out, so the two have to
                    // change together.
                    error = "--frame needs WIDTHxHEIGHT in pixels (1 to 8192 each), not \"" + value + "\"";
                    return false;
                }
                break;
            case kBanner: out.banner = value; break;
            case kAdReady: out.adReady = true; break;
            case kScreen:
                // Only an empty name is refused here; parse does not compare the name with the
                // game's screens.
                if (value.empty()) {
                    error = "--screen needs a screen class name, e.g. ToolkitDemo";
                    return false;
                }
                out.screen = value;
                break;
            case kCheck: out.check = true; break;
            case kHelp:
            // Parsing goes on after help, so a bad option later on the line still fails.
            case 'h': out.help = true; break;
            case ':':
                // A value can only be missing when the option is the last word. optind has then
                // moved past it, so optind - 1 is the option itself: for "clinic --script" optind
                // is 2 and argv[1] is named.
                error = std::string("option ") + argv[optind - 1] + " needs a value";
                return false;
            default: {
                // Unknown option (getopt_long also says '?' for a value
                // given to an option that takes none).
                std::string arg = (optind - 1 < argc && optind >= 1) ? argv[optind - 1] : "?";
                bool known = false;
                for (const option* o = kLong; o->name; ++o) {
                    if (arg == std::string("--") + o->name) known = true;
                }
                error = known ? "option " + arg + " needs a value" : "unknown option " + arg;
                return false;
            }
        }
    }
    // The loop ends at the first word that is not an option, or after "--". No plain arguments are
    // taken, so a word left over is an error.
    if (optind < argc) {
        error = std::string("unexpected argument \"") + argv[optind] + "\"";
        return false;
    }
    return true;
}

std::string Options::helpText() {
    // The literals on each side of screenList() join into one, and the list between them is built
    // anew from the game's screens at each call. The rest is fixed text: defaults, limits and exit
    // statuses given here have to be changed by hand along with the code they describe.
    return
        "Usage: clinic [options]\n"
        "\n"
        "Plays the game in a window (mouse = one finger, Ctrl + drag = two-finger\n"
        "pinch about the point where Ctrl was pressed, Escape or Backspace = back\n"
        "key), or headless from a script.\n"
        "\n"
        "Options:\n"
        "  --headless           no window: the same GL code on an offscreen context\n"
        "  --script FILE        play scripted input (checked before anything runs)\n"
        "  --shot-dir DIR       where the script's `shot` lines write (default: .)\n"
        "  --state-out FILE     at exit, write the running screen, the shared game\n"
        "                       state and the persisted keys as JSON\n"
        "  --seconds T          stop after T seconds of game time\n"
        "  --frames N           stop after N frames\n"
        "  --fast               step fixed 1/60 s frames as fast as possible\n"
        "                       (deterministic; the random seed defaults to 1)\n"
        "  --writable-dir DIR   the game's writable directory (saved settings,\n"
        "                       Image_Save.png); pictures go to DIR-pictures.\n"
        "                       Default: $STAGE_WRITABLE_DIR, else\n"
        "                       $XDG_DATA_HOME/clinic, else ~/.local/share/clinic\n"
        "  --seed N             seed of the random source\n"
        "  --stats              at exit, print frame times, draw calls and blended\n"
        "                       fill per frame, the worst frames of every scene\n"
        "                       change, steady frames per scene, the texture\n"
        "                       cache, each scene's highest resident memory\n"
        "                       and the peak resident memory\n"
        "  --fill-rates C,O,B   with --stats, set each scene's steady frames against\n"
        "                       its fill floor: C ms for the clear, O and B ns per\n"
        "                       opaque and blended pixel (from fill_floor_bench)\n"
        "  --frame WxH          frame size in pixels (default: 2:3, 480x720 or less\n"
        "                       to fit the screen; 480x720 headless). A window too\n"
        "                       big for the screen is shown scaled down; the game\n"
        "                       still renders at WxH. A resized window's frame\n"
        "                       follows the window\n"
        "  --banner N           host: send ScaleMyView with N after the first frame\n"
        "  --ad-ready           host: report a rewarded video as ready after the\n"
        "                       first frame\n"
        "  --screen NAME        after the first frame, show a new screen of class\n"
        "                       NAME; an unknown NAME stops clinic with status 2\n"
        "                       before anything runs. NAME is one of:\n" +
        screenList() +
        "  --check              check the options, the screen name and the whole\n"
        "                       script, then exit without opening or running\n"
        "                       anything (status 0 or 2)\n"
        "  --help               this text\n"
        "\n"
        "Headless without --script, --seconds or --frames runs until interrupted;\n"
        "with a script it stops when the script ends.\n"
        "\n"
        "Exit status:\n"
        "  0  everything asked for was done\n"
        "  1  something could not be done (a shot or the state not written, the\n"
        "     writable directory not usable, the game did not start)\n"
        "  2  a bad option, screen name or script (nothing was run)\n"
        "  3  no window could be opened (no display; try --headless)\n"
        "\n"
        "Environment:\n"
        "  STAGE_LOG_LEVEL      how much of the log reaches standard error:\n"
        "                       verbose, debug, info (default), warn, error, silent\n"
        "  STAGE_WRITABLE_DIR   the writable directory, when --writable-dir is not given\n"
        "  STAGE_RESOURCE_PATH  directories searched for assets before the built-in\n"
        "                       Resources/ (colon-separated)\n"
        "  CLINIC_ANALYTICS_TRACKING_ID\n"
        "                       the analytics tracking id (else tracking_id=... in\n"
        "                       clinic.conf in the writable directory)\n"
        "  SDL_VIDEODRIVER      SDL's video driver (x11, wayland, offscreen, ...)\n"
        "  SDL_AUDIODRIVER      SDL's audio driver (pulseaudio, alsa, dummy, disk, ...);\n"
        "                       headless --fast runs use dummy unless it is set\n";
}
