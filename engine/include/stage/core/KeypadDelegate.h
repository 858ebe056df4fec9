#pragma once
// Receives the device keys: the back key and the menu key.

namespace stage {

class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

}  // namespace stage
