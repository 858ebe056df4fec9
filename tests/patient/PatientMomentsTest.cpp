// The faces and the idle life between their start and their end: each face's
// lip and eyelid frames one frame at a time, each face at two moments while
// it shows (eyebrow pictures, face scale, where the parts and layers are),
// the blink's period and the head halfway home.
#include <cmath>
#include <string>
#include <vector>

#include "PatientFixture.h"

namespace patient_test {
namespace {

using P = CharacterPart;
using L = CharacterLayer;
using T = CharacterTimer;

const float kFrame = 1.0f / 60;

// --- Frames, one frame at a time ---------------------------------------------

struct FrameRun {
    const char* family;  // picture format: first %d the patient, second the frame number
    std::vector<int> numbers;
    float delay;  // seconds per frame
};

struct FaceFrames {
    const char* name;
    void (PatientCharacter::*show)();
    FrameRun lips;  // numbers empty: not checked (a glance's lips are a random choice)
    FrameRun lidL, lidR;
    float until;  // seconds to watch: before any return to normal
};

const char* const kLips = "char%d_lips_%d.png";
const char* const kCough = "char%d_cough_%d.png";
const char* const kLidL = "char%d_eye_ani_L_%d.png";
const char* const kLidR = "char%d_eye_ani_R_%d.png";

const FaceFrames kFaceFrames[] = {
    {"LeftEyeExpression", &PatientCharacter::LeftEyeExpression, {kLips, {}, 0.1f}, {kLidL, {1}, 0.05f},
     {kLidR, {1}, 0.05f}, 0.9f},
    {"RightEyeExpression", &PatientCharacter::RightEyeExpression, {kLips, {}, 0.1f}, {kLidL, {1}, 0.05f},
     {kLidR, {1}, 0.05f}, 0.9f},
    {"LeftEyeCloseExpression", &PatientCharacter::LeftEyeCloseExpression, {kLips, {12}, 0.1f},
     {kLidL, {5, 4, 3, 2, 1}, 0.01f}, {kLidR, {13, 14, 15}, 0.01f}, 0.9f},
    {"RightEyeCloseExpression", &PatientCharacter::RightEyeCloseExpression, {kLips, {12}, 0.1f},
     {kLidL, {13, 14, 15}, 0.01f}, {kLidR, {5, 4, 3, 2, 1}, 0.01f}, 0.9f},
    {"CoughOnceExpression", &PatientCharacter::CoughOnceExpression, {kCough, {1, 2}, 0.25f},
     {kLidL, {13, 14, 15}, 0.05f}, {kLidR, {13, 14, 15}, 0.05f}, 0.9f},
    {"Khasi_Expression", &PatientCharacter::Khasi_Expression, {kCough, {1, 2, 1, 2, 1, 2}, 0.25f},
     {kLidL, {13, 14, 15}, 0.05f}, {kLidR, {13, 14, 15}, 0.05f}, 1.55f},
    {"SadExpression", &PatientCharacter::SadExpression, {kLips, {5}, 0.1f}, {kLidL, {1, 2, 3, 4, 5, 6}, 0.01f},
     {kLidR, {1, 2, 3, 4, 5, 6}, 0.01f}, 1.0f},
    {"tiredExpression", &PatientCharacter::tiredExpression, {kLips, {7, 8, 9, 10}, 0.05f},
     {kLidL, {6, 7, 8, 9, 10, 10, 9, 8, 7, 6, 5}, 0.03f}, {kLidR, {6, 7, 8, 9, 10, 10, 9, 8, 7, 6, 5}, 0.03f}, 1.0f},
    {"ConfusedExpression", &PatientCharacter::ConfusedExpression, {kLips, {11}, 0.1f}, {kLidL, {16}, 0.01f},
     {kLidR, {16}, 0.01f}, 1.0f},
    {"WeiredExpression", &PatientCharacter::WeiredExpression, {kLips, {11, 12, 13}, 0.1f}, {kLidL, {15}, 0.01f},
     {kLidR, {15}, 0.01f}, 1.0f},
};

// The picture a run shows `elapsed` seconds after it began: frame i from
// i × delay on (a frame that begins exactly at a step of the clock shows at
// that step), the last one staying.
int frameAt(const FrameRun& run, float elapsed) {
    size_t index = static_cast<size_t>(std::floor(elapsed / run.delay + 1e-3f));
    if (index >= run.numbers.size()) index = run.numbers.size() - 1;
    return run.numbers[index];
}

TEST_F(PatientTest, EachFaceShowsItsLipAndLidFramesOneAfterAnother) {
    for (int patient : {1, 3}) {
        for (const FaceFrames& face : kFaceFrames) {
            SCOPED_TRACE(std::string(face.name) + " of patient " + std::to_string(patient));
            PatientCharacter* c = open(patient, CharacterScene::Diagnosis);
            harness_.stepSeconds(0.5);
            (c->*face.show)();
            for (int k = 1; k * kFrame < face.until; ++k) {
                harness_.stepFrames(1);
                const float elapsed = k * kFrame;
                const std::pair<P, const FrameRun*> runs[] = {
                    {P::Lips, &face.lips}, {P::EyelidL, &face.lidL}, {P::EyelidR, &face.lidR}};
                for (const auto& [where, run] : runs) {
                    if (run->numbers.empty()) continue;
                    const int n = frameAt(*run, elapsed);
                    ASSERT_TRUE(shows(part(where), named(run->family, n)))
                        << "part " << static_cast<int>(where) << " at frame " << k << ": not " << named(run->family, n);
                }
            }
            if (face.lips.numbers.empty()) {
                EXPECT_TRUE(shows(part(P::Lips), named(kLips, 5)) || shows(part(P::Lips), named(kLips, 11)));
            }
        }
    }
}

// --- Two moments of each face -------------------------------------------------

// A part or a layer, and its offset from home: layout units, or design
// points where `points` is set.
struct Offset {
    int part;   // a CharacterPart, or -1 for the layer
    int layer;  // a CharacterLayer when part is -1
    float dx, dy;
    bool points;
};
Offset partAt(P p, float dx, float dy, bool points = false) { return {static_cast<int>(p), 0, dx, dy, points}; }
Offset layerAt(L l, float dx, float dy) { return {-1, static_cast<int>(l), dx, dy, false}; }

struct Look {
    float at;           // seconds after the face began
    int browL, browR;   // eyebrow picture numbers
    float faceY;        // the face's scale-y over stretched (0: not checked)
    float eyeballScale; // over the layout scale (0: not checked)
    float lipsScale;    // over the layout scale, uniform (0: the lips stay stretched)
    std::vector<Offset> offsets;
};

struct FaceMoments {
    const char* name;
    void (PatientCharacter::*show)();
    Look first, second;
};

// From the faces' tables: moves that have ended sit at their end, a linear
// scale halfway is halfway, a hop at half its time is at its height.
const std::vector<FaceMoments>& faceMoments() {
    static const std::vector<FaceMoments> rows = {
        {"LeftEyeExpression", &PatientCharacter::LeftEyeExpression,
         {0.1f, 6, 6, 1.025f, 1.0f, 0,
          {partAt(P::EyeWhiteL, 0, 2), partAt(P::EyeWhiteR, 0, 2), partAt(P::Lips, 0, -2), partAt(P::EyelidL, 0, 0),
           partAt(P::EyeballL, -5, 3), partAt(P::EyeballR, -5, 3)}},
         {0.75f, 6, 6, 1.05f, 1.0f, 0,
          {layerAt(L::Face, 0, -5), layerAt(L::Head, 0, -5), layerAt(L::Body, 0, 2), partAt(P::FrontHair, 0, 0),
           partAt(P::EarL, 0, 2), partAt(P::EarR, 0, 2), partAt(P::EyebrowL, 0, 0), partAt(P::EyebrowR, 0, 0),
           partAt(P::EyeballL, -5, 3)}}},
        {"RightEyeExpression", &PatientCharacter::RightEyeExpression,
         {0.1f, 6, 6, 1.02f, 0.9f, 0,
          {partAt(P::EyeWhiteL, 0, -2), partAt(P::EyeWhiteR, 0, -2), partAt(P::Lips, 0, -2),
           partAt(P::EyeballL, 5, 4), partAt(P::EyeballR, 5, 3)}},
         {0.75f, 6, 6, 1.05f, 0.9f, 0,
          {layerAt(L::Face, 0, 5), layerAt(L::Head, 0, 5), layerAt(L::Body, 0, 2), partAt(P::FrontHair, 0, 2),
           partAt(P::EarL, 0, 2), partAt(P::EarR, 0, 2), partAt(P::EyebrowL, 0, -5), partAt(P::EyebrowR, 0, -5)}}},
        {"LeftEyeCloseExpression", &PatientCharacter::LeftEyeCloseExpression,
         {0.05f, 5, 3, 0.9975f, 1.0f, 0, {partAt(P::EyeWhiteL, 0, 0), partAt(P::Lips, 0, 0), partAt(P::EyeballL, 0, 0)}},
         {0.4f, 5, 3, 0.995f, 1.0f, 0,
          {partAt(P::FrontHair, 0, -2), partAt(P::EarL, 0, -10), partAt(P::EarR, 0, -10), partAt(P::Nose, 0, 0),
           partAt(P::EyebrowL, 5, -2), partAt(P::EyebrowR, -5, -2)}}},
        {"RightEyeCloseExpression", &PatientCharacter::RightEyeCloseExpression,
         {0.05f, 3, 5, 0.9975f, 1.0f, 0, {partAt(P::EyeWhiteR, 0, 0), partAt(P::EyeballR, 0, 0)}},
         {0.4f, 3, 5, 0.995f, 1.0f, 0,
          {partAt(P::FrontHair, 0, -5), partAt(P::EarL, 0, -10), partAt(P::EarR, 0, -10), partAt(P::EyebrowL, 5, -2),
           partAt(P::EyebrowR, -5, -2)}}},
        {"CoughOnceExpression", &PatientCharacter::CoughOnceExpression,
         {0.25f, 5, 5, 0, 1.0f, 0.8f,
          {layerAt(L::Head, 0, 10), layerAt(L::Face, 0, 10), layerAt(L::Body, 0, 5), partAt(P::Lips, 0, -4, true),
           partAt(P::EyelidL, 0, -2, true), partAt(P::EyelidR, 0, -2, true), partAt(P::Nose, 0, 0)}},
         {0.75f, 5, 5, 0, 1.0f, 0.8f,
          {layerAt(L::Head, 0, -10), layerAt(L::Face, 0, -10), layerAt(L::Body, 0, 5),
           partAt(P::FrontHair, 0, -2, true), partAt(P::EarL, 0, -2, true), partAt(P::EarR, 0, -2, true),
           partAt(P::EyeballL, 0, 0)}}},
        {"Khasi_Expression", &PatientCharacter::Khasi_Expression,
         {0.25f, 5, 5, 0, 1.0f, 0.8f,
          {layerAt(L::Head, 0, -20), layerAt(L::Face, 0, -20), layerAt(L::Body, 0, -5), partAt(P::Lips, 0, -4, true),
           partAt(P::EyelidL, 0, -2, true)}},
         // The third cough, at its deepest.
         {1.25f, 5, 5, 0, 1.0f, 0.8f,
          {layerAt(L::Head, 0, -20), layerAt(L::Face, 0, -20), layerAt(L::Body, 0, -5),
           partAt(P::FrontHair, 0, -2, true), partAt(P::EarL, 0, -2, true), partAt(P::EarR, 0, -2, true)}}},
        {"SadExpression", &PatientCharacter::SadExpression,
         {0.05f, 5, 5, 1.0075f, 1.0f, 0, {partAt(P::EyeballL, 0, -5), partAt(P::EyeballR, 0, -5), partAt(P::Lips, 0, 0)}},
         {0.4f, 5, 5, 1.015f, 1.0f, 0,
          {partAt(P::FrontHair, 0, 0), partAt(P::EarL, 0, -5), partAt(P::EarR, 0, -5), partAt(P::Nose, 0, 0),
           partAt(P::EyebrowL, 0, 0), partAt(P::EyebrowR, 0, 0), partAt(P::EyeballL, 0, -5)}}},
        {"tiredExpression", &PatientCharacter::tiredExpression,
         {0.05f, 6, 6, 0.9975f, 1.0f, 0, {partAt(P::EyeballL, 0, -5), partAt(P::EyeballR, 0, -5)}},
         {0.4f, 6, 6, 0.995f, 1.0f, 0,
          {partAt(P::FrontHair, 0, -10), partAt(P::EarL, 0, -5), partAt(P::EarR, 0, -5), partAt(P::Nose, 0, 0),
           partAt(P::EyebrowL, 0, -5), partAt(P::EyebrowR, 0, -5)}}},
        {"ConfusedExpression", &PatientCharacter::ConfusedExpression,
         {0.05f, 5, 1, 0.9975f, 1.0f, 0, {partAt(P::EyeballL, 0, 0), partAt(P::EyeballR, 0, 0)}},
         {0.4f, 5, 1, 0.995f, 1.0f, 0,
          {partAt(P::FrontHair, 0, -5), partAt(P::EarL, 0, 0), partAt(P::EarR, 0, 0), partAt(P::Nose, 0, 0),
           partAt(P::EyebrowL, 0, 0), partAt(P::EyebrowR, 0, 0)}}},
        {"WeiredExpression", &PatientCharacter::WeiredExpression,
         {0.05f, 3, 3, 0.9975f, 1.0f, 0, {partAt(P::EyeballL, 0, -10), partAt(P::EyeballR, 0, -10)}},
         {0.4f, 3, 3, 0.995f, 1.0f, 0,
          {partAt(P::FrontHair, 0, -10), partAt(P::EarL, 0, -7), partAt(P::EarR, 0, -7), partAt(P::Nose, 0, -4),
           partAt(P::EyebrowL, 5, -10), partAt(P::EyebrowR, -5, -10)}}},
    };
    return rows;
}

TEST_F(PatientTest, EachFaceAtTwoMomentsWhileItShows) {
    for (int patient : {2, 4}) {
        for (const FaceMoments& face : faceMoments()) {
            PatientCharacter* c = open(patient, CharacterScene::Diagnosis);
            harness_.stepSeconds(0.5);
            (c->*face.show)();
            int stepped = 0;
            for (const Look* look : {&face.first, &face.second}) {
                SCOPED_TRACE(std::string(face.name) + " of patient " + std::to_string(patient) + " at " +
                             std::to_string(look->at) + " s");
                const int frames = static_cast<int>(std::lround(look->at * 60));
                harness_.stepFrames(frames - stepped);
                stepped = frames;
                EXPECT_TRUE(shows(part(P::EyebrowL), named("char%d_eyebrow_L_%d.png", look->browL)));
                EXPECT_TRUE(shows(part(P::EyebrowR), named("char%d_eyebrow_R_%d.png", look->browR)));
                if (look->faceY > 0) {
                    EXPECT_NEAR(part(P::Face)->getScaleY(), sy() * look->faceY, 1e-4f);
                    EXPECT_FLOAT_EQ(part(P::Face)->getScaleX(), sx());
                }
                if (look->eyeballScale > 0) {
                    EXPECT_NEAR(part(P::EyeballL)->getScale(), layoutScale() * look->eyeballScale, 1e-5f);
                }
                if (look->lipsScale > 0) {
                    EXPECT_NEAR(part(P::Lips)->getScaleX(), layoutScale() * look->lipsScale, 1e-5f);
                    EXPECT_NEAR(part(P::Lips)->getScaleY(), layoutScale() * look->lipsScale, 1e-5f);
                } else {
                    EXPECT_FLOAT_EQ(part(P::Lips)->getScaleX(), sx());
                }
                for (const Offset& o : look->offsets) {
                    const stage::Point by = o.points ? stage::Point(o.dx, o.dy) : stage::Point(o.dx * sx(), o.dy * sy());
                    if (o.part >= 0) {
                        const P p = static_cast<P>(o.part);
                        EXPECT_TRUE(near(part(p)->getPosition(), c->home(p) + by)) << "part " << o.part;
                    } else {
                        const L l = static_cast<L>(o.layer);
                        EXPECT_TRUE(near(c->layer(l)->getPosition(), c->layerHome(l) + by)) << "layer " << o.layer;
                    }
                }
            }
        }
    }
}

// --- Idle life between its ends -------------------------------------------------

// A blink runs eyelid frames 5 to 10 and back, 0.1 s each, then rests 3.0 s:
// it begins every 4.1 s.
TEST_F(PatientTest, TheEyesBlinkEveryFourPointOneSeconds) {
    open(1, CharacterScene::Fracture);
    std::vector<int> closing;  // frames at which the left lid turns to picture 6
    bool wasSix = false;
    for (int k = 1; k <= 14 * 60; ++k) {
        harness_.stepFrames(1);
        const bool six = shows(part(P::EyelidL), named(kLidL, 6));
        if (six && !wasSix) closing.push_back(k);
        wasSix = six;
    }
    // Picture 6 shows twice a blink, on the way down and on the way up.
    ASSERT_GE(closing.size(), 6u);
    for (size_t i = 2; i < closing.size(); i += 2) {
        EXPECT_NEAR((closing[i] - closing[i - 2]) * kFrame, 4.1f, 1.5f * kFrame) << "blink " << i / 2;
    }
    EXPECT_NEAR((closing[1] - closing[0]) * kFrame, 0.8f, 1.5f * kFrame) << "down to 10 and back to 6";
}

// Lifting the finger brings the head home in 1.0 s, linearly: halfway after
// 0.5 s, for the face layer and the parts that turned against it.
TEST_F(PatientTest, TheHeadIsHalfwayHomeHalfASecondAfterTheFingerLifts) {
    for (int patient : {1, 3}) {
        SCOPED_TRACE("patient " + std::to_string(patient));
        PatientCharacter* c = open(patient, CharacterScene::Fracture, true);
        harness_.touchDown({160, 240});
        harness_.touchMove({320, 480});
        const stage::Point layerStart = c->layer(L::Face)->getPosition();
        std::vector<P> back = {P::Face, P::EarL, P::EarR};
        if (patient == 3) back.push_back(P::FrontHair);
        std::vector<stage::Point> starts;
        for (P p : back) starts.push_back(part(p)->getPosition());
        ASSERT_GT(layerStart.length(), 1.0f) << "the head did not turn";

        // The lift's own frame is the first of the 30 frames of half a second.
        harness_.touchUp({320, 480});
        harness_.stepFrames(29);
        EXPECT_TRUE(near(c->layer(L::Face)->getPosition(), c->layerHome(L::Face) + (layerStart - c->layerHome(L::Face)) * 0.5f));
        for (size_t i = 0; i < back.size(); ++i) {
            const stage::Point home = c->home(back[i]);
            EXPECT_TRUE(near(part(back[i])->getPosition(), home + (starts[i] - home) * 0.5f)) << static_cast<int>(back[i]);
        }
    }
}

}  // namespace
}  // namespace patient_test
