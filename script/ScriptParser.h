#pragma once
// Reads an input script: one command per line, `#` starts a comment.
//
//   wait SECONDS                 tap X Y
//   down ID X Y                  move ID X Y              up ID X Y
//   drag X1 Y1 X2 Y2 SECONDS     back   background   foreground
//   host NAME [ARG]              shot NAME                state FILE
//
// Every line is checked before anything plays: an unknown command, a missing
// or extra value, a value that is not a number, a finger that is pressed
// twice or lifted without being down, an unknown host callback or a shot name
// that is not a plain file name is refused with its line number and reason.

#include <string>
#include <vector>

#include "ScriptCommand.h"

class ScriptParser {
public:
    struct Error {
        int line;  // 0 when the file as a whole is at fault
        std::string reason;
    };

    // Fingers are numbered 0 to kMaxFinger.
    static const int kMaxFinger = 99;
    // Longest wait or drag accepted, in seconds (a day).
    static constexpr double kMaxSeconds = 86400.0;

    // True when every line is good; otherwise `errors` lists each bad line
    // and `commands` is empty.
    static bool parseText(const std::string& text, std::vector<ScriptCommand>& commands,
                          std::vector<Error>& errors);
    // As parseText; a file that cannot be read is one error of line 0.
    static bool parseFile(const std::string& path, std::vector<ScriptCommand>& commands,
                          std::vector<Error>& errors);
};
