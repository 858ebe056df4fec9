#pragma once
// Where the analytics tracking id comes from: the environment variable
// CLINIC_ANALYTICS_TRACKING_ID, else a line "tracking_id=..." in "clinic.conf"
// in the writable directory, else empty. The id identifies the publisher's
// account, so it is kept out of the code and out of the log.

#include <string>

class TrackingIdSetting {
public:
    static std::string read();
};
