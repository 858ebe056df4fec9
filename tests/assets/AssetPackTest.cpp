// The asset pack in Resources/ against tools/assets/manifest.csv, through the
// engine's own loaders; and every file name the game's code asks for against
// the manifest, so that a misspelt name fails here and not on screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "audio/AudioDecoder.h"
#include "audio/PcmBuffer.h"
#include "stage/render/Image.h"
#include "stage/scene/ParticleConfig.h"
#include "stage/scene/ParticlePlistLoader.h"

namespace fs = std::filesystem;

namespace {

const std::string kResources = CLINIC_RESOURCES_DIR;

struct Entry {
    std::string name;
    std::string kind;  // picture, voice, effect, music, particle
    int width = 0;
    int height = 0;
};

// One CSV line; fields may be quoted ("" inside quotes is a quote).
std::vector<std::string> splitCsv(const std::string& line) {
    std::vector<std::string> out(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                out.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                out.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            out.emplace_back();
        } else if (c != '\r') {
            out.back() += c;
        }
    }
    return out;
}

const std::vector<Entry>& manifest() {
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> v;
        std::ifstream in(CLINIC_MANIFEST);
        std::string line;
        std::getline(in, line);  // header
        while (std::getline(in, line)) {
            if (line.empty()) continue;
            auto f = splitCsv(line);
            Entry e;
            e.name = f.size() > 0 ? f[0] : "";
            e.kind = f.size() > 1 ? f[1] : "";
            if (e.kind == "picture" && f.size() > 3) {
                e.width = std::atoi(f[2].c_str());
                e.height = std::atoi(f[3].c_str());
            }
            v.push_back(e);
        }
        return v;
    }();
    return entries;
}

std::vector<Entry> ofKind(std::initializer_list<const char*> kinds) {
    std::vector<Entry> v;
    for (const auto& e : manifest())
        for (const char* k : kinds)
            if (e.kind == k) v.push_back(e);
    return v;
}

std::string path(const std::string& name) { return kResources + "/" + name; }

std::string extension(const std::string& name) {
    auto dot = name.rfind('.');
    return dot == std::string::npos ? "" : name.substr(dot);
}

stage::Image load(const std::string& name) {
    stage::Image img;
    img.initWithFile(path(name));
    return img;
}

int alphaAt(const stage::Image& img, double fx, double fy) {
    int x = std::clamp(int(fx * img.width()), 0, img.width() - 1);
    int y = std::clamp(int(fy * img.height()), 0, img.height() - 1);
    return img.pixelAt(x, y)[3];
}

}  // namespace

// ---------------------------------------------------------------------------
// the manifest and the folder agree

TEST(AssetManifest, IsWellFormedAndMatchesTheFolder) {
    const auto& entries = manifest();
    ASSERT_GT(entries.size(), 500u) << "manifest not read from " << CLINIC_MANIFEST;
    const std::map<std::string, std::set<std::string>> extensionsOf = {
        {"picture", {".png"}}, {"particle", {".plist"}}, {"voice", {".mp3", ".m4a", ".wav"}},
        {"effect", {".mp3", ".m4a", ".wav"}}, {"music", {".mp3", ".m4a", ".wav"}}};
    std::set<std::string> names;
    for (const auto& e : entries) {
        EXPECT_TRUE(names.insert(e.name).second) << "listed twice: " << e.name;
        auto kind = extensionsOf.find(e.kind);
        ASSERT_NE(kind, extensionsOf.end()) << e.name << ": unknown kind '" << e.kind << "'";
        EXPECT_TRUE(kind->second.count(extension(e.name))) << e.name << " is not a " << e.kind << " file";
        if (e.kind == "picture") {
            EXPECT_TRUE(e.width > 0 && e.height > 0) << e.name << ": no size";
        }
        EXPECT_TRUE(fs::is_regular_file(path(e.name))) << "missing from Resources/: " << e.name;
    }
    // Nothing in the folder that the manifest does not know (a stale or
    // misspelt file would hide a missing one).
    uintmax_t total = 0;
    for (const auto& f : fs::directory_iterator(kResources)) {
        std::string n = f.path().filename().string();
        EXPECT_TRUE(names.count(n)) << "in Resources/ but not in the manifest: " << n;
        total += f.file_size();
    }
    EXPECT_LT(total, 40u << 20) << "the pack should stay a few tens of MB";
}

// ---------------------------------------------------------------------------
// pictures

TEST(AssetPictures, EveryPictureDecodesAtItsManifestSize) {
    for (const auto& e : ofKind({"picture"})) {
        stage::Image img = load(e.name);
        ASSERT_TRUE(img.isValid()) << e.name << " does not decode";
        EXPECT_EQ(img.width(), e.width) << e.name;
        EXPECT_EQ(img.height(), e.height) << e.name;
    }
}

// Pictures that replace each other by texture only (the sprite keeps its
// texture rectangle) must share one size, or the replacement shows cut off
// or stretched. A group is every manifest name the pattern matches with the
// same first capture (the patient, where there is one).
TEST(AssetPictures, TextureSwapFamiliesShareOneSize) {
    struct Family {
        const char* pattern;
        const char* why;
    };
    const Family families[] = {
        {R"((x)?(Penal_Button_\d|Penal_Blank_Button)\.png)", "a panel slot shows its button or the blank slot"},
        {R"((x)?Thermometer_(Move|Use_\d)\.png)", "the thermometer changes picture in place"},
        {R"(char(\d)_eyebrow_[LR]_\d\.png)", "brows change texture in expressions"},
        {R"(char(\d)_(lips_\d+|cough_\d)\.png)", "the lips sprite shows every lips and cough frame"},
        {R"(char(\d)_eye_ani_[LR]_\d+\.png)", "eyelid frames play on one sprite"},
        {R"(XRay_Body_Char(\d)(_Broken|_Joint)?\.png)", "the X-ray body picture changes with the treatment"},
        {R"((Girl)_Dress_Use_\d\.png)", "the dress sprite swaps texture"},
        {R"((Boy)_Dress_Use_\d\.png)", "the dress sprite swaps texture"},
        {R"((x)?Plaster_OnHand_\d+\.png)", "the plaster takes the chosen colour by texture"},
        {R"((x)?Main_Brush_\d+\.png)", "the brush takes the chosen brush's texture"},
        {R"((x)?Light[12]\.png)", "the lamp lights up in place"},
        {R"((x)?Injection_1(_Use)?\.png)", "the syringe changes picture in the arm"},
        {R"((x)?Blood-Pressure-Machine-Use-[12]\.png)", "the machine animates in place"},
        {R"((x)?Move_Xray[123]\.png)", "machine pieces and the mask share one anchor"},
    };
    for (const auto& fam : families) {
        std::regex rx(fam.pattern);
        std::map<std::string, std::pair<int, int>> sizeOf;
        int matched = 0;
        for (const auto& e : ofKind({"picture"})) {
            std::smatch m;
            if (!std::regex_match(e.name, m, rx)) continue;
            ++matched;
            auto it = sizeOf.emplace(m[1].str(), std::make_pair(e.width, e.height)).first;
            EXPECT_EQ(it->second, std::make_pair(e.width, e.height)) << e.name << ": " << fam.why;
        }
        EXPECT_GE(matched, 2) << fam.pattern << " matches too few pictures";
    }
}

// Hit zones are transparent pictures used only for their bounding boxes.
TEST(AssetPictures, HitZonesAreInvisibleAndFingerSized) {
    struct Zone {
        const char* name;
        int minSide, maxSide;  // layout units at the sprite's usual stretched scale
    };
    const Zone zones[] = {
        {"hidden.png", 60, 100},
        {"tray_hide.png", 60, 160},
        // shown at half the stretched scale for the first pull of the blanket,
        // and tall enough there to reach the guide hand's fingertip at the
        // blanket's top edge
        {"playare_cloth_intersect.png", 120, 600},
    };
    for (const auto& z : zones) {
        stage::Image img = load(z.name);
        ASSERT_TRUE(img.isValid()) << z.name;
        EXPECT_GE(std::min(img.width(), img.height()), z.minSide) << z.name;
        EXPECT_LE(std::max(img.width(), img.height()), z.maxSide) << z.name;
        int opaque = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) opaque += img.pixelAt(x, y)[3] != 0;
        EXPECT_EQ(opaque, 0) << z.name << " must be fully transparent";
    }
}

// What the game relies on inside a few pictures: the eye is visible through
// the resting eyelid and covered by the shut one; the X-ray mask is solid
// where the machine's window is and the machine is clear there.
TEST(AssetPictures, EyelidFramesAndTheXrayWindowHaveTheirShape) {
    for (int c = 1; c <= 4; ++c) {
        for (const char* side : {"L", "R"}) {
            auto frame = [&](int n) {
                return load("char" + std::to_string(c) + "_eye_ani_" + side + "_" + std::to_string(n) + ".png");
            };
            EXPECT_EQ(alphaAt(frame(1), 0.5, 0.55), 0) << "patient " << c << side << ": frame 1 is wide open";
            EXPECT_EQ(alphaAt(frame(5), 0.5, 0.55), 0) << "patient " << c << side << ": frame 5 is the open rest";
            EXPECT_EQ(alphaAt(frame(10), 0.5, 0.5), 255) << "patient " << c << side << ": frame 10 is shut";
            EXPECT_EQ(alphaAt(frame(15), 0.5, 0.5), 255) << "patient " << c << side << ": frame 15 is squeezed shut";
        }
    }
    // The window's centre lies 216 units left of and 58 above the pieces'
    // anchor at (95 %, 50 %).
    stage::Image mask = load("Move_Xray2.png"), front = load("Move_Xray1.png");
    ASSERT_TRUE(mask.isValid() && front.isValid());
    double wx = (0.95 * mask.width() - 216) / mask.width();
    double wy = (0.5 * mask.height() - 58) / mask.height();
    EXPECT_EQ(alphaAt(mask, wx, wy), 255) << "the mask must be solid in the window";
    EXPECT_EQ(alphaAt(mask, 0.02, 0.02), 0) << "the mask must be clear outside the window";
    EXPECT_EQ(alphaAt(front, wx, wy), 0) << "the machine must be see-through in its window";
}

// The patients' parts, put where the rig puts them, form one child: the face
// lies under the eyes, nose and mouth; the front hair leaves them clear; the
// lips picture leaves the nose clear; the body lies under the clothes.
TEST(AssetPictures, PatientPartsMeetAtTheRigPositions) {
    struct Pt {
        double x, y;
    };
    struct Rig {
        Pt face, lips, whiteL, whiteR, nose, hair, body, clothTop, clothBottom;
    };
    // rig positions of patients 1 to 4 (layout units)
    const Rig rigs[4] = {
        {{351, 731}, {352, 625}, {294, 686}, {412, 686}, {352, 655}, {353, 748}, {353, 387}, {354, 495}, {356, 346}},
        {{351, 731}, {352, 625}, {294, 686}, {412, 686}, {352, 655}, {350, 748}, {353, 387}, {354, 495}, {356, 346}},
        {{347, 715}, {350, 609}, {293, 685}, {403, 685}, {349, 643}, {349, 786}, {354, 361}, {352, 480}, {354, 328}},
        {{348, 722}, {352, 624}, {300, 692}, {400, 689}, {348, 650}, {351, 727}, {356, 378}, {354, 495}, {357, 347}},
    };
    // alpha of picture `name`, placed centred at `at`, at layout point `p`
    auto alphaOf = [](const std::string& name, Pt at, Pt p) {
        stage::Image img = load(name);
        if (!img.isValid()) return -1;
        int x = int(p.x - at.x + img.width() / 2.0);
        int y = int(img.height() / 2.0 - (p.y - at.y));
        if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return 0;
        return int(img.pixelAt(x, y)[3]);
    };
    for (int c = 1; c <= 4; ++c) {
        const Rig& r = rigs[c - 1];
        const std::string pre = "char" + std::to_string(c) + "_";
        for (auto [what, p] : {std::pair{"lips", r.lips}, {"nose", r.nose}, {"left eye", r.whiteL}, {"right eye", r.whiteR}}) {
            EXPECT_EQ(alphaOf(pre + "face.png", r.face, p), 255) << "patient " << c << ": no face under the " << what;
            EXPECT_EQ(alphaOf(pre + "hair.png", r.hair, p), 0) << "patient " << c << ": front hair covers the " << what;
        }
        EXPECT_EQ(alphaOf(pre + "lips_14.png", r.lips, r.nose), 0) << "patient " << c << ": lips cover the nose";
        EXPECT_EQ(alphaOf(pre + "white_part_L.png", r.whiteL, r.whiteL), 255) << "patient " << c;
        EXPECT_EQ(alphaOf(pre + "white_part_R.png", r.whiteR, r.whiteR), 255) << "patient " << c;
        for (auto [what, p] : {std::pair{"cloth top", r.clothTop}, {"cloth bottom", r.clothBottom}}) {
            EXPECT_EQ(alphaOf(pre + "body.png", r.body, p), 255) << "patient " << c << ": no body under the " << what;
        }
        EXPECT_EQ(alphaOf(pre + "cloth_top.png", r.clothTop, r.clothTop), 255) << "patient " << c;
        EXPECT_EQ(alphaOf(pre + "cloth_bottom.png", r.clothBottom, r.clothBottom), 255) << "patient " << c;
    }
}

// Buttons laid out in rows or grids must not overlap their neighbours: each
// picture's size (in layout units at the scale it is shown at) stays within
// the distance between neighbouring slot centres.
TEST(AssetPictures, ButtonsFitTheirSlots) {
    struct Slot {
        const char* pattern;
        double scaleX, scaleY;  // layout units per pixel as shown (1: stretched)
        double maxW, maxH;      // distance between neighbouring slots
        const char* where;
    };
    const Slot slots[] = {
        {R"(Penal_Button_[1-5]\.png|Penal_Blank_Button\.png)", 1, 1, 170, 120, "diagnosis panel, 120 apart"},
        {R"(Penal_Button_[6-9]\.png)", 1, 1, 150, 170, "fracture panel, 150 apart"},
        {R"(pad_belt_\d+\.png)", 1, 1, 120, 190, "band-aid grid, 120 by 190"},
        {R"(Girl_Dress_\d\.png|Boy_Dress_\d\.png)", 1, 1, 220, 210, "dress pad, about 210 apart"},
        {R"(Mainpanel_\d\.png)", 1, 1, 150, 118, "drawing board side menu"},
        {R"(level_character-\d_\d\.png)", 1, 1, 400, 209, "portraits hanging 209 apart"},
    };
    for (const auto& slot : slots) {
        std::regex rx(slot.pattern);
        int matched = 0;
        for (const auto& e : ofKind({"picture"})) {
            if (!std::regex_match(e.name, rx)) continue;
            ++matched;
            EXPECT_LE(e.width * slot.scaleX, slot.maxW) << e.name << ": " << slot.where;
            EXPECT_LE(e.height * slot.scaleY, slot.maxH) << e.name << ": " << slot.where;
        }
        EXPECT_GT(matched, 0) << slot.pattern;
    }
}

// The big injury board is shown at scale W/768 centred on the window; each
// tick lands at a fixed window point and must fall on a box of the board.
TEST(AssetPictures, InjuryBoardHasABoxUnderEveryTick) {
    const double ticks[10][2] = {{137, 294}, {138, 268}, {141, 239}, {143, 215}, {145, 186},
                                 {183, 294}, {185, 268}, {188, 239}, {188, 215}, {188, 186}};
    stage::Image board = load("board_blank.png");
    ASSERT_TRUE(board.isValid());
    const double k = 768.0 / 320.0;  // board pixels per window point
    for (int i = 0; i < 10; ++i) {
        double px = board.width() / 2.0 + (ticks[i][0] - 160) * k;
        double py = board.height() / 2.0 - (ticks[i][1] - 240) * k;
        ASSERT_TRUE(px >= 0 && px < board.width() && py >= 0 && py < board.height()) << "tick " << i << " off the board";
        // the box is drawn with an outline about 27 pixels from its centre
        bool edge = false;
        for (int d = 20; d <= 34 && !edge; ++d) {
            const uint8_t* p = board.pixelAt(int(px) + d, int(py));
            edge = p[0] < 120 && p[1] < 120 && p[2] < 120;
        }
        EXPECT_TRUE(edge) << "no box outline beside tick " << i;
    }
}

// ---------------------------------------------------------------------------
// sounds

TEST(AssetSounds, EverySoundDecodesToAudiblePcmOfPlausibleLength) {
    for (const auto& e : ofKind({"voice", "effect", "music"})) {
        std::string error;
        auto pcm = stage::AudioDecoder::decodeFile(path(e.name), e.name, 44100, 2, &error);
        ASSERT_TRUE(pcm) << e.name << ": " << error;
        double maxSeconds = e.kind == "music" ? 120.0 : 8.0;
        EXPECT_GE(pcm->seconds(), 0.05) << e.name;
        EXPECT_LE(pcm->seconds(), maxSeconds) << e.name;
        int peak = 0;
        for (int16_t s : pcm->samples()) peak = std::max(peak, std::abs(int(s)));
        EXPECT_GT(peak, 3000) << e.name << " is (nearly) silent";
    }
}

// ---------------------------------------------------------------------------
// particle files

TEST(AssetParticles, EveryParticleFileLoadsAndNamesAPictureOfThePack) {
    std::set<std::string> pictures;
    for (const auto& e : ofKind({"picture"})) pictures.insert(e.name);
    for (const auto& e : ofKind({"particle"})) {
        stage::ParticleConfig cfg;
        ASSERT_TRUE(stage::ParticlePlistLoader::loadFile(path(e.name), cfg)) << e.name;
        EXPECT_GT(cfg.maxParticles, 0) << e.name;
        EXPECT_GT(cfg.life, 0.f) << e.name;
        EXPECT_TRUE(cfg.duration > 0.f) << e.name << ": the game restarts these bursts; one must end";
        EXPECT_TRUE(!cfg.textureImage.empty() || pictures.count(cfg.textureFileName))
            << e.name << ": texture '" << cfg.textureFileName << "' is not in the pack";
    }
}

// ---------------------------------------------------------------------------
// the game's code asks only for names the pack has

namespace {

// Removes // and /* */ comments, keeping string literals intact.
std::string withoutComments(const std::string& src) {
    std::string out;
    for (size_t i = 0; i < src.size(); ++i) {
        if (src[i] == '"') {
            size_t j = i + 1;
            while (j < src.size() && src[j] != '"' && src[j] != '\n') j += src[j] == '\\' ? 2 : 1;
            out.append(src, i, j - i + 1);
            i = j;
        } else if (src.compare(i, 2, "//") == 0) {
            while (i < src.size() && src[i] != '\n') ++i;
            out += '\n';
        } else if (src.compare(i, 2, "/*") == 0) {
            size_t end = src.find("*/", i + 2);
            i = end == std::string::npos ? src.size() : end + 1;
        } else if (src[i] == '\'') {
            size_t j = i + 1;
            while (j < src.size() && src[j] != '\'' && src[j] != '\n') j += src[j] == '\\' ? 2 : 1;
            out.append(src, i, j - i + 1);
            i = j;
        } else {
            out += src[i];
        }
    }
    return out;
}

// A printf-style name as a pattern: %d (with flags or width) matches a
// number, %s anything; the rest matches itself.
std::regex asPattern(const std::string& name) {
    std::string rx;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '%' && i + 1 < name.size()) {
            size_t j = i + 1;
            while (j < name.size() && std::string("0123456789-+ #.l").find(name[j]) != std::string::npos) ++j;
            if (j < name.size() && (name[j] == 'd' || name[j] == 'i' || name[j] == 'u')) {
                rx += "[0-9]+";
                i = j;
                continue;
            }
            if (j < name.size() && name[j] == 's') {
                rx += ".+";
                i = j;
                continue;
            }
            if (name[j] == '%') {
                rx += "%";
                i = j;
                continue;
            }
        }
        if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) rx += '\\';
        rx += c;
    }
    return std::regex(rx);
}

}  // namespace

TEST(AssetNamesInCode, EveryFileNameTheGameAsksForIsInTheManifest) {
    // Written by the game itself at run time, not shipped.
    const std::set<std::string> written = {"Image_Save.png"};
    std::vector<std::string> names;
    for (const auto& e : manifest()) names.push_back(e.name);

    const std::regex literal(R"re("((?:[^"\\\n]|\\.)*\.(?:png|mp3|m4a|wav|plist))")re");
    int checked = 0;
    std::error_code ec;
    if (fs::is_directory(CLINIC_CLASSES_DIR, ec)) {
        for (const auto& f : fs::recursive_directory_iterator(CLINIC_CLASSES_DIR)) {
            std::string ext = f.path().extension().string();
            if (!f.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".hpp" && ext != ".cc")) continue;
            std::ifstream in(f.path());
            std::stringstream ss;
            ss << in.rdbuf();
            std::string src = withoutComments(ss.str());
            for (std::sregex_iterator it(src.begin(), src.end(), literal), end; it != end; ++it) {
                std::string name = (*it)[1].str();
                if (written.count(name)) continue;
                ++checked;
                std::regex rx = asPattern(name);
                bool found = std::any_of(names.begin(), names.end(),
                                         [&](const std::string& n) { return std::regex_match(n, rx); });
                EXPECT_TRUE(found) << f.path().filename().string() << " asks for \"" << name
                                   << "\", which is not in the asset manifest";
            }
        }
    }
    RecordProperty("names_checked", checked);
}

// The pattern used above: a format string stands for its whole family.
TEST(AssetNamesInCode, FormatStringsExpandOverTheirFamilies) {
    struct Case {
        const char* format;
        const char* name;
        bool matches;
    };
    const Case cases[] = {
        {"char%d_lips_%d.png", "char3_lips_14.png", true},
        {"char%d_lips_%d.png", "char3_lips_.png", false},
        {"sirence%d.png", "sirence11.png", true},
        {"Sad (%d).mp3", "Sad (2).mp3", true},
        {"Sad (%d).mp3", "Sad 2.mp3", false},
        {"hint_%02d.png", "hint_09.png", true},
        {"%s.plist", "starsExplosion.plist", true},
        {"Penal-2 - NEW.png", "Penal-2 - NEW.png", true},
        {"Penal-2 - NEW.png", "Penal-2 - NEWXpng", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::regex_match(std::string(c.name), asPattern(c.format)), c.matches) << c.format << " vs " << c.name;
}
