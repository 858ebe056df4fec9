/*
 * Builds one screen from the toolkit's widgets and lets them drive one another. The side menu's
 * callback pages or stops the strip and restarts the particles, so it relies on the pointers init
 * has stored. The strip's callback drops stickers at the shared touch point getposX, getposY. A
 * timer moves the progress bar on independently of touches. Item tags carry the numbers by which
 * the callbacks tell the items apart.
 */
#include "ToolkitDemo.h"

#include "GameState.h"
#include "VYNLayout.h"
#include "VYNParticle.h"
#include "VYNProgressTimerMulti.h"
#include "VYNScroll.h"
#include "VYNScrollingMenu.h"
#include "stage/base/Array.h"
#include "stage/base/Log.h"
#include "stage/scene/MenuItemImage.h"
#include "stage/scene/ParticleSystem.h"
#include "stage/scene/Sprite.h"

namespace {

const char* kTag = "ToolkitDemo";

// The bar's look by range: the thermometer's fill, faint when low, stronger
// in the middle, full when high.
struct BarState {
    // Bounds in percent; neighbouring ranges meet at 40 and 75, so the bar has a look for every
    // value from 0 to 100.
    float low, high;
    int opacity;
};
const char* const kBarFill = "Themometer_Progress_2.png";
const BarState kBarStates[] = {
    {0, 40, 90},
    {40, 75, 170},
    {75, 100, 255},
};

}  // namespace

bool ToolkitDemo::init() {
    if (!VYNScreen::init()) return false;
    const VYNLayout layout;
    const float sx = layout.sx();

    stage::Sprite* background = stage::Sprite::create("Background_Drawing.png");
    background->setPosition(layout.point(384, 512));
    // Depth -10 keeps the picture behind the panel (1), the menu (2) and the strip (5).
    addChild(background, -10);

    // Sticker strip along the bottom: ten stretched items, a whole-point gap.
    stage::Array* stickers = stage::Array::create();
    for (int i = 1; i <= 10; ++i) {
        char name[32];
        snprintf(name, sizeof name, "ClipArt1_%d.png", i);
        stage::MenuItemImage* item =
            stage::MenuItemImage::create(name, name, this, STAGE_MENU_SELECTOR(ToolkitDemo::Strip_Item_Touch));
        layout.applyFit(item, VYNFit::stretched());
        // The tag encodes the picture number, which Strip_Item_Touch gets back by subtracting
        // kStripTag: item 7 carries 3007.
        item->setTag(kStripTag + i);
        stickers->addObject(item);
    }
    // The gap is cut to an integer: with sx = 320 / 768, 5 * sx is 2.08 and becomes 2 points.
    strip_ = VYNScroll::create(stickers, static_cast<int>(5 * sx), layout.point(0, 140), VYNScroll::kHorizontal);
    addChild(strip_, 5);

    // Side panel with the scrolling menu in a column.
    const stage::Point panelAt = layout.point(634, 631);
    stage::Sprite* panel = stage::Sprite::create("Penal_Phase1.png");
    panel->setPosition(panelAt);
    layout.applyFit(panel, VYNFit::stretched());
    addChild(panel, 1);
    stage::Array* buttons = stage::Array::create();
    for (int i = 1; i <= 5; ++i) {
        char name[32];
        snprintf(name, sizeof name, "Mainpanel_%d.png", i);
        stage::MenuItemImage* item =
            stage::MenuItemImage::create(name, name, this, STAGE_MENU_SELECTOR(ToolkitDemo::Side_Menu_Touch));
        layout.applyFit(item, VYNFit::stretched());
        // Tags 101 to 105 are the cases of Side_Menu_Touch, so a button's place in this loop
        // decides its action.
        item->setTag(100 + i);
        buttons->addObject(item);
    }
    sideMenu_ = VYNScrollingMenu::createWithArray(buttons);
    sideMenu_->alignItemsVerticallyWithPadding(20 * sx);
    // The menu shares the panel's centre and lies one level above it, so its buttons show on the
    // panel.
    sideMenu_->setPosition(panelAt);
    addChild(sideMenu_, 2);

    // A bar growing upwards in the thermometer's glass, its look following
    // its range.
    const stage::Point barAt = layout.point(150, 640);
    stage::Sprite* glass = stage::Sprite::create("Themometer_Progress_1.png");
    glass->setPosition(barAt);
    layout.applyFit(glass, VYNFit::layoutScale());
    addChild(glass, 1);
    progress_ = VYNProgressTimerMulti::create();
    for (const BarState& state : kBarStates) progress_->addState(state.low, state.high, kBarFill, state.opacity);
    progress_->setType(stage::ProgressTimer::Type::Bar);
    // The midpoint at the bottom edge fixes where the fill starts, and the change rate (0, 1) lets
    // only its height follow the percentage.
    progress_->setMidpoint(stage::Point(0.5f, 0));
    progress_->setBarChangeRate(stage::Point(0, 1));
    progress_->setPosition(barAt);
    layout.applyFit(progress_, VYNFit::layoutScale());
    progress_->setPercentage(0);
    addChild(progress_, 2);
    // One percent per 0.05 s fills the bar from 0 to 100 in about five seconds.
    schedule(STAGE_SCHEDULE_SELECTOR(ToolkitDemo::Progress_Step), 0.05f);

    const stage::Point particleAt = layout.point(340, 560);
    particle_ = VYNParticle::particleAdd(this, "starsExplosion.plist", particleAt.x, particleAt.y);
    return true;
}

void ToolkitDemo::Strip_Item_Touch(stage::Ref* sender) {
    // A null sender or one that is not a node has no tag to read and is ignored.
    auto* item = dynamic_cast<stage::Node*>(sender);
    if (!item) return;
    const int number = item->getTag() - kStripTag;
    char name[32];
    snprintf(name, sizeof name, "ClipArt1_%d.png", number);
    stage::Sprite* sticker = stage::Sprite::create(name);
    const VYNLayout layout;
    // The copy sits 80 layout units above the release point, which is 37.5 points in a window 480
    // high.
    sticker->setPosition(getposX, getposY + layout.y(80));
    layout.applyFit(sticker, VYNFit::stretched());
    // Depth 100 puts stickers over the other widgets. The count is raised only afterwards, so the
    // first sticker gets tag 9000, the next 9001, and no two share one.
    addChild(sticker, 100, kStickerTag + stickerCount_);
    ++stickerCount_;
    STAGE_LOGD(kTag, "sticker %d at (%3.0f, %3.0f)", number, getposX, getposY);
}

void ToolkitDemo::Side_Menu_Touch(stage::Ref* sender) {
    auto* item = dynamic_cast<stage::Node*>(sender);
    if (!item) return;
    STAGE_LOGD(kTag, "side menu %d", item->getTag());
    switch (item->getTag()) {
        case 101: strip_->moveToPreviousPage(); break;
        case 102: strip_->moveToNextPage(); break;
        case 103: strip_->offScrolling(true); break;
        case 104: strip_->offScrolling(false); break;
        // Restarts the existing emitter rather than adding another.
        case 105: particle_->resetSystem(); break;
        default: break;
    }
}

void ToolkitDemo::Progress_Step(float /*dt*/) {
    float next = progress_->getPercentage() + 1;
    // The test is for more than 100, so the full bar is shown for one step before it drops to 0.
    if (next > 100) next = 0;
    progress_->setPercentage(next);
}
