#pragma once
// The user-defaults store: a few named bool, int, float and string values,
// kept in memory and written to one small file in the writable directory
// ("UserDefault.store") on `flush`. The write is crash-safe (temporary file
// in the same directory, fsync, rename, fsync of the directory), so the file
// always holds either the old or the new contents. Reading is tolerant: a
// missing file gives the defaults; a corrupt one, or one larger than
// kMaxFileBytes (never read into memory), gives the defaults and a log line
// and is kept aside as "UserDefault.store.damaged"; neither is fatal, and no
// exception leaves the store. Any key but the empty one (refused with a log
// line) and any value round-trip byte for byte.

#include <cstddef>
#include <map>
#include <string>

namespace stage {

class UserDefault {
public:
    static UserDefault* getInstance();
    // Forgets the values in memory; the next access reads the file again
    // (e.g. after the writable directory changed).
    static void resetInstance();

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.f);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = std::string());

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    // Writes every value to the file; false (and a log line) when it failed.
    bool flush();

    // The file's full path.
    std::string filePath() const;
    static const char* fileName() { return "UserDefault.store"; }
    // The game's values need a few hundred bytes; a file beyond this is damaged.
    static constexpr size_t kMaxFileBytes = 1u << 20;

private:
    UserDefault() = default;
    void ensureLoaded();
    bool load();
    struct Value;
    static bool parse(const std::string& text, const std::string& path, std::map<std::string, Value>& parsed);
    static void setAside(const std::string& path);
    void set(const std::string& key, char type, const std::string& text);
    const std::string* find(const std::string& key, char type);

    struct Value {
        char type;  // 'b', 'i', 'f', 'd', 's'
        std::string text;
    };
    std::map<std::string, Value> values_;
    bool loaded_ = false;
};

}  // namespace stage
