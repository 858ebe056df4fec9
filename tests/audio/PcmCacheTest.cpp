// The effects cache's budget: what goes first when it is full, and what
// never goes.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "audio/PcmBuffer.h"
#include "audio/PcmCache.h"

using stage::PcmBuffer;
using stage::PcmCache;

namespace {

// `kb` KiB of stereo PCM, named after its file.
std::shared_ptr<const PcmBuffer> sound(const std::string& name, size_t kb) {
    // One KiB is 512 samples of two bytes, so `kb` * 512 makes exactly `kb` KiB: 100 gives 51200
    // samples, 102400 bytes. The byteSize() check below relies on this.
    return std::make_shared<PcmBuffer>(name, 44100, 2, std::vector<int16_t>(kb * 512, 0));
}

std::vector<std::string> names(const std::vector<std::shared_ptr<const PcmBuffer>>& list) {
    std::vector<std::string> out;
    for (const auto& pcm : list) out.push_back(pcm->name());
    return out;
}

const auto kNothingPlays = [](const PcmBuffer&) { return false; };

}  // namespace

// Recency comes from find() as well as insert(). The budget is an inclusive limit, so 3 * 100 KiB
// in 300 stays whole.
TEST(PcmCache, OverBudgetTheSoundsUsedLongestAgoGoFirst) {
    PcmCache cache(300 * 1024);
    cache.insert("click", sound("click", 100));
    cache.insert("voice1", sound("voice1", 100));
    cache.insert("voice2", sound("voice2", 100));
    EXPECT_TRUE(cache.evictOverBudget(kNothingPlays).empty()) << "at the budget nothing goes";
    ASSERT_NE(cache.find("click"), nullptr);  // played again: now the newest use but one
    // The lookup has left the order voice1, voice2, click. With 150 KiB more the total is 450:
    // dropping voice1 leaves 350, still over, and dropping voice2 leaves 250, where eviction stops
    // before reaching click.
    cache.insert("voice3", sound("voice3", 150));
    EXPECT_EQ(names(cache.evictOverBudget(kNothingPlays)), (std::vector<std::string>{"voice1", "voice2"}));
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.byteSize(), 250u * 1024);
    EXPECT_EQ(cache.find("voice1"), nullptr) << "evicted: the next play decodes it again";
}

TEST(PcmCache, PreloadedPlayingAndNewestSoundsStayOverBudget) {
    PcmCache cache(100 * 1024);
    cache.insert("preloaded", sound("preloaded", 100), true);
    cache.insert("loop", sound("loop", 100));
    cache.insert("once", sound("once", 100));
    cache.insert("pinned later", sound("pinned later", 100));
    cache.pin("pinned later");
    // The total is now 800 KiB against a budget of 100. Only "once" has nothing to hold it, so
    // eviction ends at 700 KiB, still over budget, rather than touch a protected sound.
    cache.insert("big", sound("big", 400));  // alone over the budget
    const std::set<std::string> playing{"loop"};
    auto isPlaying = [&](const PcmBuffer& pcm) { return playing.count(pcm.name()) > 0; };
    EXPECT_EQ(names(cache.evictOverBudget(isPlaying)), (std::vector<std::string>{"once"}));
    // Each lookup counts as a use, so "big" comes last to remain the newest for the eviction that
    // follows.
    for (const char* kept : {"preloaded", "loop", "pinned later", "big"})
        EXPECT_NE(cache.find(kept), nullptr) << kept;
    // Once the loop stops it may go; the preloaded ones stay until taken.
    EXPECT_EQ(names(cache.evictOverBudget(kNothingPlays)), (std::vector<std::string>{"loop"}));
    // A pinned sound leaves through take(), which hands it over and removes it, so a second take()
    // finds nothing.
    EXPECT_NE(cache.take("preloaded"), nullptr);
    EXPECT_EQ(cache.take("preloaded"), nullptr);
}

// A sound decoded ahead goes in only if it fits beside what must stay; to
// make room, sounds not listed for the screens go before listed ones.
TEST(PcmCache, ASoundDecodedAheadGoesInOnlyIfItFitsBesideWhatStays) {
    // "click" is listed but not in the first set: it may be evicted, though only after the
    // unlisted sounds. "next line" may not go at all.
    const std::set<std::string> listedUnheard{"next line"}, listed{"next line", "click"};
    auto keep = [&](const PcmBuffer& pcm) { return listedUnheard.count(pcm.name()) > 0; };
    auto preferKept = [&](const PcmBuffer& pcm) { return listed.count(pcm.name()) > 0; };
    PcmCache cache(300 * 1024);
    cache.insert("click", sound("click", 50));
    cache.insert("old voice", sound("old voice", 100));
    cache.insert("next line", sound("next line", 100));
    cache.insert("older preload", sound("older preload", 40), true);
    std::vector<std::shared_ptr<const PcmBuffer>> evicted;

    // Of 300 KiB, 40 are preloaded and 100 are kept, so 161 could not fit even with "click" and
    // "old voice" gone.
    EXPECT_FALSE(cache.insertIfFits("too big", sound("too big", 161), keep, preferKept, evicted))
        << "the preload and the unheard line leave 160 KiB";
    EXPECT_TRUE(evicted.empty()) << "nothing goes for a sound that cannot fit";
    EXPECT_EQ(cache.size(), 4u);

    // The four sounds hold 290 KiB, and 10 more land exactly on the budget.
    EXPECT_TRUE(cache.insertIfFits("fits", sound("fits", 10), keep, preferKept, evicted));
    EXPECT_TRUE(evicted.empty()) << "it fits the room left";

    // `evicted` is appended to and not cleared between calls, so each expected list below repeats
    // the earlier names.
    EXPECT_TRUE(cache.insertIfFits("second", sound("second", 100), keep, preferKept, evicted));
    EXPECT_EQ(names(evicted), (std::vector<std::string>{"old voice"})) << "the oldest unlisted goes, not the click";
    EXPECT_TRUE(cache.insertIfFits("third", sound("third", 10), keep, preferKept, evicted));
    EXPECT_EQ(names(evicted), (std::vector<std::string>{"old voice", "fits"}));
    // From 300 KiB, dropping "second" and "third" leaves 190, and 150 more would make 340. Only
    // then does "click" go, giving 290.
    EXPECT_TRUE(cache.insertIfFits("fourth", sound("fourth", 150), keep, preferKept, evicted));
    EXPECT_EQ(names(evicted), (std::vector<std::string>{"old voice", "fits", "second", "third", "click"}))
        << "the listed click goes last";
    EXPECT_LE(cache.byteSize(), cache.budget());
    for (const char* kept : {"next line", "older preload", "fourth"}) EXPECT_TRUE(cache.contains(kept)) << kept;
}
