// The rewarded-video and share callbacks.

#include <gtest/gtest.h>

#include "HostCallbacks.h"
#include "stage/platform/MessageBox.h"
#include "stage/platform/UserDefault.h"
#include "stage_test/Harness.h"

using stage::MessageBox;
using stage::UserDefault;

// Each callback opens a message box, even when the same one comes twice in a row, and the stored
// flag follows the latest callback.
TEST(HostCallbacks, AdAvailabilityIsShownAndStoredEachTime) {
    stage::testing::Harness harness;
    HostCallbacks::isAdColonyAdAvailable();
    HostCallbacks::isAdColonyAdAvailable();
    HostCallbacks::AdColonyVideoShown();
    // The harness empties the list of boxes when it is built, so the three are those of the calls
    // above.
    ASSERT_EQ(MessageBox::shown().size(), 3u);
    EXPECT_EQ(MessageBox::shown()[1].title, "AdColony ad Available");
    EXPECT_EQ(MessageBox::shown()[1].text, "AdColony ad Available");
    EXPECT_EQ(MessageBox::shown()[2].title, "AdColony Video Compelte");
    EXPECT_EQ(MessageBox::shown()[2].text, "AdColony Video Compelte");
    UserDefault::resetInstance();  // read back from the file
    // The fallback is the opposite of the expected value, here and below, so a key missing from
    // the file fails the check.
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("isAdColonyAdAvailable", true));

    HostCallbacks::isAdColonyAdAvailable();
    UserDefault::resetInstance();
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("isAdColonyAdAvailable", false));
}

TEST(HostCallbacks, ShareDoneIsLogged) {
    stage::testing::Harness harness;
    HostCallbacks::saveShareCallback();
    EXPECT_EQ(harness.log().count("Sharing Done"), 1);
    // Sharing is only logged; no box is opened.
    EXPECT_TRUE(MessageBox::shown().empty());
}
