/*
 * Gives the variables shared by the screens their starting values and puts the treatment's
 * progress back to them between patients.
 */
#include "GameState.h"

int sound_flag = 1;
int Character_Selected = 1;
bool Injury_Complete[10] = {false, false, false, false, false,
                            false, false, false, false, false};
int Injection_Done = 0;
bool Dust_Removed = false;
bool Xray_Completed = false;
bool Plucker_Tool_Completed = false;
bool Pakkad_Tool_Completed = false;
bool Steel_Tool_Completed = false;
int Bandage_injury_done = 0;
bool bandaidSelectionCheck = false;
int Bandaid_Color_Tag = 0;
int Xray_Vocal = 0;
// ScaleMyView_Global turns 100 into a ratio of 1.01 and caps it at 1, the full height.
float ScalePixels = 100.0f;
VYNScroll* Brush_Button_Panel_Menu = nullptr;
VYNScroll* Paint1_Button_Panel_Menu = nullptr;
VYNScroll* Paint2_Button_Panel_Menu = nullptr;
VYNScroll* Buttons_Button_Panel_Menu = nullptr;
VYNScroll* Stickers_Button_Panel_Menu = nullptr;

// A new progress flag must be cleared here too, or the next patient starts with the last one's
// value.
void GameState::resetTreatment() {
    Injection_Done = 0;
    for (bool& done : Injury_Complete) done = false;
    Plucker_Tool_Completed = false;
    Pakkad_Tool_Completed = false;
    Steel_Tool_Completed = false;
    Bandage_injury_done = 0;
    Dust_Removed = false;
    Xray_Completed = false;
    Xray_Vocal = 0;
}
