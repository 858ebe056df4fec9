// libFuzzer target: the desktop program's script parser.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<ScriptCommand> commands;
    std::vector<ScriptParser::Error> errors;
    const bool ok = ScriptParser::parseText(std::string(reinterpret_cast<const char*>(data), size), commands, errors);
    // Either every line is good or at least one error says why not.
    if (ok != errors.empty() || (!ok && !commands.empty())) std::abort();
    return 0;
}
