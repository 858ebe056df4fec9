#pragma once
// One line of an input script, checked and ready to play. Coordinates are
// layout units (768 × 1024, origin at the bottom left); the player turns
// them into view pixels when it plays the line.

#include <string>

struct ScriptCommand {
    enum class Kind {
        Wait,        // seconds
        Tap,         // finger, x, y: down now, up on the next frame
        Down,        // finger, x, y
        Move,        // finger, x, y
        Up,          // finger, x, y
        Drag,        // finger, x, y to x2, y2 over seconds, one move per frame
        Back,        // the back key
        Background,  // the app goes to the background
        Foreground,  // and comes back
        Host,        // name (one of the host's four callbacks), arg if hasArg
        Shot,        // name: a PNG file in the shot directory
        State,       // name: a JSON file
    };

    Kind kind = Kind::Wait;
    // 1-based line in the script file, for messages.
    int line = 0;
    int finger = 0;
    float x = 0, y = 0;
    float x2 = 0, y2 = 0;
    double seconds = 0;
    std::string name;
    bool hasArg = false;
    std::string arg;
};
