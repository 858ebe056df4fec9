package org.tarsel.lib;

import clinictest.HostLog;

/** Stand-in for the host's analytics class. */
public final class TarselGoogleAnalytics {
    private TarselGoogleAnalytics() {}

    public static void setTrackerWithTrackingId(String trackingId) {
        HostLog.record("TarselGoogleAnalytics.setTrackerWithTrackingId(" + trackingId + ")");
    }
}
