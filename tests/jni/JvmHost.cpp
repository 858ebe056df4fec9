/*
 * Runs one Java VM inside the test process, launches the game in it, and lets tests call static
 * Java methods and read back what the host classes recorded. The constructor prepares the
 * environment and a seeded preference store first, then creates the VM, loads the game and runs
 * native-init, keeping the log and host calls of that launch. Later calls look up the class and
 * method, invoke it, and end in an exception check, so that a Java error fails the test at its
 * source and does not stay pending for the next JNI call.
 */
#include "JvmHost.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdarg>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "stage/platform/UserDefault.h"

namespace {

// Allocated and never freed, so the exit handler can still read the path whatever order static
// objects are destroyed in.
std::string& scratchDir() {
    static std::string* dir = new std::string;
    return *dir;
}

void removeScratchDir() {
    std::error_code ec;
    if (!scratchDir().empty()) std::filesystem::remove_all(scratchDir(), ec);
}

}  // namespace

JvmHost& JvmHost::get() {
    static JvmHost* host = new JvmHost();  // the VM outlives every test
    return *host;
}

JvmHost::JvmHost() {
    // A store of our own, seeded with what an earlier run could have left:
    // the launch must overwrite both keys.
    char dirTemplate[] = "/tmp/clinic-jni-XXXXXX";
    const char* dir = mkdtemp(dirTemplate);
    if (!dir) {
        ADD_FAILURE() << "no temporary directory";
        dir = "/tmp";
    }
    writableDir_ = dir;
    scratchDir() = dir;
    std::atexit(removeScratchDir);
    // A last argument of 1 replaces a value already in the environment, 0 keeps it: resources and
    // audio driver can be chosen from outside, the writable directory and tracking id cannot.
    setenv("STAGE_WRITABLE_DIR", dir, 1);
    setenv("STAGE_RESOURCE_PATH", CLINIC_RESOURCES_DIR, 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("CLINIC_ANALYTICS_TRACKING_ID", kTrackingId, 1);
    stage::UserDefault* store = stage::UserDefault::getInstance();
    // Both seeds are the opposite of what the launch should leave (1.0 and false), so a skipped
    // write shows up.
    store->setFloatForKey("Scale_Ratio", 0.5f);
    store->setBoolForKey("Ad_Gravity_Bottom", true);
    store->flush();

    std::string classPath = std::string("-Djava.class.path=") + HOST_CLASSES_DIR;
    std::string libraryPath = std::string("-Djava.library.path=") + GAME_LIBRARY_DIR;
    // The options point into the two strings above, which must live until JNI_CreateJavaVM
    // returns.
    JavaVMOption options[] = {
        {const_cast<char*>(classPath.c_str()), nullptr},
        {const_cast<char*>(libraryPath.c_str()), nullptr},
        // A small, quiet VM: interpreted only, one GC thread, no signal
        // handlers beyond what it needs.
        {const_cast<char*>("-Xint"), nullptr},
        {const_cast<char*>("-Xmx64m"), nullptr},
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("-Xrs"), nullptr},
        {const_cast<char*>("-XX:-UsePerfData"), nullptr},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = sizeof options / sizeof options[0];
    args.options = options;
    // With JNI_FALSE a VM that does not know one of the options refuses to start instead of
    // ignoring it.
    args.ignoreUnrecognized = JNI_FALSE;
    void* env = nullptr;
    // On failure env_ stays null; findStatic and hostCalls test for that and return early.
    if (JNI_CreateJavaVM(&vm_, &env, &args) != JNI_OK) {
        ADD_FAILURE() << "JNI_CreateJavaVM failed";
        return;
    }
    env_ = static_cast<JNIEnv*>(env);

    // Must come before nativeInit, whose native code is bound only once the library is loaded.
    callStatic("clinictest/HostLog", "loadGame", "()V");

    stage::LogCapture capture;
    callStatic("org/tarsel/lib/TarselRenderer", "nativeInit", "(II)V", kFrameWidth, kFrameHeight);
    launchLog_ = capture.lines();
    launchHostCalls_ = hostCalls();
    // The launch's calls are already copied, so tests start with an empty record.
    clearHostCalls();
}

bool JvmHost::checkException(const char* what) {
    if (!env_->ExceptionCheck()) return true;
    env_->ExceptionDescribe();  // prints and clears
    env_->ExceptionClear();
    ADD_FAILURE() << "Java exception from " << what;
    return false;
}

// On success the caller owns the local reference in *cls and deletes it.
bool JvmHost::findStatic(const char* classPath, const char* method, const char* signature, jclass* cls,
                         jmethodID* id) {
    if (!env_) return false;
    *cls = env_->FindClass(classPath);
    if (!checkException(classPath) || !*cls) return false;
    *id = env_->GetStaticMethodID(*cls, method, signature);
    return checkException(method) && *id;
}

// The variadic arguments are not checked against the signature, so the caller must match them
// exactly. A float is promoted to double on the way, which is what JNI reads for an F.
bool JvmHost::callStatic(const char* classPath, const char* method, const char* signature, ...) {
    jclass cls = nullptr;
    jmethodID id = nullptr;
    if (!findStatic(classPath, method, signature, &cls, &id)) return false;
    va_list ap;
    va_start(ap, signature);
    env_->CallStaticVoidMethodV(cls, id, ap);
    va_end(ap);
    env_->DeleteLocalRef(cls);
    return checkException(method);
}

// The return value says whether the call worked; Java's own answer is in *result, which stays
// false when the lookup fails.
bool JvmHost::callStaticBoolean(bool* result, const char* classPath, const char* method,
                                const char* signature, ...) {
    *result = false;
    jclass cls = nullptr;
    jmethodID id = nullptr;
    if (!findStatic(classPath, method, signature, &cls, &id)) return false;
    va_list ap;
    va_start(ap, signature);
    *result = env_->CallStaticBooleanMethodV(cls, id, ap) == JNI_TRUE;
    va_end(ap);
    env_->DeleteLocalRef(cls);
    return checkException(method);
}

std::vector<std::string> JvmHost::hostCalls() {
    std::vector<std::string> calls;
    if (!env_) return calls;
    jclass cls = env_->FindClass("clinictest/HostLog");
    if (!checkException("HostLog") || !cls) return calls;
    jmethodID id = env_->GetStaticMethodID(cls, "joined", "()Ljava/lang/String;");
    if (!checkException("HostLog.joined") || !id) return calls;
    auto text = static_cast<jstring>(env_->CallStaticObjectMethod(cls, id));
    if (!checkException("HostLog.joined") || !text) return calls;
    const char* chars = env_->GetStringUTFChars(text, nullptr);
    std::istringstream lines(chars ? chars : "");
    if (chars) env_->ReleaseStringUTFChars(text, chars);
    env_->DeleteLocalRef(text);
    env_->DeleteLocalRef(cls);
    // One entry per line: "a\nb" gives two entries, and an empty text gives none.
    for (std::string line; std::getline(lines, line);) calls.push_back(line);
    return calls;
}

void JvmHost::clearHostCalls() { callStatic("clinictest/HostLog", "clear", "()V"); }
