#pragma once
// A screen off the game's road that shows the patient still, in one scene
// variant and one face, for the patients' contact sheets. Each tap moves on
// to the next picture: patient 1..4, then variant (dress-up, diagnosis,
// fracture), then face (at rest, sad, tired, confused, weird), the face
// innermost. The patient breathes and blinks; nothing random runs.

#include <memory>

#include "stage/scene/Layer.h"

namespace stage {
class Scene;
}  // namespace stage

class PatientCharacter;

class PatientDemo : public stage::Layer {
public:
    static constexpr int kFaces = 5;
    static constexpr int kVariants = 3;
    static constexpr int kPatients = 4;
    static constexpr int kPictures = kPatients * kVariants * kFaces;

    // Null when the build fails; otherwise autoreleased. Shows picture
    // number `picture` (0 .. kPictures - 1, wrapping).
    static PatientDemo* create(int picture);
    // The picture after the one shown last (the first on the first call).
    static stage::Scene* scene();
    static stage::Scene* scene(int picture);

    PatientDemo();
    ~PatientDemo() override;
    bool init() override;
    void touchesEnded(const stage::TouchSet& touches) override;

    PatientCharacter* fetchCharacter() const { return character_.get(); }
    int fetchPicture() const { return picture_; }

private:
    int picture_ = 0;
    bool leaving_ = false;
    std::unique_ptr<PatientCharacter> character_;
};
