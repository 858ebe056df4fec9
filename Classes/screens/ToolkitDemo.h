#pragma once
// A screen that shows the toolkit at work: a paging strip of stickers along
// the bottom (tap one to drop a copy where the finger was lifted), a
// scrolling menu on a side panel (its buttons page the strip, stop and
// restart its scrolling, and fire a burst of stars), a progress bar whose
// picture changes with the range it shows, and a particle emitter.

#include "VYNScreen.h"

namespace stage {
class ParticleSystem;
class Ref;
}  // namespace stage

class VYNProgressTimerMulti;
class VYNScroll;
class VYNScrollingMenu;

class ToolkitDemo : public VYNScreen<ToolkitDemo> {
public:
    bool init() override;

    // Strip item: a copy of its picture at the release point.
    void Strip_Item_Touch(stage::Ref* sender);
    // Side menu, tags 101..105: previous page, next page, scrolling off,
    // scrolling on, stars.
    void Side_Menu_Touch(stage::Ref* sender);
    // Advances the bar by one percent, wrapping from 100 to 0.
    void Progress_Step(float dt);

    VYNScroll* fetchStrip() const { return strip_; }
    VYNScrollingMenu* fetchSideMenu() const { return sideMenu_; }
    VYNProgressTimerMulti* fetchProgress() const { return progress_; }
    stage::ParticleSystem* fetchParticle() const { return particle_; }
    int fetchStickerCount() const { return stickerCount_; }

    // Tags of the strip items (first + 1 .. first + 10) and dropped copies.
    static constexpr int kStripTag = 3000;
    static constexpr int kStickerTag = 9000;

private:
    VYNScroll* strip_ = nullptr;
    VYNScrollingMenu* sideMenu_ = nullptr;
    VYNProgressTimerMulti* progress_ = nullptr;
    stage::ParticleSystem* particle_ = nullptr;
    int stickerCount_ = 0;
};
