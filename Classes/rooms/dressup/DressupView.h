#pragma once
// The dress-up room, after the fracture room: the healed patient in the
// room, a dress-up button that opens a pad of five outfits (the boy's for
// patient 3), a tap on one puts it on with a wiggle, a sparkle and a sound,
// and the next button saves a picture of the dressed patient
// ("Image_Save.png", for the drawing board) and fades to the drawing board.
//
// Who calls it: the fracture room's next button (through the routes), and
// `clinic --screen DressupView`.
//
// The pad: closed (scale 0, pad open 0) -> opening (the dress-up button;
// scale 1 over 0.5 s, pad open 1) -> closed again by a choice (0.6 s later,
// with the sparkle), by the close button, or by the back key. One choice per
// opening. The back-key mark is set by every press of the dress-up button
// and cleared only by the back key, so the first back key after any use of
// the button closes the pad (with the sparkle) and only the next one leaves.

#include <memory>

#include "VYNScreen.h"

namespace stage {
class Layer;
class ParticleSystem;
class Ref;
}  // namespace stage

class PatientCharacter;
class PlaySceneChrome;
class RoadRelay;
class VYNButton;
class VYNButtonImage;

class DressupView : public VYNScreen<DressupView> {
public:
    DressupView();
    ~DressupView() override;

    bool init() override;

    // Builds the pad (closed) and the dress-up button.
    void Popup_Create();
    // The dress-up button.
    void Popup_Open(stage::Ref* sender);
    // A dress button (tags 1 to 5).
    void Dress_Select_Action(stage::Ref* button);
    // 0.6 s after a choice.
    void Popup_Close(float dt);
    // The pad's close button.
    void Popup_Close2(stage::Ref* sender);
    // Home (503) and next (504) buttons.
    void Settings(stage::Ref* item);

    void touchesBegan(const stage::TouchSet& touches) override;
    void touchesMoved(const stage::TouchSet& touches) override;
    void gestureEnded(const stage::TouchSet& touches) override;
    void keyBackClicked() override;

    // For tests.
    int fetchChosenDress() const { return chosenDress_; }
    bool fetchPadOpen() const { return padOpen_ == 1; }
    bool fetchBackKeyMark() const { return backKeyMark_; }
    stage::Layer* fetchPad() const { return pad_; }
    VYNButtonImage* fetchDressUpButton() const { return dressUpItem_; }
    PatientCharacter* patient() const { return character_.get(); }
    PlaySceneChrome* fetchChrome() const { return chrome_.get(); }
    stage::ParticleSystem* fetchSparkle() const { return sparkle_; }

private:
    void buildRoomPictures();
    void buildSparkle();
    // The dress or the cloth top and bottom, the next button back, the pad
    // shrinking away.
    void showResult();
    void playSparkle();
    // The back key while the mark is set: the closing with the sparkle.
    bool closeMarkedPad();
    // Before the next button leaves: the picture for the drawing board.
    void saveSnapshot();
    // Called every frame once the picture is asked for: the first call comes
    // in the frame that drew it; a later one, once the file is complete,
    // builds the drawing board and fades to it, so that the drawing, the
    // encoding and the board's build never fall in one frame.
    void leaveAfterSnapshot(float dt);

    stage::Size winSize_;
    std::unique_ptr<RoadRelay> road_;
    std::unique_ptr<PlaySceneChrome> chrome_;
    std::unique_ptr<PatientCharacter> character_;
    stage::Layer* pad_ = nullptr;
    VYNButtonImage* dressUpItem_ = nullptr;
    VYNButton* dressUpMenu_ = nullptr;
    stage::ParticleSystem* sparkle_ = nullptr;
    int padOpen_ = 0;
    int chosenDress_ = 0;
    bool backKeyMark_ = false;
    // Whether the picture was asked for (the next button was pressed) and
    // its file is complete (or failed, logged), where the next button goes
    // then, and how many frames have run since.
    bool snapshotAsked_ = false;
    bool snapshotSaved_ = false;
    VYNSceneFactory afterSnapshot_ = nullptr;
    int framesSinceSnapshot_ = 0;
    // Lives as long as the room: a save finishing after it has gone finds it
    // expired.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
