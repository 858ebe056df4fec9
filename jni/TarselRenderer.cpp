// Native methods of the host's renderer class org.tarsel.lib.TarselRenderer,
// all declared `static native` there:
//   void    nativeInit(int width, int height)
//   void    nativeRender()
//   void    nativeTouchesBegin(int id, float x, float y)
//   void    nativeTouchesMove(int[] ids, float[] xs, float[] ys)
//   void    nativeTouchesEnd(int id, float x, float y)
//   void    nativeTouchesCancel(int[] ids, float[] xs, float[] ys)
//   boolean nativeKeyDown(int keyCode)
//   void    nativeOnPause()
//   void    nativeOnResume()

#include <jni.h>

#include <algorithm>
#include <vector>

#include "GameEntry.h"
#include "stage/base/Log.h"

namespace {

// Copies three parallel Java arrays; false (with nothing copied) when one is
// null or they differ in length. A touch set of zero entries is fine.
bool readTouchArrays(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys,
                     std::vector<int>& outIds, std::vector<float>& outXs,
                     std::vector<float>& outYs) {
    if (!env || !ids || !xs || !ys) {
        STAGE_LOGW("TarselRenderer", "touch set with a missing array ignored");
        return false;
    }
    jsize n = env->GetArrayLength(ids);
    if (env->GetArrayLength(xs) != n || env->GetArrayLength(ys) != n) {
        STAGE_LOGW("TarselRenderer", "touch set with arrays of different lengths ignored");
        return false;
    }
    outIds.resize(static_cast<size_t>(n));
    outXs.resize(static_cast<size_t>(n));
    outYs.resize(static_cast<size_t>(n));
    if (n > 0) {
        static_assert(sizeof(jint) == sizeof(int) && sizeof(jfloat) == sizeof(float),
                      "JNI and C++ number types differ");
        env->GetIntArrayRegion(ids, 0, n, reinterpret_cast<jint*>(outIds.data()));
        env->GetFloatArrayRegion(xs, 0, n, outXs.data());
        env->GetFloatArrayRegion(ys, 0, n, outYs.data());
    }
    return true;
}

// Hands a touch set from the host's parallel arrays to the game entry point
// `handle`; a malformed set is logged and dropped.
void forwardTouchSet(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys,
                     void (*handle)(int, const int*, const float*, const float*)) {
    std::vector<int> i;
    std::vector<float> x, y;
    if (readTouchArrays(env, ids, xs, ys, i, x, y)) {
        handle(static_cast<int>(i.size()), i.data(), x.data(), y.data());
    }
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_tarsel_lib_TarselRenderer_nativeInit(JNIEnv*, jclass, jint width,
                                                                      jint height) {
    GameEntry::nativeInit(width, height);
}

JNIEXPORT void JNICALL Java_org_tarsel_lib_TarselRenderer_nativeRender(JNIEnv*, jclass) {
    GameEntry::nativeRender();
}

JNIEXPORT void JNICALL Java_org_tarsel_lib_TarselRenderer_nativeTouchesBegin(JNIEnv*, jclass,
                                                                             jint id, jfloat x,
                                                                             jfloat y) {
    GameEntry::nativeTouchesBegin(id, x, y);
}

JNIEXPORT void JNICALL Java_org_tarsel_lib_TarselRenderer_nativeTouchesMove(JNIEnv* env, jclass,
                                                                            jintArray ids,
                                                                            jfloatArray xs,
                                                                            jfloatArray ys) {
    forwardTouchSet(env, ids, xs, ys, &GameEntry::nativeTouchesMove);
}

JNIEXPORT void JNICALL Java_org_tarsel_lib_TarselRenderer_nativeTouchesEnd(JNIEnv*, jclass, jint id,
                                                                           jfloat x, jfloat y) {
    GameEntry::nativeTouchesEnd(id, x, y);
}

JNIEXPORT void JNICALL Java_org_tarsel_lib_TarselRenderer_nativeTouchesCancel(JNIEnv* env, jclass,
                                                                              jintArray ids,
                                                                              jfloatArray xs,
                                                                              jfloatArray ys) {
    forwardTouchSet(env, ids, xs, ys, &GameEntry::nativeTouchesCancel);
}

JNIEXPORT jboolean JNICALL Java_org_tarsel_lib_TarselRenderer_nativeKeyDown(JNIEnv*, jclass,
                                                                            jint keyCode) {
    return GameEntry::nativeKeyDown(keyCode) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_org_tarsel_lib_TarselRenderer_nativeOnPause(JNIEnv*, jclass) {
    GameEntry::nativeOnPause();
}

JNIEXPORT void JNICALL Java_org_tarsel_lib_TarselRenderer_nativeOnResume(JNIEnv*, jclass) {
    GameEntry::nativeOnResume();
}

}  // extern "C"
