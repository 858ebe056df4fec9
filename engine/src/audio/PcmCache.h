#pragma once
// Decoded effects kept by bare file name, so that each file is decoded once
// however often it plays, within a budget of bytes. Over the budget, the
// sounds used longest ago go first, never one still playing (the caller
// says which) nor one preloaded (kept until unloaded). Voice lines played
// once in a room are what goes; the clicks and tool sounds played again and
// again stay.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace stage {

class PcmBuffer;

class PcmCache {
public:
    // About 12 s of CD-rate stereo: a room's tool sounds and its latest
    // voice lines.
    static constexpr size_t kDefaultBudgetBytes = 2 * 1024 * 1024;

    explicit PcmCache(size_t budgetBytes = kDefaultBudgetBytes) : budget_(budgetBytes) {}

    // The cached PCM for this name, or null; a hit counts as a use.
    std::shared_ptr<const PcmBuffer> find(const std::string& name);
    // Adds (or replaces) an entry, used now; a pinned one is never evicted.
    void insert(const std::string& name, std::shared_ptr<const PcmBuffer> pcm, bool pinned = false);
    // Whether the name is cached, without counting as a use.
    bool contains(const std::string& name) const { return entries_.count(name) > 0; }
    void pin(const std::string& name);
    // Removes and returns the entry (null when there was none).
    std::shared_ptr<const PcmBuffer> take(const std::string& name);
    // Removes entries, least recently used first, until what is held fits
    // the budget or only pinned and playing ones and the one used last are
    // left; returns them so that the player can let go of them too.
    // Of the others, those `preferKept` names go last.
    std::vector<std::shared_ptr<const PcmBuffer>> evictOverBudget(
        const std::function<bool(const PcmBuffer&)>& playing,
        const std::function<bool(const PcmBuffer&)>& preferKept = nullptr);
    // Adds a sound decoded ahead of its first play only if it fits the
    // budget, letting go of the sounds used longest ago to make room (those
    // `preferKept` names last), never a pinned one nor one `keep` holds on
    // to. Adds nothing and lets nothing go when it cannot fit.
    bool insertIfFits(const std::string& name, std::shared_ptr<const PcmBuffer> pcm,
                      const std::function<bool(const PcmBuffer&)>& keep,
                      const std::function<bool(const PcmBuffer&)>& preferKept,
                      std::vector<std::shared_ptr<const PcmBuffer>>& evicted);
    void clear() { entries_.clear(); }

    size_t size() const { return entries_.size(); }
    // Bytes of PCM held.
    size_t byteSize() const;
    // Bytes held by pinned entries and those `keep` names.
    size_t keptBytes(const std::function<bool(const PcmBuffer&)>& keep) const;
    size_t budget() const { return budget_; }

private:
    struct Entry {
        std::shared_ptr<const PcmBuffer> pcm;
        uint64_t lastUse;
        bool pinned;
    };
    size_t budget_;
    uint64_t clock_ = 0;
    std::map<std::string, Entry> entries_;
};

}  // namespace stage
