#pragma once
// The patient of the three play scenes: a puppet of twenty pictures on three
// layers that breathes, blinks, follows the finger and pulls faces.
//
// Ownership. The component is a plain object, not a node. Its scene layer
// owns it (a std::unique_ptr member made in the layer's init, after the
// engine layer's init) and it lives exactly as long as that layer. It holds
// non-owning pointers to its layers and parts, which belong to the scene's
// node tree, and owns its two blink lists.
//
// Timers. The operations that run on a timer (CharacterTimer) are scheduled
// on the scene's scheduler through the component's clock (VYNClock, the
// timers of a plain object of a room), an invisible node that the
// constructor adds to the scene layer. The clock is the scheduler's target
// and calls this component back, so:
//   - a timer is identified by its operation: scheduling one that is already
//     scheduled only replaces its interval, unscheduling one that is not
//     scheduled does nothing;
//   - timers are paused while the scene is not running and end with it (the
//     clock is cleaned up with the scene's other nodes);
//   - no room copies a timer method: a room calls schedule/unschedule here
//     (its own VYNTimer only takes methods of its own class).
//
// What the scene does:
//   build (in its init, in the order its room gives):
//     character_.reset(new PatientCharacter(this, CharacterScene::Diagnosis));
//     character_->Layers_Create();          // body, head, face layers at z 0
//     ... scene content that draws under or over the patient ...
//     character_->Character_Create();       // parts, extras, blink loops
//     character_->Character_Position();     // places parts, records homes
//     character_->schedule(CharacterTimer::Character_Breathing, 1.0f);
//     character_->schedule(CharacterTimer::RandomExpression, 5.0f);
//   touch callbacks, with the touch point in GL coordinates (design points):
//     began:  fun_eyeRotateInit(p)            (dress-up and fracture rooms)
//     moved:  fun_eyeRotateStart(p); fun_faceRotateStart(p);
//     ended:  fun_eyeRotateStop(); fun_faceRotateStop();
//   a tool's reaction face (the faces stop, the reaction shows, the normal
//   face comes back once 2.8 s later):
//     showReaction(&PatientCharacter::SadExpression, 2.8f);
//   the fracture room, once: setHandWaveSuppressed(...) returning true while
//     its X-ray plate lies over the patient (glances then keep the hands still).
//
// The random choice switches the scene layer's touch handling off (not in
// the fracture room) and NormalExpression switches it on again. The face
// switches on only what it switched off itself: a return after a tool's
// reaction, or one that comes while something else keeps the touches off (a
// tool in use, the band-aid chooser), leaves the switch as it is.
//
// Positions are design points. The rig reads Character_Selected (1..4) once,
// in Character_Create; another value is logged and taken as patient 1.
// Every random number comes from stage::Random.

#include <functional>

#include "VYNLayout.h"
#include "stage/base/Geometry.h"

namespace stage {
class Array;
class Layer;
class Node;
}  // namespace stage

class VYNClock;
class VYNImage;
class VYNLayer;

// The scene a patient lies in; the rig and the random choice differ a little.
enum class CharacterScene { DressUp, Diagnosis, Fracture };

// The twenty parts, in creation (drawing) order within their layers.
enum class CharacterPart {
    Body,
    HandL,
    HandR,
    ClothTop,
    ClothBottom,
    BackHair,
    EarL,
    EarR,
    Face,
    Lips,
    EyeWhiteL,
    EyeWhiteR,
    EyeballL,
    EyeballR,
    EyelidL,
    EyelidR,
    Nose,
    EyebrowR,
    EyebrowL,
    FrontHair,
    Count
};

// Bottom to top.
enum class CharacterLayer { Body, Head, Face, Count };

// The operations that run on the scene's scheduler, named after them.
enum class CharacterTimer { Character_Breathing, RandomExpression, NormalExpression, fun_eyeResume, Count };

class PatientCharacter {
public:
    static constexpr int kPartCount = static_cast<int>(CharacterPart::Count);
    static constexpr int kLayerCount = static_cast<int>(CharacterLayer::Count);
    static constexpr int kDustCount = 7;

    // Adds the clock to `sceneLayer`; nothing else is built yet.
    PatientCharacter(stage::Layer* sceneLayer, CharacterScene scene);
    ~PatientCharacter();
    PatientCharacter(const PatientCharacter&) = delete;
    PatientCharacter& operator=(const PatientCharacter&) = delete;

    // --- Build, in this order ---------------------------------------------
    // The body, head and face layers, added to the scene layer in that order
    // at z 0; their homes are the origin.
    void Layers_Create();
    // Every part at the parking position (10000, 10000), the scene's extras
    // (diagnosis room: clothes, shoes, seven dust spots), the blink lists;
    // starts both eyelids blinking.
    void Character_Create();
    // Places the parts for the patient, makes the dress-up room's hidden
    // dress sprite, places the diagnosis room's clothes and shoes, dust, and
    // records every home.
    void Character_Position();

    // --- Timers on the scene's scheduler --------------------------------------
    // Repeating every `interval` seconds.
    void schedule(CharacterTimer timer, float interval);
    // Once after `delay` seconds.
    void scheduleOnce(CharacterTimer timer, float delay);
    void unschedule(CharacterTimer timer);
    bool isScheduled(CharacterTimer timer) const;

    // --- Idle life -------------------------------------------------------------
    // One breath: each layer rises 3 layout units over 1.0 s and sinks back.
    void Character_Breathing();
    // Blinking again from the blink lists; breathing every 1.0 s.
    void fun_eyeResume();
    // `touch` is the scene's touch point.
    void fun_eyeRotateInit(const stage::Point& touch);
    void fun_eyeRotateStart(const stage::Point& touch);
    void fun_eyeRotateStop();
    void fun_faceRotateStart(const stage::Point& touch);
    // Head home over 1.0 s; breathing every 3.0 s, random faces every 5.0 s.
    void fun_faceRotateStop();

    // --- Expressions ------------------------------------------------------------
    // Every part, layer and eyelid back home; blinking and breathing resume
    // 0.8 s later; the scene layer takes touches again if the random choice
    // had switched them off.
    void NormalExpression();
    // Pauses breathing and shows one of the scene's four random outcomes.
    void RandomExpression();
    // These four return to normal by themselves (1.0 s, coughing 1.6 s).
    void LeftEyeExpression();
    void RightEyeExpression();
    void CoughOnceExpression();
    void Khasi_Expression();
    // Winks: the random choice schedules the return.
    void LeftEyeCloseExpression();
    void RightEyeCloseExpression();
    // Reactions to tools: the caller schedules NormalExpression.
    void SadExpression();
    void tiredExpression();
    void ConfusedExpression();
    void WeiredExpression();

    // --- Reacting to a tool -------------------------------------------------------
    // The pending return to the normal face and the random faces stop.
    void stopFaces();
    // stopFaces, then `face` (one of the reactions above) shows, and the
    // normal face comes back once after `back` seconds.
    void showReaction(void (PatientCharacter::*face)(), float back);
    // The random faces again every `interval` seconds, replacing any
    // schedule of them.
    void scheduleRandomFaces(float interval);

    // Fracture room: while `suppressed` returns true the glances do not wave
    // the hands. Unset (the default), they always do; the dress-up room never.
    void setHandWaveSuppressed(std::function<bool()> suppressed);

    // --- The rig -----------------------------------------------------------------
    CharacterScene scene() const { return scene_; }
    // The patient's number, 1..4, from Character_Create on.
    int number() const { return patient_; }
    // Null before Character_Create.
    VYNImage* part(CharacterPart which) const { return parts_[index(which)]; }
    // Recorded by Character_Position; never updated afterwards.
    const stage::Point& home(CharacterPart which) const { return homes_[index(which)]; }
    // Null before Layers_Create.
    VYNLayer* layer(CharacterLayer which) const { return layers_[static_cast<int>(which)]; }
    const stage::Point& layerHome(CharacterLayer which) const { return layerHomes_[static_cast<int>(which)]; }
    // Diagnosis room: "Char%d_Cloth.png", "char%d_Shoes.png" and dust spot
    // 1..7 ("Dust_%d.png"); null in the other rooms.
    VYNImage* cloth() const { return cloth_; }
    VYNImage* shoes() const { return shoes_; }
    VYNImage* dust(int number) const;
    // Dress-up room: the dress sprite (hidden until a dress is chosen);
    // null in the other rooms.
    VYNImage* dress() const { return dress_; }
    // The eleven eyelid frames of a blink (owned here).
    stage::Array* blinkList(bool left) const { return left ? blinkLeft_ : blinkRight_; }

private:
    friend class VYNClock;
    // Called by the clock when a timer fires.
    void fire(CharacterTimer timer);

    static int index(CharacterPart which) { return static_cast<int>(which); }

    struct ReactionFace;
    void glance(bool left);
    void wink(bool left);
    void react(const ReactionFace& face);
    void coughFace(unsigned coughs);
    void startBlink(bool left);
    void layersHome();

    // An offset of (dx, dy) layout units in design points.
    stage::Point lu(float dx, float dy) const;
    // Stretched: scale-x W / 768, scale-y H / 1024.
    void stretch(stage::Node* node) const;
    VYNImage* at(CharacterPart which) const { return parts_[index(which)]; }
    VYNLayer* at(CharacterLayer which) const { return layers_[static_cast<int>(which)]; }

    stage::Layer* sceneLayer_;
    CharacterScene scene_;
    int patient_ = 1;
    VYNClock* clock_ = nullptr;  // retained
    VYNLayer* layers_[kLayerCount] = {};
    stage::Point layerHomes_[kLayerCount];
    VYNImage* parts_[kPartCount] = {};
    stage::Point homes_[kPartCount];
    VYNImage* cloth_ = nullptr;
    VYNImage* shoes_ = nullptr;
    VYNImage* dust_[kDustCount] = {};
    VYNImage* dress_ = nullptr;
    stage::Array* blinkLeft_ = nullptr;   // owned
    stage::Array* blinkRight_ = nullptr;  // owned
    std::function<bool()> handWaveSuppressed_;
    // The random choice switched the scene layer's touches off and its
    // return to the normal face has not switched them on yet.
    bool facesHoldTouches_ = false;
    VYNLayout layout_;  // the window when the component was made
};
