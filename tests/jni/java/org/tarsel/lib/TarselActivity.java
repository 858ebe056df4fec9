package org.tarsel.lib;

import clinictest.HostLog;

/** Stand-in for the host's activity. */
public final class TarselActivity {
    private TarselActivity() {}

    public static void showInterstitialAd() {
        HostLog.record("TarselActivity.showInterstitialAd()");
    }
}
