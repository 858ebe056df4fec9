/*
 * Makes a plain engine action and hands it over autoreleased.
 */
#include "VYNAction.h"

stage::Action* VYNAction::create() {
    stage::Action* action = new stage::Action();
    action->autorelease();
    return action;
}
