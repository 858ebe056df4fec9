// The drawing board.
//
//   init                         the build, in drawing order
//   panels                       the five sliding strips and the side menu
//   Scrolling_Menu_Touch         side menu: a panel family, or the wipe
//   Paint1_Menu_Touch            eraser, rainbow or a colour of the table
//   Brush_Menu_Touch             brush shapes
//   Buttons_ / Stickers_Menu_Touch  placing a sticker
//   Change_Color_Scheduler       the rainbow pen's step
//   touches                      painting, picking, dragging and pinching stickers
//   homeNavigate, keyBackClicked leaving for patient selection
#include "Design.h"

#include <cmath>
#include <string>

#include "GameState.h"
#include "VYNActionEffects.h"
#include "VYNButton.h"
#include "VYNButtonImage.h"
#include "VYNImage.h"
#include "VYNJumpBy.h"
#include "VYNLayout.h"
#include "VYNMoveTo.h"
#include "VYNRoutes.h"
#include "VYNScroll.h"
#include "VYNScrollingMenu.h"
#include "VYNSequence.h"
#include "VYNSound.h"
#include "demoClass.h"
#include "stage/base/Array.h"
#include "stage/base/Log.h"
#include "stage/base/String.h"
#include "stage/core/Director.h"
#include "stage/core/Touch.h"
#include "stage/platform/FileUtils.h"
#include "stage/render/Image.h"
#include "stage/render/Texture2D.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Sprite.h"

namespace {

const char* kTag = "Design";

const char* kSavedPicture = "Image_Save.png";
const char* kPlainBackground = "Background_Drawing.png";

// Pencil number -> brush colour (and the tint of the first paint panel's
// pencils). 1 is the eraser and 2 the rainbow pen: no table colour.
const stage::Color3B kPencilColors[25] = {
    {},              {},              {},              // 0 unused, 1 eraser, 2 rainbow
    {235, 0, 0},     {89, 100, 0},    {100, 150, 236}, {122, 0, 0},     {208, 28, 112},  // 3-7
    {235, 138, 0},   {231, 182, 1},   {227, 206, 100}, {0, 0, 0},       {120, 236, 50},  // 8-12
    {32, 0, 236},    {30, 146, 146},  {38, 170, 208},  {135, 36, 132},  {177, 0, 236},   // 13-17
    {147, 40, 10},   {235, 36, 132},  {185, 133, 57},  {222, 191, 163}, {230, 231, 131}, // 18-22
    {122, 123, 124}, {38, 43, 26},                                                       // 23-24
};
const int kPencils = 24;
const int kEraser = 1;
const int kRainbow = 2;

// Item tags of the panels: tag base + item number.
const int kBrushTags = 1000;
const int kPaintTags = 2000;
const int kButtonsTags = 3000;
const int kStickersTags = 4000;
const int kSideTags = 100;

// Side menu items.
const int kSidePaints = 1;
const int kSideBrushes = 2;
const int kSideButtons = 3;
const int kSideStickers = 4;
const int kSideWipe = 5;

// Layout units.
const VYNPlacement kBottomBar{"Horizontal_panel.png", 384, 169};
const VYNPlacement kSidePanel{"Penal_Phase1.png", 634, 631, VYNFit::stretched()};
const float kSideMenuX = 634, kSideMenuY = 631;
const float kPanelAnchorY = 170;
// The home button, relative to its menu at the window centre: (130, 950).
const float kHomeOffsetX = -254, kHomeOffsetY = 438;
const int kHomeZ = 500;
// Stickers glide here once placed.
const float kStickerRestX = 370, kStickerRestY = 450;
// The panel band at the bottom: no paint at or below it.
const float kPanelBandTop = 200;
// The sticker area: stickers are dragged and pinched only here.
const float kStickerAreaBottom = 300;
const float kStickerAreaRight = 570;

// Seconds.
const float kFirstSlide = 2.0f;
const float kSlide = 1.0f;
const float kEffectTime = 0.2f;
const float kHopTime = 0.15f;
const int kPulse = 8;  // VYNActionEffects: the pulse

const int kBrushes = 12;
const int kStickersPerFamily = 10;
const char* const kButtonsFamily = "ClipArt1_%d.png";
const char* const kStickersFamily = "ClipArt2_%d.png";

std::string numbered(const char* format, int n) { return stage::String::createWithFormat(format, n)->getCString(); }

// "Main_Brush_1.png" ... for numbers 1 to count.
std::vector<std::string> numberedPictures(const char* format, int count) {
    std::vector<std::string> out;
    for (int n = 1; n <= count; ++n) out.push_back(numbered(format, n));
    return out;
}

// A paint panel: the eraser, the rainbow pen, then 22 pencils.
std::vector<std::string> paintPictures(const char* pencil) {
    std::vector<std::string> out = {"eraser.png", "multicolor.png"};
    while (static_cast<int>(out.size()) < kPencils) out.push_back(pencil);
    return out;
}

int tagOf(stage::Ref* item) {
    auto* node = dynamic_cast<stage::Node*>(item);
    return node ? node->getTag() : 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// Build

bool Design::init() {
    if (!VYNScreen::init()) return false;
    demoClass::VYNPromotion_ShowHomeScreenPopup(false);
    setTouchEnabled(true);
    winSize_ = stage::Director::getInstance()->getWinSize();
    demoClass::ShowFullScreenAd();
    setKeypadEnabled(true);

    Sticker_Selected = 0;
    Multicolor_On = 1;
    Touch_Mode = 1;
    Draw_Mode = 1;

    // Also makes the background below read the newest saved picture.
    stage::TextureCache::getInstance()->removeAllTextures();
    stage::TextureCache::getInstance()->removeUnusedTextures();

    const VYNLayout layout(winSize_);
    buildBackground();
    canvas_.build(this, winSize_, layout.sx(), layout.sy());
    stickers_.build(this, layout.sx(), layout.sy(), layout.scale(), layout.point(kStickerRestX, kStickerRestY));
    buildBottomBar();
    buildHomeButton();
    buildPaintPanels();
    buildSideMenu();
    buildToolPanels();

    Hide_All_Panel();
    slideInPaintPanels(kFirstSlide);
    setTouchEnabled(true);
    return true;
}

void Design::buildBackground() {
    // The saved picture only when it decodes: a damaged file would show the
    // missing-picture stand-in under the child's painting.
    const std::string path = stage::FileUtils::getInstance()->getWritablePath() + kSavedPicture;
    stage::Texture2D* saved = nullptr;
    if (stage::FileUtils::getInstance()->savedFileExists(path)) {
        stage::Image image;
        if (image.initWithFile(path)) {
            saved = stage::Texture2D::createWithImage(image);
        }
        if (!saved) STAGE_LOGW(kTag, "%s does not decode; the board shows %s", kSavedPicture, kPlainBackground);
    }
    backgroundFromSave_ = saved != nullptr;
    background_ = saved ? stage::Sprite::createWithTexture(saved) : stage::Sprite::create(kPlainBackground);
    background_->setPosition(winSize_.width / 2, winSize_.height / 2);
    if (saved) {
        // The picture has the pixels of the frame it was taken on (320 × 480,
        // or twice that on a 640 × 960 phone): it covers the window whatever
        // its size, exactly as the child saw it.
        const stage::Size picture = background_->getContentSize();
        if (picture.width > 0 && picture.height > 0) {
            background_->setScaleX(winSize_.width / picture.width);
            background_->setScaleY(winSize_.height / picture.height);
        }
    }
    addChild(background_);
}

void Design::buildBottomBar() {
    const VYNLayout layout(winSize_);
    bottomBar_ = layout.place(this, kBottomBar);
    bottomBar_->applyScaleX(1.2f * layout.sx());
    bottomBar_->applyScaleY(1.15f * layout.sy());
}

void Design::buildHomeButton() {
    const VYNLayout layout(winSize_);
    VYNButtonImage* home = VYNButtonImage::imageAdd("Menu_Level.png", "Menu_Level.png", this, &Design::homeNavigate);
    home->applyPosition(kHomeOffsetX * layout.sx(), kHomeOffsetY * layout.sy());
    home->applyScale(layout.scale());
    homeMenu_ = VYNButton::btnAdd(home, this, nullptr);
    reorderChild(homeMenu_, kHomeZ);
}

// ---------------------------------------------------------------------------
// Panels

// A strip along the bottom of the pictures in order; item n (from 1) gets
// the tag tagBase + n (none when tagBase is 0) and, when `tint` holds a
// colour for it, that tint.
VYNScroll* Design::buildPanel(const std::vector<std::string>& pictures, int tagBase, const stage::Color3B* tint,
                              stage::MenuSelector callback, std::vector<VYNButtonImage*>* items) {
    const VYNLayout layout(winSize_);
    stage::Array* list = stage::Array::create();
    for (size_t i = 0; i < pictures.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        const std::string& file = pictures[i];
        VYNButtonImage* item = callback ? VYNButtonImage::imageAdd(file, file, this, callback)
                                        : VYNButtonImage::imageAdd(file, file);
        item->applyScaleX(layout.sx());
        item->applyScaleY(layout.sy());
        if (tagBase) item->applyTag(tagBase + n);
        if (tint && n > kRainbow) item->applyColor(tint[n].r, tint[n].g, tint[n].b);
        list->addObject(item);
        if (items) items->push_back(item);
    }
    // The gap is a whole number of design points (2 on a 320-point window).
    const float gap = std::floor(5 * layout.sx());
    VYNScroll* panel = VYNScroll::create(list, gap, stage::Point(0, layout.y(kPanelAnchorY)), VYNScroll::kHorizontal);
    addChild(panel);
    return panel;
}

void Design::buildPaintPanels() {
    // Two strips exactly on top of each other, scrolled together by every
    // drag: the first shows the tinted pencils, the second (above it) the
    // untinted outlines and takes the taps.
    Paint1_Button_Panel_Menu =
        buildPanel(paintPictures("Pencil-Icon01.png"), 0, kPencilColors, nullptr, &paint1Items_);
    Paint2_Button_Panel_Menu = buildPanel(paintPictures("Pencil-Icon02.png"), kPaintTags, nullptr,
                                          STAGE_MENU_SELECTOR(Design::Paint1_Menu_Touch), &paint2Items_);
    // Until a pencil is chosen the chosen colour is the table's last.
    chosenColor_ = kPencilColors[kPencils];
}

void Design::buildSideMenu() {
    const VYNLayout layout(winSize_);
    sidePanel_ = layout.place(this, kSidePanel);
    stage::Array* list = stage::Array::create();
    for (int n = 1; n <= 5; ++n) {
        const std::string file = numbered("Mainpanel_%d.png", n);
        VYNButtonImage* item = VYNButtonImage::imageAdd(file, file, this, &Design::Scrolling_Menu_Touch);
        item->applyTag(kSideTags + n);
        item->applyScaleX(layout.sx());
        item->applyScaleY(layout.sy());
        list->addObject(item);
        sideItems_.push_back(item);
    }
    sideMenu_ = VYNScrollingMenu::createWithArray(list);
    sideMenu_->alignItemsVerticallyWithPadding(20 * layout.sx());
    sideMenu_->setPosition(layout.point(kSideMenuX, kSideMenuY));
    addChild(sideMenu_);
}

void Design::buildToolPanels() {
    Brush_Button_Panel_Menu = buildPanel(numberedPictures("Main_Brush_%d.png", kBrushes), kBrushTags, nullptr,
                                         STAGE_MENU_SELECTOR(Design::Brush_Menu_Touch), &brushItems_);
    Buttons_Button_Panel_Menu = buildPanel(numberedPictures(kButtonsFamily, kStickersPerFamily), kButtonsTags, nullptr,
                                           STAGE_MENU_SELECTOR(Design::Buttons_Menu_Touch), nullptr);
    Stickers_Button_Panel_Menu = buildPanel(numberedPictures(kStickersFamily, kStickersPerFamily), kStickersTags,
                                            nullptr, STAGE_MENU_SELECTOR(Design::Stickers_Menu_Touch), nullptr);
}

void Design::Hide_All_Panel() {
    for (VYNScroll* panel : {Paint1_Button_Panel_Menu, Paint2_Button_Panel_Menu, Brush_Button_Panel_Menu,
                             Buttons_Button_Panel_Menu, Stickers_Button_Panel_Menu}) {
        if (!panel) continue;
        panel->applyHidden(true);
        panel->touchOff(true);
        panel->resetPosition();
    }
}

void Design::slideIn(VYNScroll* panel, float fromX, float y, float duration) {
    panel->stopAllActions();
    panel->setPosition(fromX, y);
    panel->runAction(VYNMoveTo::applyMove(duration, 0, y));
    panel->applyHidden(false);
    panel->touchOff(false);
}

void Design::slideInPaintPanels(float duration) {
    const VYNLayout layout(winSize_);
    for (VYNScroll* panel : {Paint1_Button_Panel_Menu, Paint2_Button_Panel_Menu}) {
        slideIn(panel, -1024 * layout.sx(), panel->getPositionY(), duration);
    }
}

// ---------------------------------------------------------------------------
// Side menu

void Design::Scrolling_Menu_Touch(stage::Ref* item) {
    const int n = tagOf(item) - kSideTags;
    if (n < 1 || n > 5) return;
    VYNActionEffects::VYNEntryAction(sideItems_[n - 1], kEffectTime, kPulse);
    if (n == kSideWipe) {
        VYNSound::playEffect("tatoo.mp3");
        canvas_.clear();
        stickers_.wipe();
        return;
    }
    Hide_All_Panel();
    const VYNLayout layout(winSize_);
    const float paintY = Paint1_Button_Panel_Menu->getPositionY();
    switch (n) {
        case kSidePaints:
            VYNSound::playEffect("colour dish.mp3");
            slideInPaintPanels(kSlide);
            break;
        case kSideBrushes:
            VYNSound::playEffect("brush.mp3");
            slideIn(Brush_Button_Panel_Menu, -500 * layout.sx(), paintY, kSlide);
            break;
        case kSideButtons:
            VYNSound::playEffect("star.mp3");
            slideIn(Buttons_Button_Panel_Menu, -500 * layout.sx(), paintY, kSlide);
            break;
        case kSideStickers:
            VYNSound::playEffect("tatoo.mp3");
            slideIn(Stickers_Button_Panel_Menu, -500 * layout.sx(), paintY, kSlide);
            break;
    }
}

// ---------------------------------------------------------------------------
// Colours, eraser and rainbow

void Design::Paint1_Menu_Touch(stage::Ref* item) {
    const int k = tagOf(item) - kPaintTags;
    if (k < 1 || k > kPencils) return;
    VYNSound::playEffect("setting button.mp3");
    Draw_Mode = 1;

    // Both pencils of the number hop: the tinted one and the outline above it.
    const VYNLayout layout(winSize_);
    for (VYNButtonImage* pencil : {paint1Items_[k - 1], paint2Items_[k - 1]}) {
        pencil->applyAction(
            VYNSequence::applyWithTwoActions(VYNJumpBy::applyJump(kHopTime, 0, 25 * layout.sy(), 15 * layout.sy(), 1),
                                             VYNJumpBy::applyJump(0, 0, -25 * layout.sy(), 0, 1)));
    }

    Multicolor_On = k == kRainbow ? 1 : 0;
    if (k > kRainbow) chosenColor_ = kPencilColors[k];
    // The rainbow goes on in the colour it stopped at, not in the last
    // table colour, from its very first stamp.
    canvas_.applyColor(k == kRainbow ? rainbow_.fetchColor() : chosenColor_);
    canvas_.applyEraser(k == kEraser);
}

void Design::Change_Color_Scheduler() {
    rainbow_.step();
    canvas_.applyColor(rainbow_.fetchColor());
}

// ---------------------------------------------------------------------------
// Brushes

void Design::Brush_Menu_Touch(stage::Ref* item) {
    const int b = tagOf(item) - kBrushTags;
    if (b < 1 || b > static_cast<int>(brushItems_.size())) return;
    VYNSound::playEffect("setting button.mp3");
    Draw_Mode = 2;
    VYNActionEffects::VYNEntryAction(brushItems_[b - 1], kEffectTime, kPulse);
    canvas_.applyBrushPicture(numbered("Main_Brush_%d.png", b));
}

// ---------------------------------------------------------------------------
// Stickers

void Design::Buttons_Menu_Touch(stage::Ref* item) { placeSticker(item, kButtonsFamily, kButtonsTags, 3); }

void Design::Stickers_Menu_Touch(stage::Ref* item) { placeSticker(item, kStickersFamily, kStickersTags, 4); }

void Design::placeSticker(stage::Ref* item, const char* family, int tagBase, int drawMode) {
    const int s = tagOf(item) - tagBase;
    if (s < 1 || s > kStickersPerFamily) return;
    VYNSound::playEffect("setting button.mp3");
    Draw_Mode = drawMode;
    // From the tap that chose it.
    stickers_.place(numbered(family, s), stage::Point(getposX, getposY));
}

bool Design::inStickerArea(const stage::Point& point) const {
    const VYNLayout layout(winSize_);
    return point.y >= layout.y(kStickerAreaBottom) && point.x <= layout.x(kStickerAreaRight);
}

bool Design::abovePanelBand(const stage::Point& point) const {
    return point.y > VYNLayout(winSize_).y(kPanelBandTop);
}

// ---------------------------------------------------------------------------
// Touches

void Design::touchesBegan(const stage::TouchSet& touches) {
    storeLocation(touches);
    if (stickers_.fetchCount() > 0) {
        bool missedOne = false;
        const int picked = stickers_.pick(location_, missedOne);
        if (missedOne) Draw_Mode = 1;
        if (picked) {
            VYNSound::playEffect("setting button.mp3");
            Sticker_Selected = picked;
        }
    }
    if (touches.size() == 2) {
        Touch_Mode = 2;
    } else if (Sticker_Selected == 0 && abovePanelBand(location_)) {
        // A single dot; the rainbow moves on only while a stroke moves.
        canvas_.dot(location_);
    }
}

void Design::touchesMoved(const stage::TouchSet& touches) {
    storeLocation(touches);
    if (touches.empty()) return;
    if (Sticker_Selected == 0) {
        paintMove(touches.front());
    } else {
        stickerMove(touches);
    }
}

void Design::paintMove(const stage::Touch* touch) {
    if ((Draw_Mode != 1 && Draw_Mode != 2) || !abovePanelBand(location_)) return;
    const stage::Point current = convertToNodeSpace(touch->getLocation());
    const stage::Point previous = convertToNodeSpace(touch->getPreviousLocation());
    canvas_.stroke(current, previous, [this]() {
        if (Multicolor_On == 1) Change_Color_Scheduler();
    });
}

void Design::stickerMove(const stage::TouchSet& touches) {
    if (touches.size() == 2) {
        if (!inStickerArea(location_)) return;
        if (stickers_.holds(Sticker_Selected, location_)) {
            Touch_Mode = 2;
            const stage::Touch* one = touches[0];
            const stage::Touch* two = touches[1];
            stickers_.pinch(Sticker_Selected, convertToNodeSpace(one->getLocation()),
                            convertToNodeSpace(two->getLocation()), convertToNodeSpace(one->getPreviousLocation()),
                            convertToNodeSpace(two->getPreviousLocation()));
        }
    }
    if (Touch_Mode == 1 && inStickerArea(location_)) {
        stickers_.drag(Sticker_Selected, location_, convertToNodeSpace(touches.front()->getPreviousLocation()));
    }
}

void Design::gestureEnded(const stage::TouchSet&) {
    STAGE_LOGD(kTag, "X==%f ,%f", location_.x, location_.y);
    Sticker_Selected = 0;
    Touch_Mode = 1;
    Draw_Mode = 1;
}

// ---------------------------------------------------------------------------
// Leaving

void Design::homeNavigate(stage::Ref*) {
    VYNSound::playEffect("setting button.mp3");
    leaveTo(VYNRoutes::patientSelection);
}

void Design::keyBackClicked() {
    VYNSound::stopAllEffects();
    leaveTo(VYNRoutes::patientSelection);
}
