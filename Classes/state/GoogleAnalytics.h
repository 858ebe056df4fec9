#pragma once
// Analytics, reported by the Java host.

#include <string>

class GoogleAnalytics {
public:
    // Starts the host's tracker with the tracking id (a setting, see
    // TrackingIdSetting; it is never logged).
    static void setTrackerWithTrackingId(const std::string& trackingId);
};
