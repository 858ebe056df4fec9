// Native callbacks of the host's class com.nalvek.tarsel.jni.AndroidJNI, all
// declared `static native` there:
//   void ScaleMyView(String value)
//   void isAdColonyAdAvailable()
//   void AdColonyVideoShown()
//   void saveShareCallback()

#include <jni.h>

#include <string>
#include <vector>

#include "GameEntry.h"
#include "stage/base/Log.h"

namespace {

// The string's UTF-16 units as bytes: ASCII kept, anything else turned into
// '?', which the view-scale parser treats like any other non-digit. Reading
// the units by length, not as modified UTF-8, means no text the host can send
// (lone surrogates included) is misread or read past its end.
std::string asciiOf(JNIEnv* env, jstring value) {
    if (!env || !value) return "";
    jsize n = env->GetStringLength(value);
    std::vector<jchar> units(static_cast<size_t>(n));
    if (n > 0) env->GetStringRegion(value, 0, n, units.data());
    std::string text(static_cast<size_t>(n), '?');
    for (jsize i = 0; i < n; ++i) {
        if (units[i] < 0x80) text[i] = static_cast<char>(units[i]);
    }
    return text;
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_nalvek_tarsel_jni_AndroidJNI_ScaleMyView(JNIEnv* env, jclass,
                                                                         jstring value) {
    GameEntry::ScaleMyView(asciiOf(env, value));
}

JNIEXPORT void JNICALL Java_com_nalvek_tarsel_jni_AndroidJNI_isAdColonyAdAvailable(JNIEnv*, jclass) {
    GameEntry::isAdColonyAdAvailable();
}

JNIEXPORT void JNICALL Java_com_nalvek_tarsel_jni_AndroidJNI_AdColonyVideoShown(JNIEnv*, jclass) {
    GameEntry::AdColonyVideoShown();
}

JNIEXPORT void JNICALL Java_com_nalvek_tarsel_jni_AndroidJNI_saveShareCallback(JNIEnv*, jclass) {
    GameEntry::saveShareCallback();
}

}  // extern "C"
