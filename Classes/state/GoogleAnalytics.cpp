/*
 * Passes the tracking id to the host's static Java method over JNI and logs when the class or
 * method is not found.
 */
#include "GoogleAnalytics.h"

#include "HostClasses.h"
#include "stage/base/Log.h"
#include "stage/platform/JniBridge.h"

using stage::JniBridge;

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& trackingId) {
    const char* method = "setTrackerWithTrackingId";
    JniBridge::CallResult result =
        JniBridge::callStaticMethod(HostClasses::kGoogleAnalytics, method, HostClasses::kTakesString,
                                    {JniBridge::Arg::ofSensitiveString(trackingId)});
    // The message names the method and not the id; callers get no sign of failure.
    if (result == JniBridge::CallResult::ClassMissing ||
        result == JniBridge::CallResult::MethodMissing) {
        STAGE_LOGD("GoogleAnalyticsJni", "Failed to find static method of %s", method);
    }
}
