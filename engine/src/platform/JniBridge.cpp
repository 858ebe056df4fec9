/*
 * Calls static Java methods from native code, given class, method, signature and typed arguments.
 * callStaticMethod first checks the arguments against the signature, then either runs the call
 * through the Java VM or, when no JNI environment can be had, passes its description to a
 * replaceable hook. The VM set by setJavaVM and that hook are process-wide state. Failures are
 * logged and come back as a CallResult, Java exceptions are cleared, and the value a Java method
 * returns is dropped.
 */
#include "stage/platform/JniBridge.h"

#include <jni.h>

#include <cstdio>

#include "stage/base/Log.h"

namespace stage {
namespace {

const char* kTag = "JNI";

JavaVM* gVM = nullptr;
// A function-local static is built on first use, so a hook can be set even while other globals are
// being constructed.
JniBridge::StandIn& standIn() {
    static JniBridge::StandIn hook;
    return hook;
}

// Splits the parameter part of a JNI method signature into one entry per
// parameter ("I", "Ljava/lang/String;", "[F", ...) and returns the return
// type's first character, or 0 when the signature is malformed.
char parseSignature(const std::string& signature, std::vector<std::string>& params) {
    params.clear();
    if (signature.empty() || signature[0] != '(') return 0;
    size_t i = 1;
    while (i < signature.size() && signature[i] != ')') {
        size_t start = i;
        while (i < signature.size() && signature[i] == '[') ++i;
        // Brackets with no element type after them are malformed.
        if (i >= signature.size()) return 0;
        if (signature[i] == 'L') {
            size_t end = signature.find(';', i);
            if (end == std::string::npos) return 0;
            // The class name runs to its semicolon, which belongs to the entry.
            i = end + 1;
        } else if (std::string("ZBCSIJFD").find(signature[i]) != std::string::npos) {
            ++i;
        } else {
            return 0;
        }
        params.push_back(signature.substr(start, i - start));
    }
    if (i + 1 >= signature.size()) return 0;  // no ')' or no return type
    char ret = signature[i + 1];
    if (std::string("VZBCSIJFDL[").find(ret) == std::string::npos) return 0;
    return ret;
}

// The match is exact and nothing is widened: an int argument fits "I" but not "J". Arrays and
// other object types parse as parameters, yet no argument kind fits them.
bool argFits(const std::string& param, const JniBridge::Arg& arg) {
    using Kind = JniBridge::Arg::Kind;
    switch (arg.kind) {
        case Kind::Int: return param == "I";
        case Kind::Bool: return param == "Z";
        case Kind::Float: return param == "F";
        case Kind::String: return param == "Ljava/lang/String;";
    }
    return false;
}

// Clears a pending exception; true when there was one.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

}  // namespace

JniBridge::Arg JniBridge::Arg::ofInt(int value) {
    Arg a;
    a.kind = Kind::Int;
    a.intValue = value;
    return a;
}

JniBridge::Arg JniBridge::Arg::ofBool(bool value) {
    Arg a;
    a.kind = Kind::Bool;
    a.boolValue = value;
    return a;
}

JniBridge::Arg JniBridge::Arg::ofFloat(float value) {
    Arg a;
    a.kind = Kind::Float;
    a.floatValue = value;
    return a;
}

JniBridge::Arg JniBridge::Arg::ofString(const std::string& value) {
    Arg a;
    a.kind = Kind::String;
    a.stringValue = value;
    return a;
}

// Marks the text so that describe leaves it out of the logs; the call itself still passes the real
// value.
JniBridge::Arg JniBridge::Arg::ofSensitiveString(const std::string& value) {
    Arg a = ofString(value);
    a.sensitive = true;
    return a;
}

// Builds the text used in log lines, such as a/B.run(IZ)V(5, true) for class a/B and method run.
std::string JniBridge::HostCall::describe() const {
    std::string text = classPath + "." + method + signature + "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) text += ", ";
        const Arg& a = args[i];
        // Tested before the kind, so a hidden value is not formatted at all.
        if (a.sensitive) {
            text += "<hidden>";
            continue;
        }
        char buf[32];
        switch (a.kind) {
            case Arg::Kind::Int:
                std::snprintf(buf, sizeof buf, "%d", a.intValue);
                text += buf;
                break;
            case Arg::Kind::Bool:
                text += a.boolValue ? "true" : "false";
                break;
            case Arg::Kind::Float:
                std::snprintf(buf, sizeof buf, "%f", a.floatValue);
                text += buf;
                break;
            case Arg::Kind::String:
                text += "\"" + a.stringValue + "\"";
                break;
        }
    }
    return text + ")";
}

void JniBridge::setJavaVM(JavaVM* vm) { gVM = vm; }

JavaVM* JniBridge::getJavaVM() { return gVM; }

// A JNIEnv belongs to one thread, so it is fetched for each call and must not be kept or handed to
// another thread.
JNIEnv* JniBridge::getEnv() {
    if (!gVM) return nullptr;
    JNIEnv* env = nullptr;
    jint rc = gVM->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    if (rc == JNI_OK) return env;
    if (rc == JNI_EDETACHED) {
        // A thread the VM does not know is attached here; after that GetEnv succeeds on it
        // directly.
        if (gVM->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK) return env;
        STAGE_LOGE(kTag, "could not attach the thread to the Java VM");
        return nullptr;
    }
    STAGE_LOGE(kTag, "the Java VM does not offer JNI 1.4 (error %d)", static_cast<int>(rc));
    return nullptr;
}

void JniBridge::setHostStandIn(StandIn hook) { standIn() = std::move(hook); }

JniBridge::CallResult JniBridge::callStaticMethod(const std::string& classPath,
                                                  const std::string& method,
                                                  const std::string& signature,
                                                  const std::vector<Arg>& args) {
    HostCall call{classPath, method, signature, args};

    std::vector<std::string> params;
    // Both checks come before the environment is looked up, so a mismatch is reported even where
    // no VM runs. JNI does not check argument types itself, and a wrong one is undefined
    // behaviour.
    if (parseSignature(signature, params) == 0) {
        STAGE_LOGE(kTag, "malformed signature, call skipped: %s", call.describe().c_str());
        return CallResult::BadArguments;
    }
    bool fits = params.size() == args.size();
    // The count is compared first, so args[i] stays in range for each i.
    for (size_t i = 0; fits && i < params.size(); ++i) fits = argFits(params[i], args[i]);
    if (!fits) {
        STAGE_LOGE(kTag, "arguments do not fit the signature, call skipped: %s",
                   call.describe().c_str());
        return CallResult::BadArguments;
    }

    JNIEnv* env = getEnv();
    if (!env) {
        STAGE_LOGD(kTag, "no Java VM; host call %s", call.describe().c_str());
        if (standIn()) standIn()(call);
        // The result is the same when no hook is set or when attaching the thread failed.
        return CallResult::PassedToStandIn;
    }
    return callThroughVM(env, call);
}

// Expects arguments already checked by callStaticMethod. Once the local frame is pushed, each way
// out has to pop it.
JniBridge::CallResult JniBridge::callThroughVM(JNIEnv* env, const HostCall& call) {
    // JNI functions must not run with an exception pending; one left over from
    // the host's own code is not ours to report, only to clear.
    if (clearException(env)) STAGE_LOGW(kTag, "cleared a pending Java exception");

    // Every local reference made here dies with the frame.
    if (env->PushLocalFrame(static_cast<jint>(call.args.size() + 4)) != 0) {
        clearException(env);
        STAGE_LOGE(kTag, "out of local references, call skipped: %s", call.describe().c_str());
        return CallResult::Threw;
    }

    CallResult result = CallResult::Called;
    // FindClass takes the slash form, as in "java/lang/String".
    jclass cls = env->FindClass(call.classPath.c_str());
    // The exception is cleared before the null test, since the later JNI calls, PopLocalFrame
    // aside, may not run with one pending.
    if (clearException(env) || !cls) {
        STAGE_LOGE(kTag, "class %s not found, call skipped: %s", call.classPath.c_str(),
                   call.describe().c_str());
        env->PopLocalFrame(nullptr);
        return CallResult::ClassMissing;
    }
    jmethodID id = env->GetStaticMethodID(cls, call.method.c_str(), call.signature.c_str());
    // The lookup may run the class's static initialiser, so an exception here can come from that
    // as well as from a missing method.
    if (clearException(env) || !id) {
        STAGE_LOGE(kTag, "static method %s.%s%s not found, call skipped", call.classPath.c_str(),
                   call.method.c_str(), call.signature.c_str());
        env->PopLocalFrame(nullptr);
        return CallResult::MethodMissing;
    }

    std::vector<jvalue> values(call.args.size());
    for (size_t i = 0; i < call.args.size(); ++i) {
        const Arg& a = call.args[i];
        switch (a.kind) {
            case Arg::Kind::Int: values[i].i = a.intValue; break;
            case Arg::Kind::Bool: values[i].z = a.boolValue ? JNI_TRUE : JNI_FALSE; break;
            case Arg::Kind::Float: values[i].f = a.floatValue; break;
            case Arg::Kind::String:
                values[i].l = env->NewStringUTF(a.stringValue.c_str());
                // Strings made for earlier arguments belong to the frame and go with it.
                if (clearException(env) || !values[i].l) {
                    STAGE_LOGE(kTag, "could not make a Java string, call skipped: %s",
                               call.describe().c_str());
                    env->PopLocalFrame(nullptr);
                    return CallResult::BadArguments;
                }
                break;
        }
    }

    std::vector<std::string> params;
    const jvalue* argv = values.empty() ? nullptr : values.data();
    // JNI has one call function per return type, and the one used must match the signature. The
    // signature parsed before, so zero does not reach the default branch.
    switch (parseSignature(call.signature, params)) {
        case 'V': env->CallStaticVoidMethodA(cls, id, argv); break;
        case 'Z': env->CallStaticBooleanMethodA(cls, id, argv); break;
        case 'B': env->CallStaticByteMethodA(cls, id, argv); break;
        case 'C': env->CallStaticCharMethodA(cls, id, argv); break;
        case 'S': env->CallStaticShortMethodA(cls, id, argv); break;
        case 'I': env->CallStaticIntMethodA(cls, id, argv); break;
        case 'J': env->CallStaticLongMethodA(cls, id, argv); break;
        case 'F': env->CallStaticFloatMethodA(cls, id, argv); break;
        case 'D': env->CallStaticDoubleMethodA(cls, id, argv); break;
        default: env->CallStaticObjectMethodA(cls, id, argv); break;  // 'L' or '['
    }
    // Checked before anything else touches JNI, because a method that threw leaves its exception
    // pending.
    if (clearException(env)) {
        STAGE_LOGE(kTag, "host method threw, exception cleared: %s", call.describe().c_str());
        result = CallResult::Threw;
    } else {
        STAGE_LOGD(kTag, "host call %s", call.describe().c_str());
    }
    env->PopLocalFrame(nullptr);
    return result;
}

}  // namespace stage
