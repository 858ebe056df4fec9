/*
 * Turns the command line into a WebOptions, starting from the defaults and stopping at the first
 * bad argument with a message in `error`. On failure `out` may already hold the options read
 * before it.
 */
#include "WebOptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

bool WebOptions::parse(int argc, char** argv, WebOptions& out, std::string& error) {
    out = WebOptions();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves `i` past the value it takes, whatever that looks like: "--script --fixed" makes
        // "--fixed" the path.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--fixed") {
            out.fixedSteps = true;
        } else if (arg == "--stats") {
            out.stats = true;
        } else if (arg == "--script") {
            if (!value(out.scriptPath)) return false;
        } else if (arg == "--log") {
            if (!value(out.logLevel)) return false;
        } else if (arg == "--seed") {
            if (!value(text)) return false;
            char* end = nullptr;
            // `strtoull` sets errno on overflow but never clears it, so an old error would reject
            // a good number.
            errno = 0;
            const unsigned long long n = std::strtoull(text.c_str(), &end, 10);
            // "12x" stops at the x and 4294967296 is over the limit. Empty text would read as 0,
            // and `strtoull` accepts a minus sign and wraps the value, so both need their own
            // test.
            if (text.empty() || *end != '\0' || errno != 0 || n > UINT32_MAX || text[0] == '-') {
                error = "--seed takes a whole number from 0 to 4294967295, not \"" + text + "\"";
                return false;
            }
            out.seed = static_cast<uint32_t>(n);
        } else {
            error = "unknown argument \"" + arg + "\"";
            return false;
        }
    }
    return true;
}
