#include "ScreenPictures.h"

#include <map>

const std::vector<std::string>& ScreenPictures::of(const std::string& className) {
    static const std::map<std::string, std::vector<std::string>> kPictures = {
        {"HelloWorld",
         {
            "main_bg.png", "main_strip.png", "title_english.png", "sirence1.png", "sirence2.png", "sirence3.png",
            "sirence4.png", "sirence5.png", "sirence6.png", "sirence7.png", "sirence8.png", "sirence9.png",
            "sirence10.png", "sirence11.png", "Main_soundon.png", "main_play.png", "Share.png",
         }},
        {"LevelScreen",
         {
            "level_bg.png", "level_char1_1.png", "level_char1_2.png", "level_char2_1.png", "level_char2_2.png",
            "level_char3_1.png", "level_char3_2.png", "level_char4_1.png", "level_char4_2.png", "level_shelf.png",
            "level_character-1_2.png", "level_character-1_1.png", "level_character-2_2.png",
            "level_character-2_1.png", "level_character-3_2.png", "level_character-3_1.png",
            "level_character-4_2.png", "level_character-4_1.png", "home.png", "fx_star.png",
         }},
        {"Phase1",
         {
            "Playarea_Road.png", "Playarea_bg.png", "Playarea_Window.png", "Menu_Level.png", "playarea_next.png",
            "Penal_Phase1.png", "Penal_Button_1.png", "Penal_Button_2.png", "Penal_Button_3.png",
            "Penal_Button_4.png", "Penal_Button_5.png", "hint_1.png", "hint_2.png", "hint_3.png", "hint_4.png",
            "hint_5.png", "Dust_1.png", "Dust_2.png", "Dust_3.png", "Dust_4.png", "Dust_5.png", "Dust_6.png",
            "Dust_7.png", "playare_cloth_intersect.png", "playare_cloth.png", "indication.png", "light_BG.png",
            "Light1.png", "Light3.png", "Thermometer_Move.png", "hidden.png", "Cut_Thermometer_indication.png",
            "Themometer_Progress_1.png", "Themometer_Progress_2.png", "Themometer_Progress_3.png",
            "Blood-Pressure-Machine-Use-1.png", "Blood-Pressure-Machine-Use-3.png", "Injection_1.png",
            "Injection_2.png", "Injection_3.png", "Injection_Injury.png", "Medicine_Spoon.png", "Medicine_Syrup.png",
            "Ecg-Machin-Use-2.png", "Ecg-Machin-Use-1.png", "Ecg-Machin_3.png", "Ecg-Machin-Use.png", "fx_star.png",
            "Touch_3.png",
         }},
        {"Phase2",
         {
            "Playarea_Road.png", "Playarea_bg.png", "Playarea_Window.png", "Menu_Level.png", "playarea_next.png",
            "Penal-2 - NEW.png", "Penal_Button_6.png", "Penal_Button_7.png", "Penal_Button_8.png",
            "Penal_Button_9.png", "hint_6.png", "hint_7.png", "hint_8.png", "hint_9.png", "X-Ray-Body-Injury-3.png",
            "X-Ray-Body-Injury-4.png", "X-Ray-Body-Injury-5.png", "X-Ray-Body-Injury-1.png",
            "X-Ray-Body-Injury-2.png", "X-Ray-Body-Injury_Joint.png", "Bandage-Use-1.png", "Plaster_OnHand_1.png",
            "hidden.png", "indication.png", "Move_Xray3.png", "Move_Xray4.png", "Move_Xray1.png", "Move_Xray2.png",
            "XRay_Body_Char1_Broken.png", "small_injury_board.png", "right_tick.png", "PLucker_Move_1.png",
            "Plate.png", "tray_hide.png", "Plucker_Bone_1.png", "Bandage-Use.png", "fx_star.png",
         }},
        {"DressupView",
         {
            "Playarea_Road.png", "Playarea_bg.png", "Playarea_Window.png", "Menu_Level.png", "playarea_next.png",
            "Dress-Up-Button.png", "DressView_Pad.png", "Girl_Dress_1.png", "Girl_Dress_2.png", "Girl_Dress_3.png",
            "Girl_Dress_4.png", "Girl_Dress_5.png", "Menu_close.png", "fx_heart.png", "Girl_Dress_Use_1.png",
         }},
        {"Design",
         {
            "Main_Brush_1.png", "Horizontal_panel.png", "Menu_Level.png", "eraser.png", "multicolor.png",
            "Pencil-Icon01.png", "Pencil-Icon02.png", "Penal_Phase1.png", "Mainpanel_1.png", "Mainpanel_2.png",
            "Mainpanel_3.png", "Mainpanel_4.png", "Mainpanel_5.png", "Main_Brush_2.png", "Main_Brush_3.png",
            "Main_Brush_4.png", "Main_Brush_5.png", "Main_Brush_6.png", "Main_Brush_7.png", "Main_Brush_8.png",
            "Main_Brush_9.png", "Main_Brush_10.png", "Main_Brush_11.png", "Main_Brush_12.png", "ClipArt1_1.png",
            "ClipArt1_2.png", "ClipArt1_3.png", "ClipArt1_4.png", "ClipArt1_5.png", "ClipArt1_6.png",
            "ClipArt1_7.png", "ClipArt1_8.png", "ClipArt1_9.png", "ClipArt1_10.png", "ClipArt2_1.png",
            "ClipArt2_2.png", "ClipArt2_3.png", "ClipArt2_4.png", "ClipArt2_5.png", "ClipArt2_6.png",
            "ClipArt2_7.png", "ClipArt2_8.png", "ClipArt2_9.png", "ClipArt2_10.png",
         }},
    };
    static const std::vector<std::string> kNone;
    auto it = kPictures.find(className);
    return it == kPictures.end() ? kNone : it->second;
}
