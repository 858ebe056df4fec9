// Small platform services: failed-check lines, random source, message box,
// notification centre, autorelease pool.
#include <gtest/gtest.h>

#include "stage/base/Array.h"
#include "stage/base/AutoreleasePool.h"
#include "stage/base/Check.h"
#include "stage/base/NotificationCenter.h"
#include "stage/base/Random.h"
#include "stage/base/String.h"
#include "stage/platform/MessageBox.h"
#include "stage_test/Harness.h"

using namespace stage;

// Each test puts one small engine service to work and checks what can be seen from outside:
// captured log lines, returned numbers, recorded messages, observer calls or the count of live
// objects. A LogCapture is constructed before the action whose lines it must hold. The random
// source, message list, notification centre and autorelease pool are shared state, so the tests
// seed, clear, unregister or drain them around their own work. Objects from create() belong to the
// pool and last past a drain only if something else retains them.
TEST(Check, FailedCheckLogsTwoLinesAndGoesOn) {
    LogCapture capture;
    int after = 0;
    STAGE_CHECK(1 + 1 == 3, "arithmetic is broken");
    after = 1;
    STAGE_CHECK(false, "");
    EXPECT_EQ(after, 1);
    std::vector<LogLine> lines = capture.lines();
    // The first check gives two lines, the message at Debug and the location at Error. The second
    // has no message and adds one more, which makes three.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Assert failed: arithmetic is broken");
    EXPECT_EQ(lines[0].priority, LogPriority::Debug);
    EXPECT_EQ(lines[1].priority, LogPriority::Error);
    // GoogleTest turns a TEST body into a method called TestBody, so that is the function name the
    // check reports.
    EXPECT_NE(lines[1].text.find("PlatformTest.cpp function:TestBody line:"), std::string::npos);
    // An empty message gives only the location line.
    EXPECT_NE(lines[2].text.find(" function:TestBody line:"), std::string::npos);
}

TEST(Random, SeededSequenceRepeatsAndCoversTheRange) {
    Random* r = Random::getInstance();
    r->seed(99);
    std::vector<uint32_t> first;
    for (int i = 0; i < 5; ++i) first.push_back(r->next());
    r->seed(99);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(r->next(), first[i]);
    int counts[4] = {0, 0, 0, 0};
    uint32_t high = 0;
    for (int i = 0; i < 4000; ++i) {
        uint32_t v = r->next();
        ++counts[v % 4];
        high = std::max(high, v);
    }
    // 4000 draws over four remainders average 1000 each, so a floor of 850 leaves room for normal
    // spread. The fixed seed makes the counts the same on every run.
    for (int c : counts) EXPECT_GT(c, 850);
    // 0xF0000000 is fifteen sixteenths of the 32-bit range, so at least one draw has to land in
    // the top sixteenth.
    EXPECT_GT(high, 0xF0000000u);
}

TEST(MessageBox, LogsAndRecords) {
    LogCapture capture;
    // The list is static and outlives a test. Without clearing it, the size of 1 below could
    // include earlier boxes.
    MessageBox::clearShown();
    MessageBox::show("Saved to gallery", "Info");
    ASSERT_EQ(MessageBox::shown().size(), 1u);
    EXPECT_EQ(MessageBox::shown()[0].title, "Info");
    EXPECT_TRUE(capture.contains("Info: Saved to gallery"));
}

namespace {
class Listener : public Ref {
public:
    void heard(Ref* object) { objects.push_back(object); }
    void stopAll(Ref*) { NotificationCenter::getInstance()->removeAllObservers(this); }
    std::vector<Ref*> objects;
};
}  // namespace

TEST(NotificationCenter, PostsByNameToObserversWithOptionalSenderFilter) {
    NotificationCenter* nc = NotificationCenter::getInstance();
    Listener any, filtered;
    String* sender = String::create("me");
    nc->addObserver(&any, STAGE_NOTIFICATION_SELECTOR(Listener::heard), "event_come_to_foreground");
    nc->addObserver(&any, STAGE_NOTIFICATION_SELECTOR(Listener::heard), "event_come_to_foreground");  // ignored
    nc->addObserver(&filtered, STAGE_NOTIFICATION_SELECTOR(Listener::heard), "event_come_to_foreground", sender);
    nc->postNotification("event_come_to_foreground");
    nc->postNotification("event_come_to_foreground", sender);
    nc->postNotification("other");
    EXPECT_EQ(any.objects, (std::vector<Ref*>{nullptr, sender}));
    EXPECT_EQ(filtered.objects, (std::vector<Ref*>{sender}));
    // The return value is the number of registrations removed, so 1 proves that the repeated add
    // above was not stored.
    EXPECT_EQ(nc->removeAllObservers(&any), 1);
    nc->removeAllObservers(&filtered);
    EXPECT_EQ(nc->observerCount("event_come_to_foreground"), 0);
    AutoreleasePool::current()->drain();
}

TEST(NotificationCenter, ObserverMayRemoveItselfWhileNotified) {
    NotificationCenter* nc = NotificationCenter::getInstance();
    Listener a, b;
    nc->addObserver(&a, STAGE_NOTIFICATION_SELECTOR(Listener::stopAll), "n");
    nc->addObserver(&b, STAGE_NOTIFICATION_SELECTOR(Listener::heard), "n");
    // The first listener unregisters itself inside this post, yet the second still hears both
    // posts. Only the second is left to remove at the end.
    nc->postNotification("n");
    nc->postNotification("n");
    EXPECT_EQ(b.objects.size(), 2u);
    nc->removeAllObservers(&b);
}

TEST(AutoreleasePool, ArrayRetainsWhatItHolds) {
    long before = Ref::liveCount();
    Array* list = new Array();
    list->addObject(String::create("a"));
    list->addObject(String::create("b"));
    // The argument list ends at the first nullptr, so the third string is created but not stored
    // and the count is 1.
    Array* fromArgs = Array::createWithObjects(String::create("x"), nullptr, String::create("never"));
    EXPECT_EQ(fromArgs->count(), 1u);
    // Draining drops the pool's references. The two strings in the list survive because the list
    // retains them, while the other array must not be used from here on.
    AutoreleasePool::current()->drain();
    EXPECT_EQ(list->count(), 2u);
    EXPECT_STREQ(static_cast<String*>(list->objectAtIndex(1))->getCString(), "b");
    EXPECT_EQ(list->objectAtIndex(5), nullptr);
    // The list came from plain new and was never autoreleased, so the test must release it. That
    // frees its strings too and brings the live count back to the start.
    list->release();
    EXPECT_EQ(Ref::liveCount(), before);
}
