#pragma once
// The treatment's check list: a small board button in a corner of each
// treatment room and, when it is touched, a large board over the room with a
// tick for every completed step (ten in all, five per room). A tool's first
// completion of its step makes the small board wiggle and throw stars.
//
// Who calls it, and when:
//   the room builds it with its room kind and its "tools out" test:
//     board_.reset(new InjuryBoard(this, PlayRoom::Diagnosis,
//                                  [this] { return tools_->anyOut(); }));
//   InjuryBoard_Create(): the diagnosis room from Panel_Show, the fracture
//     room while it is built. Adds the small board (a one-item menu, z 0,
//     growing in over 0.3 s) and the ten ticks (z 605, hidden).
//   InjuryBoard_Show / bg_menu / Board_BG are the menu callbacks of the small
//     board, the close button and the dim background / board picture; a room
//     never calls them itself except to forward its own operation names.
//   Injury_CompleteParticle(): a tool, right after setting its
//     Injury_Complete flag for the first time (ToolLifeCycle::completeStep
//     does both). The fracture room first purges unused textures.
//   consumeArmedBackKey(): the fracture room's back key (through
//     PlaySceneChrome::setBackKeyFirst). True when a touch on the small board
//     had armed it: the mark is cleared and an open board closed; the room
//     then stays.
//   isOpen(): part of each room's busy rule (a tool cannot be taken while the
//     board is open).
//
// What differs by room is taken from the room kind: the small board's place
// ((146, 185) or (626, 814) layout units), the back-key arming and the
// texture purge (both fracture room only).
//
// The overlay (dim background z 601, board z 602, close button z 700) is
// built by the first opening and reused by every later one, and the reveal
// and star bursts remove themselves when they have finished, so a long play
// session does not pile up nodes or touch delegates.
//
// The board only reads Injury_Complete; it never sets a flag. The room owns
// the component (a std::unique_ptr member); its nodes belong to the room.
// The reveal runs on the board's clock (VYNClock), which the constructor
// adds to the room's layer.

#include <functional>

#include "PlayRoom.h"
#include "stage/base/Ref.h"

#include "stage/base/Geometry.h"

namespace stage {
class Layer;
}  // namespace stage

class VYNButton;
class VYNButtonImage;
class VYNClock;
class VYNImage;

class InjuryBoard : public stage::Ref {
public:
    static constexpr int kTicks = 10;

    // `toolsOut` is true while any of the room's tools is out; with the
    // board's own open state it makes the room's busy rule.
    InjuryBoard(stage::Layer* room, PlayRoom kind, std::function<bool()> toolsOut);
    ~InjuryBoard() override;
    InjuryBoard(const InjuryBoard&) = delete;
    InjuryBoard& operator=(const InjuryBoard&) = delete;

    // Builds the small board and the ticks (once per room visit).
    void InjuryBoard_Create();
    // The small board's callback: opens the overlay when the room is not busy
    // and the board is not open; arms the back key in the fracture room
    // whether or not it opens.
    void InjuryBoard_Show(stage::Ref* sender = nullptr);
    // Per-frame reveal while the overlay opens: examines tick
    // InjuryBoard_Cursor, shows it with a burst when its step is complete,
    // moves on; the eleventh frame ends it.
    void InjuryBoard_Update(float dt);
    // The close button's callback: closes an open overlay (board wiggles out,
    // close button at once, ticks hidden after 0.6 s, dim background hidden
    // after 0.8 s and taking touches until then).
    void bg_menu(stage::Ref* sender = nullptr);
    // The dim background's and the board picture's callback: does nothing.
    void Board_BG(stage::Ref* sender = nullptr);
    // The completion cue: small board wiggle and grow, star burst.
    void Injury_CompleteParticle();

    // The fracture room's back key; see above.
    bool consumeArmedBackKey();

    bool isOpen() const { return InjuryBoard_Open == 1; }
    bool isArmed() const { return armed_; }
    // The room is busy: a tool is out or the board is open.
    bool roomBusy() const;

    // 1 while the overlay is open, else 0.
    int InjuryBoard_Open = 0;
    // The tick the reveal examines next, 0 to 10.
    int InjuryBoard_Cursor = 0;

    // Null before InjuryBoard_Create / before the first opening.
    VYNButtonImage* smallBoard() const { return smallItem_; }
    VYNButton* smallBoardMenu() const { return smallMenu_; }
    VYNImage* tick(int index) const;
    VYNButtonImage* boardItem() const { return boardItem_; }
    VYNButtonImage* closeItem() const { return closeItem_; }
    VYNButton* backgroundMenu() const { return backgroundMenu_; }

private:
    // The overlay's three menus, made by the first opening.
    void buildOverlay();
    // Closing steps: click, reveal stopped, board out, ticks and dim
    // background hidden later.
    void closeOverlay();
    void stopReveal();
    // A one-shot burst from the particle file, stretched, at z 700 in the
    // room; it removes itself once it has finished.
    void burst(const char* file, const stage::Point& at);

    stage::Layer* room_;
    PlayRoom kind_;
    std::function<bool()> toolsOut_;
    // The reveal's per-frame callback; retained.
    VYNClock* clock_ = nullptr;
    bool armed_ = false;
    bool revealing_ = false;
    VYNButtonImage* smallItem_ = nullptr;
    VYNButton* smallMenu_ = nullptr;
    VYNImage* ticks_[kTicks] = {};
    VYNButtonImage* backgroundItem_ = nullptr;
    VYNButton* backgroundMenu_ = nullptr;
    VYNButtonImage* boardItem_ = nullptr;
    VYNButton* boardMenu_ = nullptr;
    VYNButtonImage* closeItem_ = nullptr;
    VYNButton* closeMenu_ = nullptr;
};
