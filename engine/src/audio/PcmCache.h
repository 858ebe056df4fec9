#pragma once
// Decoded effects kept by bare file name, so that each file is decoded once
// however often it plays.

#include <map>
#include <memory>
#include <string>

namespace stage {

class PcmBuffer;

class PcmCache {
public:
    // The cached PCM for this name, or null.
    std::shared_ptr<const PcmBuffer> find(const std::string& name) const;
    void insert(const std::string& name, std::shared_ptr<const PcmBuffer> pcm);
    // Removes and returns the entry (null when there was none).
    std::shared_ptr<const PcmBuffer> take(const std::string& name);
    void clear() { entries_.clear(); }

    size_t size() const { return entries_.size(); }
    // Bytes of PCM held.
    size_t byteSize() const;

private:
    std::map<std::string, std::shared_ptr<const PcmBuffer>> entries_;
};

}  // namespace stage
