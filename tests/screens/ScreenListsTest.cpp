// The warm lists against what each screen's build really loads, from a cold
// cache with nothing warmed: a picture or sound the build asks for that its
// list leaves out is decoded on the game's thread in the frame that builds
// the screen, and a picture the list says the build shows that it does not
// show is decoded ahead for nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "GameState.h"
#include "ScreenPictures.h"
#include "ScreenRoutes.h"
#include "ScreenSounds.h"
#include "ScreensFixture.h"
#include "stage/render/TextureCache.h"
#include "stage/render/TextureResidency.h"
#include "stage/testing/TextureCacheProbe.h"
#include "stage/testing/AudioEngineProbe.h"

namespace {

using Names = std::set<std::string>;

Names namesOf(const std::vector<std::string>& list) { return Names(list.begin(), list.end()); }

Names minus(const Names& a, const Names& b) {
    Names out;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(out, out.end()));
    return out;
}

std::string join(const Names& names) {
    std::string s;
    for (const std::string& n : names) s += " \"" + n + "\"";
    return s;
}

class ScreenLists : public screens_test::ScreensTest {
protected:
    // Builds `screen` for `patient` at the start of a treatment and runs its
    // first seconds untouched: the pictures it put in the cache and the
    // sounds it started, in order.
    void build(const std::string& screen, int patient) {
        game_test::resetGameState();
        Character_Selected = patient;
        stage::TextureResidency::getInstance()->dropWarmImages();
        stage::TextureCache::getInstance()->removeAllTextures();
        stage::testing::AudioEngineProbe::clearHistory();
        stage::Scene* scene = ScreenRoutes::sceneNamed(screen);
        ASSERT_NE(scene, nullptr) << screen;
        harness_.runScene(scene);
        harness_.stepSeconds(kSeconds);
        pictures_ = namesOf(stage::testing::TextureCacheProbe::cachedNames());
        sounds_ = stage::testing::AudioEngineProbe::effectsStarted();
    }
    // Long enough for every timer a screen starts at its build (the fracture
    // room's greeting comes after a delay).
    static constexpr double kSeconds = 3.0;
    Names pictures_;
    std::vector<std::string> sounds_;
};

}  // namespace

TEST_F(ScreenLists, EachBuildLoadsWhatItsListsName) {
    const struct {
        const char* screen;
        std::vector<int> patients;
        Names loadedUnlisted;  // loaded by this test's build only, with why
    } rows[] = {
        {"HelloWorld", {1}, {}},
        {"LevelScreen", {1}, {}},
        {"Phase1", {1, 2, 3, 4}, {}},
        {"Phase2", {1, 2, 3, 4}, {}},
        // The dress-up room dresses patient 3 as a boy, the others as girls.
        {"DressupView", {1, 2, 3, 4}, {}},
        // The plain background stands in for the saved picture, which a
        // treatment always leaves and this test does not.
        {"Design", {1}, {"Background_Drawing.png"}},
    };
    for (const auto& row : rows) {
        for (int patient : row.patients) {
            SCOPED_TRACE(std::string(row.screen) + " for patient " + std::to_string(patient));
            build(row.screen, patient);
            const Names atOnce = namesOf(ScreenPictures::of(row.screen));
            Names listed = atOnce;
            for (const std::string& n : ScreenPictures::ofPatient(row.screen, patient)) listed.insert(n);
            EXPECT_EQ(join(minus(minus(pictures_, listed), row.loadedUnlisted)), "")
                << "pictures the build loads that no list names";
            EXPECT_EQ(join(minus(atOnce, pictures_)), "") << "pictures listed as shown at once that the build does not load";
            // Sounds: what the build plays comes first in its list, in the
            // order it plays them; the rest of that list is the first touches'.
            const std::vector<std::string>& first = ScreenSounds::atStart(row.screen);
            ASSERT_LE(sounds_.size(), first.size()) << "the build plays sounds its list leaves out";
            EXPECT_TRUE(std::equal(sounds_.begin(), sounds_.end(), first.begin())) << "played:" << join(namesOf(sounds_));
        }
    }
}
