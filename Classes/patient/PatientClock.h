#pragma once
// The scheduler target of a PatientCharacter: an invisible node in the
// scene layer with one callback per timed operation, each forwarding to the
// component. Being a node of the scene, its timers pause while the scene is
// not running and end when the scene is cleaned up.

#include "PatientCharacter.h"
#include "stage/base/Callbacks.h"
#include "stage/scene/Node.h"

class PatientClock : public stage::Node {
public:
    // Autoreleased.
    static PatientClock* create(PatientCharacter* owner);

    // The component is gone: callbacks do nothing from now on.
    void detach() { owner_ = nullptr; }

    // The scheduler's key of a timed operation.
    static stage::ScheduleSelector selectorFor(CharacterTimer timer);

private:
    explicit PatientClock(PatientCharacter* owner) : owner_(owner) {}

    void Character_Breathing(float dt);
    void RandomExpression(float dt);
    void NormalExpression(float dt);
    void fun_eyeResume(float dt);
    void forward(CharacterTimer timer);

    PatientCharacter* owner_;
};
