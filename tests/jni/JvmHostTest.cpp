// The game as a phone's Java host sees it: libgame.so in a real JVM, entered
// through the host's native methods, calling the host's static methods. The
// stand-in host classes record every call; a wrong class path, method name or
// signature on either side makes a check here fail.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameEntry.h"
#include "GameState.h"
#include "JvmHost.h"
#include "SplashActivity.h"
#include "demoClass.h"
#include "stage/base/Log.h"
#include "stage/base/NotificationCenter.h"
#include "stage/base/Ref.h"
#include "stage/core/Application.h"
#include "stage/core/Director.h"
#include "stage/core/GLView.h"
#include "stage/core/HostSurface.h"
#include "stage/platform/JniBridge.h"
#include "stage/platform/MessageBox.h"
#include "stage/platform/UserDefault.h"
#include "stage/render/Renderer.h"
#include "stage/scene/Scene.h"

namespace {

const char* kRenderer = "org/tarsel/lib/TarselRenderer";
const char* kAndroidJNI = "com/nalvek/tarsel/jni/AndroidJNI";

using Lines = std::vector<std::string>;

// The first use creates the VM and launches the game, so any test can run alone or first.
JvmHost& host() { return JvmHost::get(); }

// Stands in for the host's render loop. At the 1/60 s interval the launch sets, 30 frames are half
// a second.
void frames(int n) {
    for (int i = 0; i < n; ++i) host().callStatic(kRenderer, "nativeRender", "()V");
}

// The running scene at its natural size with nothing animating it, whatever
// an earlier test in this process did to it.
stage::Scene* settledScene() {
    // Actions are stopped before the scale is set, since a scale action still running would write
    // over it on the next frame. With no running scene the null is handed back for the caller to
    // deal with.
    stage::Scene* scene = stage::Director::getInstance()->getRunningScene();
    if (scene) {
        scene->stopAllActions();
        scene->setScale(1.0f, 1.0f);
    }
    return scene;
}

// NewStringUTF takes modified UTF-8, which is enough for the plain digits used here; text with
// lone surrogates has to be built from UTF-16 units instead. The local reference is deleted by
// hand because this thread does not return to Java, which would otherwise free it.
void scaleMyView(const std::string& text) {
    jstring value = host().env()->NewStringUTF(text.c_str());
    host().callStatic(kAndroidJNI, "ScaleMyView", "(Ljava/lang/String;)V", value);
    host().env()->DeleteLocalRef(value);
}

// Counts the notifications it hears and keeps the object sent with the last one.
class ForegroundObserver : public stage::Ref {
public:
    void heard(stage::Ref* object) {
        ++count;
        lastObject = object;
    }
    int count = 0;
    // Starts as a non-null marker that is never dereferenced, so a notification carrying null can
    // be told from none at all.
    stage::Ref* lastObject = reinterpret_cast<stage::Ref*>(1);
};

}  // namespace

// The bridge is checked before JNI_OnLoad is called by hand. The other way round, the direct call
// could set the VM itself and hide a library load that had not.
TEST(JvmHost, OnLoadHandsTheVmToTheBridgeAndAsksForJni14) {
    ASSERT_NE(host().vm(), nullptr);
    // System.loadLibrary already ran it; the VM accepted the version it
    // returned, and the bridge holds the VM.
    EXPECT_EQ(stage::JniBridge::getJavaVM(), host().vm());
    EXPECT_EQ(JNI_OnLoad(host().vm(), nullptr), JNI_VERSION_1_4);
    EXPECT_EQ(stage::JniBridge::getJavaVM(), host().vm());
}

// The host calls and the log come from the copies made during the launch, but the store, director
// and scene are read live. The stored ratio and the scene's scale therefore need this test to run
// before the ones that change them.
TEST(JvmHost, LaunchTellsTheHostInOrderAndShowsTheSplash) {
    JvmHost& h = host();
    const Lines expected = {
        "Vantoro.call_multilang(13)",
        std::string("TarselGoogleAnalytics.setTrackerWithTrackingId(") + JvmHost::kTrackingId + ")",
        "Vantoro.showMore()",
        "Vantoro.mainScreenTrue()",
    };
    // Comparing whole vectors checks order and number as well as names: a repeated or extra call
    // fails too.
    EXPECT_EQ(h.launchHostCalls(), expected);

    // The tracking id reached the host but never the log.
    for (const stage::LogLine& line : h.launchLog()) {
        EXPECT_EQ(line.text.find(JvmHost::kTrackingId), std::string::npos) << line.text;
    }

    stage::Director* director = stage::Director::getInstance();
    stage::GLView* view = stage::GLView::getInstance();
    EXPECT_EQ(director->getOpenGLView(), view);
    EXPECT_EQ(director->getProjection(), stage::Director::Projection::TwoD);
    EXPECT_EQ(view->getFrameSize().width, JvmHost::kFrameWidth);
    EXPECT_EQ(view->getFrameSize().height, JvmHost::kFrameHeight);
    EXPECT_EQ(view->getResolutionPolicy(), stage::ResolutionPolicy::NoBorder);
    // A 640 × 960 frame over a 320 × 480 design is a factor of 2 both ways, so NoBorder crops
    // nothing and the window size equals the design size.
    EXPECT_EQ(director->getWinSize().width, 320);
    EXPECT_EQ(director->getWinSize().height, 480);
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);

    // Both keys overwrote the seeded values and reached the file.
    stage::UserDefault::resetInstance();
    // The old instance was dropped just above, so this one has to read the file again and cannot
    // answer from memory.
    stage::UserDefault* store = stage::UserDefault::getInstance();
    // Here and on the next line the default differs from the expected value, so a missing key
    // fails as well as a wrong one.
    EXPECT_EQ(store->getFloatForKey("Scale_Ratio", -1.f), 1.0f);
    EXPECT_TRUE(store->getBoolForKey("Ad_Gravity_Bottom", true) == false);

    // No GL surface in this JVM: the engine drew on its own headless context.
    EXPECT_TRUE(stage::HostSurface::isHeadless());
    EXPECT_NE(director->getRenderer(), nullptr);

    frames(1);
    stage::Scene* scene = director->getRunningScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<SplashActivity*>(scene->getChildren()[0]), nullptr);
    EXPECT_EQ(scene->getScaleY(), 1.0f);
}

// Follows one number from a Java string to the global, the log, the store and finally the scene.
// The global holds the parsed number plus one, so "90" gives 91, while the ratio stored and
// applied to the scene is 0.92.
TEST(JvmHost, ScaleMyViewFromJavaSqueezesTheRunningScene) {
    frames(1);
    settledScene();
    // Opened after the scene is settled, so the exact count of two ratio lines covers this call
    // only.
    stage::LogCapture log;
    scaleMyView("90");
    EXPECT_EQ(ScalePixels, 91.0f);
    EXPECT_TRUE(log.contains("Scale :e 91.000000"));
    EXPECT_EQ(log.count("Scale : 0.920000"), 2);  // the ratio, then as read back
    EXPECT_TRUE(log.contains("90 View Scale"));
    EXPECT_EQ(stage::UserDefault::getInstance()->getFloatForKey("Scale_Ratio"), 0.92f);

    frames(31);  // 0.5 s and one more frame
    stage::Scene* scene = stage::Director::getInstance()->getRunningScene();
    ASSERT_NE(scene, nullptr);
    // Only the height shrinks. With the anchor at y = 0 the scene is squeezed towards its bottom
    // edge, and the width keeps its full scale.
    EXPECT_EQ(scene->getScaleY(), 0.92f);
    EXPECT_EQ(scene->getScaleX(), 1.0f);
    EXPECT_EQ(scene->getAnchorPoint().y, 0.0f);
}

// Each expected value is the parsed number plus one: "42x" reads as 42 and gives 43, and 1 means
// no digits were read. The strings are given as raw UTF-16 units because a lone surrogate has no
// valid UTF-8 form.
TEST(JvmHost, ScaleMyViewReadsAnyJavaStringSafely) {
    frames(1);
    JNIEnv* env = host().env();
    struct Case {
        std::vector<jchar> units;
        float scalePixels;
        const char* why;
    };
    const Case cases[] = {
        {{'4', '2', 'x'}, 43.f, "digits then text: the leading digits count"},
        {{0xD800, '9', '0'}, 1.f, "a lone surrogate first: no digits"},
        {{'7', 0xDFFF}, 8.f, "a lone surrogate after the digits ends the number"},
        {{0x0669, 0x0660}, 1.f, "non-ASCII digits are not digits"},
        {{}, 1.f, "empty"},
    };
    // The cases share one global, so each check has to follow its own call directly.
    for (const Case& c : cases) {
        jstring value = env->NewString(c.units.data(), static_cast<jsize>(c.units.size()));
        host().callStatic(kAndroidJNI, "ScaleMyView", "(Ljava/lang/String;)V", value);
        env->DeleteLocalRef(value);
        EXPECT_EQ(ScalePixels, c.scalePixels) << c.why;
    }
    // A long run of digits saturates instead of wrapping.
    scaleMyView(std::string(5000, '9'));
    // The number stops at 2147483647, the largest 32-bit int, and one more is 2147483648. That is
    // a power of two, which a float holds exactly; a wrapped value would come out far from it.
    EXPECT_EQ(ScalePixels, 2147483648.0f);
    // A null string reads as empty.
    host().callStatic(kAndroidJNI, "ScaleMyView", "(Ljava/lang/String;)V", static_cast<jstring>(nullptr));
    // The previous value was 2147483648, so reading 1 here shows that the null call was carried
    // out and not just skipped.
    EXPECT_EQ(ScalePixels, 1.f);
}

// The two ad callbacks act on the same stored flag: the first sets it, the second clears it, and
// each adds one message box. They have to run in this order for the sizes 1 and 2 and the flag
// values to hold.
TEST(JvmHost, AdAndShareCallbacksFromJava) {
    stage::LogCapture log;
    // Boxes left by earlier tests would upset the counts and indexes below.
    stage::MessageBox::clearShown();

    host().callStatic(kAndroidJNI, "isAdColonyAdAvailable", "()V");
    ASSERT_EQ(stage::MessageBox::shown().size(), 1u);
    EXPECT_EQ(stage::MessageBox::shown()[0].title, "AdColony ad Available");
    EXPECT_EQ(stage::MessageBox::shown()[0].text, "AdColony ad Available");
    stage::UserDefault::resetInstance();  // read back from the file: proves the flush
    // The default is the opposite of the expected value, here and in the later check for false, so
    // a key that never reached the file fails both.
    EXPECT_TRUE(stage::UserDefault::getInstance()->getBoolForKey("isAdColonyAdAvailable", false));

    host().callStatic(kAndroidJNI, "AdColonyVideoShown", "()V");
    ASSERT_EQ(stage::MessageBox::shown().size(), 2u);
    EXPECT_EQ(stage::MessageBox::shown()[1].title, "AdColony Video Compelte");
    EXPECT_EQ(stage::MessageBox::shown()[1].text, "AdColony Video Compelte");
    stage::UserDefault::resetInstance();
    EXPECT_FALSE(stage::UserDefault::getInstance()->getBoolForKey("isAdColonyAdAvailable", true));

    host().callStatic(kAndroidJNI, "saveShareCallback", "()V");
    EXPECT_TRUE(log.contains("Sharing Done"));
}

// Takes the application, scene, renderer and shader count before the second init and compares them
// afterwards. The same objects must still be there, with only the shaders built anew.
TEST(JvmHost, SecondNativeInitOnlyRestoresGlState) {
    frames(1);
    host().clearHostCalls();
    stage::Director* director = stage::Director::getInstance();
    stage::Application* app = stage::Application::getInstance();
    stage::Scene* scene = director->getRunningScene();
    stage::Renderer* renderer = director->getRenderer();
    ASSERT_NE(renderer, nullptr);
    int shaderBuilds = renderer->shaderBuildCount();
    // A marker in the game's own state: were the game set up afresh, the 3 would be unlikely to
    // survive. The test puts 1 back at its end for those that follow.
    Character_Selected = 3;

    ForegroundObserver observer;
    stage::NotificationCenter::getInstance()->addObserver(
        &observer, STAGE_NOTIFICATION_SELECTOR(ForegroundObserver::heard), "event_come_to_foreground");
    stage::LogCapture log;
    host().callStatic(kRenderer, "nativeInit", "(II)V", JvmHost::kFrameWidth, JvmHost::kFrameHeight);
    // The observer lives on this stack frame and must be unregistered before the test returns. No
    // ASSERT stands between adding and removing it, so no early exit can leave a dangling pointer
    // in the notification center.
    stage::NotificationCenter::getInstance()->removeAllObservers(&observer);

    EXPECT_TRUE(host().hostCalls().empty()) << "the launch ran again";
    EXPECT_EQ(stage::Application::getInstance(), app);
    EXPECT_EQ(observer.count, 1);
    EXPECT_EQ(observer.lastObject, nullptr);
    // Exactly one more build: none would leave the new GL context without shaders, and two would
    // be wasted work.
    EXPECT_EQ(renderer->shaderBuildCount(), shaderBuilds + 1);
    EXPECT_EQ(director->getRenderer(), renderer);
    EXPECT_EQ(Character_Selected, 3);
    frames(1);
    // Compared after a frame, so a scene change waiting to take effect would be seen too.
    EXPECT_EQ(director->getRunningScene(), scene);
    Character_Selected = 1;
}

TEST(JvmHost, KeysAndTouchesFromJavaReachTheSplash) {
    frames(1);
    settledScene();
    host().clearHostCalls();
    stage::LogCapture log;

    bool handled = false;
    // The ASSERT covers the call itself and `handled` the game's answer. They are kept apart
    // because a failed lookup also leaves `handled` false, which would let the volume key check
    // below pass for the wrong reason.
    ASSERT_TRUE(host().callStaticBoolean(&handled, kRenderer, "nativeKeyDown", "(I)Z", 4));
    EXPECT_TRUE(handled);
    ASSERT_TRUE(host().callStaticBoolean(&handled, kRenderer, "nativeKeyDown", "(I)Z", 24));
    EXPECT_FALSE(handled) << "volume keys stay with the host";
    frames(1);
    EXPECT_TRUE(log.contains("Open Web View......"));
    EXPECT_EQ(host().hostCalls(), Lines{"Vantoro.getInstance()"});

    // The frame is 640 × 960 pixels for a 320 × 480 window: pixel (100, 160)
    // from the top left is design point (50, 400).
    host().callStatic(kRenderer, "nativeTouchesBegin", "(IFF)V", 1, 0.f, 0.f);
    // Move and cancel take parallel arrays with one entry per finger, unlike begin and end, which
    // take a single id and position.
    JNIEnv* env = host().env();
    jintArray ids = env->NewIntArray(1);
    jfloatArray xs = env->NewFloatArray(1);
    jfloatArray ys = env->NewFloatArray(1);
    jint id = 1;
    jfloat x = 60.f, y = 80.f;
    env->SetIntArrayRegion(ids, 0, 1, &id);
    env->SetFloatArrayRegion(xs, 0, 1, &x);
    env->SetFloatArrayRegion(ys, 0, 1, &y);
    host().callStatic(kRenderer, "nativeTouchesMove", "([I[F[F)V", ids, xs, ys);
    // Arrays that do not match are dropped, not read past their end.
    jfloatArray empty = env->NewFloatArray(0);
    // One id and one y but no x, so the lengths disagree; the cancel that follows has no ids at
    // all. Neither may disturb the touch, which must still be down for the end to be logged.
    host().callStatic(kRenderer, "nativeTouchesMove", "([I[F[F)V", ids, empty, ys);
    host().callStatic(kRenderer, "nativeTouchesCancel", "([I[F[F)V", nullptr, xs, ys);
    host().callStatic(kRenderer, "nativeTouchesEnd", "(IFF)V", 1, 100.f, 160.f);
    frames(1);
    // The logged point is where the touch ended, not where it began or moved. Pixel 100 / 2 is 50
    // across; 160 / 2 is 80 from the top, and 480 - 80 is 400 from the bottom, where design
    // coordinates start.
    EXPECT_TRUE(log.contains("ccp(POSX*50,POSY*400)"));
    EXPECT_EQ(stage::Director::getInstance()->getRunningScene()->getChildrenCount(), 1u);
}

TEST(JvmHost, PauseAndResumeFromJava) {
    frames(1);
    stage::Director* director = stage::Director::getInstance();
    host().callStatic(kRenderer, "nativeOnPause", "()V");
    EXPECT_TRUE(director->isPaused());
    // Also needed by later tests, which share this director and would otherwise find it paused.
    host().callStatic(kRenderer, "nativeOnResume", "()V");
    EXPECT_FALSE(director->isPaused());
}

// Calls the game's C++ wrappers directly and checks what arrives in Java. A wrapper with a wrong
// class path, name or signature makes no call, so its line would be missing from the record.
TEST(JvmHost, EveryHostMethodIsFoundUnderItsClassPathAndSignature) {
    frames(1);
    host().clearHostCalls();
    stage::LogCapture log;
    demoClass::VYNPromotion_ShowMoreButton();
    demoClass::VYNPromotion_HideMoreButton();
    demoClass::VYNPromotion_ShowHomeScreenPopup(true);
    demoClass::VYNPromotion_ShowHomeScreenPopup(false);
    demoClass::Open_Web_View();
    demoClass::Open_Share_Sheet();
    demoClass::ShowFullScreenAd();
    demoClass::My_LanguageCodeIs(7);
    // Arguments are part of each recorded line, so the bool choosing between mainScreenTrue and
    // mainScreenFalse and the language code 7 are checked as well.
    const Lines expected = {
        "Vantoro.showMore()",
        "Vantoro.hideMore()",
        "Vantoro.mainScreenTrue()",
        "Vantoro.mainScreenFalse()",
        "Vantoro.getInstance()",
        "AndroidJNI.SaveImageAndroidJNI(Image_Save.png)",
        "TarselActivity.showInterstitialAd()",
        "Vantoro.call_multilang(7)",
    };
    EXPECT_EQ(host().hostCalls(), expected);
    // Names the cause when the comparison above fails: a lookup error is logged, while a call that
    // was never tried is not.
    EXPECT_FALSE(log.containsFragment("not found"));
}

// Every way a host call can fail must come back as its own result and leave the VM usable. The
// rows run one after another on the same JNIEnv, so an exception left behind by one would spoil
// the next.
TEST(JvmHost, BridgeSkipsMissingHostMethodsAndClearsExceptions) {
    using stage::JniBridge;
    JNIEnv* env = host().env();
    stage::LogCapture log;
    struct Case {
        const char* classPath;
        const char* method;
        const char* signature;
        std::vector<JniBridge::Arg> args;
        JniBridge::CallResult result;
        const char* why;
    };
    // Each row breaks one thing and keeps the rest right. The two BadArguments rows name a real
    // class and method, so only the check of signature against arguments can turn them down.
    const Case cases[] = {
        {"com/plomik/vantoro/NoSuchHost", "showMore", "()Lcom/plomik/vantoro/Vantoro;", {},
         JniBridge::CallResult::ClassMissing, "wrong class path"},
        {"com/plomik/vantoro/Vantoro", "showMore", "()V", {}, JniBridge::CallResult::MethodMissing,
         "wrong return type in the signature"},
        {"com/plomik/vantoro/Vantoro", "call_multilang", "(I)V", {JniBridge::Arg::ofInt(13)},
         JniBridge::CallResult::MethodMissing, "wrong argument type in the signature"},
        {"com/plomik/vantoro/Vantoro", "showMoreButton", "()Lcom/plomik/vantoro/Vantoro;", {},
         JniBridge::CallResult::MethodMissing, "wrong method name"},
        {"clinictest/Thrower", "fail", "(Ljava/lang/String;)V", {JniBridge::Arg::ofString("boom")},
         JniBridge::CallResult::Threw, "the host method throws"},
        {"com/plomik/vantoro/Vantoro", "call_multilang", "(Ljava/lang/String;)V", {},
         JniBridge::CallResult::BadArguments, "too few arguments for the signature"},
        {"com/plomik/vantoro/Vantoro", "call_multilang", "(Ljava/lang/String;", {},
         JniBridge::CallResult::BadArguments, "malformed signature"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JniBridge::callStaticMethod(c.classPath, c.method, c.signature, c.args), c.result)
            << c.why;
        // A missing class or method raises a Java error just as a throwing method does, so this is
        // checked for every row and not only for Threw.
        EXPECT_FALSE(env->ExceptionCheck()) << c.why;
    }
    EXPECT_TRUE(log.containsFragment("class com/plomik/vantoro/NoSuchHost not found"));
    EXPECT_TRUE(log.containsFragment("static method com/plomik/vantoro/Vantoro.showMoreButton"));
    // The bridge still works afterwards.
    host().clearHostCalls();
    // A correct call after all the failures must reach the host; the record was cleared just
    // before, so it has to be the only entry.
    EXPECT_EQ(JniBridge::callStaticMethod("com/plomik/vantoro/Vantoro", "hideMore",
                                          "()Lcom/plomik/vantoro/Vantoro;"),
              JniBridge::CallResult::Called);
    EXPECT_EQ(host().hostCalls(), Lines{"Vantoro.hideMore()"});
}
