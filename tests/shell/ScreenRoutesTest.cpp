// The road through the screens: each route builds the screen it names, a
// route to a room not built yet goes to patient selection and says so, and
// the screen directory lists exactly the routes' screens.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "Design.h"
#include "DressupView.h"
#include "HelloWorld.h"
#include "LevelScreen.h"
#include "Phase1.h"
#include "Phase2.h"
#include "ScreenDirectory.h"
#include "ScreenRoutes.h"
#include "SplashActivity.h"
#include "ToolkitDemo.h"
#include "stage/scene/Scene.h"
#include "stage_test/Harness.h"

namespace {

// The type of the scene's one screen layer; empty for anything else.
std::string screenType(stage::Scene* scene) {
    // An empty result equals no type name, so a null scene or one with extra children fails the
    // comparison instead of crashing.
    if (!scene || scene->getChildrenCount() != 1) return std::string();
    // Dereferencing gives the type of the object itself, not stage::Node.
    stage::Node* layer = scene->getChildren().front();
    return typeid(*layer).name();
}

// Same source as screenType(), so the two strings can be compared whatever spelling the compiler
// uses for type names.
template <class T>
std::string typeOf() {
    return typeid(T).name();
}

}  // namespace

TEST(ScreenRoutesTest, EachRouteBuildsTheScreenItLeadsTo) {
    struct Case {
        const char* route;
        // A function and not a ready scene: the scene must be built inside the loop, once that
        // round's harness has set up the director and the file paths.
        stage::Scene* (*build)();
        std::string screen;
        // Whether the route falls back to patient selection with a log line. It is false in each
        // row, so that line must not appear.
        bool roomMissing;
    } cases[] = {
        {"splash", &ScreenRoutes::splash, typeOf<SplashActivity>(), false},
        {"main menu", &ScreenRoutes::mainMenu, typeOf<HelloWorld>(), false},
        {"patient selection", &ScreenRoutes::patientSelection, typeOf<LevelScreen>(), false},
        {"diagnosis room", &ScreenRoutes::diagnosisRoom, typeOf<Phase1>(), false},
        {"after the drawing board: a new treatment", &ScreenRoutes::afterDrawingBoard, typeOf<LevelScreen>(), false},
        {"after the diagnosis room", &ScreenRoutes::afterDiagnosisRoom, typeOf<Phase2>(), false},
        {"after the fracture room", &ScreenRoutes::afterFractureRoom, typeOf<DressupView>(), false},
        {"after the dress-up room", &ScreenRoutes::afterDressUpRoom, typeOf<Design>(), false},
        {"drawing board", &ScreenRoutes::drawingBoard, typeOf<Design>(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        // A new harness for each route keeps the scenes and the store of one round out of the
        // next.
        stage::testing::Harness h;
        EXPECT_EQ(screenType(c.build()), c.screen);
        EXPECT_EQ(h.log().containsFragment("yet; going to LevelScreen"), c.roomMissing);
    }
}

// Follows the screens by name alone, without building them. A screen off the road and an unknown
// name both give an empty next name.
TEST(ScreenRoutesTest, TheRoadGoesThroughTheFourRoomsAndBackToPatientSelection) {
    struct Case {
        const char* from;
        const char* next;
    } road[] = {
        {"SplashActivity", "HelloWorld"}, {"HelloWorld", "LevelScreen"}, {"LevelScreen", "Phase1"},
        {"Phase1", "Phase2"},             {"Phase2", "DressupView"},     {"DressupView", "Design"},
        {"Design", "LevelScreen"},        {"ToolkitDemo", ""},           {"NoSuchScreen", ""},
    };
    for (const Case& c : road) EXPECT_EQ(ScreenRoutes::nextOf(c.from), c.next) << c.from;
}

TEST(ScreenRoutesTest, TheDirectoryOpensEveryScreenOfTheRoutesAndNothingElse) {
    stage::testing::Harness h;
    const std::vector<std::string> names = ScreenDirectory::names();
    // Compares order as well as content, so the two lists have to be kept in step.
    EXPECT_EQ(names, ScreenRoutes::screenNames());
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "SplashActivity");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        stage::Scene* scene = ScreenDirectory::sceneFor(name);
        ASSERT_NE(scene, nullptr);
        // Type names may carry extra characters, such as "14SplashActivity" with GCC, so the name
        // is searched for rather than compared.
        EXPECT_NE(screenType(scene).find(name), std::string::npos);
    }
    // Unknown and empty names give null, not a default screen.
    EXPECT_EQ(ScreenDirectory::sceneFor("NoSuchScreen"), nullptr);
    EXPECT_EQ(ScreenDirectory::sceneFor(""), nullptr);
}
