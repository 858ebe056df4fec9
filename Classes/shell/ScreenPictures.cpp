/*
 * Looks up picture file names by a screen's class name; nothing is loaded or drawn here. Two fixed
 * tables hold names that do not depend on the chosen patient: of() and later() search one each and
 * return a reference into it. ofPatient() instead builds a new list for the three rooms that show
 * the patient, from rows of printf patterns that addNames() expands with the patient's number and
 * a running number. An unknown class name gives an empty list, not an error, so a class renamed
 * elsewhere has to be renamed in these tables and comparisons too.
 */
#include "ScreenPictures.h"

#include <cstdio>
#include <map>

// The reference stays valid for the rest of the run, since the map and the empty fallback are both
// function statics. The map is built on the first call and only read after that.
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
            "small_injury_board.png", "right_tick.png", "PLucker_Move_1.png",
            "Plate.png", "tray_hide.png", "Plucker_Bone_1.png", "Bandage-Use.png", "fx_star.png",
         }},
        {"DressupView",
         {
            "Playarea_Road.png", "Playarea_bg.png", "Playarea_Window.png", "Menu_Level.png", "playarea_next.png",
            "DressView_Pad.png", "Menu_close.png", "fx_heart.png",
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
    // A returned reference needs an object that outlives the call, so unknown names share this one
    // empty vector. The lookup uses find() because a const map has no operator[].
    static const std::vector<std::string> kNone;
    auto it = kPictures.find(className);
    return it == kPictures.end() ? kNone : it->second;
}

// Same lookup as of(), on a second table. A screen without an entry, such as LevelScreen or
// Design, gets the empty list just as an unknown name does. The two tables may share names:
// Menu_Level.png is in both for DressupView, and Penal_Button_6.png in both for Phase2, so code
// that joins the lists has to expect duplicates.
const std::vector<std::string>& ScreenPictures::later(const std::string& className) {
    static const std::map<std::string, std::vector<std::string>> kPictures = {
        {"HelloWorld", {"Main_soundoff.png"}},
        // The injury board (its dim, blank board, close button, glow) opens in
        // both treatment rooms.
        {"Phase1",
         {
            "Light2.png", "Thermometer_Use_0.png", "Thermometer_Use_1.png", "Thermometer_Use_2.png",
            "Thermometer_Use_3.png", "Thermometer_Use_4.png", "Thermometer_Use_5.png", "Penal_Blank_Button.png",
            "Ecg-Machin_4.png", "Blood-Pressure-Machine-Use-2.png", "Injection_1_Use.png", "Custom_Popup_Bg.png",
            "board_blank.png", "injury_Close-Button.png", "fx_glow.png",
         }},
        // The band-aid chooser and every band-aid colour besides the board.
        {"Phase2",
         {
            "Penal_Button_6.png", "Penal_Button_7.png", "Penal_Button_8.png", "Penal_Blank_Button.png",
            "PLucker_Move_2.png", "Plucker_Bone_2.png", "Custom_Popup_Bg.png", "board_blank.png",
            "injury_Close-Button.png", "fx_glow.png", "plate_pad.png", "pad_belt_1.png", "pad_belt_2.png",
            "pad_belt_3.png", "pad_belt_4.png", "pad_belt_5.png", "pad_belt_6.png", "pad_belt_7.png",
            "pad_belt_8.png", "pad_belt_9.png", "pad_belt_10.png", "pad_belt_11.png", "pad_belt_12.png",
            "Plaster_OnHand_2.png", "Plaster_OnHand_3.png", "Plaster_OnHand_4.png", "Plaster_OnHand_5.png",
            "Plaster_OnHand_6.png", "Plaster_OnHand_7.png", "Plaster_OnHand_8.png", "Plaster_OnHand_9.png",
            "Plaster_OnHand_10.png", "Plaster_OnHand_11.png", "Plaster_OnHand_12.png",
         }},
        {"DressupView", {"Menu_Level.png"}},
    };
    static const std::vector<std::string> kNone;
    auto it = kPictures.find(className);
    return it == kPictures.end() ? kNone : it->second;
}

namespace {

// A picture name, or a run of them: in a patient's own name the first "%d"
// is the patient's number; the other "%d", where there is one, runs from
// `first` to `last`.
struct PatientPictures {
    const char* name;
    // Both ends are inclusive. The default 0 to 0 makes a row without a running number produce
    // exactly one name.
    int first = 0, last = 0;
    bool patientsOwn = true;  // false: one picture shared by several patients
    bool buildOnly = false;   // shown from the room's build until it is done with it
};

// The patient in every room: the rig, then every frame its faces show
// (lids, lips, brows, coughs).
const PatientPictures kPatient[] = {
    {"char%d_body.png"}, {"char%d_body_hend_L.png"}, {"char%d_body_hend_R.png"}, {"char%d_cloth_top.png"},
    {"char%d_cloth_bottom.png"}, {"char%d_ear_L.png"}, {"char%d_ear_R.png"}, {"char%d_face.png"},
    {"char%d_white_part_L.png"}, {"char%d_white_part_R.png"}, {"char%d_eyeball_L.png"}, {"char%d_eyeball_R.png"},
    {"char%d_nose.png"}, {"char%d_hair.png"}, {"char%d_eye_ani_L_%d.png", 1, 16}, {"char%d_eye_ani_R_%d.png", 1, 16},
    {"char%d_lips_%d.png", 1, 14}, {"char%d_eyebrow_L_%d.png", 1, 6}, {"char%d_eyebrow_R_%d.png", 1, 6},
    {"char%d_cough_%d.png", 1, 2},
};
// What each room adds for the patient.
const PatientPictures kDiagnosis[] = {{"Char%d_Cloth.png"}, {"char%d_Shoes.png"}};
// The first row spells out its range and patientsOwn only to reach buildOnly, the last field. It
// is the one row that drops out when whileRunning is true.
const PatientPictures kFracture[] = {
    {"XRay_Body_Char%d_Broken.png", 0, 0, true, true}, {"XRay_Body_Char%d.png"}, {"XRay_Body_Char%d_Joint.png"}};
// The dress-up room dresses patient 3 as a boy and the others as girls.
const PatientPictures kGirlDresses[] = {{"Dress-Up-Button.png", 0, 0, false},
                                        {"Girl_Dress_%d.png", 1, 5, false},
                                        {"Girl_Dress_Use_%d.png", 1, 5, false}};
// Marked as shared because the only %d here is the dress number. With patientsOwn left at true,
// the patient's number would fill it and patient 3 would get Boy_Dress_3.png five times.
const PatientPictures kBoyDresses[] = {{"Dress-Up-Button_boy.png", 0, 0, false},
                                       {"Boy_Dress_%d.png", 1, 5, false},
                                       {"Boy_Dress_Use_%d.png", 1, 5, false}};

// Appends to `out` without clearing it, so several tables can be added one after another; names
// follow the row order, then the rising number. Taking the array by reference lets the compiler
// supply N, so a table can grow without a count to update.
template <size_t N>
void addNames(std::vector<std::string>& out, const PatientPictures (&rows)[N], int patient, bool whileRunning) {
    // Holds 63 characters and the terminator. The longest name now, XRay_Body_Char1_Broken.png,
    // has 26; snprintf would cut a longer one short without any error, giving a wrong file name.
    char name[64];
    for (const PatientPictures& row : rows) {
        if (whileRunning && row.buildOnly) continue;
        for (int n = row.first; n <= row.last; ++n) {
            // The patient's number comes first, so it must be the first %d of the pattern:
            // "char%d_lips_%d.png" for patient 2 runs from char2_lips_1.png to char2_lips_14.png.
            // A pattern with fewer %d simply ignores the surplus arguments.
            if (row.patientsOwn) std::snprintf(name, sizeof name, row.name, patient, n);
            else std::snprintf(name, sizeof name, row.name, n);
            out.push_back(name);
        }
    }
}

}  // namespace

// The list is returned by value because it depends on the patient and on whileRunning. The common
// rows give 74 names and the back hair makes 75; the diagnosis room then adds 2, the dress-up room
// 11, and the fracture room 3, or 2 when whileRunning is true.
std::vector<std::string> ScreenPictures::ofPatient(const std::string& className, int patient, bool whileRunning) {
    std::vector<std::string> names;
    // Patients count from 1, so 0 yields an empty list, not names such as char0_body.png that
    // match no patient.
    if (patient < 1 || patient > 4) return names;
    const bool diagnosis = className == "Phase1", fracture = className == "Phase2", dressUp = className == "DressupView";
    // Leaves before the common rows are added; otherwise each other screen would be given the
    // whole rig. LevelScreen also ends here, as its patient pictures are in the fixed table of
    // of().
    if (!diagnosis && !fracture && !dressUp) return names;
    addNames(names, kPatient, patient, whileRunning);
    names.push_back("char4_hair_2.png");  // the back hair: shown by patient 4, parked by the others
    if (diagnosis) addNames(names, kDiagnosis, patient, whileRunning);
    if (fracture) addNames(names, kFracture, patient, whileRunning);
    if (dressUp) {
        if (patient == 3) addNames(names, kBoyDresses, patient, whileRunning);
        else addNames(names, kGirlDresses, patient, whileRunning);
    }
    return names;
}
