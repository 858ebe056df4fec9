#include "audio/PcmCache.h"

#include "audio/PcmBuffer.h"

namespace stage {

std::shared_ptr<const PcmBuffer> PcmCache::find(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : it->second;
}

void PcmCache::insert(const std::string& name, std::shared_ptr<const PcmBuffer> pcm) {
    entries_[name] = std::move(pcm);
}

std::shared_ptr<const PcmBuffer> PcmCache::take(const std::string& name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    auto pcm = std::move(it->second);
    entries_.erase(it);
    return pcm;
}

size_t PcmCache::byteSize() const {
    size_t total = 0;
    for (const auto& entry : entries_) total += entry.second->byteSize();
    return total;
}

}  // namespace stage
