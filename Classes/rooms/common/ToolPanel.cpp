/*
 * Builds the tool panel and runs its buttons and hint pictures. Panel_Create fills buttons_ and
 * hints_ in the order of the layout's rows, so one slot number serves all three lists. Callers
 * address buttons by slot but hints by hintIndex, which slotOfHint translates. Hint_Show and
 * Hint_Hide act on whatever Hint_Index holds, so it has to be set before either call.
 */
#include "ToolPanel.h"

#include <cstdio>

#include "VYNImage.h"
#include "VYNLayout.h"
#include "stage/action/EaseBounceIn.h"
#include "stage/action/EaseBounceOut.h"
#include "stage/action/ScaleTo.h"
#include "stage/base/Check.h"
#include "stage/scene/Node.h"

namespace {

// Every hint picture waits collapsed here (layout units) above the patient.
const float kHintX = 136, kHintY = 760;

}  // namespace

ToolPanel::ToolPanel(stage::Node* room, ToolPanelLayout layout) : room_(room), layout_(std::move(layout)) {}

void ToolPanel::Panel_Create() {
    STAGE_CHECK(room_ != nullptr, "the tool panel needs its room");
    // The background doubles as the mark that the panel exists, so a second call adds no duplicate
    // buttons or hints.
    if (!room_ || background_) return;
    const VYNLayout layout;
    const float parked = VYNLayout::kParkedFar;

    background_ = layout.place(room_, {layout_.background, layout_.x, layout_.y, VYNFit::stretched()});
    if (layout_.startsParked) layout.park(background_, parked, parked);
    for (const ToolButtonRow& row : layout_.buttons) {
        VYNImage* button = layout.place(room_, {row.picture, row.x, row.y, VYNFit::stretched()});
        if (layout_.startsParked) layout.park(button, parked, parked);
        if (layout_.startsLocked) button->applyAlpha(kLockedOpacity);
        buttons_.push_back(button);
    }
    for (const ToolButtonRow& row : layout_.buttons) {
        // The longest int takes 11 characters, so a name needs at most 21 bytes with its end mark.
        // Example: hintNumber 3 gives "hint_3.png".
        char picture[32];
        std::snprintf(picture, sizeof picture, "hint_%d.png", row.hintNumber);
        VYNImage* hintPicture = layout.place(room_, {picture, kHintX, kHintY, VYNFit::stretched()});
        // Only the height is flattened, so a hint unfolds vertically when Hint_Show scales it up
        // to layout.sy().
        hintPicture->applyScaleY(0);
        hints_.push_back(hintPicture);
    }
    Hint_Index = kNoHint;
}

// Builds the panel if needed, then moves it to its layout place, which brings in one that started
// parked. Locks stay as they were.
void ToolPanel::Panel_Show() {
    if (!background_) Panel_Create();
    if (!background_) return;
    const VYNLayout layout;
    layout.move(background_, layout_.x, layout_.y);
    for (size_t i = 0; i < buttons_.size(); ++i) layout.move(buttons_[i], layout_.buttons[i].x, layout_.buttons[i].y);
}

// Gives null for a slot out of range and for every slot before Panel_Create, which the methods
// below rely on.
VYNImage* ToolPanel::button(int slot) const {
    return slot >= 0 && slot < static_cast<int>(buttons_.size()) ? buttons_[static_cast<size_t>(slot)] : nullptr;
}

const ToolButtonRow* ToolPanel::row(int slot) const {
    return slot >= 0 && slot < static_cast<int>(layout_.buttons.size()) ? &layout_.buttons[static_cast<size_t>(slot)]
                                                                        : nullptr;
}

// Looks at the box alone, so a locked button still holds the point and the caller has to test the
// lock separately.
bool ToolPanel::buttonHolds(int slot, const stage::Point& point) const {
    VYNImage* b = button(slot);
    return b && b->boundingBox().containsPoint(point);
}

void ToolPanel::showEmptySlot(int slot) {
    if (VYNImage* b = button(slot)) b->imageChange(kEmptySlot);
}

void ToolPanel::showButton(int slot) {
    VYNImage* b = button(slot);
    // row(slot) cannot be null here, because each button was made from the row with the same
    // index.
    if (b) b->imageChange(row(slot)->picture);
}

void ToolPanel::setLocked(int slot, bool locked) {
    if (VYNImage* b = button(slot)) b->applyAlpha(locked ? kLockedOpacity : 255);
}

// The opacity is the only record of the lock, so a button faded below 255 for another reason also
// counts as locked.
bool ToolPanel::isLocked(int slot) const {
    VYNImage* b = button(slot);
    return b && b->fetchAlpha() < 255;
}

// With a duplicate hintIndex the first row wins. An unknown one, such as kNoHint when no row uses
// it, gives -1, and the hint calls then do nothing.
int ToolPanel::slotOfHint(int hintIndex) const {
    for (size_t i = 0; i < layout_.buttons.size(); ++i)
        if (layout_.buttons[i].hintIndex == hintIndex) return static_cast<int>(i);
    return -1;
}

VYNImage* ToolPanel::hint(int hintIndex) const {
    const int slot = slotOfHint(hintIndex);
    return slot >= 0 && slot < static_cast<int>(hints_.size()) ? hints_[static_cast<size_t>(slot)] : nullptr;
}

void ToolPanel::Hint_Show() {
    VYNImage* h = hint(Hint_Index);
    if (!h) return;
    const VYNLayout layout;
    // Stopping the running action keeps an unfinished fold from working against this one; the
    // scaling starts from the height reached so far.
    h->stopAllActions();
    h->applyAction(stage::EaseBounceOut::create(stage::ScaleTo::create(0.5f, layout.sx(), layout.sy())));
}

void ToolPanel::Hint_Hide() {
    VYNImage* h = hint(Hint_Index);
    if (!h) return;
    const VYNLayout layout;
    h->stopAllActions();
    // The width keeps its full scale, so the picture folds back to the flat state it was created
    // in, ready for the next Hint_Show.
    h->applyAction(stage::EaseBounceIn::create(stage::ScaleTo::create(0.2f, layout.sx(), 0)));
}
