// The faces: every expression returns the whole rig home; the random choice
// only gives its room's outcomes; a cough keeps the eyes still until its own
// return; glances turn the hands to absolute angles.
#include <set>
#include <string>
#include <vector>

#include "PatientFixture.h"
#include "stage/testing/AudioEngineProbe.h"

namespace patient_test {
namespace {

using P = CharacterPart;
using L = CharacterLayer;
using T = CharacterTimer;

struct FaceRow {
    const char* name;
    void (PatientCharacter::*show)();
    bool returnsItself;  // else the caller schedules the return, as a tool does
    float returnAfter;   // seconds
};

const FaceRow kFaces[] = {
    {"LeftEyeExpression", &PatientCharacter::LeftEyeExpression, true, 1.0f},
    {"RightEyeExpression", &PatientCharacter::RightEyeExpression, true, 1.0f},
    {"CoughOnceExpression", &PatientCharacter::CoughOnceExpression, true, 1.0f},
    {"Khasi_Expression", &PatientCharacter::Khasi_Expression, true, 1.6f},
    {"LeftEyeCloseExpression", &PatientCharacter::LeftEyeCloseExpression, false, 1.0f},
    {"RightEyeCloseExpression", &PatientCharacter::RightEyeCloseExpression, false, 1.0f},
    {"SadExpression", &PatientCharacter::SadExpression, false, 2.8f},
    {"tiredExpression", &PatientCharacter::tiredExpression, false, 1.0f},
    {"ConfusedExpression", &PatientCharacter::ConfusedExpression, false, 1.0f},
    {"WeiredExpression", &PatientCharacter::WeiredExpression, false, 0.5f},
};

struct Room {
    int patient;
    CharacterScene scene;
};
const Room kSetups[] = {{1, CharacterScene::Diagnosis}, {4, CharacterScene::DressUp}, {3, CharacterScene::Fracture}};

TEST_F(PatientTest, EveryFaceReturnsTheWholePatientHomeAndBlinkingAgain) {
    for (const Room& setup : kSetups) {
        for (const FaceRow& face : kFaces) {
            SCOPED_TRACE(std::string(face.name) + " of patient " + std::to_string(setup.patient));
            PatientCharacter* c = open(setup.patient, setup.scene);
            harness_.stepSeconds(1.2);  // after the first blink
            (c->*face.show)();
            if (!face.returnsItself) c->scheduleOnce(T::NormalExpression, face.returnAfter);
            EXPECT_TRUE(c->isScheduled(T::NormalExpression));
            harness_.stepSeconds(face.returnAfter + 0.05);
            ASSERT_FALSE(c->isScheduled(T::NormalExpression)) << "returned to normal";
            harness_.stepSeconds(0.3);  // the return's moves take up to 0.2 s

            for (int i = 0; i < PatientCharacter::kPartCount; ++i) {
                const P part = static_cast<P>(i);
                EXPECT_TRUE(near(c->part(part)->getPosition(), c->home(part))) << "part " << i;
            }
            for (L id : {L::Body, L::Head, L::Face}) {
                EXPECT_TRUE(near(c->layer(id)->getPosition(), c->layerHome(id)));
                EXPECT_FLOAT_EQ(c->layer(id)->getRotation(), 0);
            }
            EXPECT_FLOAT_EQ(c->part(P::HandL)->getRotation(), 0);
            EXPECT_FLOAT_EQ(c->part(P::HandR)->getRotation(), 0);
            for (P stretched : {P::Face, P::Lips, P::EyeWhiteL, P::EyeWhiteR}) {
                EXPECT_FLOAT_EQ(c->part(stretched)->getScaleX(), sx());
                EXPECT_FLOAT_EQ(c->part(stretched)->getScaleY(), sy());
            }
            EXPECT_FLOAT_EQ(c->part(P::EyeballL)->getScale(), layoutScale());
            EXPECT_FLOAT_EQ(c->part(P::EyeballR)->getScale(), layoutScale());
            EXPECT_FALSE(c->part(P::Lips)->isFlipX());
            EXPECT_TRUE(shows(c->part(P::Lips), named("char%d_lips_14.png")));
            EXPECT_TRUE(shows(c->part(P::EyebrowL), named("char%d_eyebrow_L_5.png")));
            EXPECT_TRUE(shows(c->part(P::EyebrowR), named("char%d_eyebrow_R_5.png")));
            EXPECT_TRUE(shows(c->part(P::EyelidL), named("char%d_eye_ani_L_%d.png", 5)));
            EXPECT_TRUE(shows(c->part(P::EyelidR), named("char%d_eye_ani_R_%d.png", 5)));
            EXPECT_TRUE(room_->isTouchEnabled());
            EXPECT_FALSE(c->isScheduled(T::Character_Breathing)) << "breathing waits for the eyes";

            // 0.8 s after the return the eyes blink and the patient breathes again.
            harness_.stepSeconds(0.5);
            EXPECT_TRUE(c->isScheduled(T::Character_Breathing));
            harness_.stepSeconds(0.15);
            EXPECT_FALSE(shows(c->part(P::EyelidL), named("char%d_eye_ani_L_%d.png", 5))) << "left eye blinking";
            EXPECT_FALSE(shows(c->part(P::EyelidR), named("char%d_eye_ani_R_%d.png", 5))) << "right eye blinking";
        }
    }
}

// The random choice: which sound each outcome plays, and whether it returns.
struct Outcome {
    const char* sound;  // null: none
    bool returns;       // a return to normal is scheduled
};
struct RandomRow {
    CharacterScene scene;
    bool touchesOff;
    Outcome outcome[4];  // n = 1..4
};
const char* const kGlance = "Looking Left & Right (2).m4a";
const RandomRow kRandom[] = {
    {CharacterScene::DressUp, true, {{kGlance, true}, {kGlance, true}, {nullptr, true}, {nullptr, true}}},
    {CharacterScene::Diagnosis, true,
     {{kGlance, true}, {kGlance, true}, {"sneeze.mp3", true}, {"Coughing (1).m4a", true}}},
    // Outcomes 3 and 4 only stop the breathing and set the layers home.
    {CharacterScene::Fracture, false, {{kGlance, true}, {kGlance, true}, {nullptr, false}, {nullptr, false}}},
};

// The last number the random choice logged.
int loggedChoice(const stage::LogCapture& log) {
    const std::vector<stage::LogLine> lines = log.lines();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (it->tag == "PatientCharacter" && it->text.size() == 1 && it->text[0] >= '1' && it->text[0] <= '4')
            return it->text[0] - '0';
    }
    return 0;
}

TEST_F(PatientTest, TheRandomChoiceGivesOnlyItsRoomsOutcomes) {
    for (const RandomRow& row : kRandom) {
        SCOPED_TRACE(static_cast<int>(row.scene));
        PatientCharacter* c = open(2, row.scene, true);
        std::set<int> seen;
        for (int round = 0; round < 24; ++round) {
            c->unschedule(T::NormalExpression);
            c->schedule(T::Character_Breathing, 1.0f);
            room_->setTouchEnabled(true);
            stage::testing::AudioEngineProbe::clearHistory();
            harness_.log().clear();
            c->RandomExpression();
            const int n = loggedChoice(harness_.log());
            ASSERT_GE(n, 1);
            seen.insert(n);
            const Outcome& expected = row.outcome[n - 1];
            int sounds = 0;
            for (const char* s : {kGlance, "sneeze.mp3", "Coughing (1).m4a"}) {
                sounds += effectCount(s);
                if (expected.sound && s == std::string(expected.sound)) {
                    EXPECT_EQ(effectCount(s), 1) << n;
                }
            }
            EXPECT_EQ(sounds, expected.sound ? 1 : 0) << n;
            EXPECT_EQ(c->isScheduled(T::NormalExpression), expected.returns) << n;
            EXPECT_FALSE(c->isScheduled(T::Character_Breathing)) << n;
            EXPECT_EQ(room_->isTouchEnabled(), !row.touchesOff) << n;
            EXPECT_EQ(harness_.log().contains("unschedule Breathing"), row.touchesOff);
            harness_.stepSeconds(2.0);
        }
        EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4})) << "every outcome came up";
    }
}

TEST_F(PatientTest, TheRandomChoiceRunsEveryFiveSecondsAndRepeatsForOneSeed) {
    auto choices = [&](uint32_t seed) {
        stage::Random::getInstance()->seed(seed);
        open(1, CharacterScene::Diagnosis, true);
        harness_.log().clear();
        harness_.stepSeconds(20.1);
        std::vector<int> out;
        for (const stage::LogLine& line : harness_.log().lines()) {
            if (line.tag == "PatientCharacter" && line.text.size() == 1) out.push_back(line.text[0] - '0');
        }
        return out;
    };
    const std::vector<int> first = choices(11);
    EXPECT_EQ(first.size(), 4u) << "at 5, 10, 15 and 20 s";
    EXPECT_EQ(choices(11), first);
}

// A cough that starts within 0.8 s of a return to normal cancels the pending
// eye resume: the eyes stay still until the cough's own return.
TEST_F(PatientTest, ACoughRightAfterAReturnKeepsTheEyesStill) {
    PatientCharacter* c = open(1, CharacterScene::Diagnosis);
    c->NormalExpression();
    harness_.stepSeconds(0.3);
    c->Khasi_Expression();
    EXPECT_FALSE(c->isScheduled(T::fun_eyeResume));
    harness_.stepSeconds(1.0);  // 1.3 s after the first return
    EXPECT_EQ(c->part(P::EyelidL)->numberOfRunningActions(), 0u) << "not blinking";
    EXPECT_FALSE(c->isScheduled(T::Character_Breathing));
    harness_.stepSeconds(0.65);  // the cough returned at 1.6 s
    EXPECT_TRUE(c->isScheduled(T::fun_eyeResume));
    harness_.stepSeconds(0.85);
    EXPECT_GT(c->part(P::EyelidL)->numberOfRunningActions(), 0u) << "blinking again";
}

// Glances wave the hands to absolute angles (5 and -5 degrees from wherever
// they are), except in the dress-up room and while the fracture room's X-ray
// plate lies over the patient.
TEST_F(PatientTest, GlancesTurnTheHandsToFixedAngles) {
    struct Row {
        CharacterScene scene;
        bool suppressed;
        float handL, handR;  // after 0.3 s
    } rows[] = {
        {CharacterScene::Diagnosis, false, 5, -5},
        {CharacterScene::Fracture, false, 5, -5},
        {CharacterScene::Fracture, true, 3, 3},
        {CharacterScene::DressUp, false, 3, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.scene));
        PatientCharacter* c = open(1, row.scene);
        bool xrayOver = row.suppressed;
        c->setHandWaveSuppressed([&xrayOver] { return xrayOver; });
        c->part(P::HandL)->setRotation(3);
        c->part(P::HandR)->setRotation(3);
        c->RightEyeExpression();
        harness_.stepSeconds(0.3);
        EXPECT_NEAR(c->part(P::HandL)->getRotation(), row.handL, 0.01);
        EXPECT_NEAR(c->part(P::HandR)->getRotation(), row.handR, 0.01);
    }
}

// Where the eyeballs end a glance: the right glance lifts the left eyeball
// one layout unit more than the right one.
TEST_F(PatientTest, GlancesSendTheEyeballsToTheirCorners) {
    struct Row {
        const char* name;
        void (PatientCharacter::*show)();
        stage::Point left, right;  // layout units from home
    } rows[] = {
        {"LeftEyeExpression", &PatientCharacter::LeftEyeExpression, {-5, 3}, {-5, 3}},
        {"RightEyeExpression", &PatientCharacter::RightEyeExpression, {5, 4}, {5, 3}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PatientCharacter* c = open(4, CharacterScene::Diagnosis);
        (c->*row.show)();
        harness_.stepSeconds(0.2);
        EXPECT_TRUE(near(part(P::EyeballL)->getPosition(), c->home(P::EyeballL) + at(row.left.x, row.left.y)));
        EXPECT_TRUE(near(part(P::EyeballR)->getPosition(), c->home(P::EyeballR) + at(row.right.x, row.right.y)));
    }
}

}  // namespace
}  // namespace patient_test
