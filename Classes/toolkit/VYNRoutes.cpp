/*
 * Defines the one program-wide copy of each route pointer.
 */
#include "VYNRoutes.h"

// Null is a constant initializer, so these are set before any dynamic initialization runs.
VYNSceneFactory VYNRoutes::mainMenu = nullptr;
VYNSceneFactory VYNRoutes::patientSelection = nullptr;
VYNSceneFactory VYNRoutes::diagnosisRoom = nullptr;
VYNSceneFactory VYNRoutes::afterDiagnosisRoom = nullptr;
VYNSceneFactory VYNRoutes::afterFractureRoom = nullptr;
VYNSceneFactory VYNRoutes::afterDressUpRoom = nullptr;
void (*VYNRoutes::patientChosen)() = nullptr;
