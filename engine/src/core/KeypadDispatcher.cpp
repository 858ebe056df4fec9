/*
 * Passes back and menu keys to the registered delegates, newest first; a delegate cannot consume a
 * key, so the others still get it. The list holds plain pointers without owning them, so a
 * delegate has to be removed before it is destroyed.
 */
#include "stage/core/KeypadDispatcher.h"

#include <algorithm>

#include "stage/base/Log.h"
#include "stage/core/KeypadDelegate.h"

namespace stage {

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (delegate && !isRegistered(delegate)) delegates_.push_back(delegate);
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    delegates_.erase(std::remove(delegates_.begin(), delegates_.end(), delegate), delegates_.end());
}

void KeypadDispatcher::removeAllDelegates() { delegates_.clear(); }

bool KeypadDispatcher::isRegistered(const KeypadDelegate* delegate) const {
    return std::find(delegates_.begin(), delegates_.end(), delegate) != delegates_.end();
}

bool KeypadDispatcher::dispatchKey(Key key) {
    if (held_) {
        STAGE_LOGD("KEYPAD", "%s key during a scene transition: dropped", key == Key::Back ? "back" : "menu");
        return false;
    }
    // Copy: a handler may change scenes, which unregisters layers; skip the
    // ones removed meanwhile.
    std::vector<KeypadDelegate*> snapshot(delegates_.rbegin(), delegates_.rend());
    // Says only that some delegate was called, not that it acted on the key.
    bool delivered = false;
    for (KeypadDelegate* delegate : snapshot) {
        // Compares pointer values only, so a delegate destroyed after its removal is not touched.
        if (!isRegistered(delegate)) continue;
        delivered = true;
        if (key == Key::Back) {
            delegate->keyBackClicked();
        } else {
            delegate->keyMenuClicked();
        }
    }
    return delivered;
}

}  // namespace stage
