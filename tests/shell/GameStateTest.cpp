#include <gtest/gtest.h>

#include "GameState.h"
#include "VYNScrollingMenu.h"

// Runs before anything in this program touches the state (each test runs in
// a process of its own under ctest, and this one comes first in a full run).
TEST(GameState, StartsFromTheInitialValues) {
    EXPECT_EQ(sound_flag, 1);
    EXPECT_EQ(Character_Selected, 1);
    for (bool done : Injury_Complete) EXPECT_FALSE(done);
    EXPECT_EQ(sizeof Injury_Complete / sizeof Injury_Complete[0], 10u);
    EXPECT_EQ(Injection_Done, 0);
    EXPECT_FALSE(Dust_Removed);
    EXPECT_FALSE(Xray_Completed);
    EXPECT_FALSE(Plucker_Tool_Completed);
    EXPECT_FALSE(Pakkad_Tool_Completed);
    EXPECT_FALSE(Steel_Tool_Completed);
    EXPECT_EQ(Bandage_injury_done, 0);
    EXPECT_FALSE(bandaidSelectionCheck);
    EXPECT_EQ(Bandaid_Color_Tag, 0);
    EXPECT_EQ(Xray_Vocal, 0);
    EXPECT_EQ(ScalePixels, 100.0f);
    EXPECT_EQ(getposX, 0.0f);
    EXPECT_EQ(getposY, 0.0f);
    EXPECT_EQ(Brush_Button_Panel_Menu, nullptr);
    EXPECT_EQ(Paint1_Button_Panel_Menu, nullptr);
    EXPECT_EQ(Paint2_Button_Panel_Menu, nullptr);
    EXPECT_EQ(Buttons_Button_Panel_Menu, nullptr);
    EXPECT_EQ(Stickers_Button_Panel_Menu, nullptr);
}

TEST(GameState, TreatmentResetClearsProgressAndKeepsTheRest) {
    VYNScroll* panel = reinterpret_cast<VYNScroll*>(&panel);  // any non-null pointer
    sound_flag = 0;
    Character_Selected = 4;
    for (bool& done : Injury_Complete) done = true;
    Injection_Done = 1;
    Dust_Removed = true;
    Xray_Completed = true;
    Plucker_Tool_Completed = true;
    Pakkad_Tool_Completed = true;
    Steel_Tool_Completed = true;
    Bandage_injury_done = 2;
    bandaidSelectionCheck = true;
    Bandaid_Color_Tag = 3;
    Xray_Vocal = 2;
    ScalePixels = 91.0f;
    getposX = 12.5f;
    getposY = 40.0f;
    Brush_Button_Panel_Menu = panel;

    GameState::resetTreatment();

    // Reset: the treatment's progress.
    for (bool done : Injury_Complete) EXPECT_FALSE(done);
    EXPECT_EQ(Injection_Done, 0);
    EXPECT_FALSE(Dust_Removed);
    EXPECT_FALSE(Xray_Completed);
    EXPECT_FALSE(Plucker_Tool_Completed);
    EXPECT_FALSE(Pakkad_Tool_Completed);
    EXPECT_FALSE(Steel_Tool_Completed);
    EXPECT_EQ(Bandage_injury_done, 0);
    EXPECT_EQ(Xray_Vocal, 0);
    // Kept: settings, the chosen patient, the band-aid hand-off, the view
    // scale, the touch point and the drawing board's panels.
    EXPECT_EQ(sound_flag, 0);
    EXPECT_EQ(Character_Selected, 4);
    EXPECT_TRUE(bandaidSelectionCheck);
    EXPECT_EQ(Bandaid_Color_Tag, 3);
    EXPECT_EQ(ScalePixels, 91.0f);
    EXPECT_EQ(getposX, 12.5f);
    EXPECT_EQ(getposY, 40.0f);
    EXPECT_EQ(Brush_Button_Panel_Menu, panel);

    sound_flag = 1;
    Character_Selected = 1;
    bandaidSelectionCheck = false;
    Bandaid_Color_Tag = 0;
    ScalePixels = 100.0f;
    getposX = getposY = 0.0f;
    Brush_Button_Panel_Menu = nullptr;
}
