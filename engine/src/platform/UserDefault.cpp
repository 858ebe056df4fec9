/*
 * Keeps typed values by key in memory and stores them as one checksummed text file in the writable
 * folder. The first read, accepted set or flush loads the file; if it is missing, unreadable or
 * damaged, the map starts empty and the getters give their defaults. Setters change only the map,
 * and flush writes the whole of it in one atomic replacement. Each value is text with a one-letter
 * type, and `find` decides by that letter which getters may read it.
 */
#include "stage/platform/UserDefault.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <sstream>
#include <vector>

#include "platform/Crc32.h"
#include "stage/base/Log.h"
#include "stage/platform/FileUtils.h"

// File layout (text):
//   stage-userdefault 1
//   <type> <key as hex> <value as hex>      one line per value
//   crc <crc32 of everything above, 8 hex digits>
// Hex keeps any key or value on one line; the checksum tells a complete
// file from a damaged one.

namespace stage {
namespace {

const char* kTag = "USERDEFAULT";
const char* kHeader = "stage-userdefault 1\n";
// "crc " and eight hex digits and a newline.
const size_t kChecksumLineSize = 13;

// Returns the pointer by reference, so getInstance and resetInstance work on the same slot.
UserDefault*& instanceSlot() {
    static UserDefault* instance = nullptr;
    return instance;
}

std::string toHex(const std::string& s) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(s.size() * 2);
    // The byte must be unsigned: a negative char shifted right would index outside the digits.
    for (unsigned char c : s) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Takes only what toHex writes: an even number of lowercase digits. "4a" gives 4 * 16 + 10 = 74,
// the letter J. On failure `out` may hold the bytes decoded so far.
bool fromHex(const std::string& hex, std::string& out) {
    if (hex.size() % 2 != 0) return false;
    out.clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        int v = 0;
        for (int k = 0; k < 2; ++k) {
            char c = hex[i + k];
            int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
            if (d < 0) return false;
            v = v * 16 + d;
        }
        out += static_cast<char>(v);
    }
    return true;
}

unsigned long checksum(const std::string& s) {
    return Crc32::of(s.data(), s.size());
}

std::string formatNumber(const char* format, double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

}  // namespace

UserDefault* UserDefault::getInstance() {
    UserDefault*& slot = instanceSlot();
    if (!slot) slot = new UserDefault();
    return slot;
}

// Pointers from earlier getInstance calls are dead after this; the next call makes a new object.
void UserDefault::resetInstance() {
    UserDefault*& slot = instanceSlot();
    delete slot;
    slot = nullptr;
}

// Worked out anew on each call, so after a change of writable path the next flush writes to the
// new folder.
std::string UserDefault::filePath() const { return FileUtils::getInstance()->getWritablePath() + fileName(); }

void UserDefault::ensureLoaded() {
    if (loaded_) return;
    // Set before loading, so a failed load is not tried again on every access and a later one
    // cannot wipe values set since.
    loaded_ = true;
    load();
}

// A missing file is an ordinary first start and counts as success. Values are parsed into a map of
// their own and swapped in only when the whole file is good, so a damaged file never leaves half
// its values.
bool UserDefault::load() {
    values_.clear();
    const std::string path = filePath();
    FileUtils* files = FileUtils::getInstance();
    if (!files->savedFileExists(path)) return true;
    try {
        const long long size = files->fileSize(path);
        // Checked apart from readFile, which answers false for an oversized file and an unreadable
        // one alike; only the oversized one is set aside. A size of -1 passes here and fails in
        // readFile.
        if (size > static_cast<long long>(kMaxFileBytes)) {
            STAGE_LOGW(kTag, "%s is damaged (%lld bytes, more than a store can hold); using defaults",
                       path.c_str(), size);
            setAside(path);
            return false;
        }
        std::vector<uint8_t> bytes;
        if (!files->readFile(path, bytes, kMaxFileBytes)) {
            STAGE_LOGW(kTag, "cannot read %s; using defaults", path.c_str());
            return false;
        }
        std::map<std::string, Value> parsed;
        if (!parse(std::string(bytes.begin(), bytes.end()), path, parsed)) {
            STAGE_LOGW(kTag, "%s is damaged; using defaults", path.c_str());
            setAside(path);
            return false;
        }
        values_.swap(parsed);
        return true;
    } catch (const std::exception& e) {
        values_.clear();
        STAGE_LOGE(kTag, "cannot load %s (%s); using defaults", path.c_str(), e.what());
        return false;
    }
}

// Checks the header, then the checksum, and only then reads values. False means damaged, and
// `parsed` may then be partly filled, so the caller must drop it.
bool UserDefault::parse(const std::string& text, const std::string& path, std::map<std::string, Value>& parsed) {
    const std::string header = kHeader;
    if (text.compare(0, header.size(), header) != 0) return false;
    // Values are hex and their types single letters other than 'c', so the
    // first line starting "crc " is the checksum line.
    size_t crcPos = text.compare(header.size(), 4, "crc ") == 0 ? header.size() : text.find("\ncrc ", header.size());
    if (crcPos == std::string::npos) return false;
    // The search finds the newline before "crc "; stepping past it keeps that newline in the
    // checksummed text. With the 20-byte header and the one line "b 61 74727565", the newline is
    // at 33 and the checksum line starts at 34.
    if (crcPos != header.size()) ++crcPos;
    // A file cut off inside its checksum line, even by the final newline alone, is refused.
    if (text.size() < crcPos + kChecksumLineSize || text[crcPos + kChecksumLineSize - 1] != '\n') return false;
    unsigned long stored = 0;
    for (size_t i = crcPos + 4; i < crcPos + 12; ++i) {
        const char c = text[i];
        const int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
        if (d < 0) return false;
        stored = stored * 16 + static_cast<unsigned long>(d);
    }
    if (stored != checksum(text.substr(0, crcPos))) return false;
    if (text.size() > crcPos + kChecksumLineSize) {
        // The values above were written whole (the checksum says so); what
        // follows is not the store's and is dropped at the next flush.
        STAGE_LOGW(kTag, "%s has %zu stray bytes after its checksum line; they are ignored", path.c_str(),
                   text.size() - crcPos - kChecksumLineSize);
    }
    // Only the lines between the header and the checksum line are read as values.
    std::istringstream lines(text.substr(header.size(), crcPos - header.size()));
    std::string type, key, value;
    while (lines >> type) {
        std::string keyText, valueText;
        if (!(lines >> key >> value) || type.size() != 1 || !fromHex(key, keyText) || keyText.empty()) return false;
        // An empty value is written as "-".
        if (value != "-" && !fromHex(value, valueText)) return false;
        // If a key appears twice the later line wins. The type letter is not checked here: one
        // that no getter asks for is kept, and flush writes it back.
        parsed[keyText] = Value{type[0], valueText};
    }
    return true;
}

// The rename replaces an earlier ".damaged" file, so only the latest is kept. A failure is logged
// and loading goes on with defaults.
void UserDefault::setAside(const std::string& path) {
    // Kept for inspection; the next flush writes a fresh store in its place.
    const std::string aside = path + ".damaged";
    if (std::rename(path.c_str(), aside.c_str()) == 0)
        STAGE_LOGW(kTag, "the damaged store is kept as %s", aside.c_str());
    else
        STAGE_LOGW(kTag, "cannot keep the damaged store as %s: %s", aside.c_str(), std::strerror(errno));
}

// Null means absent or of another kind, and the getter then gives its default. The pointer leads
// into the map, so it must be used before the entry changes.
const std::string* UserDefault::find(const std::string& key, char type) {
    ensureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    // Numbers are readable as any numeric type; bools and strings only as themselves.
    const char t = it->second.type;
    // A double stored as "2.75" can be read as an integer, giving 2, while a string "2.75" cannot.
    bool numeric = (t == 'i' || t == 'f' || t == 'd') && (type == 'i' || type == 'f' || type == 'd');
    if (t != type && !numeric) return nullptr;
    return &it->second.text;
}

void UserDefault::set(const std::string& key, char type, const std::string& text) {
    // Every other key and value round-trips byte for byte (the file holds
    // them as hex); an empty key has no line the reader could take back.
    if (key.empty()) {
        STAGE_LOGW(kTag, "a value for an empty key is not stored");
        return;
    }
    ensureLoaded();
    try {
        // Replaces the type along with the text: after a string is set over a number, the numeric
        // getters give their defaults.
        values_[key] = Value{type, text};
    } catch (const std::exception& e) {
        STAGE_LOGE(kTag, "cannot store the value of %s: %s", key.c_str(), e.what());
    }
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    const std::string* v = find(key, 'b');
    return v ? *v == "true" : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    const std::string* v = find(key, 'i');
    // Parsed as a double because the text may come from a float or double setter: 1e9 set as a
    // float is stored as "1e+09", which an integer parser would read as 1.
    return v ? static_cast<int>(std::strtod(v->c_str(), nullptr)) : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    const std::string* v = find(key, 'f');
    return v ? std::strtof(v->c_str(), nullptr) : defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    const std::string* v = find(key, 'd');
    return v ? std::strtod(v->c_str(), nullptr) : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    const std::string* v = find(key, 's');
    return v ? *v : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { set(key, 'b', value ? "true" : "false"); }

void UserDefault::setIntegerForKey(const std::string& key, int value) { set(key, 'i', std::to_string(value)); }

// Nine significant digits are enough to get the same float back, and seventeen do so for a double;
// 0.1f is stored as "0.100000001".
void UserDefault::setFloatForKey(const std::string& key, float value) {
    set(key, 'f', formatNumber("%.9g", static_cast<double>(value)));
}

void UserDefault::setDoubleForKey(const std::string& key, double value) { set(key, 'd', formatNumber("%.17g", value)); }

void UserDefault::setStringForKey(const std::string& key, const std::string& value) { set(key, 's', value); }

bool UserDefault::flush() {
    // Without this, a flush before any read would replace the saved values with an empty store.
    ensureLoaded();
    const std::string path = filePath();
    try {
        std::string text = kHeader;
        // The map is sorted by key, so the same values always give the same bytes.
        for (const auto& kv : values_) {
            text += kv.second.type;
            text += ' ';
            text += toHex(kv.first);
            text += ' ';
            // The reader splits on white space, so an empty field would make it take the next
            // line's type as the value. "-" is no hex digit and cannot be mistaken for one.
            text += kv.second.text.empty() ? std::string("-") : toHex(kv.second.text);
            text += '\n';
        }
        char crc[32];
        // Taken before this line is appended, so it covers the header and the values but not
        // itself.
        std::snprintf(crc, sizeof crc, "crc %08lx\n", checksum(text));
        text += crc;
        // The same limit as in `load`: a larger file would be set aside as damaged at the next
        // start. The file on disk stays as it was.
        if (text.size() > kMaxFileBytes) {
            STAGE_LOGE(kTag, "cannot write %s: its values need %zu bytes, more than a store holds", path.c_str(),
                       text.size());
            return false;
        }
        if (!FileUtils::getInstance()->writeFileAtomically(path, text.data(), text.size())) {
            STAGE_LOGE(kTag, "cannot write %s", path.c_str());
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        STAGE_LOGE(kTag, "cannot write %s: %s", path.c_str(), e.what());
        return false;
    }
}

}  // namespace stage
