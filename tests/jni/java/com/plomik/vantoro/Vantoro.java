package com.plomik.vantoro;

import clinictest.HostLog;

/** Stand-in for the host's promotion and language class. */
public final class Vantoro {
    private static final Vantoro instance = new Vantoro();

    private Vantoro() {}

    public static void call_multilang(String code) {
        HostLog.record("Vantoro.call_multilang(" + code + ")");
    }

    public static Vantoro showMore() {
        HostLog.record("Vantoro.showMore()");
        return instance;
    }

    public static Vantoro hideMore() {
        HostLog.record("Vantoro.hideMore()");
        return instance;
    }

    public static Vantoro mainScreenTrue() {
        HostLog.record("Vantoro.mainScreenTrue()");
        return instance;
    }

    public static Vantoro mainScreenFalse() {
        HostLog.record("Vantoro.mainScreenFalse()");
        return instance;
    }

    public static Vantoro getInstance() {
        HostLog.record("Vantoro.getInstance()");
        return instance;
    }
}
