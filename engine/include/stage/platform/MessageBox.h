#pragma once
// The system message box. Shown as a log line (there is no dialog on the
// desktop); every message is also recorded so tests can check it.

#include <string>
#include <vector>

namespace stage {

class MessageBox {
public:
    struct Message {
        std::string title;
        std::string text;
    };

    static void show(const std::string& text, const std::string& title);
    static const std::vector<Message>& shown();
    static void clearShown();
};

}  // namespace stage
