#pragma once
// Where a screen or room goes next, as the screens see it: one route per
// step of the road, each a function that builds the next scene. The screen
// table (ScreenRoutes, in shell/) fills them once at launch, so that no
// screen, room or shared room part includes the table, and through it every
// other screen.
//
// Who calls it:
//   a screen leaving:   leaveTo(VYNRoutes::mainMenu);
//   the play-scene frame: its home and next buttons (VYNRoutes::patientSelection,
//                         VYNRoutes::afterFractureRoom, ...);
//   patient selection:  VYNRoutes::patientChosen once a patient is chosen.
// A route not filled yet is null: leaveTo then logs that the screen has no
// route and stays, and patientChosen is skipped.

#include "VYNScreen.h"

class VYNRoutes {
public:
    static VYNSceneFactory mainMenu;
    static VYNSceneFactory patientSelection;
    static VYNSceneFactory diagnosisRoom;
    // The next button of each room: one room on along the road.
    static VYNSceneFactory afterDiagnosisRoom;
    static VYNSceneFactory afterFractureRoom;
    static VYNSceneFactory afterDressUpRoom;
    // Patient selection calls it once `Character_Selected` is set, so that
    // the rooms ahead can get ready for that patient.
    static void (*patientChosen)();
};
