#pragma once
// The tool panel of a treatment room: its background picture, one button per
// tool and one hint picture per tool.
//
// Who calls it, and when:
//   the room builds it from the buttons of its tool table (rows next to the
//   room's code, one per tool):
//     const ToolRow kToolTable[] = {
//         {{"Penal_Button_1.png", 625, 763, 0, 1}, &make<Thermometer>},  // Hint_Index 0, "hint_1.png"
//         ...};
//     panel_.reset(new ToolPanel(this, {"Penal_Phase1.png", 624, 511, true, false,
//                                       ToolPanel::buttonsOf(kToolTable)}));
//   Panel_Create(): at the room's build step; background and buttons
//     stretched (parked far away when `startsParked`, at opacity 150 when
//     `startsLocked`), the hints collapsed at (136, 760); Hint_Index = 100.
//   Panel_Show(): the diagnosis room, when the opening sequence ends; places
//     the background and buttons at their positions.
//   buttonHolds(slot, point): the room's touch routing, in the room's own
//     order. ToolLifeCycle swaps a button to the empty slot while its tool
//     is out and back when it finishes; the fracture room's unlock steps call
//     setLocked(slot, false).
//   Hint_Show / Hint_Hide: animate the hint of Hint_Index (set it first).
//
// Buttons are plain sprites, hit-tested by their bounding boxes (hidden
// ones too); they are not menu items. Positions are layout units. The room
// owns the panel (a std::unique_ptr member); its sprites belong to the room.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "stage/base/Geometry.h"

namespace stage {
class Node;
}  // namespace stage

class VYNImage;

struct ToolButtonRow {
    const char* picture;  // the button's own picture
    float x, y;           // its place on the panel, layout units
    int hintIndex;        // the Hint_Index value of its tool
    int hintNumber;       // its hint picture, "hint_%d.png"
};

struct ToolPanelLayout {
    const char* background;  // the panel picture
    float x, y;              // its place, layout units
    bool startsParked;       // diagnosis room: out of sight until Panel_Show
    bool startsLocked;       // fracture room: buttons at opacity 150 until unlocked
    std::vector<ToolButtonRow> buttons;
};

class ToolPanel {
public:
    static constexpr const char* kEmptySlot = "Penal_Blank_Button.png";
    static constexpr int kLockedOpacity = 150;
    // Hint_Index when no tool's hint was shown or hidden yet.
    static constexpr int kNoHint = 100;

    ToolPanel(stage::Node* room, ToolPanelLayout layout);
    // The buttons of a room's tool table (rows with a `button`), in slot
    // order: by tool number, whatever order the table makes its tools in.
    template <class Row, std::size_t N>
    static std::vector<ToolButtonRow> buttonsOf(const Row (&rows)[N]) {
        std::vector<ToolButtonRow> buttons;
        for (const Row& row : rows) buttons.push_back(row.button);
        std::stable_sort(buttons.begin(), buttons.end(),
                         [](const ToolButtonRow& a, const ToolButtonRow& b) { return a.hintIndex < b.hintIndex; });
        return buttons;
    }
    ToolPanel(const ToolPanel&) = delete;
    ToolPanel& operator=(const ToolPanel&) = delete;

    void Panel_Create();
    void Panel_Show();

    int buttonCount() const { return static_cast<int>(buttons_.size()); }
    // Null for a slot outside the table or before Panel_Create.
    VYNImage* button(int slot) const;
    VYNImage* background() const { return background_; }
    const ToolButtonRow* row(int slot) const;
    // Whether the button's bounding box (in the room's space) holds the point.
    bool buttonHolds(int slot, const stage::Point& point) const;
    // The empty slot while the tool is out; its own picture again.
    void showEmptySlot(int slot);
    void showButton(int slot);
    // Opacity 150 while locked, 255 once unlocked.
    void setLocked(int slot, bool locked);
    bool isLocked(int slot) const;

    // Hint of Hint_Index: grows to (W/768, H/1024) over 0.5 s with
    // bounce-out / collapses to (W/768, 0) over 0.2 s with bounce-in. An index
    // that no row names does nothing.
    void Hint_Show();
    void Hint_Hide();
    // The hint picture of a Hint_Index value; null when no row names it.
    VYNImage* hint(int hintIndex) const;

    int Hint_Index = kNoHint;

private:
    int slotOfHint(int hintIndex) const;

    stage::Node* room_;
    ToolPanelLayout layout_;
    VYNImage* background_ = nullptr;
    std::vector<VYNImage*> buttons_;
    std::vector<VYNImage*> hints_;
};
