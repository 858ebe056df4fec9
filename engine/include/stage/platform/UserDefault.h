#pragma once
// The user-defaults store: a few named bool, int, float and string values,
// kept in memory and written to one small file in the writable directory
// ("UserDefault.store") on `flush`. The write is crash-safe (temporary file
// in the same directory, fsync, rename, fsync of the directory), so the file
// always holds either the old or the new contents. Reading is tolerant: a
// missing file gives the defaults, a corrupt one gives the defaults and a
// log line; neither is fatal.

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

private:
    UserDefault() = default;
    void ensureLoaded();
    bool load();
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
