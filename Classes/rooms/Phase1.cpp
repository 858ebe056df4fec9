/*
 * Makes both promotion calls only once the base init succeeds.
 */
#include "Phase1.h"

#include "demoClass.h"

bool Phase1::init() {
    if (!VYNScreen::init()) return false;
    demoClass::VYNPromotion_ShowHomeScreenPopup(false);
    demoClass::VYNPromotion_HideMoreButton();
    return true;
}
