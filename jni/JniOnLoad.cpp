// The library's load entry: the JVM calls it from System.loadLibrary.

#include <jni.h>

#include "stage/platform/JniBridge.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    stage::JniBridge::setJavaVM(vm);
    return JNI_VERSION_1_4;
}
