#pragma once
// Class paths and signatures of the Java host's methods. They must match the
// host exactly: a wrong letter means the host method is not found and the
// call is silently skipped.

class HostClasses {
public:
    // The host's promotion and language class.
    static constexpr const char* kVantoro = "com/plomik/vantoro/Vantoro";
    // The host's activity (interstitial ads).
    static constexpr const char* kActivity = "org/tarsel/lib/TarselActivity";
    // The host's native-callback class (sharing pictures).
    static constexpr const char* kAndroidJNI = "com/nalvek/tarsel/jni/AndroidJNI";
    // The host's analytics class.
    static constexpr const char* kGoogleAnalytics = "org/tarsel/lib/TarselGoogleAnalytics";

    // Vantoro's promotion methods take nothing and return the Vantoro instance.
    static constexpr const char* kReturnsVantoro = "()Lcom/plomik/vantoro/Vantoro;";
    static constexpr const char* kTakesString = "(Ljava/lang/String;)V";
    static constexpr const char* kTakesNothing = "()V";
};
