// Particle files in the browser build: RapidXML reads every XML file of the
// pack as the desktop's reader does; a binary list, an embedded texture, a
// damaged file or a top level that is not a dictionary is refused with one
// clear line, and the particle is skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "stage/base/Log.h"
#include "stage/scene/ParticlePlistLoader.h"

using namespace stage;

namespace {

// The text goes in with its length, so the loader does not depend on a terminating zero. The name
// "fixture" is what the refusal test later looks for in the log.
bool load(const std::string& text, ParticleConfig& out) {
    return ParticlePlistLoader::loadData(reinterpret_cast<const uint8_t*>(text.data()), text.size(), "fixture", out);
}

// Wraps a body in the XML declaration and the plist element, so that a case differs from a good
// file only in its body.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + body + "\n</plist>\n";
}

}  // namespace

TEST(WebPlist, EveryParticleFileOfThePackLoads) {
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(CLINIC_RESOURCES_DIR)) {
        if (e.path().extension() != ".plist") continue;
        ++files;
        ParticleConfig c;
        LogCapture log;
        // A file that fails to load ends the test here, as the checks below would then read a
        // config that was never filled.
        ASSERT_TRUE(ParticlePlistLoader::loadFile(e.path().string(), c)) << e.path();
        EXPECT_GT(c.maxParticles, 0) << e.path();
        EXPECT_FALSE(c.textureFileName.empty()) << e.path();
        EXPECT_GT(c.life, 0.f) << e.path();
        EXPECT_FALSE(log.containsFragment("ignored")) << e.path();
    }
    // Without this count the test would pass on a folder holding no particle files, since the loop
    // body would never run.
    EXPECT_GE(files, 5);
}

// Numbers are given as integer, real and string elements, and each must reach its field whatever
// the element: angle is the string "45" and is read as 45. The nested dictionary repeats
// maxParticles with 9, and 40 must still come out, so inner keys may not leak into the outer ones.
// In the size, &#46; is the character reference for a full stop, so "12&#46;5" must be joined into
// 12.5 and not stop at 12.
TEST(WebPlist, ValuesOfEveryKindAreRead) {
    ParticleConfig c;
    ASSERT_TRUE(load(plist("<dict>"
                           "<key>maxParticles</key><integer>40</integer>"
                           "<key>particleLifespan</key><real>1.5</real>"
                           "<key>angle</key><string>45</string>"
                           "<key>speed</key><integer>-20</integer>"
                           "<key>emitterType</key><real>1</real>"
                           "<key>blendAdditive</key><true/>"
                           "<key>textureFileName</key><string>fx_star.png</string>"
                           "<key>nested</key><dict><key>maxParticles</key><integer>9</integer></dict>"
                           "<key>startParticleSize</key><real>12&#46;5</real>"
                           "</dict>"),
                     c));
    EXPECT_EQ(c.maxParticles, 40);
    EXPECT_FLOAT_EQ(c.life, 1.5f);
    EXPECT_FLOAT_EQ(c.angle, 45.f);
    EXPECT_FLOAT_EQ(c.speed, -20.f);
    EXPECT_EQ(c.mode, ParticleConfig::Mode::Radius);
    EXPECT_EQ(c.blend.src, BlendFunc::ADDITIVE.src);
    EXPECT_EQ(c.blend.dst, BlendFunc::ADDITIVE.dst);
    EXPECT_EQ(c.textureFileName, "fx_star.png");
    EXPECT_FLOAT_EQ(c.startSize, 12.5f);
}

struct Refused {
    const char* why;
    std::string text;
    const char* logged;
};

TEST(WebPlist, FilesTheBrowserBuildCannotUseAreRefusedWithOneClearLine) {
    // Each text has one thing wrong, so the logged line points to a single cause. The texture case
    // has a usable maxParticles and is refused for its texture key alone. The case without a plist
    // element skips the plist() helper, and its dictionary is otherwise sound. The last case is
    // well-formed XML that lacks only the count.
    const std::vector<Refused> cases = {
        {"a binary property list", std::string("bplist00\xd1\x01\x02", 11), "binary property list"},
        {"an embedded texture",
         plist("<dict><key>maxParticles</key><integer>4</integer>"
               "<key>textureImageData</key><string>H4sIAAAAAAAAAwMAAAAAAAAAAAA=</string></dict>"),
         "embeds its texture"},
        {"an unclosed element", plist("<dict><key>maxParticles</key><integer>4</dict>"), "not a readable property list"},
        {"an array at the top", plist("<array><integer>4</integer></array>"), "does not hold a dictionary"},
        {"no plist element", "<dict><key>maxParticles</key><integer>4</integer></dict>", "not a readable property list"},
        {"no particle count", plist("<dict><key>angle</key><real>4</real></dict>"), "no usable maxParticles"},
    };
    for (const Refused& c : cases) {
        // A capture made anew for each case keeps a line logged by an earlier one from satisfying
        // this one.
        LogCapture log;
        ParticleConfig out;
        EXPECT_FALSE(load(c.text, out)) << c.why;
        EXPECT_TRUE(log.containsFragment(c.logged)) << c.why;
        // The message must also name the source, so that a reader of the log can tell which file
        // was skipped.
        EXPECT_TRUE(log.containsFragment("fixture")) << c.why;
    }
}
