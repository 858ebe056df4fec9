#pragma once
// Receives touches one at a time. A delegate that returns true from
// `touchBegan` claims that touch: it alone (among targeted delegates) gets
// the touch's moves and its end or cancel, and if it swallows, no delegate
// after it sees the touch at all.

namespace stage {

class Touch;

class TargetedTouchDelegate {
public:
    virtual ~TargetedTouchDelegate() = default;
    virtual bool touchBegan(Touch* /*touch*/) { return false; }
    virtual void touchMoved(Touch* /*touch*/) {}
    virtual void touchEnded(Touch* /*touch*/) {}
    virtual void touchCancelled(Touch* /*touch*/) {}
};

}  // namespace stage
