#pragma once
// Hands the back and menu keys to every registered delegate, latest
// registered first. Layers register while they are running and have the
// keypad enabled, so the keys reach the layers of the running scene.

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

private:
    std::vector<KeypadDelegate*> delegates_;
};

}  // namespace stage
