// Particle files: the repository's own and every real-world fixture load (or
// are refused with a clear error), each quirk of theirs reads as meant, and
// truncated or corrupted copies never crash the loader (run under the
// sanitizer build too). The real-world files live in an optional folder
// beside the checkout; without it those parts skip with one line naming it.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "stage/base/Log.h"
#include "stage/platform/FileUtils.h"
#include "stage/render/Image.h"
#include "stage/scene/ParticlePlistLoader.h"
#include "support/RenderTestSupport.h"

using namespace stage;

namespace {

// The name is appended as it stands, so the folder's path must end in a separator. With no folder
// the result is a bare name, which is why the tests skip before they call this.
std::string fixture(const std::string& name) { return rt::sharedParticleDir() + name; }

// Full paths of the shared fixtures (none when the folder is absent).
std::vector<std::string> allFixtures() {
    std::vector<std::string> out;
    const std::string dir = rt::sharedParticleDir();
    // directory_iterator throws on an empty path, so the missing folder has to be caught first.
    if (dir.empty()) return out;
    for (auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".plist") out.push_back(e.path().string());
    // The directory's order is unspecified. Sorting fixes which file meets which random bytes in
    // the corruption test.
    std::sort(out.begin(), out.end());
    return out;
}

// Unlike the shared folder's path, this one gets its separator here.
std::string ownFile(const std::string& name) { return std::string(RENDER_TEST_DATA_DIR) + "/" + name; }

// A binary property list of one dictionary whose values are UTF-16 strings
// (or, for "maxParticles", the integer 5), built byte by byte so that a
// string can hold U+0000, which no writer of ours would produce.
std::vector<uint8_t> binaryPlist(const std::vector<std::pair<std::string, std::u16string>>& strings) {
    // Object 0 is kept for the dictionary and filled in last, once the others are numbered. The
    // keys follow it, then the values in the same order: two strings give keys 1 to 3 and values 4
    // to 6.
    std::vector<std::vector<uint8_t>> objects(1);
    auto ascii = [](const std::string& s) {
        std::vector<uint8_t> o{static_cast<uint8_t>(0x50 | std::min<size_t>(s.size(), 15))};
        // The marker's low four bits hold the length up to 14; 15 means that a one-byte integer
        // object with the length follows. "textureFileName" has exactly 15 characters and becomes
        // 5F 10 0F, while "maxParticles" with 12 needs only 5C.
        if (s.size() >= 15) o.insert(o.end(), {0x10, static_cast<uint8_t>(s.size())});
        o.insert(o.end(), s.begin(), s.end());
        return o;
    };
    objects.push_back(ascii("maxParticles"));
    for (const auto& kv : strings) objects.push_back(ascii(kv.first));
    objects.push_back({0x10, 5});
    for (const auto& kv : strings) {
        // The length counts UTF-16 units, not bytes, and has no long form here, so a value must
        // stay below 15 units. "a", NUL, ".png" is 6 units and gives 66.
        std::vector<uint8_t> o{static_cast<uint8_t>(0x60 | kv.second.size())};
        // Binary property lists store UTF-16 with the high byte first.
        for (char16_t c : kv.second) o.insert(o.end(), {static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c)});
        objects.push_back(o);
    }
    const size_t entries = strings.size() + 1;
    objects[0].push_back(static_cast<uint8_t>(0xD0 | entries));
    // A dictionary lists all its key references and then all its value references, which is just
    // the order of the objects. Three entries give D3 01 02 03 04 05 06.
    for (size_t i = 1; i < objects.size(); ++i) objects[0].push_back(static_cast<uint8_t>(i));
    std::vector<uint8_t> out{'b', 'p', 'l', 'i', 's', 't', '0', '0'};
    std::vector<uint8_t> offsets;
    for (const auto& o : objects) {
        // Offsets are one byte, so everything before the table must stay under 256 bytes. With
        // this test's two strings the dictionary starts at 8, the first key at 15, and the table
        // at 75.
        offsets.push_back(static_cast<uint8_t>(out.size()));
        out.insert(out.end(), o.begin(), o.end());
    }
    const uint8_t table = static_cast<uint8_t>(out.size());
    out.insert(out.end(), offsets.begin(), offsets.end());
    std::vector<uint8_t> trailer(32, 0);
    trailer[6] = trailer[7] = 1;  // one-byte offsets and references
    // The trailer's last three fields are 8-byte big-endian numbers, so only the lowest byte of
    // each is set. The one between these two, the top object, stays 0 and so names the dictionary.
    trailer[15] = static_cast<uint8_t>(objects.size());
    trailer[31] = table;
    out.insert(out.end(), trailer.begin(), trailer.end());
    return out;
}

}  // namespace

// A string with a NUL costs only its own key: the load succeeds and maxParticles is still read.
// Cutting the strings at the NUL instead would give the texture name "a" and the duration 1, which
// the checks rule out.
TEST(ParticlePlist, StringsHoldingNulAreIgnoredInBothForms) {
    // libplist's XML reader keeps a raw NUL byte inside a string.
    const char xml[] =
        "<plist version=\"1.0\"><dict><key>maxParticles</key><integer>5</integer>"
        "<key>textureFileName</key><string>a\0.png</string><key>duration</key><string><![CDATA[1\0]]></string>"
        "</dict></plist>";
    // The explicit lengths carry the NUL along; built from the pointer alone, each string would
    // end before it.
    const std::vector<uint8_t> binary =
        binaryPlist({{"textureFileName", std::u16string(u"a\0.png", 6)}, {"duration", std::u16string(u"1\0", 2)}});
    // The XML case takes its length from sizeof less the terminator, since strlen would stop at
    // the NUL inside the file name.
    const struct {
        const char* why;
        std::vector<uint8_t> bytes;
    } cases[] = {{"XML", std::vector<uint8_t>(xml, xml + sizeof xml - 1)}, {"binary", binary}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        LogCapture cap;
        ParticleConfig cfg;
        ASSERT_TRUE(ParticlePlistLoader::loadData(c.bytes.data(), c.bytes.size(), "nul.plist", cfg));
        EXPECT_EQ(cfg.maxParticles, 5);
        EXPECT_EQ(cfg.textureFileName, "");
        EXPECT_EQ(cfg.duration, -1.f);
        EXPECT_TRUE(cap.containsFragment("nul.plist: textureFileName holds a NUL character"));
        EXPECT_TRUE(cap.containsFragment("nul.plist: duration holds a NUL character"));
    }
}

TEST(ParticlePlist, EveryFixtureLoadsWithItsQuirksRead) {
    const std::vector<std::string> own = rt::ownParticleFiles();
    // Without this an empty list would pass the loop with nothing checked.
    ASSERT_FALSE(own.empty());
    for (const std::string& path : own) {
        SCOPED_TRACE(path);
        ParticleConfig cfg;
        ASSERT_TRUE(ParticlePlistLoader::loadFile(path, cfg));
        EXPECT_GT(cfg.maxParticles, 0);
    }
    // The skip leaves the test at once, so the repository's own files are checked before it.
    if (rt::sharedParticleDir().empty()) GTEST_SKIP() << rt::sharedParticleSkipLine();

    struct Case {
        const char* file;
        const char* why;
        ParticleConfig::Mode mode;
        bool embeddedTexture;
    } cases[] = {
        {"Elanz_chemtd__explosion.plist", "embedded TIFF; no radial/tangential keys", ParticleConfig::Mode::Gravity, true},
        {"Elanz_chemtd__peppershot.plist", "radius mode", ParticleConfig::Mode::Radius, true},
        {"DxCo-Games_pandavszombies__fire.plist", "no prolog, empty textureImageData", ParticleConfig::Mode::Gravity, false},
        {"leberwurstsaft_Hemispheres__explosion.plist", "<integer> numbers", ParticleConfig::Mode::Gravity, false},
        {"aillieo_AscendingNumbers__particle.plist", "negative variance, blend 775", ParticleConfig::Mode::Gravity, false},
        {"gouri34_heist__particle.plist", "keys out of order", ParticleConfig::Mode::Gravity, false},
        {"zhoujianghai_SuperMan__explosion.plist", "byte-order mark, junk after the end, emissionRate", ParticleConfig::Mode::Gravity, false},
        {"TLJKK_flappydragon__fire.plist", "embedded PNG, finish size -1", ParticleConfig::Mode::Gravity, true},
        {"RezaShafie_SpaceInvaders__fire.plist", "embedded PNG with iCCP", ParticleConfig::Mode::Gravity, true},
    };
    // A plist added to the folder without a row here fails the test, and a row whose file is gone
    // fails at its load below.
    ASSERT_EQ(allFixtures().size(), sizeof cases / sizeof cases[0]) << "a fixture is not covered";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.why);
        ParticleConfig cfg;
        ASSERT_TRUE(ParticlePlistLoader::loadFile(fixture(c.file), cfg));
        EXPECT_GT(cfg.maxParticles, 0);
        EXPECT_EQ(cfg.mode, c.mode);
        EXPECT_EQ(!cfg.textureImage.empty(), c.embeddedTexture);
        // textureImage holds an encoded picture, not pixels, so it counts as good only once Image
        // can decode it.
        if (!cfg.textureImage.empty()) {
            Image img;
            EXPECT_TRUE(img.initWithData(cfg.textureImage.data(), cfg.textureImage.size(), c.file));
            EXPECT_GT(img.width(), 0);
        }
    }
}

TEST(ParticlePlist, SpecificValuesComeThrough) {
    ParticleConfig cfg;
    ASSERT_TRUE(ParticlePlistLoader::loadFile(ownFile("seeded_fire.plist"), cfg));
    EXPECT_EQ(cfg.maxParticles, 60);
    // The -1 comes through as written; the loader does not turn it into a size.
    EXPECT_EQ(cfg.endSize, -1.f);
    EXPECT_EQ(cfg.blend, BlendFunc::ADDITIVE);
    Image embedded;
    ASSERT_TRUE(embedded.initWithData(cfg.textureImage.data(), cfg.textureImage.size(), "seeded_fire"));
    EXPECT_EQ(embedded.width(), 16);
    if (rt::sharedParticleDir().empty()) GTEST_SKIP() << rt::sharedParticleSkipLine();

    ASSERT_TRUE(ParticlePlistLoader::loadFile(fixture("Elanz_chemtd__explosion.plist"), cfg));
    EXPECT_EQ(cfg.maxParticles, 230);
    // The duration is read from decimal text, so it is compared with a small tolerance.
    EXPECT_NEAR(cfg.duration, 0.3f, 1e-6);
    EXPECT_EQ(cfg.radialAccel, 0.f);  // key absent
    EXPECT_EQ(cfg.blend, BlendFunc::ADDITIVE);  // blendAdditive = 1 wins
    EXPECT_LT(cfg.emissionRate, 0.f);           // absent: derived later

    ASSERT_TRUE(ParticlePlistLoader::loadFile(fixture("aillieo_AscendingNumbers__particle.plist"), cfg));
    // A negative variance keeps its sign; it is neither clamped to 0 nor made positive.
    EXPECT_EQ(cfg.sourcePositionVar.y, -20.f);
    // The file gives the blend source as 775, which is 0x0307, GL_ONE_MINUS_DST_COLOR.
    EXPECT_EQ(cfg.blend.src, blend::ONE_MINUS_DST_COLOR);

    ASSERT_TRUE(ParticlePlistLoader::loadFile(fixture("TLJKK_flappydragon__fire.plist"), cfg));
    EXPECT_EQ(cfg.endSize, -1.f);

    ASSERT_TRUE(ParticlePlistLoader::loadFile(fixture("zhoujianghai_SuperMan__explosion.plist"), cfg));
    // This file has the key, so the rate must not be the negative value that stands for an absent
    // one.
    EXPECT_GE(cfg.emissionRate, 0.f);
    EXPECT_EQ(cfg.life, 0.f);
}

TEST(ParticlePlist, BrokenInputIsRefusedWithAClearError) {
    // A binary dictionary of "maxParticles" = 5 and a UTF-16 key "a" + U+0000
    // (libplist's key getters abort the process on such a key).
    const char nulKey[] =
        "bplist00"
        "\xD2\x01\x02\x03\x04"                          // dict: keys 1, 2; values 3, 4
        "\x5C" "maxParticles"                              // 1
        "\x62\x00\x61\x00\x00"                          // 2: UTF-16, two characters
        "\x10\x05" "\x10\x05"                            // 3, 4: the integer 5
        "\x08\x0D\x1A\x1F\x21"                          // offsets
        "\0\0\0\0\0\0\x01\x01" "\0\0\0\0\0\0\0\x05"  // trailer: sizes, 5 objects,
        "\0\0\0\0\0\0\0\0" "\0\0\0\0\0\0\0\x23";     // top object 0, table at 35
    // The text is a std::string because the last case has NUL bytes throughout; its length again
    // comes from sizeof less the terminator.
    struct Case {
        const char* why;
        std::string text;
    } cases[] = {
        {"not a plist", "hello"},
        {"array at top", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><real>1</real></array></plist>"},
        {"no maxParticles", "<plist version=\"1.0\"><dict><key>duration</key><real>1</real></dict></plist>"},
        {"wrong-typed maxParticles", "<plist version=\"1.0\"><dict><key>maxParticles</key><array/></dict></plist>"},
        {"empty", ""},
        {"binary key holding a NUL", std::string(nulKey, sizeof nulKey - 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        LogCapture cap;
        ParticleConfig cfg;
        EXPECT_FALSE(ParticlePlistLoader::loadData(reinterpret_cast<const uint8_t*>(c.text.data()), c.text.size(),
                                                   "bad.plist", cfg));
        // A clear error means at least one line of Error priority that holds the name given to
        // loadData.
        bool named = false;
        for (const auto& l : cap.lines())
            if (l.priority == LogPriority::Error && l.text.find("bad.plist") != std::string::npos) named = true;
        EXPECT_TRUE(named);
        // A refused load must not leave a count behind, not even in the binary case, whose
        // dictionary also holds a readable maxParticles of 5.
        EXPECT_EQ(cfg.maxParticles, 0);
    }
}

TEST(ParticlePlist, TruncatedAndCorruptedCopiesNeverCrash) {
    // The fixed seed repeats the same damage on each run over the same files, so a failure can be
    // reproduced.
    std::mt19937 rng(1234);
    std::vector<std::string> files = rt::ownParticleFiles();
    const std::vector<std::string> shared = allFixtures();
    // The shared files go last, so having them or not does not change the random bytes our own
    // files get.
    files.insert(files.end(), shared.begin(), shared.end());
    for (const std::string& name : files) {
        SCOPED_TRACE(name);
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(FileUtils::getInstance()->readFile(name, bytes));
        // Truncations at a spread of points, including inside the base64 texture.
        for (int k = 1; k <= 24; ++k) {
            // Multiplying before dividing spreads the cuts evenly: 1000 bytes are cut at 40, 80
            // and so on up to 960, never at the full length.
            size_t cut = bytes.size() * k / 25;
            ParticleConfig cfg;
            // The result is ignored on purpose: a damaged copy may load or be refused, as long as
            // nothing crashes.
            ParticlePlistLoader::loadData(bytes.data(), cut, name, cfg);
            if (!cfg.textureImage.empty()) {
                // A texture that survived the damage goes through the image decoder too, which
                // must stand broken pictures as well.
                Image img;
                img.initWithData(cfg.textureImage.data(), cfg.textureImage.size(), name);
            }
        }
        // Random byte flips.
        for (int round = 0; round < 24; ++round) {
            std::vector<uint8_t> copy = bytes;
            // Up to eight bytes change, as a position can come up twice or a new byte equal the
            // old one. The modulo needs a file that is not empty.
            for (int f = 0; f < 8; ++f) copy[rng() % copy.size()] = static_cast<uint8_t>(rng());
            ParticleConfig cfg;
            ParticlePlistLoader::loadData(copy.data(), copy.size(), name, cfg);
            if (!cfg.textureImage.empty()) {
                Image img;
                img.initWithData(cfg.textureImage.data(), cfg.textureImage.size(), name);
            }
        }
    }
    // Skipping only now still puts our own files through the whole test.
    if (shared.empty()) GTEST_SKIP() << rt::sharedParticleSkipLine();
}

TEST(ParticlePlist, Base64AndInflateRefuseBadInput) {
    std::vector<uint8_t> out;
    EXPECT_FALSE(ParticlePlistLoader::decodeBase64("@@@", out));
    // The four characters carry two bytes, 68 and 69 in hex, and the "=" pads the group. The same
    // vector took the refused input before, so nothing of that may remain in front of "hi".
    EXPECT_TRUE(ParticlePlistLoader::decodeBase64("aGk=", out));
    EXPECT_EQ(std::string(out.begin(), out.end()), "hi");
    // A gzip signature and the deflate method, then an end after 7 bytes, short of gzip's 10-byte
    // header.
    std::vector<uint8_t> junk = {0x1f, 0x8b, 8, 0, 1, 2, 3};
    EXPECT_FALSE(ParticlePlistLoader::inflate(junk, out));
    // The vector still held "hi" before the call, so a failed inflate has to empty its output.
    EXPECT_TRUE(out.empty());
}
