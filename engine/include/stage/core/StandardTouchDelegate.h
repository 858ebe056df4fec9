#pragma once
// Receives touches as sets: all the touches of one event that no swallowing
// targeted delegate took.

#include <vector>

namespace stage {

class Touch;

using TouchSet = std::vector<Touch*>;

class StandardTouchDelegate {
public:
    virtual ~StandardTouchDelegate() = default;
    virtual void touchesBegan(const TouchSet& /*touches*/) {}
    virtual void touchesMoved(const TouchSet& /*touches*/) {}
    virtual void touchesEnded(const TouchSet& /*touches*/) {}
    virtual void touchesCancelled(const TouchSet& /*touches*/) {}
};

}  // namespace stage
