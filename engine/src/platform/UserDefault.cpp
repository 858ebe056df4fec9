#include "stage/platform/UserDefault.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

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

UserDefault*& instanceSlot() {
    static UserDefault* instance = nullptr;
    return instance;
}

std::string toHex(const std::string& s) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(s.size() * 2);
    for (unsigned char c : s) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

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
    return crc32(0L, reinterpret_cast<const Bytef*>(s.data()), static_cast<uInt>(s.size()));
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

void UserDefault::resetInstance() {
    UserDefault*& slot = instanceSlot();
    delete slot;
    slot = nullptr;
}

std::string UserDefault::filePath() const { return FileUtils::getInstance()->getWritablePath() + fileName(); }

void UserDefault::ensureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    load();
}

bool UserDefault::load() {
    values_.clear();
    std::string path = filePath();
    if (!FileUtils::getInstance()->isFileExist(path)) return true;
    std::vector<uint8_t> bytes;
    if (!FileUtils::getInstance()->readFile(path, bytes)) {
        STAGE_LOGW(kTag, "cannot read %s; using defaults", path.c_str());
        return false;
    }
    std::string text(bytes.begin(), bytes.end());
    size_t crcPos = text.rfind("crc ");
    bool ok = text.compare(0, std::string(kHeader).size(), kHeader) == 0 && crcPos != std::string::npos &&
              (crcPos == 0 || text[crcPos - 1] == '\n');
    if (ok) {
        unsigned long stored = std::strtoul(text.c_str() + crcPos + 4, nullptr, 16);
        ok = stored == checksum(text.substr(0, crcPos));
    }
    std::map<std::string, Value> parsed;
    if (ok) {
        std::istringstream lines(text.substr(std::string(kHeader).size(), crcPos - std::string(kHeader).size()));
        std::string type, key, value;
        while (ok && lines >> type) {
            std::string keyText, valueText;
            if (!(lines >> key >> value) || type.size() != 1 || !fromHex(key, keyText) || !fromHex(value, valueText)) {
                // An empty value is written as "-".
                if (value == "-" && type.size() == 1 && fromHex(key, keyText)) {
                    parsed[keyText] = Value{type[0], std::string()};
                    continue;
                }
                ok = false;
                break;
            }
            parsed[keyText] = Value{type[0], valueText};
        }
    }
    if (!ok) {
        STAGE_LOGW(kTag, "%s is damaged; using defaults", path.c_str());
        return false;
    }
    values_.swap(parsed);
    return true;
}

const std::string* UserDefault::find(const std::string& key, char type) {
    ensureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    // Numbers are readable as any numeric type; bools and strings only as themselves.
    const char t = it->second.type;
    bool numeric = (t == 'i' || t == 'f' || t == 'd') && (type == 'i' || type == 'f' || type == 'd');
    if (t != type && !numeric) return nullptr;
    return &it->second.text;
}

void UserDefault::set(const std::string& key, char type, const std::string& text) {
    ensureLoaded();
    values_[key] = Value{type, text};
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    const std::string* v = find(key, 'b');
    return v ? *v == "true" : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    const std::string* v = find(key, 'i');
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

void UserDefault::setFloatForKey(const std::string& key, float value) {
    set(key, 'f', formatNumber("%.9g", static_cast<double>(value)));
}

void UserDefault::setDoubleForKey(const std::string& key, double value) { set(key, 'd', formatNumber("%.17g", value)); }

void UserDefault::setStringForKey(const std::string& key, const std::string& value) { set(key, 's', value); }

bool UserDefault::flush() {
    ensureLoaded();
    std::string text = kHeader;
    for (const auto& kv : values_) {
        text += kv.second.type;
        text += ' ';
        text += toHex(kv.first);
        text += ' ';
        text += kv.second.text.empty() ? std::string("-") : toHex(kv.second.text);
        text += '\n';
    }
    char crc[32];
    std::snprintf(crc, sizeof crc, "crc %08lx\n", checksum(text));
    text += crc;
    std::string path = filePath();
    if (!FileUtils::getInstance()->writeFileAtomically(path, text.data(), text.size())) {
        STAGE_LOGE(kTag, "cannot write %s", path.c_str());
        return false;
    }
    return true;
}

}  // namespace stage
