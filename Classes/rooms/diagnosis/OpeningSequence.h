#pragma once
// The diagnosis room's opening: a guide hand shows the player to pull the
// blanket up over the patient; while covered, the dust and the first clothes
// go and the clean clothes come; a full-screen lamp covers the room and the
// hand shows its cord; pulling it lights the lamp, and a second later the
// lamp goes and the hand shows the player to pull the blanket down again.
// Then Dust_Removed is true and the room brings in its tool panel.
//
// Light_State (held by the room): 0 waiting for the first pull, 1 blanket
// going up, 2 waiting for the cord, 3 lamp lit, 4 waiting for the second
// pull, 5 blanket going down, 100 sequence over (set by Panel_Show).
//
// Owned by its room (a RoomPart: a child node that draws nothing and holds
// the lamp's timer). The room builds it with Set_Injury (after the patient,
// so the blanket covers the patient) and Light_Create, hands it the room's
// Light_State field and what to do once the blanket is down (the room's
// Panel_Show), and offers it every touch that begins while Light_State is 0,
// 2 or 4 and Dust_Removed is false.
// If Dust_Removed is already true at the build, nothing of it is shown: the
// patient is dressed clean at once and the room shows its panel itself.

#include <functional>
#include <utility>

#include "RoomPart.h"
#include "stage/base/Geometry.h"

class VYNImage;
class VYNLayer;

class OpeningSequence : public RoomPart<OpeningSequence> {
public:
    // create(room) (RoomPart) runs Set_Injury: Light_State 0, the blanket,
    // its hit area and the guide hand with its pull-up motion.
    void Light_Create();

    // A touch began at `touch` while waiting for a pull or the cord: acts
    // only when it lies on the current target.
    void touchBegan(const stage::Point& touch);

    void Light_Show();
    void Light_Hide(float dt = 0);

    // Dust_Removed was already true at the build: blanket and hand parked,
    // the patient dressed clean.
    void skip();

    VYNImage* blanket() const { return blanket_; }
    VYNImage* blanketHitArea() const { return hitArea_; }
    VYNImage* guideHand() const { return hand_; }
    VYNLayer* lampLayer() const { return lampLayer_; }
    VYNImage* lamp() const { return lamp_; }
    VYNImage* cord() const { return cord_; }

private:
    friend class RoomPart<OpeningSequence>;
    OpeningSequence(ToolRoom& room, int& lightState, std::function<void()> over)
        : RoomPart(room), lightState_(lightState), over_(std::move(over)) {}
    void build() { Set_Injury(); }
    void Set_Injury();
    void firstPull();
    void pullCord();
    void secondPull();
    void park(VYNImage* image, float x, float y);
    // Under the blanket: dust, first clothes and shoes away, cloth top and
    // bottom shown.
    void dressClean();

    enum class Motion { PullUp, Cord, PullDown };
    void startGuide(Motion motion);

    int& lightState_;
    std::function<void()> over_;
    VYNImage* hitArea_ = nullptr;
    VYNImage* blanket_ = nullptr;
    VYNImage* hand_ = nullptr;
    VYNLayer* lampLayer_ = nullptr;
    VYNImage* lampBackground_ = nullptr;
    VYNImage* lamp_ = nullptr;
    VYNImage* cord_ = nullptr;
};
