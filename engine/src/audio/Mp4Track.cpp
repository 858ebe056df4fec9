/*
 * Walks the nested boxes of an MP4 held in memory and fills an Mp4Track from the first audio
 * track. parse() splits the file and its movie box into children and gives each trak to
 * readTrack(), which reads the media header, sample entry, sample table and edit list in that
 * order. Box and Bytes are views that copy nothing, so the file's bytes must outlive them. A
 * reader returns false on damage, and its error text decides whether parse() gives up or tries the
 * next track.
 */
#include "audio/Mp4Track.h"

#include <algorithm>
#include <cstring>

namespace stage {

namespace {

// A view of some bytes of the file, read big-endian with every read checked.
class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    size_t left() const { return size_ - at_; }
    bool skip(size_t n) {
        if (n > left()) return fail();
        at_ += n;
        return true;
    }
    bool u8(uint32_t& v) { return read(1, v); }
    bool u16(uint32_t& v) { return read(2, v); }
    bool u24(uint32_t& v) { return read(3, v); }
    bool u32(uint32_t& v) { return read(4, v); }
    // On failure v keeps its value, though the position may have moved past the first four bytes.
    bool u64(uint64_t& v) {
        uint32_t hi = 0, lo = 0;
        if (!u32(hi) || !u32(lo)) return false;
        v = (uint64_t(hi) << 32) | lo;
        return true;
    }
    bool tag(char out[5]) {
        if (left() < 4) return fail();
        std::memcpy(out, data_ + at_, 4);
        out[4] = 0;
        at_ += 4;
        return true;
    }
    // The pointer comes with no check of its own; compare a length with left() before reading
    // through it.
    const uint8_t* here() const { return data_ + at_; }
    bool ok() const { return ok_; }

private:
    // A failed read changes neither v nor the position, so a caller's starting value survives it.
    bool read(size_t n, uint32_t& v) {
        if (n > left()) return fail();
        v = 0;
        for (size_t i = 0; i < n; ++i) v = (v << 8) | data_[at_ + i];
        at_ += n;
        return true;
    }
    // The flag stays down once any read has failed, while the false it returns lets callers chain
    // reads with || and stop at the first bad one.
    bool fail() {
        ok_ = false;
        return false;
    }
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
    bool ok_ = true;
};

// The body points into the caller's bytes and its size leaves the header out. The type is
// zero-terminated so that find() can use strcmp.
struct Box {
    char type[5] = {0};
    const uint8_t* body = nullptr;
    size_t size = 0;
};

// The boxes directly inside `parent`, in order; false when one's size runs
// past its parent.
bool children(const uint8_t* data, size_t size, std::vector<Box>& out) {
    Bytes b(data, size);
    // Fewer than 8 bytes cannot hold a header, so a shorter tail is ignored. Boxes found before a
    // bad one stay in the output even when the result is false; parse() relies on that.
    while (b.left() >= 8) {
        const uint8_t* start = b.here();
        uint32_t size32 = 0;
        Box box;
        b.u32(size32);
        b.tag(box.type);
        uint64_t total = size32;
        size_t header = 8;
        // A size of 1 means that the real size follows as 64 bits, which makes the header 16 bytes
        // long. The stated size counts the header: 24 with a plain header leaves a body of 16.
        if (size32 == 1) {
            if (!b.u64(total)) return false;
            header = 16;
        } else if (size32 == 0) {
            total = b.left() + 8;  // to the end of the parent
        }
        // Testing for a total below the header first keeps the subtraction from wrapping round to
        // a huge size.
        if (total < header || total - header > b.left()) return false;
        box.body = start + header;
        box.size = size_t(total - header);
        b.skip(box.size);
        out.push_back(box);
    }
    return true;
}

// The result points into the vector, so it holds only while that vector lives and is not added to.
const Box* find(const std::vector<Box>& boxes, const char* type) {
    for (const Box& box : boxes)
        if (std::strcmp(box.type, type) == 0) return &box;
    return nullptr;
}

// An MPEG-4 descriptor's length: up to four bytes of seven bits each.
bool descriptorLength(Bytes& b, uint32_t& length) {
    length = 0;
    for (int i = 0; i < 4; ++i) {
        uint32_t byte = 0;
        if (!b.u8(byte)) return false;
        // The top bit says that another byte follows: 0x81 0x00 gives (1 << 7) | 0 = 128, and 0x80
        // 0x80 0x80 0x22 gives 34. A fourth byte ends the length whatever its top bit says.
        length = (length << 7) | (byte & 0x7f);
        if (!(byte & 0x80)) return true;
    }
    return true;
}

// esds: ES_Descriptor > DecoderConfigDescriptor > DecoderSpecificInfo.
bool readEsds(const Box& esds, Mp4Track& track) {
    Bytes b(esds.body, esds.size);
    uint32_t tag = 0, length = 0, flags = 0;
    if (!b.skip(4) || !b.u8(tag) || tag != 0x03 || !descriptorLength(b, length)) return false;
    if (!b.skip(2) || !b.u8(flags)) return false;
    // Each flag announces an optional field before the next descriptor: two bytes for a stream
    // dependency, a counted URL, two bytes for a clock reference. Misjudging one would put the
    // 0x04 tag test on the wrong byte.
    if (flags & 0x80) b.skip(2);
    if (flags & 0x40) {
        uint32_t urlLength = 0;
        if (!b.u8(urlLength) || !b.skip(urlLength)) return false;
    }
    if (flags & 0x20) b.skip(2);
    uint32_t objectType = 0;
    if (!b.u8(tag) || tag != 0x04 || !descriptorLength(b, length) || !b.u8(objectType)) return false;
    track.objectType = int(objectType);
    // The 12 bytes are the stream type, buffer size and two bit rates. A different tag after them
    // leaves the configuration empty and still succeeds; ok() tells that case from bytes that ran
    // out.
    if (!b.skip(12) || !b.u8(tag) || tag != 0x05 || !descriptorLength(b, length)) return b.ok();
    if (length > b.left()) return false;
    track.config.assign(b.here(), b.here() + length);
    return true;
}

bool readSampleEntry(const Box& stsd, Mp4Track& track, std::string& error) {
    Bytes b(stsd.body, stsd.size);
    uint32_t count = 0, entrySize = 0;
    char type[5] = {0};
    // The first entry is the one read. Its size includes the 8 bytes of size and type already
    // taken, hence the subtraction, which the test for less than 8 keeps from wrapping.
    if (!b.skip(4) || !b.u32(count) || count == 0 || !b.u32(entrySize) || !b.tag(type) || entrySize < 8 ||
        entrySize - 8 > b.left()) {
        error = "damaged sample description";
        return false;
    }
    track.codec = type;
    // Another codec is no error here: the track keeps its code, with the object type and
    // configuration left unset.
    if (track.codec != "mp4a") return true;
    Bytes entry(b.here(), entrySize - 8);
    // reserved (6), data reference (2), then the sound description: its
    // version decides how much follows before the child boxes.
    uint32_t version = 0;
    if (!entry.skip(8) || !entry.u16(version) || !entry.skip(18)) {
        error = "damaged sound description";
        return false;
    }
    // QuickTime's version 1 and 2 sound descriptions carry 16 and 36 more bytes; without skipping
    // them the child boxes would be read from the wrong place.
    const size_t extra = version == 1 ? 16 : version == 2 ? 36 : 0;
    if (!entry.skip(extra)) {
        error = "damaged sound description";
        return false;
    }
    std::vector<Box> boxes;
    if (!children(entry.here(), entry.left(), boxes)) {
        error = "damaged sound description";
        return false;
    }
    // QuickTime files put it inside a wave box.
    const Box* esds = find(boxes, "esds");
    // Declared outside the if because esds may point into it when readEsds() runs.
    std::vector<Box> wave;
    if (!esds && find(boxes, "wave") && children(find(boxes, "wave")->body, find(boxes, "wave")->size, wave))
        esds = find(wave, "esds");
    if (!esds || !readEsds(*esds, track)) {
        error = "damaged or missing decoder configuration";
        return false;
    }
    return true;
}

bool readMdhd(const Box& mdhd, Mp4Track& track) {
    Bytes b(mdhd.body, mdhd.size);
    uint32_t version = 0;
    if (!b.u8(version) || !b.skip(3)) return false;
    // Version 1 stores the creation and modification times, skipped here, and the duration as 64
    // bits each; version 0 uses 32 bits for all three. The timescale has 32 bits in both.
    if (version == 1) {
        return b.skip(16) && b.u32(track.timescale) && b.u64(track.duration);
    }
    uint32_t duration = 0;
    if (!b.skip(8) || !b.u32(track.timescale) || !b.u32(duration)) return false;
    track.duration = duration;
    return true;
}

// The first edit that shows media (an empty edit, time -1, only delays).
bool readElst(const Box& elst, uint32_t movieTimescale, Mp4Track& track) {
    Bytes b(elst.body, elst.size);
    uint32_t version = 0, count = 0;
    if (!b.u8(version) || !b.skip(3) || !b.u32(count)) return false;
    for (uint32_t i = 0; i < count; ++i) {
        uint64_t segment = 0;
        int64_t mediaTime = 0;
        if (version == 1) {
            uint64_t t = 0;
            if (!b.u64(segment) || !b.u64(t)) return false;
            mediaTime = int64_t(t);
        } else {
            uint32_t s = 0, t = 0;
            if (!b.u32(s) || !b.u32(t)) return false;
            segment = s;
            // The cast through int32_t keeps the sign: 0xFFFFFFFF becomes -1, an empty edit, and
            // not a start four billion units in.
            mediaTime = int32_t(t);
        }
        if (!b.skip(4)) return false;
        if (mediaTime < 0) continue;
        // Edits after this one are not read. With a movie timescale of 600 and a track timescale
        // of 44100, a segment of 1200 becomes (1200 * 44100 + 300) / 600 = 88200 units, two
        // seconds. With no movie timescale the duration stays 0, which means to the end.
        track.edited = true;
        track.editStart = uint64_t(mediaTime);
        // The segment is in the movie's units; the track's may differ.
        if (movieTimescale > 0 && track.timescale > 0 && segment < (uint64_t(1) << 40))
            track.editDuration = (segment * track.timescale + movieTimescale / 2) / movieTimescale;
        return true;
    }
    // A list with no edit that shows media leaves the track unedited and is no failure.
    return true;
}

bool readSampleTable(const std::vector<Box>& stbl, size_t fileSize, Mp4Track& track, std::string& error) {
    const Box* stsz = find(stbl, "stsz");
    const Box* stsc = find(stbl, "stsc");
    const Box* stco = find(stbl, "stco");
    const Box* co64 = find(stbl, "co64");
    if (!stsz || !stsc || (!stco && !co64)) {
        error = "no sample table";
        return false;
    }
    // Set ahead so that each bare return false below reports it; success clears it at the end.
    error = "damaged sample table";
    // Sizes.
    Bytes sizes(stsz->body, stsz->size);
    // A fixed size other than 0 applies to every sample, and then no table of sizes is needed.
    uint32_t fixedSize = 0, sampleCount = 0;
    if (!sizes.skip(4) || !sizes.u32(fixedSize) || !sizes.u32(sampleCount)) return false;
    // Each sample takes at least a byte of the file.
    if (sampleCount > fileSize || (fixedSize == 0 && sizes.left() / 4 < sampleCount)) return false;
    // Chunk offsets.
    Bytes offsets(stco ? stco->body : co64->body, stco ? stco->size : co64->size);
    uint32_t chunkCount = 0;
    // Dividing the bytes left, rather than multiplying the count, cannot overflow. Once it passes,
    // the offsets in the loop below can be read unchecked.
    if (!offsets.skip(4) || !offsets.u32(chunkCount) || offsets.left() / (stco ? 4 : 8) < chunkCount) return false;
    // Samples per chunk, as runs of chunks.
    Bytes runs(stsc->body, stsc->size);
    uint32_t runCount = 0;
    if (!runs.skip(4) || !runs.u32(runCount) || runs.left() / 12 < runCount) return false;
    // A run covers the chunks from firstChunk, numbered from 1, up to the next run's first. Runs
    // {1, 3} and {3, 2} over four chunks give 3, 3, 2 and 2 samples.
    struct Run {
        uint32_t firstChunk, samplesPerChunk;
    };
    std::vector<Run> table(runCount);
    for (Run& r : table) {
        uint32_t unused = 0;
        runs.u32(r.firstChunk);
        runs.u32(r.samplesPerChunk);
        runs.u32(unused);
    }
    track.samples.reserve(sampleCount);
    size_t run = 0;
    // Stops at whichever ends first, chunks or samples, so chunks that run out early leave fewer
    // samples than the size table states.
    for (uint32_t chunk = 1; chunk <= chunkCount && track.samples.size() < sampleCount; ++chunk) {
        while (run + 1 < table.size() && table[run + 1].firstChunk <= chunk) ++run;
        uint64_t offset = 0;
        if (stco) {
            uint32_t o = 0;
            offsets.u32(o);
            offset = o;
        } else {
            offsets.u64(offset);
        }
        // No run covers this chunk: the table is empty or its first run starts later.
        if (table.empty() || table[run].firstChunk > chunk) return false;
        // Samples in a chunk lie back to back: a chunk at 1000 with sizes 200 and 300 puts them at
        // 1000 and 1200.
        for (uint32_t i = 0; i < table[run].samplesPerChunk && track.samples.size() < sampleCount; ++i) {
            uint32_t size = fixedSize;
            if (fixedSize == 0) sizes.u32(size);
            track.samples.push_back({offset, size});
            offset += size;
        }
    }
    error.clear();
    return true;
}

// False with an empty error means that this is not a readable sound track and parse() may try the
// next; false with an error ends the search.
bool readTrack(const Box& trak, uint32_t movieTimescale, size_t fileSize, Mp4Track& track, std::string& error) {
    std::vector<Box> boxes, mdia, minf, stbl, edts;
    if (!children(trak.body, trak.size, boxes)) return false;
    const Box* mdiaBox = find(boxes, "mdia");
    if (!mdiaBox || !children(mdiaBox->body, mdiaBox->size, mdia)) return false;
    const Box* hdlr = find(mdia, "hdlr");
    // The handler type sits 8 bytes into the body, so 12 bytes must be there before the compare.
    if (!hdlr || hdlr->size < 12 || std::memcmp(hdlr->body + 8, "soun", 4) != 0) return false;
    const Box* mdhd = find(mdia, "mdhd");
    const Box* minfBox = find(mdia, "minf");
    // The media header has to be read before the edit list, which needs the track's timescale.
    if (!mdhd || !readMdhd(*mdhd, track) || !minfBox || !children(minfBox->body, minfBox->size, minf)) {
        error = "damaged audio track";
        return false;
    }
    const Box* stblBox = find(minf, "stbl");
    const Box* stsd = stblBox && children(stblBox->body, stblBox->size, stbl) ? find(stbl, "stsd") : nullptr;
    if (!stsd) {
        error = "damaged audio track";
        return false;
    }
    if (!readSampleEntry(*stsd, track, error) || !readSampleTable(stbl, fileSize, track, error)) return false;
    const Box* edtsBox = find(boxes, "edts");
    // An edts box that does not split into children is passed over, but a damaged elst inside a
    // sound one fails the track.
    if (edtsBox && children(edtsBox->body, edtsBox->size, edts)) {
        const Box* elst = find(edts, "elst");
        if (elst && !readElst(*elst, movieTimescale, track)) {
            error = "damaged edit list";
            return false;
        }
    }
    return true;
}

}  // namespace

bool Mp4Track::parse(const uint8_t* data, size_t size, Mp4Track& track, std::string& error) {
    std::vector<Box> top, moov;
    // A file cut inside a later box goes on as long as one whole box came first, since the movie
    // box may be among those.
    if (!children(data, size, top) && top.empty()) {
        error = "not an MP4 file";
        return false;
    }
    const Box* moovBox = find(top, "moov");
    if (!moovBox || !children(moovBox->body, moovBox->size, moov)) {
        error = "no movie box (the file may be cut short)";
        return false;
    }
    uint32_t movieTimescale = 0;
    if (const Box* mvhd = find(moov, "mvhd")) {
        Bytes b(mvhd->body, mvhd->size);
        uint32_t version = 0;
        // Skips the flags and the two times, 64-bit in version 1. A missing or short header leaves
        // the timescale 0, which readElst() allows for.
        if (b.u8(version) && b.skip(3 + (version == 1 ? 16 : 8))) b.u32(movieTimescale);
    }
    for (const Box& box : moov) {
        if (std::strcmp(box.type, "trak") != 0) continue;
        // A fresh candidate for each trak keeps a half-read track out of the next one, and the
        // caller's track is untouched unless parsing succeeds.
        Mp4Track candidate;
        std::string why;
        if (readTrack(box, movieTimescale, size, candidate, why)) {
            track = std::move(candidate);
            return true;
        }
        if (!why.empty()) {
            error = why;
            return false;
        }
    }
    error = "no audio track";
    return false;
}

}  // namespace stage
