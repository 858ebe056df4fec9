#pragma once
// The band-aid chooser: a full-window overlay the fracture room adds at
// z 20000 when the bandage is laid on. It spins in, offers twelve colours
// (tags 0 to 11 in a 4 × 3 grid) and a close button, and reports through the
// shared variables only:
//   Bandaid_Color_Tag      0 from the start; the tag of a chosen colour;
//   Bandage_injury_done    1 and
//   bandaidSelectionCheck  true, 1.3 s after a colour or the close button
//                          was tapped (HideLayer), when the layer hides.
// The room polls those every frame; the layer stays in the room, hidden.
// Closing without a choice keeps tag 0.

#include "VYNScreen.h"
#include "stage/base/Geometry.h"

class VYNButton;
class VYNButtonImage;

class BandAidGlobalView : public VYNScreen<BandAidGlobalView> {
public:
    static constexpr int kColours = 12;

    ~BandAidGlobalView() override;
    bool init() override;
    void touchesBegan(const stage::TouchSet& touches) override;
    void touchesMoved(const stage::TouchSet& touches) override;
    void fingerLifted(const stage::TouchSet& touches) override;

    // The colour grid and the close button; called by init.
    void bandAidCreate();
    // Callback of every colour item: takes its tag, then closes.
    void bandAidColorAction(stage::Ref* item);
    // Callback of the close item, and the end of every choice.
    void bandAidCloseAction(stage::Ref* sender = nullptr);
    // 1.3 s after the close: reports the result and hides the layer.
    void HideLayer(float dt);
    // The background and the plate take taps that hit no button.
    void mainbgAction(stage::Ref* sender);
    void bandaidPlateAction(stage::Ref* sender);

    VYNButtonImage* colourItem(int tag) const;
    VYNButtonImage* closeItem() const { return closeItem_; }

private:
    // The touch point is the screen base's stored location.
    stage::Size window_;
    VYNButtonImage* backgroundItem_ = nullptr;
    VYNButton* backgroundMenu_ = nullptr;
    VYNButtonImage* plateItem_ = nullptr;
    VYNButton* plateMenu_ = nullptr;
    VYNButtonImage* colourItems_[kColours] = {};
    VYNButtonImage* closeItem_ = nullptr;
    VYNButton* colourMenus_[kColours] = {};
    VYNButton* closeMenu_ = nullptr;
};
