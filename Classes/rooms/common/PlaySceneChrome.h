#pragma once
// The frame around the patient in the three play scenes: the home button
// (tag 503, top left, back to patient selection), the next button (tag 504,
// top right, one room on), the back key and the sound setting at scene start.
//
// Who calls it, and when:
//   build (in the room's init, at the build step its room gives):
//     chrome_.reset(new PlaySceneChrome(this, PlayRoom::Diagnosis,
//         [this](PlaySceneChrome::SceneFactory next, bool fade) {
//             fade ? leaveTo(next, VYNTransitionFade, 1.0f) : leaveTo(next);
//         }));
//     chrome_->applySoundSetting();   // sound at scene start
//     chrome_->Buttons_Create();      // home and next menus, added to the room
//   while a tool is out / a pad is open:  SettingHide() ... SettingShow()
//   back key:  void keyBackClicked() override { chrome_->keyBackClicked(); }
//   optional hooks, set once at build:
//     setBackKeyFirst(f): the fracture room's armed injury board
//       ([this] { return board_->consumeArmedBackKey(); }) or the dress-up
//       room's marked pad; f returns true when it took the press, and the
//       room then stays. Without a hook the back key leaves at once.
//     setBeforeNext(f): runs before the next button leaves (the dress-up
//       room saves its snapshot there).
//
// The `leave` callback is the room's own one-time scene change (VYNScreen's
// leaveTo), so a second press in the same frame builds no second scene.
// Where each button leads comes from the routes (VYNRoutes), by room.
//
// The button items call Settings on this object, which dispatches on the
// item's tag; a room that keeps the operation name forwards its own
// Settings(item) here. The component is a Ref only so that the menu items
// can call it; the room owns it (a std::unique_ptr member) and it lives as
// long as the room.

#include <functional>

#include "PlayRoom.h"
#include "stage/base/Ref.h"

namespace stage {
class Layer;
class Scene;
}  // namespace stage

class VYNButton;
class VYNButtonImage;

class PlaySceneChrome : public stage::Ref {
public:
    static constexpr int kHomeTag = 503;
    static constexpr int kNextTag = 504;

    // Builds the scene of a screen (the same type as VYNSceneFactory).
    using SceneFactory = stage::Scene* (*)();
    // The room's scene change: to the scene `next` builds, through a 1.0 s
    // fade through black when `fade` is true, else at once.
    using Leave = std::function<void(SceneFactory next, bool fade)>;

    // Builds nothing yet.
    PlaySceneChrome(stage::Layer* room, PlayRoom kind, Leave leave);
    ~PlaySceneChrome() override;
    PlaySceneChrome(const PlaySceneChrome&) = delete;
    PlaySceneChrome& operator=(const PlaySceneChrome&) = delete;

    // `sound_flag` 1: music volume 0.8 and effects 1.0; otherwise both 0.
    void applySoundSetting();

    // The home button "Menu_Level.png" (tag 503, z 50, 500 in the fracture
    // room; its menu at the window centre, the item at (-254, 438) layout
    // units from it) and the next button "playarea_next.png" (tag 504, z 49,
    // its menu at (650, 950)), both at the layout scale, added to the room.
    void Buttons_Create();

    // Button handler: 503 clicks and fades to patient selection, 504 clicks,
    // pulses and fades to the next room. Other tags do nothing, and so does
    // every press once one of them (or the back key) has left.
    void Settings(stage::Ref* item);
    // Hide / show the next button's whole menu.
    void SettingHide();
    void SettingShow();

    // The back key: the hook first (when set); otherwise stop every sound
    // effect and go to patient selection at once.
    void keyBackClicked();

    void setBackKeyFirst(std::function<bool()> handled) { backKeyFirst_ = std::move(handled); }
    void setBeforeNext(std::function<void()> before) { beforeNext_ = std::move(before); }

    PlayRoom kind() const { return kind_; }
    // Null before Buttons_Create.
    VYNButtonImage* homeItem() const { return homeItem_; }
    VYNButtonImage* nextItem() const { return nextItem_; }
    VYNButton* homeMenu() const { return homeMenu_; }
    VYNButton* nextMenu() const { return nextMenu_; }

private:
    void goHome(bool fade);

    stage::Layer* room_;
    PlayRoom kind_;
    Leave leave_;
    std::function<bool()> backKeyFirst_;
    std::function<void()> beforeNext_;
    bool leaving_ = false;
    VYNButtonImage* homeItem_ = nullptr;
    VYNButtonImage* nextItem_ = nullptr;
    VYNButton* homeMenu_ = nullptr;
    VYNButton* nextMenu_ = nullptr;
};
