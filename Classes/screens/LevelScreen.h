#pragma once
// Patient selection. Creating it starts a new treatment (the shared
// treatment state is reset). Four portraits hang on the right, each
// belonging to a little patient waiting off screen on the left. Touching a
// portrait chooses that patient (once), who hops into the room; 3.0 s later
// the portraits freeze and 0.8 s after that the screen fades to the
// diagnosis room. The home button and the back key lead to the main menu at
// any time.

#include "VYNScreen.h"

namespace stage {
class ParticleSystem;
class Ref;
}  // namespace stage

class VYNButton;
class VYNButtonImage;
class VYNImage;

class LevelScreen : public VYNScreen<LevelScreen> {
public:
    bool init() override;

    // Every 2.0 s: the next portrait in turn (1, 2, 3, 4, 1, …) wobbles.
    void function_random_effect(float dt);

    void touchesBegan(const stage::TouchSet& touches) override;
    void fingerLifted(const stage::TouchSet& touches) override;

    // 3.0 s after a choice: the portraits freeze.
    void Transition_To_PlayArea(float dt);
    // 0.8 s later: the fade to the diagnosis room.
    void Playarea(float dt);

    // Home button: back to the main menu.
    void Back_Action(stage::Ref* sender);
    void keyBackClicked() override;

    static constexpr int kPatients = 4;

private:
    void buildBackground();
    void buildWaitingPatients();
    void buildShelf();
    void buildPortraits();
    void buildHomeButton();
    void buildSparkle();

    // Portrait `number` (1 to 4) was touched while nothing was chosen.
    void Character_Choose(int number);

    VYNImage* background_ = nullptr;
    // Index 0 is patient / portrait 1.
    VYNImage* patients_[kPatients] = {};
    VYNImage* shelf_ = nullptr;
    VYNImage* portraits_[kPatients] = {};
    VYNButtonImage* homeItem_ = nullptr;
    VYNButton* homeMenu_ = nullptr;
    stage::ParticleSystem* sparkle_ = nullptr;
    // Portrait (1 to 4) that wobbles next.
    int wobbleIndex_ = 0;
    // 0 until a patient is chosen, then 1.
    int chosen_ = 0;
};
