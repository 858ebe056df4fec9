#pragma once
// The screens that stand alone (their scene needs no arguments), by class
// name: lets a developer open any of them directly, including the toolkit's
// demo screen that nothing on the game's road leads to. The list is the
// routes' screen table (ScreenRoutes), so a room added there is here too.

#include <string>
#include <vector>

namespace stage {
class Scene;
}  // namespace stage

class ScreenDirectory {
public:
    // A new scene of the screen whose class is `className` (autoreleased, from
    // that class's own scene()); null for a name not in the directory.
    static stage::Scene* sceneFor(const std::string& className);
    // Every name sceneFor knows, in a fixed order.
    static std::vector<std::string> names();
    // What the screen is, in a few words ("main menu"); "" when unknown.
    static std::string descriptionOf(const std::string& className);
};
