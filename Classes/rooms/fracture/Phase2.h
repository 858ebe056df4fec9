#pragma once
// The fracture room, the second room of a treatment (after the diagnosis
// room, before the dress-up room). The X-ray finds the fracture and stays
// locked over the arm; inside its view the plucker takes out three bone
// splinters, the pakad sets the bone, the steel clip fixes it at two places
// and the bandage is laid on, after which the band-aid chooser
// (BandAidGlobalView) picks its colour. Each tool is unlocked by the one
// before: its panel button goes from opacity 150 to 255.
//
// Index of this file: build; touch routing (began, moved, ended); the back
// key; what the tools share; scheduled callbacks. Each tool's own
// operations are in its class (FractureXray, FracturePlucker, FracturePakad,
// FractureSteelClip, FractureBandage), in the order of its life cycle; the
// shared frame, panel, board and tool life cycle come from rooms/common.
//
// The room is busy while any tool is out or the injury board is open; the
// X-ray's state is not part of that.

#include <memory>
#include <vector>

#include "ToolRecord.h"
#include "VYNLayout.h"
#include "VYNScreen.h"

class FractureBandage;
class FractureInjury;
class FracturePakad;
class FracturePlucker;
class FractureSteelClip;
class FractureXray;
class InjuryBoard;
class PatientCharacter;
class PlaySceneChrome;
class RoadRelay;
class ToolLifeCycle;
class ToolPanel;
class VYNImage;

namespace stage {
class Node;
class ParticleSystem;
}  // namespace stage

class Phase2 : public VYNScreen<Phase2> {
public:
    // Step numbers of the panel tools (their hints' numbers too) and their
    // records in the tool life cycle, which are also their panel slots.
    static constexpr int kPlucker = 6;
    static constexpr int kPakad = 7;
    static constexpr int kSteel = 8;
    static constexpr int kBandage = 9;
    static constexpr int recordOf(int step) { return step - kPlucker; }

    Phase2();
    ~Phase2() override;
    bool init() override;
    void touchesBegan(const stage::TouchSet& touches) override;
    void touchesMoved(const stage::TouchSet& touches) override;
    void touchesEnded(const stage::TouchSet& touches) override;
    void keyBackClicked() override;

    // --- What the tools share ------------------------------------------------
    const VYNLayout& layout() const { return layout_; }
    PatientCharacter& character() const { return *character_; }
    FractureInjury& injury() const { return *injury_; }
    FractureXray& xray() const { return *xray_; }
    ToolLifeCycle& tools() const { return *tools_; }
    ToolPanel& panel() const { return *panel_; }
    InjuryBoard& board() const { return *board_; }
    FracturePlucker& plucker() const { return *plucker_; }
    FracturePakad& pakad() const { return *pakad_; }
    FractureSteelClip& steel() const { return *steel_; }
    FractureBandage& bandage() const { return *bandage_; }
    // The touch point, design points.
    const stage::Point& touchPoint() const { return location_; }

    // The record every panel tool of this room starts from: its button, hint
    // and completion flag by step number; the tool and its tip following
    // the finger; on pick-up the tool shown at its panel slot (layout units),
    // and a release in state 1 sends it back there.
    ToolRecord panelTool(const char* name, int step, int* state, VYNImage* tool, VYNImage* tip,
                         const stage::Point& slot);
    void SettingHide();
    void SettingShow();
    // Brightens the panel button of step 6 to 9.
    void unlockButton(int step) const;
    // The room's completion cue (unused textures dropped first), without the
    // life cycle's particle and sound: the X-ray and the band-aid.
    void Injury_CompleteParticle();
    void restartCompletionParticle();
    // Random faces again every `interval` seconds (replacing any schedule).
    void scheduleRandomExpression(float interval);
    // Stops the pending return to the normal face and the random faces.
    void unscheduleFaces();
    // The nodes the X-ray view copies into its render target, in drawing order.
    std::vector<stage::Node*> xrayCopyNodes() const;
    // The panel background and its buttons (9, 6, 7, 8), lifted over the view.
    std::vector<stage::Node*> panelNodes() const;

    // --- Scheduled callbacks ---------------------------------------------------
    void Startup_Vocal(float dt);
    void xray_view(float dt);
    void Xray_HideLater(float dt);
    void CallBandaidSelection(float dt);

    // The plucker may be taken: set when the X-ray locks on the fracture.
    bool Plucker_Allowed = false;

private:
    void Panel_Create();

    VYNLayout layout_;
    std::unique_ptr<PlaySceneChrome> chrome_;
    std::unique_ptr<RoadRelay> road_;
    std::unique_ptr<PatientCharacter> character_;
    std::unique_ptr<ToolPanel> panel_;
    std::unique_ptr<FractureInjury> injury_;
    std::unique_ptr<FractureXray> xray_;
    std::unique_ptr<InjuryBoard> board_;
    std::unique_ptr<ToolLifeCycle> tools_;
    std::unique_ptr<FracturePlucker> plucker_;
    std::unique_ptr<FracturePakad> pakad_;
    std::unique_ptr<FractureSteelClip> steel_;
    std::unique_ptr<FractureBandage> bandage_;
    stage::ParticleSystem* completionParticle_ = nullptr;
};
