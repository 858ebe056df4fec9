#include "PlaySceneChrome.h"

#include "GameState.h"
#include "VYNButton.h"
#include "VYNButtonImage.h"
#include "VYNLayout.h"
#include "VYNRoutes.h"
#include "VYNSound.h"
#include "stage/action/ScaleTo.h"
#include "stage/action/Sequence.h"
#include "stage/base/Check.h"
#include "stage/base/Log.h"
#include "stage/scene/Layer.h"

namespace {

const char* const kTag = "PlaySceneChrome";
const char* const kClick = "setting button.mp3";

// The two buttons. The home item sits at an offset from its menu, which
// stays at the window centre; the next item sits at its menu's origin.
struct ButtonRow {
    const char* picture;
    int tag;
    float x, y;  // layout units: the home item's offset, the next menu's place
};
const ButtonRow kHome{"Menu_Level.png", PlaySceneChrome::kHomeTag, -254, 438};
const ButtonRow kNext{"playarea_next.png", PlaySceneChrome::kNextTag, 650, 950};

// Stacking values: the fracture room draws its X-ray view high, so its home
// button goes higher still.
int homeZ(PlayRoom kind) { return kind == PlayRoom::Fracture ? 500 : 50; }
const int kNextZ = 49;

PlaySceneChrome::SceneFactory nextRoute(PlayRoom kind) {
    switch (kind) {
        case PlayRoom::Diagnosis: return VYNRoutes::afterDiagnosisRoom;
        case PlayRoom::Fracture: return VYNRoutes::afterFractureRoom;
        case PlayRoom::DressUp: return VYNRoutes::afterDressUpRoom;
    }
    return VYNRoutes::patientSelection;
}

}  // namespace

PlaySceneChrome::PlaySceneChrome(stage::Layer* room, PlayRoom kind, Leave leave)
    : room_(room), kind_(kind), leave_(std::move(leave)) {}

PlaySceneChrome::~PlaySceneChrome() {
    // The next button's pulse is the only action started here; it holds no
    // pointer to this object, so nothing needs stopping.
}

void PlaySceneChrome::applySoundSetting() {
    const bool on = sound_flag == 1;
    VYNSound::applyMusicVolume(on ? 0.8f : 0.0f);
    VYNSound::applyEffectsVolume(on ? 1.0f : 0.0f);
}

void PlaySceneChrome::Buttons_Create() {
    STAGE_CHECK(room_ != nullptr, "the chrome needs its room");
    if (!room_ || homeMenu_) return;
    const VYNLayout layout;

    homeItem_ = VYNButtonImage::imageAdd(kHome.picture, kHome.picture, this, &PlaySceneChrome::Settings);
    homeItem_->applyTag(kHome.tag);
    homeItem_->applyScale(layout.scale());
    homeItem_->applyPosition(kHome.x * layout.sx(), kHome.y * layout.sy());
    homeMenu_ = VYNButton::btnAdd(homeItem_, room_, nullptr);
    room_->reorderChild(homeMenu_, homeZ(kind_));

    nextItem_ = VYNButtonImage::imageAdd(kNext.picture, kNext.picture, this, &PlaySceneChrome::Settings);
    nextItem_->applyTag(kNext.tag);
    nextItem_->applyScale(layout.scale());
    nextItem_->applyPosition(0, 0);
    const stage::Point at = layout.point(kNext.x, kNext.y);
    nextMenu_ = VYNButton::btnAdd(nextItem_, room_, at.x, at.y, nullptr);
    room_->reorderChild(nextMenu_, kNextZ);
}

void PlaySceneChrome::Settings(stage::Ref* item) {
    auto* button = dynamic_cast<VYNButtonImage*>(item);
    // After the first press the room is on its way out. The engine holds
    // touches and keys during the fade, but input queued in the same frame
    // (a second press, the back key) and anything before the fade starts (the
    // dress-up room leaves a frame after its picture) still arrive: they
    // neither click nor leave again.
    if (!button || leaving_) return;
    switch (button->fetchTag()) {
        case kHomeTag:
            VYNSound::playEffect(kClick);
            leaving_ = true;
            goHome(true);
            break;
        case kNextTag: {
            VYNSound::playEffect(kClick);
            const float scale = VYNLayout().scale();
            button->applyAction(stage::Sequence::create(stage::ScaleTo::create(0.15f, scale * 0.9f),
                                                        stage::ScaleTo::create(0.15f, scale), nullptr));
            leaving_ = true;
            if (beforeNext_) beforeNext_();
            if (leave_) leave_(nextRoute(kind_), true);
            break;
        }
        default:
            break;
    }
}

void PlaySceneChrome::SettingHide() {
    if (nextMenu_) nextMenu_->applyHidden(true);
}

void PlaySceneChrome::SettingShow() {
    if (nextMenu_) nextMenu_->applyHidden(false);
}

void PlaySceneChrome::keyBackClicked() {
    if (leaving_ || (backKeyFirst_ && backKeyFirst_())) return;
    leaving_ = true;
    VYNSound::stopAllEffects();
    goHome(false);
}

void PlaySceneChrome::goHome(bool fade) {
    if (!leave_) {
        STAGE_LOGE(kTag, "no way to leave the room was given; it stays");
        return;
    }
    leave_(VYNRoutes::patientSelection, fade);
}
