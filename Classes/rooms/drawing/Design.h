#pragma once
// The drawing board, the last screen of a treatment: the dress-up room's
// picture of the patient ("Image_Save.png" in the writable directory, or
// "Background_Drawing.png" when there is none or it does not decode; the
// saved picture, at whatever pixel size, is scaled to cover the window) under
// a paint canvas. Five sliding panels along the bottom (two stacked paint
// panels, brushes, two sticker families) are chosen from a side menu that
// also wipes the board; the home button and the back key lead to patient
// selection. Nothing is saved from here.
//
// Who calls it: the dress-up room's next button (through the routes), and
// `clinic --screen Design`.
//
// Draw_Mode: 1 after a colour was chosen and after every touch end, 2 after
// a brush was chosen, 3 / 4 after a sticker of the first / second family
// was placed; strokes paint only in modes 1 and 2. Touch_Mode: 1 a sticker
// follows one finger, 2 a two-finger gesture resizes it.

#include <string>
#include <vector>

#include "PaintCanvas.h"
#include "RainbowPen.h"
#include "StickerBoard.h"
#include "VYNScreen.h"
#include "stage/base/Callbacks.h"
#include "stage/base/Types.h"

namespace stage {
class Ref;
class Sprite;
}  // namespace stage

class VYNButton;
class VYNButtonImage;
class VYNImage;
class VYNScroll;
class VYNScrollingMenu;

class Design : public VYNScreen<Design> {
public:
    bool init() override;

    // Side menu (tags 101 to 105): paints, brushes, first and second sticker
    // family, wipe.
    void Scrolling_Menu_Touch(stage::Ref* item);
    // Second paint panel (tags 2001 to 2024): 1 eraser, 2 rainbow, 3 to 24
    // the colour table.
    void Paint1_Menu_Touch(stage::Ref* item);
    // Brush panel (tags 1001 to 1012).
    void Brush_Menu_Touch(stage::Ref* item);
    // Sticker panels (tags 3001 to 3010 and 4001 to 4010).
    void Buttons_Menu_Touch(stage::Ref* item);
    void Stickers_Menu_Touch(stage::Ref* item);
    // Hides every panel, switches its touches off and scrolls it back.
    void Hide_All_Panel();
    // One step of the rainbow pen, and the brush takes its colour.
    void Change_Color_Scheduler();
    void homeNavigate(stage::Ref* sender);

    void touchesBegan(const stage::TouchSet& touches) override;
    void touchesMoved(const stage::TouchSet& touches) override;
    // Lifted or cut off (the app sent to the background): no sticker held.
    void gestureEnded(const stage::TouchSet& touches) override;
    void keyBackClicked() override;

    // For tests and benchmarks.
    int fetchDrawMode() const { return Draw_Mode; }
    int fetchTouchMode() const { return Touch_Mode; }
    int fetchStickerSelected() const { return Sticker_Selected; }
    bool fetchMulticolorOn() const { return Multicolor_On == 1; }
    stage::Color3B fetchChosenColor() const { return chosenColor_; }
    const RainbowPen& fetchRainbow() const { return rainbow_; }
    const PaintCanvas& fetchCanvas() const { return canvas_; }
    const StickerBoard& fetchStickers() const { return stickers_; }
    stage::Sprite* fetchBackground() const { return background_; }
    // Whether the background came from the saved picture.
    bool fetchBackgroundFromSave() const { return backgroundFromSave_; }

private:
    void buildBackground();
    void buildBottomBar();
    void buildHomeButton();
    VYNScroll* buildPanel(const std::vector<std::string>& pictures, int tagBase, const stage::Color3B* tint,
                          stage::MenuSelector callback, std::vector<VYNButtonImage*>* items);
    void buildPaintPanels();
    void buildSideMenu();
    void buildToolPanels();
    void slideInPaintPanels(float duration);
    // Shows a panel sliding in from x to 0 over `duration`, touches on.
    void slideIn(VYNScroll* panel, float fromX, float y, float duration);
    void placeSticker(stage::Ref* item, const char* family, int tagBase, int drawMode);

    void paintMove(const stage::Touch* touch);
    void stickerMove(const stage::TouchSet& touches);
    // Inside the sticker area: y at least 300 and x at most 570 layout units.
    bool inStickerArea(const stage::Point& point) const;
    bool abovePanelBand(const stage::Point& point) const;

    stage::Size winSize_;
    stage::Sprite* background_ = nullptr;
    bool backgroundFromSave_ = false;
    PaintCanvas canvas_;
    RainbowPen rainbow_;
    StickerBoard stickers_;
    VYNImage* bottomBar_ = nullptr;
    VYNButton* homeMenu_ = nullptr;
    VYNImage* sidePanel_ = nullptr;
    VYNScrollingMenu* sideMenu_ = nullptr;
    std::vector<VYNButtonImage*> paint1Items_;
    std::vector<VYNButtonImage*> paint2Items_;
    std::vector<VYNButtonImage*> brushItems_;
    std::vector<VYNButtonImage*> sideItems_;

    int Sticker_Selected = 0;
    int Multicolor_On = 1;
    stage::Color3B chosenColor_;
    int Touch_Mode = 1;
    int Draw_Mode = 1;
};
