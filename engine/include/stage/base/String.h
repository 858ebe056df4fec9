#pragma once
// A reference-counted text, so strings can sit in arrays and travel as
// objects (frame-name lists, notification payloads).

#include <string>

#include "stage/base/Ref.h"

namespace stage {

class String : public Ref {
public:
    // Autoreleased.
    static String* create(const std::string& text);
    static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

    explicit String(std::string text = std::string()) : text_(std::move(text)) {}

    const char* getCString() const { return text_.c_str(); }
    const std::string& getString() const { return text_; }
    void setString(const std::string& text) { text_ = text; }
    size_t length() const { return text_.size(); }
    bool isEqual(const String* other) const { return other && other->text_ == text_; }

private:
    std::string text_;
};

}  // namespace stage
