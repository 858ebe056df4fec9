#pragma once
// One Java VM for the whole test program, with the stand-in host classes on
// its class path and libgame.so loaded through System.loadLibrary, and the
// game launched once through the renderer's native-init entry, as a phone's
// host would do it. What the launch did is kept for the tests to check.

#include <jni.h>

#include <string>
#include <vector>

#include "stage/base/Log.h"

class JvmHost {
public:
    // Frame size handed to native-init, in pixels.
    static constexpr int kFrameWidth = 640;
    static constexpr int kFrameHeight = 960;
    static constexpr const char* kTrackingId = "UA-STANDIN-7";

    // Creates the VM and launches the game on first use.
    static JvmHost& get();

    JavaVM* vm() const { return vm_; }
    JNIEnv* env() const { return env_; }

    // Calls a static Java method by JNI signature. A pending exception
    // afterwards (a missing native, a wrong signature) fails the test and is
    // cleared. Returns false when the class or method was not found or threw.
    bool callStatic(const char* classPath, const char* method, const char* signature, ...);
    bool callStaticBoolean(bool* result, const char* classPath, const char* method,
                           const char* signature, ...);

    // The calls recorded by the stand-in host classes, in order.
    std::vector<std::string> hostCalls();
    void clearHostCalls();

    // What the launch did.
    const std::vector<std::string>& launchHostCalls() const { return launchHostCalls_; }
    const std::vector<stage::LogLine>& launchLog() const { return launchLog_; }
    const std::string& writableDir() const { return writableDir_; }

private:
    JvmHost();
    bool checkException(const char* what);
    // Finds the class and its static method; false (after reporting any
    // Java exception) when either is missing or there is no JVM.
    bool findStatic(const char* classPath, const char* method, const char* signature, jclass* cls,
                    jmethodID* id);

    JavaVM* vm_ = nullptr;
    JNIEnv* env_ = nullptr;
    std::string writableDir_;
    std::vector<std::string> launchHostCalls_;
    std::vector<stage::LogLine> launchLog_;
};
