#pragma once
// A screen off the game's road that shows the patient in one scene variant
// and one face, for the patients' contact sheets. Each new PatientDemo shows
// the picture after the one before: the face innermost (at rest, sad, tired,
// confused, weird), then the variant (dress-up, diagnosis, fracture), then
// the patient 1..4, then round again. A tap anywhere moves on. The patient
// breathes and blinks; no random face runs.

#include <memory>

#include "VYNScreen.h"

class PatientCharacter;

class PatientDemo : public VYNScreen<PatientDemo> {
public:
    static constexpr int kFaces = 5;
    static constexpr int kVariants = 3;
    static constexpr int kPatients = 4;
    static constexpr int kPictures = kPatients * kVariants * kFaces;

    PatientDemo();
    ~PatientDemo() override;
    bool init() override;
    void fingerLifted(const stage::TouchSet& touches) override;

    // The picture the next PatientDemo shows (0 .. kPictures - 1, wrapping).
    static void applyNextPicture(int picture);

    PatientCharacter* patient() const { return character_.get(); }
    int fetchPicture() const { return picture_; }

private:
    int picture_ = 0;
    std::unique_ptr<PatientCharacter> character_;
};
