#pragma once
// The bridge to the Java host. On a phone the host hands its Java VM over when
// it loads the library; the engine then calls the host's static Java methods
// by class path, method name and exact JNI signature. A missing class or
// method is logged and the call skipped, and any Java exception is cleared,
// so a host that lacks a method never takes the game down.
//
// With no VM (the desktop program, most tests) each call is logged and handed
// to a stand-in hook, which the desktop program installs to play the host.

#include <functional>
#include <string>
#include <vector>

// The JNI types, declared as jni.h declares them so that this header does not
// pull jni.h into every user of the bridge.
struct JavaVM_;
typedef JavaVM_ JavaVM;
struct JNIEnv_;
typedef JNIEnv_ JNIEnv;

namespace stage {

class JniBridge {
public:
    // One argument of a host call. Only the kinds the host's methods take.
    struct Arg {
        enum class Kind { Int, Bool, Float, String };
        Kind kind = Kind::Int;
        int intValue = 0;
        bool boolValue = false;
        float floatValue = 0.0f;
        std::string stringValue;
        // A sensitive argument (a key, an account id) is passed on unchanged
        // but shown as <hidden> wherever the call is logged or described.
        bool sensitive = false;

        static Arg ofInt(int value);
        static Arg ofBool(bool value);
        static Arg ofFloat(float value);
        static Arg ofString(const std::string& value);
        static Arg ofSensitiveString(const std::string& value);
    };

    // A call as the host would receive it.
    struct HostCall {
        std::string classPath;  // slashes, e.g. "org/example/Host"
        std::string method;
        std::string signature;  // JNI form, e.g. "(Ljava/lang/String;)V"
        std::vector<Arg> args;

        // "org/example/Host.method(Ljava/lang/String;)V(\"13\")", sensitive
        // arguments hidden.
        std::string describe() const;
    };

    enum class CallResult {
        Called,           // the Java method ran and returned normally
        PassedToStandIn,  // no VM: logged and given to the stand-in hook (if any)
        ClassMissing,     // the class was not found; skipped
        MethodMissing,    // no static method of that name and signature; skipped
        Threw,            // the method threw; the exception was cleared
        BadArguments,     // the arguments do not fit the signature; skipped
    };

    using StandIn = std::function<void(const HostCall&)>;

    // Called from the library's on-load entry. Null detaches the bridge (the
    // following calls go to the stand-in).
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's environment, attaching the thread to the VM when it
    // is not attached yet. Null when there is no VM.
    static JNIEnv* getEnv();

    // Calls a static method of the host. Any result the method returns is
    // dropped: the game never reads one.
    static CallResult callStaticMethod(const std::string& classPath, const std::string& method,
                                       const std::string& signature,
                                       const std::vector<Arg>& args = {});

    // Installs (or, with an empty function, removes) the hook that receives
    // every call made while no VM is attached.
    static void setHostStandIn(StandIn standIn);

private:
    static CallResult callThroughVM(JNIEnv* env, const HostCall& call);
};

}  // namespace stage
