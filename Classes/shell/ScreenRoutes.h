#pragma once
// The road through the screens: the one place that knows which screen
// follows which, and the only game file that includes the screens.
//
// Who calls it: GameApp at launch (install, then the first scene), and
// ScreenDirectory for the by-name list. The screens and rooms never include
// it: they leave through the routes of VYNRoutes (toolkit), which install
// fills with the routes below, so no screen reaches another screen's header.
//
//   splash -> main menu -> patient selection -> diagnosis room (Phase1)
//   -> fracture room (Phase2) -> dress-up room (DressupView)
//   -> drawing board (Design) -> patient selection
// The home buttons and back keys of the rooms lead to patient selection,
// and from there to the main menu.
//
// Adding a room: include its header in ScreenRoutes.cpp and add its line to
// the screen table there (e.g. {"Phase2", &Phase2::scene, "fracture room"},). The road below
// already names every room; until a room is in the table, a route that would
// lead to it goes to patient selection, as the game did before the room was
// built, and says so in the log.

#include <string>
#include <vector>

namespace stage {
class Scene;
}  // namespace stage

class ScreenRoutes {
public:
    // Fills VYNRoutes with the routes below (again on a later call, which
    // changes nothing).
    static void install();

    // Each builds a new scene (autoreleased) of the screen the route leads to.
    static stage::Scene* splash();
    static stage::Scene* mainMenu();
    static stage::Scene* patientSelection();
    static stage::Scene* diagnosisRoom();
    // The drawing board (where the dress-up room's next button leads).
    static stage::Scene* drawingBoard();
    // The next button of each room: one room on along the road.
    static stage::Scene* afterDiagnosisRoom();
    static stage::Scene* afterFractureRoom();
    static stage::Scene* afterDressUpRoom();
    static stage::Scene* afterDrawingBoard();

    // The screen that follows the screen whose class is `className` on the
    // road (its class name); empty for a screen with no next one.
    static std::string nextOf(const std::string& className);

    // A new scene of the screen whose class is `className`; null for a name
    // not in the screen table (a room not built yet). While it runs, what it
    // shows later and the next screen's pictures (with the chosen patient's)
    // decode in the background.
    static stage::Scene* sceneNamed(const std::string& className);
    // Patient selection calls it once `Character_Selected` is set: the
    // diagnosis room's pictures and that patient's decode in the background.
    static void patientChosen();
    // Every screen in the table, in the order the game reaches them, the
    // demo screens last.
    static std::vector<std::string> screenNames();
    // What the screen is, in a few words ("main menu"); "" when unknown.
    static std::string descriptionOf(const std::string& className);
};
