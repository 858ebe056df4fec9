// The rig of each patient in each scene variant, against an independent copy
// of the layout tables.
#include <tuple>
#include <vector>

#include "PatientFixture.h"

namespace patient_test {
namespace {

using P = CharacterPart;
using L = CharacterLayer;

// A point in layout units as the tables give it. The tests pass it through at() before comparing
// it with a node's position.
struct Where {
    float x, y;
};
// Where a part waits when the patient has no use for it. Patients 1 to 3 have BackHair here, so
// the part must still exist, with its picture and layer, and only its position keeps it out of
// view.
const Where kParked{10000, 10000};

// What one part must look like straight after creation, for all four patients. A row is checked on
// its own, so the order of rows says nothing about drawing order.
struct RigRow {
    P part;
    L layer;
    const char* picture;  // after creation (the eyelids are blinking: frame 5)
    // True: both axes scale by layoutScale(), so the picture keeps its proportions, as the
    // eyeballs do. False: x scales by sx() and y by sy().
    bool layoutScale;     // else stretched
    // Indexed by patient number minus 1: patient 4's left ear is at[3], {246, 681}.
    Where at[4];
};

const RigRow kRig[] = {
    {P::Body, L::Body, "char%d_body.png", false, {{353, 387}, {353, 387}, {354, 361}, {356, 378}}},
    {P::HandL, L::Body, "char%d_body_hend_L.png", false, {{310, 557}, {310, 557}, {310, 543}, {316, 557}}},
    {P::HandR, L::Body, "char%d_body_hend_R.png", false, {{395, 572}, {395, 572}, {380, 558}, {384, 570}}},
    {P::ClothTop, L::Body, "char%d_cloth_top.png", false, {{354, 495}, {354, 495}, {352, 480}, {354, 495}}},
    {P::ClothBottom, L::Body, "char%d_cloth_bottom.png", false, {{356, 346}, {356, 346}, {354, 328}, {357, 347}}},
    {P::BackHair, L::Head, "char4_hair_2.png", false, {kParked, kParked, kParked, {350, 730}}},
    {P::EarL, L::Head, "char%d_ear_L.png", false, {{219, 684}, {219, 684}, {233, 680}, {246, 681}}},
    {P::EarR, L::Head, "char%d_ear_R.png", false, {{478, 682}, {478, 682}, {467, 682}, {450, 679}}},
    {P::Face, L::Head, "char%d_face.png", false, {{351, 731}, {351, 731}, {347, 715}, {348, 722}}},
    {P::Lips, L::Face, "char%d_lips_14.png", false, {{352, 625}, {352, 625}, {350, 609}, {352, 624}}},
    {P::EyeWhiteL, L::Face, "char%d_white_part_L.png", false, {{294, 686}, {294, 686}, {293, 685}, {300, 692}}},
    {P::EyeWhiteR, L::Face, "char%d_white_part_R.png", false, {{412, 686}, {412, 686}, {403, 685}, {400, 689}}},
    {P::EyeballL, L::Face, "char%d_eyeball_L.png", true, {{294, 686}, {294, 686}, {293, 685}, {300, 689}}},
    {P::EyeballR, L::Face, "char%d_eyeball_R.png", true, {{412, 686}, {412, 686}, {403, 685}, {400, 689}}},
    {P::EyelidL, L::Face, "char%d_eye_ani_L_5.png", false, {{295, 688}, {295, 688}, {292, 692}, {302, 696}}},
    {P::EyelidR, L::Face, "char%d_eye_ani_R_5.png", false, {{413, 688}, {413, 688}, {405, 691}, {400, 697}}},
    {P::Nose, L::Face, "char%d_nose.png", false, {{352, 655}, {352, 655}, {349, 643}, {348, 650}}},
    {P::EyebrowR, L::Face, "char%d_eyebrow_R_5.png", false, {{413, 732}, {413, 732}, {412, 737}, {404, 732}}},
    {P::EyebrowL, L::Face, "char%d_eyebrow_L_5.png", false, {{292, 732}, {292, 732}, {286, 736}, {296, 732}}},
    {P::FrontHair, L::Face, "char%d_hair.png", false, {{353, 748}, {350, 748}, {349, 786}, {351, 727}}},
};

class PatientRig : public PatientTest, public ::testing::WithParamInterface<std::tuple<int, CharacterScene>> {};

// Runs once for each pair of patient and scene. The expected places do not depend on the scene; of
// the values checked here, only the visibility of the two cloth parts does.
TEST_P(PatientRig, PartsSitWhereTheTablesSay) {
    const int p = std::get<0>(GetParam());
    const CharacterScene scene = std::get<1>(GetParam());
    PatientCharacter* c = open(p, scene);

    // Three layers at the origin, added in order to the room.
    int lastArrival = -1;
    // The layers share z-order 0, so their order of arrival decides which is drawn on top: body,
    // then head, then face. lastArrival starts at -1 so that an arrival number of 0 passes for the
    // first layer.
    for (L id : {L::Body, L::Head, L::Face}) {
        VYNLayer* layer = c->layer(id);
        // An ASSERT ends the test here, so a missing layer is reported instead of being
        // dereferenced below.
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getParent(), room_);
        EXPECT_EQ(layer->getZOrder(), 0);
        EXPECT_TRUE(near(layer->getPosition(), {0, 0}));
        EXPECT_GT(static_cast<int>(layer->getOrderOfArrival()), lastArrival);
        lastArrival = static_cast<int>(layer->getOrderOfArrival());
    }

    for (const RigRow& row : kRig) {
        SCOPED_TRACE(row.picture);
        VYNImage* image = c->part(row.part);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getParent(), c->layer(row.layer));
        EXPECT_TRUE(shows(image, named(row.picture)));
        const Where& w = row.at[p - 1];
        EXPECT_TRUE(near(image->getPosition(), at(w.x, w.y)));
        // A new part must start at its home, because the face and head-turn tests measure their
        // offsets from home().
        EXPECT_TRUE(near(c->home(row.part), image->getPosition()));
        EXPECT_FLOAT_EQ(image->getScaleX(), row.layoutScale ? layoutScale() : sx());
        EXPECT_FLOAT_EQ(image->getScaleY(), row.layoutScale ? layoutScale() : sy());
        // In the diagnosis room the cloth top and bottom are still created and placed, but
        // invisible. In the other two scenes they show.
        const bool hiddenCloth =
            scene == CharacterScene::Diagnosis && (row.part == P::ClothTop || row.part == P::ClothBottom);
        EXPECT_EQ(image->isVisible(), !hiddenCloth);
    }
    // The hands turn about their shoulders.
    EXPECT_TRUE(near(c->part(P::HandL)->getAnchorPoint(), {0.92f, 0.9f}));
    EXPECT_TRUE(near(c->part(P::HandR)->getAnchorPoint(), {0.01f, 0.98f}));
    EXPECT_TRUE(near(c->part(P::Body)->getAnchorPoint(), {0.5f, 0.5f}));
}

// Builds the test's name suffix, such as Patient2Diagnosis. The rooms array is indexed by the
// scene's enum value, so its names must stand in the order of CharacterScene. GoogleTest needs the
// names to be unique and without spaces.
std::string rigName(const ::testing::TestParamInfo<PatientRig::ParamType>& info) {
    const char* const rooms[] = {"DressUp", "Diagnosis", "Fracture"};
    return "Patient" + std::to_string(std::get<0>(info.param)) + rooms[static_cast<int>(std::get<1>(info.param))];
}

// Four patients times three scenes makes twelve tests.
INSTANTIATE_TEST_SUITE_P(EveryPatientAndRoom, PatientRig,
                         ::testing::Combine(::testing::Values(1, 2, 3, 4),
                                            ::testing::Values(CharacterScene::DressUp, CharacterScene::Diagnosis,
                                                              CharacterScene::Fracture)),
                         rigName);

// The diagnosis room's first clothes, shoes and dust; patients 2 and 3 have
// their own dust spots, 3 and 4 no shoes in view.
TEST_F(PatientTest, DiagnosisRoomDressesThePatientInDustyClothes) {
    const Where cloth[4] = {{352, 439}, {352, 439}, {350, 398}, {358, 416}};
    const Where shoes[4] = {{355, 166}, {355, 166}, {100000, 1000000}, {100000, 100000}};
    // Spots 1 to 7 at indexes 0 to 6, shared by all patients except for the replacements made in
    // the loop below.
    const Where dust[7] = {{427, 540}, {335, 510}, {333, 447}, {279, 527}, {352, 469}, {353, 362}, {398, 332}};
    for (int p = 1; p <= 4; ++p) {
        SCOPED_TRACE(p);
        PatientCharacter* c = open(p, CharacterScene::Diagnosis);
        ASSERT_NE(c->cloth(), nullptr);
        EXPECT_TRUE(shows(c->cloth(), named("Char%d_Cloth.png")));
        EXPECT_TRUE(shows(c->shoes(), named("char%d_Shoes.png")));
        EXPECT_TRUE(near(c->cloth()->getPosition(), at(cloth[p - 1].x, cloth[p - 1].y)));
        EXPECT_TRUE(near(c->shoes()->getPosition(), at(shoes[p - 1].x, shoes[p - 1].y)));
        // Under the cloth top and bottom, in the body layer.
        EXPECT_EQ(c->cloth()->getParent(), c->layer(L::Body));
        EXPECT_LT(c->shoes()->getOrderOfArrival(), c->part(P::ClothTop)->getOrderOfArrival());
        // Arrival order stands for drawing order among siblings of equal z-order: the clothes must
        // come after the right hand to cover it, and the dust further down after the cloth bottom.
        EXPECT_GT(c->cloth()->getOrderOfArrival(), c->part(P::HandR)->getOrderOfArrival());
        for (int d = 1; d <= 7; ++d) {
            // A copy, so that a patient's own spot replaces the shared one without changing the
            // table. For patient 2, spot 4 goes from {279, 527} to {296, 543}.
            Where w = dust[d - 1];
            if (p == 3 && d == 1) w = {423, 525};
            if (p == 2 && d == 1) w = {412, 548};
            if (p == 2 && d == 4) w = {296, 543};
            VYNImage* spot = c->dust(d);
            ASSERT_NE(spot, nullptr);
            EXPECT_TRUE(shows(spot, "Dust_" + std::to_string(d) + ".png"));
            EXPECT_EQ(spot->getParent(), c->layer(L::Body));
            EXPECT_GT(spot->getOrderOfArrival(), c->part(P::ClothBottom)->getOrderOfArrival());
            EXPECT_TRUE(near(spot->getPosition(), at(w.x, w.y))) << "dust " << d;
            EXPECT_FLOAT_EQ(spot->getScaleX(), sx());
        }
        // Spots are numbered from 1, so 0 and 8 are the nearest numbers outside the range and must
        // give null.
        EXPECT_EQ(c->dust(0), nullptr);
        EXPECT_EQ(c->dust(8), nullptr);
        EXPECT_EQ(c->dress(), nullptr);
    }
}

TEST_F(PatientTest, DressUpRoomKeepsAHiddenDressOnTopOfTheBody) {
    const Where dress[4] = {{347, 416}, {347, 416}, {347, 358}, {347, 358}};
    for (int p = 1; p <= 4; ++p) {
        SCOPED_TRACE(p);
        PatientCharacter* c = open(p, CharacterScene::DressUp);
        VYNImage* d = c->dress();
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(shows(d, p == 3 ? "Boy_Dress_Use_1.png" : "Girl_Dress_Use_1.png"));
        // The dress is created with its picture, place and scale already set, but stays invisible
        // at first.
        EXPECT_FALSE(d->isVisible());
        EXPECT_TRUE(near(d->getPosition(), at(dress[p - 1].x, dress[p - 1].y)));
        EXPECT_FLOAT_EQ(d->getScaleY(), sy());
        EXPECT_EQ(d->getParent(), c->layer(L::Body));
        // The last child is drawn last when z-orders are equal. Adding anything to the body layer
        // after the dress would break this.
        EXPECT_EQ(c->layer(L::Body)->getChildren().back(), d) << "drawn over the clothes";
        EXPECT_EQ(c->cloth(), nullptr);
        EXPECT_EQ(c->dust(1), nullptr);
    }
}

// A patient number the selection screen never gives falls back to patient 1.
TEST_F(PatientTest, AnUnknownPatientNumberShowsPatientOne) {
    PatientCharacter* c = open(9, CharacterScene::Fracture);
    EXPECT_EQ(c->number(), 1);
    EXPECT_TRUE(shows(c->part(P::Body), "char1_body.png"));
    // The log keeps the number that was asked for, 9, while number() gives the patient really
    // shown, 1.
    EXPECT_TRUE(harness_.log().containsFragment("Character_Selected is 9"));
}

}  // namespace
}  // namespace patient_test
