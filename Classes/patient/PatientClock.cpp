/*
 * Gives each timed operation a scheduler callback of its own and sends the fired callbacks through
 * forward, so only the enum value reaches the component.
 */
#include "PatientClock.h"

#include <new>

PatientClock* PatientClock::create(PatientCharacter* owner) {
    PatientClock* clock = new (std::nothrow) PatientClock(owner);
    // A failed allocation yields null; otherwise the node lives past the pool's next drain only if
    // something retains it.
    if (clock) clock->autorelease();
    return clock;
}

stage::ScheduleSelector PatientClock::selectorFor(CharacterTimer timer) {
    switch (timer) {
        case CharacterTimer::Character_Breathing:
            return STAGE_SCHEDULE_SELECTOR(PatientClock::Character_Breathing);
        case CharacterTimer::RandomExpression:
            return STAGE_SCHEDULE_SELECTOR(PatientClock::RandomExpression);
        case CharacterTimer::NormalExpression:
            return STAGE_SCHEDULE_SELECTOR(PatientClock::NormalExpression);
        case CharacterTimer::fun_eyeResume:
            return STAGE_SCHEDULE_SELECTOR(PatientClock::fun_eyeResume);
        case CharacterTimer::Count:
            break;
    }
    // Count and values outside the enum end here with a null selector.
    return nullptr;
}

void PatientClock::Character_Breathing(float) { forward(CharacterTimer::Character_Breathing); }
void PatientClock::RandomExpression(float) { forward(CharacterTimer::RandomExpression); }
void PatientClock::NormalExpression(float) { forward(CharacterTimer::NormalExpression); }
void PatientClock::fun_eyeResume(float) { forward(CharacterTimer::fun_eyeResume); }

void PatientClock::forward(CharacterTimer timer) {
    // After detach a late timer does nothing here.
    if (owner_) owner_->fire(timer);
}
