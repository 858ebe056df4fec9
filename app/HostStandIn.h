#pragma once
// Plays the Java host when no JVM is present. Every host call the game makes
// is logged with its class, method and argument (at debug level). "SaveImageAndroidJNI" copies
// the named picture from the writable directory into the pictures folder
// beside it (what saving to a phone's gallery does) and then, on the next
// frame, calls back saveShareCallback as a host does when its share sheet
// closes. A banner value and "ad ready" can be sent after the first frame,
// as a host with a banner ad or a rewarded video would.

#include <functional>
#include <string>
#include <vector>

namespace stage {
class JniBridge;
}

class HostStandIn {
public:
    HostStandIn() = default;
    HostStandIn(const HostStandIn&) = delete;
    HostStandIn& operator=(const HostStandIn&) = delete;
    ~HostStandIn();

    // Takes every host call the game makes from now on, and removes the
    // temporaries that processes killed during a copy left in the pictures
    // folder (FileUtils::removeStaleTemporaries).
    void install();
    void uninstall();

    // What to send once the first frame has been drawn.
    void sendBannerAfterFirstFrame(const std::string& value);
    void sendAdReadyAfterFirstFrame();

    // Call before every frame: delivers the callbacks that are due.
    void beforeFrame(long long frameIndex);

    // The pictures folder: the writable directory's path with "-pictures"
    // appended (~/.local/share/clinic-pictures/ by default), ending in '/'.
    static std::string picturesDir();
    // Copies `name` from the writable directory into the pictures folder,
    // keeping pictures saved before ("Image_Save.png", "Image_Save-2.png",
    // ...). False, with a log line, when the name is not a plain file name,
    // the picture is missing or the copy fails. `savedPath` gets the copy.
    static bool savePicture(const std::string& name, std::string& savedPath);

    // Called with the copy's path each time a picture is saved (after the
    // "picture saved to" line, which is logged at info level).
    void onPictureSaved(std::function<void(const std::string&)> shown) { onPictureSaved_ = std::move(shown); }

    // Host calls seen, as "class.method(arg)" (sensitive arguments hidden).
    const std::vector<std::string>& calls() const { return calls_; }

private:
    enum class Callback { ScaleMyView, AdReady, ShareDone };
    struct Pending {
        Callback callback;
        std::string arg;
        long long dueFrame;  // delivered before this frame
    };

    void onHostCall(const std::string& classPath, const std::string& method,
                    const std::string& argText, const std::string& stringArg);

    bool installed_ = false;
    long long frameIndex_ = 0;
    std::vector<Pending> pending_;
    std::vector<std::string> calls_;
    std::function<void(const std::string&)> onPictureSaved_;
};
