/*
 * Maps names to PCM and orders entries by a use counter, from which eviction picks its victims;
 * the caller receives whatever is removed.
 */
#include "audio/PcmCache.h"

#include "audio/PcmBuffer.h"

namespace stage {

std::shared_ptr<const PcmBuffer> PcmCache::find(const std::string& name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    // clock_ counts uses, not time: each hit or insert takes the next number, so the highest marks
    // the newest entry.
    it->second.lastUse = ++clock_;
    return it->second.pcm;
}

void PcmCache::insert(const std::string& name, std::shared_ptr<const PcmBuffer> pcm, bool pinned) {
    entries_[name] = Entry{std::move(pcm), ++clock_, pinned};
}

void PcmCache::pin(const std::string& name) {
    auto it = entries_.find(name);
    if (it != entries_.end()) it->second.pinned = true;
}

std::shared_ptr<const PcmBuffer> PcmCache::take(const std::string& name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    auto pcm = std::move(it->second.pcm);
    entries_.erase(it);
    return pcm;
}

std::vector<std::shared_ptr<const PcmBuffer>> PcmCache::evictOverBudget(
    const std::function<bool(const PcmBuffer&)>& playing) {
    std::vector<std::shared_ptr<const PcmBuffer>> evicted;
    size_t held = byteSize();
    // With a budget of 100 and unpinned, idle entries of 40, 50 and 30 bytes used in that order,
    // 120 is held; dropping the first leaves 80 and the loop ends.
    while (held > budget_) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            // The newest entry stays: it is about to be played.
            if (it->second.pinned || it->second.lastUse == clock_ || playing(*it->second.pcm)) continue;
            if (oldest == entries_.end() || it->second.lastUse < oldest->second.lastUse) oldest = it;
        }
        if (oldest == entries_.end()) break;
        // The size is read before the move below empties the pointer.
        held -= oldest->second.pcm->byteSize();
        evicted.push_back(std::move(oldest->second.pcm));
        entries_.erase(oldest);
    }
    return evicted;
}

size_t PcmCache::byteSize() const {
    size_t total = 0;
    for (const auto& entry : entries_) total += entry.second.pcm->byteSize();
    return total;
}

}  // namespace stage
