/*
 * Runs a playable room in which tests can drive the shared components and read back what happened.
 * Building creates the components in order of dependence and registers two tools; touches then go
 * to the tool life cycle, which picks up, carries and releases them. A hit starts a one-second
 * use, after which the tool is finished and its step completed. Leaving goes through the chrome,
 * which calls back into the room to change scene. The components and counters are public so that
 * tests can inspect them directly.
 */
#pragma once
// A small play room of the tests' own, built only from the shared room
// components, for testing them before (and apart from) the real rooms:
// the road, the chrome, a patient, a two-tool panel, the injury board and
// the tool life cycle, wired the way a room wires them.
//
// Tools (layout units):
//   0 "Penal_Button_1.png" at (625, 763): a probe box meeting a target box at
//     (300, 500); touches off during its 1.0 s use; completes step 0; the
//     patient looks sad and returns after 1.0 s.
//   1 "Penal_Button_2.png" at (625, 643): the target's point must lie in the
//     probe's box, target at (300, 300); touches stay on during its 1.0 s use;
//     completes step 1; no reaction face.
// The dress-up variant has a "pad" the test marks and that the back key
// closes first.

#include <memory>

#include "InjuryBoard.h"
#include "PatientCharacter.h"
#include "PlaySceneChrome.h"
#include "RoadRelay.h"
#include "ToolLifeCycle.h"
#include "ToolPanel.h"
#include "VYNImage.h"
#include "VYNLayout.h"
#include "VYNParticle.h"
#include "VYNScreen.h"
#include "VYNTransition.h"
#include "stage/action/CallFunc.h"
#include "stage/action/DelayTime.h"
#include "stage/action/Sequence.h"
#include "stage/core/Touch.h"
#include "stage/scene/ParticleSystem.h"

namespace rooms_test {

inline CharacterScene characterSceneOf(PlayRoom kind) {
    switch (kind) {
        case PlayRoom::Diagnosis: return CharacterScene::Diagnosis;
        case PlayRoom::Fracture: return CharacterScene::Fracture;
        case PlayRoom::DressUp: return CharacterScene::DressUp;
    }
    // Only a value outside the enumerators gets here; it falls back to the diagnosis scene.
    return CharacterScene::Diagnosis;
}

template <PlayRoom Kind>
class StandInRoom : public VYNScreen<StandInRoom<Kind>> {
public:
    // These indices pick the entries of the arrays below and also serve as the tool's slot, hint
    // index and completion flag.
    static constexpr int kBoxTool = 0;
    static constexpr int kPointTool = 1;

    bool init() override {
        if (!VYNScreen<StandInRoom<Kind>>::init()) return false;
        this->setKeypadEnabled(true);
        // The road comes first so that its strips are the room's first children and are drawn
        // behind later ones of equal z order.
        road_.reset(new RoadRelay(this, Kind));
        // The chrome decides where to go and whether to fade; the room only carries it out, either
        // through a 1.0 s fade or by a direct change.
        chrome_.reset(new PlaySceneChrome(this, Kind, [this](PlaySceneChrome::SceneFactory next, bool fade) {
            if (fade) {
                this->leaveTo(next, VYNTransitionFade, 1.0f);
            } else {
                this->leaveTo(next);
            }
        }));
        chrome_->applySoundSetting();
        chrome_->Buttons_Create();
        // The patient is built in two parts around the panel: its layers before, the character
        // after. Where z orders are equal, the order of adding decides what covers what.
        patient_.reset(new PatientCharacter(this, characterSceneOf(Kind)));
        patient_->Layers_Create();
        panel_.reset(new ToolPanel(this, {"Penal_Phase1.png", 624, 511, false, Kind == PlayRoom::Fracture,
                                          {{"Penal_Button_1.png", 625, 763, 0, 1}, {"Penal_Button_2.png", 625, 643, 1, 2}}}));
        panel_->Panel_Create();
        patient_->Character_Create();
        patient_->Character_Position();
        // The life cycle gets plain pointers to the panel, chrome and patient, so all three must
        // exist by now.
        tools_.reset(new ToolLifeCycle(this, panel_.get(), chrome_.get(), patient_.get()));
        // Board and life cycle need each other. The board gets a callback that looks up tools_
        // only when called, and the life cycle receives the board on the next line.
        board_.reset(new InjuryBoard(this, Kind, [this] { return tools_->anyOut(); }));
        tools_->setBoard(board_.get());
        board_->InjuryBoard_Create();
        // A hook that returns true uses up the back key and the room stays; false lets the chrome
        // leave.
        if (Kind == PlayRoom::Fracture) chrome_->setBackKeyFirst([this] { return board_->consumeArmedBackKey(); });
        if (Kind == PlayRoom::DressUp) chrome_->setBackKeyFirst([this] {
            if (!padMarked) return false;
            padMarked = false;
            ++padCloses;
            return true;
        });
        chrome_->setBeforeNext([this] { ++beforeNextCalls; });
        addTool(kBoxTool, &state0, 300, 500, ToolHit::BoxesMeet, true, &PatientCharacter::SadExpression);
        addTool(kPointTool, &state1, 300, 300, ToolHit::TargetPointInProbe, false, nullptr);
        completion_ = VYNParticle::particleAdd(this, "Complete_Phase.plist", 160, 240);
        // Stopped as soon as it is created, so building the room does not set it off.
        completion_->stopSystem();
        tools_->setCompletionParticle(completion_);
        patient_->schedule(CharacterTimer::RandomExpression, 5.0f);
        // Touches are enabled last, once everything the handlers use has been built.
        this->setTouchEnabled(true);
        return true;
    }

    void touchesBegan(const stage::TouchSet& touches) override {
        // Stores the touch point in location_, which the calls after it read, so it has to come
        // first.
        this->storeLocation(touches);
        // The point tool is asked first and the box tool only if that fails, so one touch picks up
        // at most one tool. Only the box tool is subject to the unlocked flag.
        if (!tools_->tryPickUp(kPointTool, this->location_)) tools_->tryPickUp(kBoxTool, this->location_, unlocked);
    }
    void touchesMoved(const stage::TouchSet& touches) override {
        this->storeLocation(touches);
        tools_->carry(kBoxTool, this->location_);
        tools_->carry(kPointTool, this->location_);
    }
    void gestureEnded(const stage::TouchSet&) override {
        // Both tools are told of the release without checking which one is out; the life cycle has
        // to sort that out.
        tools_->release(kBoxTool);
        tools_->release(kPointTool);
    }
    void keyBackClicked() override { chrome_->keyBackClicked(); }

    // The tool records hold the addresses of these two, so they must live as long as the life
    // cycle does.
    int state0 = 0, state1 = 0;
    bool unlocked = true;
    bool padMarked = false;
    int padCloses = 0;
    int beforeNextCalls = 0;
    // A use is counted when it starts, a completion a second later and only if completeStep
    // returns true, so completions never exceed uses.
    int uses[2] = {0, 0};
    int completions[2] = {0, 0};

    // Members are destroyed in reverse order: the board first, then the life cycle, and only then
    // the panel, patient and chrome it points to.
    std::unique_ptr<RoadRelay> road_;
    std::unique_ptr<PlaySceneChrome> chrome_;
    std::unique_ptr<PatientCharacter> patient_;
    std::unique_ptr<ToolPanel> panel_;
    std::unique_ptr<ToolLifeCycle> tools_;
    std::unique_ptr<InjuryBoard> board_;
    stage::ParticleSystem* completion_ = nullptr;
    VYNImage* probe[2] = {};
    VYNImage* target[2] = {};
    VYNImage* sprite[2] = {};

private:
    void addTool(int index, int* state, float tx, float ty, ToolHit hit, bool touchesOff,
                 void (PatientCharacter::*reaction)()) {
        const VYNLayout layout;
        // Sprite and probe start at the parked position, while the target stands at its real place
        // from the start.
        const float far = VYNLayout::kParkedFar;
        sprite[index] = layout.place(this, {index == 0 ? "Penal_Button_1.png" : "Penal_Button_2.png", far, far,
                                            VYNFit::layoutScale()});
        sprite[index]->applyHidden(true);
        this->reorderChild(sprite[index], 10);
        probe[index] = layout.place(this, {"hidden.png", far, far, VYNFit::layoutScale(0.3f)});
        target[index] = layout.place(this, {"hidden.png", tx, ty, VYNFit::layoutScale(0.3f)});
        ToolRecord r;
        r.name = index == 0 ? "box tool" : "point tool";
        r.state = state;
        r.slot = index;
        r.hintIndex = index;
        r.sprites = {sprite[index]};
        r.probe = probe[index];
        r.target = target[index];
        r.hit = hit;
        r.touchesOffDuringUse = touchesOff;
        r.completionFlag = index;
        r.reaction = reaction;
        r.pickedUp = [this, index] { sprite[index]->applyHidden(false); };
        // The wait runs as an action on the tool's sprite, so pausing that sprite's actions also
        // holds up the finish. A use starting at 3.0 s raises uses at once and finishes at about
        // 4.0 s; finish is called before completeStep.
        r.used = [this, index] {
            ++uses[index];
            sprite[index]->runAction(stage::Sequence::create(stage::DelayTime::create(1.0f),
                                                             stage::CallFunc::create([this, index] {
                                                                 tools_->finish(index);
                                                                 if (tools_->completeStep(index)) ++completions[index];
                                                             }),
                                                             nullptr));
        };
        tools_->add(r);
    }
};

using DiagnosisStandIn = StandInRoom<PlayRoom::Diagnosis>;
using FractureStandIn = StandInRoom<PlayRoom::Fracture>;
using DressUpStandIn = StandInRoom<PlayRoom::DressUp>;

}  // namespace rooms_test
