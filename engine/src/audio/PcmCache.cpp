/*
 * Keeps PCM in a map by name and orders it by a counter instead of time: each find() hit and each
 * insert() advances the counter and stamps the entry, so a lower stamp means a longer unused
 * sound. Two ways of making room build on those stamps: evictOverBudget() trims after the fact,
 * while insertIfFits() decides before it adds. Both hand the evicted buffers to the caller, still
 * alive.
 */
#include "audio/PcmCache.h"

#include <algorithm>

#include "audio/PcmBuffer.h"

namespace stage {

std::shared_ptr<const PcmBuffer> PcmCache::find(const std::string& name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    it->second.lastUse = ++clock_;
    return it->second.pcm;
}

// Replaces the pin along with the PCM: inserting a pinned name again with the default argument
// leaves it unpinned.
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
    const std::function<bool(const PcmBuffer&)>& playing,
    const std::function<bool(const PcmBuffer&)>& preferKept) {
    std::vector<std::shared_ptr<const PcmBuffer>> evicted;
    size_t held = byteSize();
    while (held > budget_) {
        auto oldest = entries_.end();
        bool oldestPreferred = false;
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            // The newest entry stays: it is about to be played.
            if (it->second.pinned || it->second.lastUse == clock_ || playing(*it->second.pcm)) continue;
            const bool preferred = preferKept && preferKept(*it->second.pcm);
            // Between two of the same preference the lower stamp wins. Otherwise the one not
            // preferred wins, whatever its age: a plain sound stamped 9 goes before a preferred
            // one stamped 2.
            const bool older = oldest == entries_.end() || (preferred == oldestPreferred
                                                                 ? it->second.lastUse < oldest->second.lastUse
                                                                 : oldestPreferred);
            if (older) {
                oldest = it;
                oldestPreferred = preferred;
            }
        }
        if (oldest == entries_.end()) break;
        // Subtract before the move below, which leaves the entry's pointer null.
        held -= oldest->second.pcm->byteSize();
        evicted.push_back(std::move(oldest->second.pcm));
        entries_.erase(oldest);
    }
    return evicted;
}

bool PcmCache::insertIfFits(const std::string& name, std::shared_ptr<const PcmBuffer> pcm,
                            const std::function<bool(const PcmBuffer&)>& keep,
                            const std::function<bool(const PcmBuffer&)>& preferKept,
                            std::vector<std::shared_ptr<const PcmBuffer>>& evicted) {
    std::vector<std::map<std::string, Entry>::iterator> candidates;
    size_t held = 0, kept = 0;
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        held += it->second.pcm->byteSize();
        if (it->second.pinned || keep(*it->second.pcm)) {
            kept += it->second.pcm->byteSize();
        } else {
            candidates.push_back(it);
        }
    }
    // Checked before anything is removed, so a refusal leaves the cache as it was. Passing also
    // guarantees that dropping every candidate makes enough room.
    if (kept + pcm->byteSize() > budget_) return false;
    // Puts sounds not preferred first, then lower stamps. Here `preferKept` is called without a
    // null check, so it must be set.
    std::stable_sort(candidates.begin(), candidates.end(), [&](const auto& a, const auto& b) {
        const bool aPreferred = preferKept(*a->second.pcm), bPreferred = preferKept(*b->second.pcm);
        return aPreferred != bPreferred ? bPreferred : a->second.lastUse < b->second.lastUse;
    });
    for (auto it : candidates) {
        // Stops as soon as the sound fits. With a budget of 100, 90 held and 30 to add, dropping
        // 15 gives 105, still too much; dropping 10 more gives 95, and the rest stay.
        if (held + pcm->byteSize() <= budget_) break;
        held -= it->second.pcm->byteSize();
        evicted.push_back(std::move(it->second.pcm));
        // Erasing from a map leaves the other candidates' iterators valid.
        entries_.erase(it);
    }
    insert(name, std::move(pcm));
    return true;
}

size_t PcmCache::keptBytes(const std::function<bool(const PcmBuffer&)>& keep) const {
    size_t total = 0;
    for (const auto& entry : entries_) {
        if (entry.second.pinned || keep(*entry.second.pcm)) total += entry.second.pcm->byteSize();
    }
    return total;
}

size_t PcmCache::byteSize() const {
    size_t total = 0;
    for (const auto& entry : entries_) total += entry.second.pcm->byteSize();
    return total;
}

}  // namespace stage
