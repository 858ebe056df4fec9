/*
 * Logs each message and appends it to a process-wide list that callers can read back or clear.
 */
#include "stage/platform/MessageBox.h"

#include "stage/base/Log.h"

namespace stage {
namespace {
std::vector<MessageBox::Message>& recorded() {
    static std::vector<MessageBox::Message> messages;
    return messages;
}
}  // namespace

void MessageBox::show(const std::string& text, const std::string& title) {
    STAGE_LOGI("MESSAGEBOX", "%s: %s", title.c_str(), text.c_str());
    recorded().push_back(Message{title, text});
}

// This is the live list: later messages extend it and clearShown empties it.
const std::vector<MessageBox::Message>& MessageBox::shown() { return recorded(); }

void MessageBox::clearShown() { recorded().clear(); }

}  // namespace stage
