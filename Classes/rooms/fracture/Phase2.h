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
// key; what the X-ray view copies. Each tool's own operations and timers
// are in its class (FractureXray, FracturePlucker, FracturePakad,
// FractureSteelClip, FractureBandage: RoomParts, which reach the room only
// through its ToolRoom), in the order of its life cycle; the shared frame,
// panel, board and tool life cycle come from rooms/common.
//
// Touch routing: began, the X-ray (taken at rest), the tools (each button's
// pick-up in step order, the pakad's squeeze), the eyes' glance; moved, the
// eyes and face, the dragged X-ray, the tools; ended (lifted or cancelled),
// the eyes and face, the dragged X-ray back, every carried tool back.
//
// The room is busy while any tool is out or the injury board is open; the
// X-ray's state is not part of that.

#include <memory>
#include <vector>

#include "FractureTools.h"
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
class ToolRoom;

namespace stage {
class Node;
class ParticleSystem;
}  // namespace stage

class Phase2 : public VYNScreen<Phase2>, public FractureTools {
public:
    Phase2();
    ~Phase2() override;
    bool init() override;
    void touchesBegan(const stage::TouchSet& touches) override;
    void touchesMoved(const stage::TouchSet& touches) override;
    // Lifted or cancelled (the app going to the background): the eyes and
    // face settle, a dragged X-ray goes back, every carried tool goes back.
    void gestureEnded(const stage::TouchSet& touches) override;
    void keyBackClicked() override;

    // The row of a tool (by step number) in the tool table.
    int recordOf(int step) const;

    // --- For tests and the demo ------------------------------------------------
    const VYNLayout& layout() const { return layout_; }
    PatientCharacter* patient() const { return character_.get(); }
    FractureInjury& injury() const { return *injury_; }
    FractureXray& xray() const { return *xray_; }
    ToolLifeCycle& tools() const { return *tools_; }
    ToolPanel& panel() const { return *panel_; }
    InjuryBoard& board() const { return *board_; }
    PlaySceneChrome* chrome() const { return chrome_.get(); }
    FracturePlucker& plucker() const;
    FracturePakad& pakad() const;
    FractureSteelClip& steel() const;
    FractureBandage& bandage() const;
    // The touch point, design points.
    const stage::Point& touchPoint() const { return location_; }
    // The nodes the X-ray view copies into its render target, in drawing order.
    std::vector<stage::Node*> xrayCopyNodes() const;

    void Startup_Vocal(float dt);

private:
    void Panel_Create();
    // The panel background and its buttons (9, 6, 7, 8), lifted over the view.
    std::vector<stage::Node*> panelNodes() const;

    VYNLayout layout_;
    // What the tools and the X-ray reach of the room.
    std::unique_ptr<ToolRoom> parts_;
    std::unique_ptr<PlaySceneChrome> chrome_;
    std::unique_ptr<RoadRelay> road_;
    std::unique_ptr<PatientCharacter> character_;
    std::unique_ptr<ToolPanel> panel_;
    std::unique_ptr<FractureInjury> injury_;
    std::unique_ptr<InjuryBoard> board_;
    std::unique_ptr<ToolLifeCycle> tools_;
    // A part of the room (a child node of it), as the tools are.
    FractureXray* xray_ = nullptr;
    stage::ParticleSystem* completionParticle_ = nullptr;
};
