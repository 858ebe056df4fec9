#pragma once
// The main menu: the animated title and siren over the turning strip, a
// sound on/off button, a play button that leads to patient selection and a
// share button that saves a picture of the screen ("Image_Save.png") and
// hands it to the host's share sheet. Creating it tells the host that the
// main screen is showing.
//
// The two buttons are menus and work at once; the layer's own touches (the
// share picture and the title) are switched on only after 3.0 s.

#include "VYNScreen.h"

namespace stage {
class Ref;
}  // namespace stage

class VYNButton;
class VYNButtonImage;
class VYNImage;

class HelloWorld : public VYNScreen<HelloWorld> {
public:
    bool init() override;

    // Every 1.0 s: the play button pulses.
    void jellyonplay(float dt);
    // Switches the layer's own touches on (3.0 s after creation, and 1.5 s
    // after the title was touched).
    void Settouchon(float dt);

    void touchesBegan(const stage::TouchSet& touches) override;
    void fingerLifted(const stage::TouchSet& touches) override;

    // Sound button: toggles `sound_flag` and applies it.
    void press_soundbtn(stage::Ref* sender);
    // Play button: on to patient selection.
    void onplayclick(stage::Ref* sender);
    void keyBackClicked() override;

private:
    void buildBackground();
    void buildStrip();
    void buildTitle();
    void buildSiren();
    void buildSoundButton();
    void buildPlayButton();
    void buildShare();
    // Volumes and the sound button's picture from `sound_flag`.
    void applySoundSetting();

    // Saves the layer, without the three buttons, as "Image_Save.png" in the
    // writable directory and opens the host's share sheet when it was saved.
    void Share_Action();
    void Title_Action();

    VYNImage* background_ = nullptr;
    VYNImage* strip_ = nullptr;
    VYNImage* title_ = nullptr;
    VYNImage* siren_ = nullptr;
    VYNButtonImage* soundItem_ = nullptr;
    VYNButton* soundMenu_ = nullptr;
    VYNButtonImage* playItem_ = nullptr;
    VYNButton* playMenu_ = nullptr;
    VYNImage* share_ = nullptr;
};
