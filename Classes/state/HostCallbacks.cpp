/*
 * Turns the host's calls into game state: a view scale goes into ScalePixels and on to the running
 * scene, and the rewarded video's readiness goes into a stored flag. The number parser accepts any
 * text and has no failure result.
 */
#include "HostCallbacks.h"

#include <climits>

#include "GameState.h"
#include "demoClass.h"
#include "stage/base/Log.h"
#include "stage/platform/MessageBox.h"
#include "stage/platform/UserDefault.h"

namespace {
const char* kTag = "AndroidJNI";
}

int HostCallbacks::parseLeadingInteger(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate as a negative number: its range reaches INT_MIN.
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 - (text[i] - '0');
        // Checked after every digit, so value cannot run past the long long range however many
        // digits follow. "2147483648" reaches INT_MIN exactly and passes; without a minus sign the
        // last line then turns it into INT_MAX.
        if (value < INT_MIN) {
            return negative ? INT_MIN : INT_MAX;
        }
    }
    if (negative) return static_cast<int>(value);
    return value < -static_cast<long long>(INT_MAX) ? INT_MAX : static_cast<int>(-value);
}

void HostCallbacks::ScaleMyView(const std::string& text) {
    int n = parseLeadingInteger(text);
    // n + 1 in 64 bits: INT_MAX + 1 must not wrap.
    ScalePixels = static_cast<float>(static_cast<long long>(n) + 1);
    // Has to come after the assignment, because the squeeze reads ScalePixels: "89" gives 90 and a
    // ratio of 0.91.
    demoClass::ScaleMyView_Global();
    STAGE_LOGD(kTag, "%d View Scale", n);
}

void HostCallbacks::isAdColonyAdAvailable() {
    stage::MessageBox::show("AdColony ad Available", "AdColony ad Available");
    stage::UserDefault* store = stage::UserDefault::getInstance();
    // Stays true until AdColonyVideoShown stores false under the same key.
    store->setBoolForKey("isAdColonyAdAvailable", true);
    store->flush();
}

void HostCallbacks::AdColonyVideoShown() {
    stage::MessageBox::show("AdColony Video Compelte", "AdColony Video Compelte");
    stage::UserDefault* store = stage::UserDefault::getInstance();
    store->setBoolForKey("isAdColonyAdAvailable", false);
    store->flush();
}

void HostCallbacks::saveShareCallback() { STAGE_LOGD(kTag, "Sharing Done"); }
