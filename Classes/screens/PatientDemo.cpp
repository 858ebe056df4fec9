/*
 * Walks through every combination of patient, room variant and face, one per scene. The position
 * is kept in a file-level counter, not in the screen, because each tap replaces the screen with a
 * new one; init() takes the current number and moves the counter on.
 */
#include "PatientDemo.h"

#include <new>

#include "GameState.h"
#include "PatientCharacter.h"
#include "VYNLayer.h"
#include "stage/base/Log.h"

namespace {

const char* const kTag = "PatientDemo";

// The picture the next scene() shows.
int nextPicture = 0;

const CharacterScene kVariantOf[PatientDemo::kVariants] = {CharacterScene::DressUp, CharacterScene::Diagnosis,
                                                           CharacterScene::Fracture};
const char* const kVariantName[PatientDemo::kVariants] = {"dress-up", "diagnosis", "fracture"};
const char* const kFaceName[PatientDemo::kFaces] = {"rest", "sad", "tired", "confused", "weird"};

}  // namespace

PatientDemo::PatientDemo() = default;
PatientDemo::~PatientDemo() = default;

// The second modulo brings negative numbers into range: with 60 pictures, -1 gives -1 + 60 = 59,
// and 60 gives 0.
void PatientDemo::applyNextPicture(int picture) { nextPicture = ((picture % kPictures) + kPictures) % kPictures; }

bool PatientDemo::init() {
    if (!VYNScreen::init()) return false;
    picture_ = nextPicture;
    applyNextPicture(picture_ + 1);
    const int face = picture_ % kFaces;
    // The number is read as mixed digits, face first. Picture 37 gives face 37 % 5 = 2 (tired),
    // variant 7 % 3 = 1 (diagnosis) and patient 37 / 15 + 1 = 3.
    const int variant = picture_ / kFaces % kVariants;
    const int patient = picture_ / (kFaces * kVariants) + 1;
    STAGE_LOGI(kTag, "patient %d, %s room, %s", patient, kVariantName[variant], kFaceName[face]);

    VYNLayer::layerAdd(this, 236, 240, 244, 255);
    // The rig reads the chosen patient, as it does in the rooms.
    Character_Selected = patient;
    character_.reset(new PatientCharacter(this, kVariantOf[variant]));
    character_->Layers_Create();
    character_->Character_Create();
    character_->Character_Position();
    character_->schedule(CharacterTimer::Character_Breathing, 1.0f);
    switch (face) {
        case 1: character_->SadExpression(); break;
        case 2: character_->tiredExpression(); break;
        case 3: character_->ConfusedExpression(); break;
        case 4: character_->WeiredExpression(); break;
        default: break;
    }
    setTouchEnabled(true);
    return true;
}

void PatientDemo::fingerLifted(const stage::TouchSet&) {
    leaveTo(&PatientDemo::scene);
}
