#pragma once
// The game's memory: process-wide variables through which the screens hand a
// treatment's progress to one another. Plain, non-atomic: every reader and
// writer runs on the engine's one thread. Nothing here is persisted; every
// process starts from the initial values in GameState.cpp.

class VYNScroll;

// Sound setting: 1 = on, 0 = off.
extern int sound_flag;
// The patient being treated, 1 to 4.
extern int Character_Selected;
// One flag per treatment step: [0] thermometer, [1] syrup, [2] ECG machine,
// [3] blood pressure, [4] injection, [5] X-ray, [6] plucker, [7] pakad,
// [8] steel clip, [9] bandage.
extern bool Injury_Complete[10];
// 1 once the injection step has run in this treatment.
extern int Injection_Done;
extern bool Dust_Removed;
// Set when the band-aid has been applied at the end of the fracture room.
extern bool Xray_Completed;
extern bool Plucker_Tool_Completed;
extern bool Pakkad_Tool_Completed;
extern bool Steel_Tool_Completed;
// 0 = no band-aid chosen yet, 1 = the chooser has closed, 2 = band-aid applied.
extern int Bandage_injury_done;
// false while the band-aid chooser is open, true once it has closed.
extern bool bandaidSelectionCheck;
// 0-based tag of the chosen band-aid colour.
extern int Bandaid_Color_Tag;
// Fracture room's voice line: 0 not yet played, 1 played on entry, 2 advanced.
extern int Xray_Vocal;
// Last view-scale value from the host, in percent (host value + 1).
extern float ScalePixels;
// getposX / getposY, the point of the last tap on a scrolling menu's item,
// are the menu's own output: VYNScrollingMenu.h (toolkit) declares them.
// The drawing board's five sliding panels (not owned; set by the board).
extern VYNScroll* Brush_Button_Panel_Menu;
extern VYNScroll* Paint1_Button_Panel_Menu;
extern VYNScroll* Paint2_Button_Panel_Menu;
extern VYNScroll* Buttons_Button_Panel_Menu;
extern VYNScroll* Stickers_Button_Panel_Menu;

class GameState {
public:
    // Starts a new treatment (done by patient selection): every step and tool
    // flag back to not done. The sound setting, the chosen patient, the
    // band-aid hand-off, the view scale and the touch point are kept.
    static void resetTreatment();
};
