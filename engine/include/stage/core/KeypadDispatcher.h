#pragma once
// Hands the back and menu keys to every registered delegate, latest
// registered first. Layers register while they are running and have the
// keypad enabled, so the keys reach the layers of the running scene. While a
// scene transition runs the keys are held: neither the scene going nor the
// one coming hears them, as with touches.

#include <vector>

namespace stage {

class KeypadDelegate;

class KeypadDispatcher {
public:
    enum class Key { Back, Menu };

    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const KeypadDelegate* delegate) const;
    // Returns true when some delegate received the key.
    bool dispatchKey(Key key);

    // While held, keys are dropped (the director holds them while a
    // transition scene runs).
    void setKeysHeld(bool held) { held_ = held; }
    bool keysHeld() const { return held_; }

private:
    std::vector<KeypadDelegate*> delegates_;
    bool held_ = false;
};

}  // namespace stage
