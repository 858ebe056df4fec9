#include "SoakPlayer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>

#include "GameEntry.h"
#include "HostStandIn.h"
#include "SoakFinisher.h"
#include "StateWriter.h"
#include "stage/base/Random.h"
#include "stage/core/Director.h"

namespace {

// Android's key code of the back key.
const int kBackKey = 4;
// Finger ids a phone hands out; the soak also uses a few it never would.
const int kMaxFingerId = 11;
// After this many events the screen under test is shown again, so that a
// screen the game leaves early (a tap on "play") is still the one played.
const long long kReshowEvery = 400;

char gCurrentEvent[512] = "before the first event";

// What a host could send as the view-scale value: numbers as sent, and what
// a broken or hostile host might send instead.
const char* const kHostileScales[] = {
    "90", "0", "100", "-1", "-2147483648", "2147483647", "2147483648", "99999999999999999999999999",
    "", " ", "abc", "12abc", "  42", "+7", "0x50", "1e9", "NaN", "inf", "9.75", "%s%s%n%x",
    "\xff\xfe\xfd", "\xc3\x28", "\xe2\x82", "\xd9\xa1\xd9\xa2", "\xf0\x9f\x98\x80", "50\n50", "\t\r\n",
};

uint32_t mix(uint32_t seed, const std::string& text) {
    // FNV-1a over the screen's name, then the seed: each screen gets its own
    // stream of choices, the same on every run.
    uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h ^ (seed * 2654435761u);
}

}  // namespace

SoakPlayer::SoakPlayer(const Options& options, HostStandIn& host) : options_(options), host_(host) {}

const char* SoakPlayer::currentEvent() { return gCurrentEvent; }

void SoakPlayer::describe(const char* format, ...) {
    int n = std::snprintf(gCurrentEvent, sizeof gCurrentEvent, "screen %s, seed %u, event %lld: ", screen_.c_str(),
                          options_.seed, event_);
    if (n < 0 || n >= static_cast<int>(sizeof gCurrentEvent)) return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(gCurrentEvent + n, sizeof gCurrentEvent - n, format, args);
    va_end(args);
}

int SoakPlayer::below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

bool SoakPlayer::chance(int percent) { return below(100) < percent; }

float SoakPlayer::coordinate(int extent) {
    // Mostly on the screen; now and then on its very edge or well off it,
    // and rarely where no finger can be (the host's floats can be anything).
    static const float kFar[] = {1e9f, -1e9f, 2147483647.f, std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    if (chance(1) && chance(20)) return kFar[below(static_cast<int>(sizeof kFar / sizeof kFar[0]))];
    if (chance(4)) return static_cast<float>(below(3) == 0 ? -below(2000) : extent + below(2000));
    if (chance(3)) return below(2) == 0 ? 0.f : static_cast<float>(extent - 1);
    return std::uniform_real_distribution<float>(0.f, static_cast<float>(extent))(rng_);
}

void SoakPlayer::frame() {
#ifdef CLINIC_SOAK_WEDGE
    SoakFinisher::wedgeForTesting();
#endif
    host_.beforeFrame(totals_.frames);
    GameEntry::nativeRender();
    // A phone's host swaps the surface after every frame, and its driver
    // keeps only a frame or two in flight. The software driver has no such
    // bound: frames never finished pile up in it (about 50 MB per 1,000 soak
    // events). Finishing every fourth frame bounds them and keeps the driver
    // working beside the game (finishing each frame, as clinic does to time
    // its draws, makes the soak four times slower).
    if (totals_.frames % 4 == 3) glFinish();
    ++totals_.frames;
}

void SoakPlayer::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

int SoakPlayer::freeFinger() {
    for (int id = 0;; ++id) {
        bool used = std::any_of(down_.begin(), down_.end(), [id](const Finger& f) { return f.id == id; });
        if (!used) return id;
    }
}

void SoakPlayer::fingerDown(int id, float x, float y) {
    GameEntry::nativeTouchesBegin(id, x, y);
    down_.push_back({id, x, y});
}

void SoakPlayer::moveDown() {
    if (down_.empty()) return;
    std::vector<int> ids;
    std::vector<float> xs, ys;
    for (Finger& f : down_) {
        f.x += std::uniform_real_distribution<float>(-40.f, 40.f)(rng_);
        f.y += std::uniform_real_distribution<float>(-40.f, 40.f)(rng_);
        ids.push_back(f.id);
        xs.push_back(f.x);
        ys.push_back(f.y);
    }
    GameEntry::nativeTouchesMove(static_cast<int>(ids.size()), ids.data(), xs.data(), ys.data());
}

void SoakPlayer::fingerUp(int id) {
    auto it = std::find_if(down_.begin(), down_.end(), [id](const Finger& f) { return f.id == id; });
    if (it == down_.end()) return;
    GameEntry::nativeTouchesEnd(id, it->x, it->y);
    down_.erase(it);
}

void SoakPlayer::cancelAll() {
    if (down_.empty()) return;
    std::vector<int> ids;
    std::vector<float> xs, ys;
    for (const Finger& f : down_) {
        ids.push_back(f.id);
        xs.push_back(f.x);
        ys.push_back(f.y);
    }
    GameEntry::nativeTouchesCancel(static_cast<int>(ids.size()), ids.data(), xs.data(), ys.data());
    down_.clear();
}

void SoakPlayer::tap() {
    const float x = coordinate(options_.width), y = coordinate(options_.height);
    describe("tap %.0f %.0f", x, y);
    const int id = freeFinger();
    fingerDown(id, x, y);
    frames(below(4) == 0 ? 1 + below(12) : 1);
    fingerUp(id);
    frame();
}

void SoakPlayer::drag() {
    const float x = coordinate(options_.width), y = coordinate(options_.height);
    const int steps = 1 + below(16);
    describe("drag from %.0f %.0f, %d steps", x, y, steps);
    const int id = freeFinger();
    fingerDown(id, x, y);
    frame();
    for (int i = 0; i < steps; ++i) {
        moveDown();
        frame();
    }
    if (chance(10))
        cancelAll();
    else
        fingerUp(id);
    frame();
}

void SoakPlayer::severalFingers() {
    const int count = 2 + below(4);
    describe("%d fingers", count);
    for (int i = 0; i < count; ++i) {
        fingerDown(freeFinger(), coordinate(options_.width), coordinate(options_.height));
        if (chance(50)) frame();
    }
    const int moves = below(15);
    for (int i = 0; i < moves; ++i) {
        moveDown();
        frame();
    }
    // Lifted in any order, now and then all cancelled at once.
    if (chance(15)) {
        cancelAll();
    } else {
        while (!down_.empty()) {
            fingerUp(down_[static_cast<size_t>(below(static_cast<int>(down_.size())))].id);
            if (chance(50)) frame();
        }
    }
    frame();
}

void SoakPlayer::disorderedTouch() {
    // What no well-behaved host sends, but a game must survive: an end or a
    // move for a finger that is not down, a second begin for one that is,
    // unheard-of ids, empty and odd batches.
    const int id = below(kMaxFingerId + 1);
    const float x = coordinate(options_.width), y = coordinate(options_.height);
    switch (below(5)) {
        case 0:
            describe("end of finger %d that is not down", id);
            GameEntry::nativeTouchesEnd(id, x, y);
            break;
        case 1:
            describe("move of finger %d that is not down", id);
            GameEntry::nativeTouchesMove(1, &id, &x, &y);
            break;
        case 2:
            describe("finger %d down twice", id);
            GameEntry::nativeTouchesBegin(id, x, y);
            GameEntry::nativeTouchesBegin(id, x, y);
            frame();
            GameEntry::nativeTouchesEnd(id, x, y);
            break;
        case 3: {
            const int odd = below(2) == 0 ? -1 - below(5) : 1000 + below(100000);
            describe("finger of id %d", odd);
            GameEntry::nativeTouchesBegin(odd, x, y);
            frame();
            GameEntry::nativeTouchesEnd(odd, x, y);
            break;
        }
        default:
            describe("cancel of finger %d that is not down", id);
            GameEntry::nativeTouchesCancel(1, &id, &x, &y);
            break;
    }
    frame();
}

void SoakPlayer::hostCallback() {
    switch (below(4)) {
        case 0: {
            const size_t n = sizeof kHostileScales / sizeof kHostileScales[0];
            std::string value;
            const int pick = below(static_cast<int>(n) + 2);
            if (pick < static_cast<int>(n))
                value = kHostileScales[pick];
            else if (pick == static_cast<int>(n))
                value = std::string(4096 + below(4096), '9');
            else
                value = std::string("7\0" "7", 3);
            describe("host ScaleMyView (%zu bytes)", value.size());
            GameEntry::ScaleMyView(value);
            break;
        }
        case 1:
            describe("host isAdColonyAdAvailable");
            GameEntry::isAdColonyAdAvailable();
            break;
        case 2:
            describe("host AdColonyVideoShown");
            GameEntry::AdColonyVideoShown();
            break;
        default:
            describe("host saveShareCallback");
            GameEntry::saveShareCallback();
            break;
    }
    frame();
}

void SoakPlayer::backgroundAndBack() {
    const int away = below(30);
    describe("background for %d frames", away);
    // A host cancels the fingers that are down when the app leaves.
    cancelAll();
    GameEntry::nativeOnPause();
    // A phone draws nothing in the background; some hosts still do a frame.
    if (chance(30)) frames(away);
    if (chance(10)) {
        describe("GL context recreated in the background");
        recreateContext();
    }
    GameEntry::nativeOnResume();
    frame();
}

void SoakPlayer::recreateContext() {
    if (options_.recreateContext) options_.recreateContext();
    GameEntry::nativeInit(options_.width, options_.height);
}

void SoakPlayer::playOneEvent() {
    const int roll = below(100);
    if (roll < 30) {
        tap();
    } else if (roll < 48) {
        drag();
    } else if (roll < 58) {
        severalFingers();
    } else if (roll < 64) {
        disorderedTouch();
    } else if (roll < 70) {
        describe("back key");
        GameEntry::nativeKeyDown(kBackKey);
        frame();
    } else if (roll < 74) {
        backgroundAndBack();
    } else if (roll < 82) {
        hostCallback();
    } else if (roll == 82 && chance(50)) {
        // Every picture goes up again after this: rare, as on a phone.
        describe("GL context recreated");
        recreateContext();
        frame();
    } else {
        // Mostly a few frames; now and then a second, for actions to finish.
        const int n = 1 + below(below(10) == 0 ? 60 : 4);
        describe("wait %d frames", n);
        frames(n);
    }
}

void SoakPlayer::playScreen(const std::string& screen) {
    screen_ = screen;
    rng_.seed(mix(options_.seed, screen));
    // The game's own random source follows the same seed, screen by screen.
    stage::Random::getInstance()->seed(mix(options_.seed + 1, screen));
    const long long framesBefore = totals_.frames;
    runsFinished_ = 0;
    const bool room = !SoakFinisher::exitsOf(screen).empty();
    for (event_ = 0; event_ < options_.eventsPerScreen; ++event_) {
        if (event_ > 0 && event_ % kReshowEvery == 0) finishRoom(event_ - kReshowEvery, event_ - 1);
        // The game may end (the back key on the first screen) or move on; a
        // room is played until its finisher, so one left is shown again.
        if (event_ % kReshowEvery == 0 || !stage::Director::getInstance()->getRunningScene() ||
            (room && StateWriter::runningScreenName() != screen)) {
            describe("show the screen");
            cancelAll();
            GameEntry::showScreen(screen);
            frame();
        }
        playOneEvent();
    }
    finishRoom(options_.eventsPerScreen - 1 - (options_.eventsPerScreen - 1) % kReshowEvery,
               options_.eventsPerScreen - 1);
    cancelAll();
    frame();
    totals_.events += options_.eventsPerScreen;
    ++totals_.screens;
    std::printf("soak: %s: %lld events, %lld frames, seed %u\n", screen.c_str(), options_.eventsPerScreen,
                totals_.frames - framesBefore, options_.seed);
    std::fflush(stdout);
}

void SoakPlayer::finishRoom(long long first, long long last) {
    const std::vector<SoakFinisher::Exit> exits = SoakFinisher::exitsOf(screen_);
    // Not a room, or the run itself left it (the next screen is not played).
    if (exits.empty() || StateWriter::runningScreenName() != screen_) return;
    const SoakFinisher::Exit exit = exits[static_cast<size_t>(runsFinished_++) % exits.size()];
    describe("finisher after events %lld-%lld: leave by %s", first, last, SoakFinisher::nameOf(exit));
    cancelAll();
    SoakFinisher finisher([this](int count) { frames(count); });
    if (finisher.leave(screen_, exit)) {
        ++totals_.finishes;
        return;
    }
    ++totals_.wedged;
    std::string frameOption;
    if (options_.width != 320 || options_.height != 480)
        frameOption = " --frame " + std::to_string(options_.width) + "x" + std::to_string(options_.height);
    std::printf("soak: WEDGED: %s is not left by %s after events %lld-%lld of seed %u\n"
                "soak: what the finisher did:\n%s"
                "soak: replay: %s --seed %u --screen %s --events %lld%s\n",
                screen_.c_str(), SoakFinisher::nameOf(exit), first, last, options_.seed, finisher.steps().c_str(),
                options_.program.c_str(), options_.seed, screen_.c_str(), last + 1, frameOption.c_str());
    std::fflush(stdout);
}

SoakPlayer::Totals SoakPlayer::run() {
    std::vector<std::string> screens = options_.screens.empty() ? GameEntry::screenNames() : options_.screens;
    for (const std::string& screen : screens) playScreen(screen);
    return totals_;
}
