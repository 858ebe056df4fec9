package com.nalvek.tarsel.jni;

import clinictest.HostLog;

/** Stand-in for the host's native-callback class. */
public final class AndroidJNI {
    private AndroidJNI() {}

    public static void SaveImageAndroidJNI(String fileName) {
        HostLog.record("AndroidJNI.SaveImageAndroidJNI(" + fileName + ")");
    }

    public static native void ScaleMyView(String value);
    public static native void isAdColonyAdAvailable();
    public static native void AdColonyVideoShown();
    public static native void saveShareCallback();
}
