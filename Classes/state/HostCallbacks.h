#pragma once
// What the game does when the Java host calls back (through the JNI exports
// of AndroidJNI in jni/, or directly from the desktop program).

#include <string>

class HostCallbacks {
public:
    // The host says how much of the screen height the game may use: `text`
    // holds a decimal integer n; `ScalePixels` becomes n + 1 and the running
    // scene is squeezed accordingly (demoClass::ScaleMyView_Global).
    static void ScaleMyView(const std::string& text);
    // A rewarded video is ready / has been shown.
    static void isAdColonyAdAvailable();
    static void AdColonyVideoShown();
    // The share sheet has finished.
    static void saveShareCallback();

    // The integer at the start of `text`, read like C's atoi but without its
    // undefined overflow: leading white space is skipped, one '+' or '-' is
    // taken, then the decimal digits up to the first other character. No
    // digits gives 0; a value beyond the int range stops at INT_MAX or
    // INT_MIN. Only ASCII counts: any other byte ends the number.
    static int parseLeadingInteger(const std::string& text);
};
