/*
 * Plays the game's Java host while it is hooked into JniBridge by install. Each host call is
 * logged and recorded in calls_, and a request to save a picture copies the file at once, inside
 * the call. Replies to the game wait in pending_ with the frame they are due before, and
 * beforeFrame hands them to GameEntry. So the frame loop has to call beforeFrame with a rising
 * index, or no reply arrives.
 */
#include "HostStandIn.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "GameEntry.h"
#include "stage/base/Log.h"
#include "stage/platform/FileUtils.h"
#include "stage/platform/JniBridge.h"
#include "stage/render/Image.h"

namespace {

const char* kTag = "HOST";

using stage::JniBridge;

std::string argumentText(const std::vector<JniBridge::Arg>& args) {
    if (args.empty()) return "none";
    std::string text;
    for (const JniBridge::Arg& a : args) {
        if (!text.empty()) text += ", ";
        if (a.sensitive) {
            text += "<hidden>";
            continue;
        }
        switch (a.kind) {
            case JniBridge::Arg::Kind::Int: text += std::to_string(a.intValue); break;
            case JniBridge::Arg::Kind::Bool: text += a.boolValue ? "true" : "false"; break;
            case JniBridge::Arg::Kind::Float: text += std::to_string(a.floatValue); break;
            case JniBridge::Arg::Kind::String: text += "\"" + a.stringValue + "\""; break;
        }
    }
    return text;
}

// A picture name the game hands over may only name a file directly inside
// the writable directory.
bool plainName(const std::string& name) {
    // The dot names are folders, and a slash would lead into another one. A NUL would end the path
    // early wherever it is used as a C string.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace

// The hook captured a plain pointer to this object, so it must be cleared before the object goes.
HostStandIn::~HostStandIn() { uninstall(); }

void HostStandIn::install() {
    JniBridge::setHostStandIn([this](const JniBridge::HostCall& call) {
        // Stays empty unless the first argument is a string; savePicture refuses an empty name.
        std::string stringArg;
        if (!call.args.empty() && call.args[0].kind == JniBridge::Arg::Kind::String)
            stringArg = call.args[0].stringValue;
        onHostCall(call.classPath, call.method, argumentText(call.args), stringArg);
    });
    installed_ = true;
    // What a process killed while it copied a picture left behind goes, as
    // it does from the writable directory.
    stage::FileUtils::getInstance()->removeStaleTemporaries(picturesDir());
}

void HostStandIn::uninstall() {
    // An object that is not installed must not clear a hook that another one has set.
    if (!installed_) return;
    JniBridge::setHostStandIn({});
    installed_ = false;
}

void HostStandIn::sendBannerAfterFirstFrame(const std::string& value) {
    // Due before frame 1: with frames counted from 0, the first is drawn without it.
    pending_.push_back({Callback::ScaleMyView, value, 1});
}

void HostStandIn::sendAdReadyAfterFirstFrame() { pending_.push_back({Callback::AdReady, "", 1}); }

void HostStandIn::onHostCall(const std::string& classPath, const std::string& method,
                             const std::string& argText, const std::string& stringArg) {
    STAGE_LOGD(kTag, "host call: class %s, method %s, argument %s", classPath.c_str(),
               method.c_str(), argText.c_str());
    calls_.push_back(classPath + "." + method + "(" + argText + ")");
    if (method == "SaveImageAndroidJNI") {
        std::string saved;
        // Only a copy that was made queues the callback; after a failure no saveShareCallback
        // follows.
        if (savePicture(stringArg, saved)) {
            // What the player sees of a share on the desktop: this line (at
            // info, above the host calls) and whatever onPictureSaved shows.
            STAGE_LOGI(kTag, "picture saved to %s", saved.c_str());
            if (onPictureSaved_) onPictureSaved_(saved);
            // The share sheet closes later, on a frame of its own.
            pending_.push_back({Callback::ShareDone, "", frameIndex_ + 1});
        }
    }
}

void HostStandIn::beforeFrame(long long frameIndex) {
    frameIndex_ = frameIndex;
    // Due entries are taken out before any is delivered: a callback may make the game call the
    // host again, which can add to pending_ and invalidate iterators into it. A share queued that
    // way is due at frameIndex + 1 and waits for the next frame. Entries due together go out in
    // the order they were queued.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->dueFrame <= frameIndex) {
            due.push_back(*it);
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Pending& p : due) {
        switch (p.callback) {
            case Callback::ScaleMyView:
                STAGE_LOGD(kTag, "host callback: ScaleMyView(\"%s\")", p.arg.c_str());
                GameEntry::ScaleMyView(p.arg);
                break;
            case Callback::AdReady:
                STAGE_LOGD(kTag, "host callback: isAdColonyAdAvailable()");
                GameEntry::isAdColonyAdAvailable();
                break;
            case Callback::ShareDone:
                STAGE_LOGD(kTag, "host callback: saveShareCallback()");
                GameEntry::saveShareCallback();
                break;
        }
    }
}

// Trailing slashes go first so that the suffix joins the last folder's name: /data/clinic/ gives
// /data/clinic-pictures/. The root has no name to extend and gets /pictures/.
std::string HostStandIn::picturesDir() {
    std::string dir = stage::FileUtils::getInstance()->getWritablePath();
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    if (dir == "/") return "/pictures/";
    return dir + "-pictures/";
}

bool HostStandIn::savePicture(const std::string& name, std::string& savedPath) {
    namespace fs = std::filesystem;
    if (!plainName(name)) {
        STAGE_LOGE(kTag, "SaveImageAndroidJNI: \"%s\" is not a file name in the writable directory; nothing saved",
                   name.c_str());
        return false;
    }
    stage::FileUtils* files = stage::FileUtils::getInstance();
    const std::string source = files->getWritablePath() + name;
    std::vector<uint8_t> data;
    std::error_code ec;
    // A picture is never larger than the picture loader takes; a file that
    // is (damaged, or not the game's) is not read at all.
    const long long size = files->fileSize(source);
    if (size > static_cast<long long>(stage::Image::kMaxFileBytes)) {
        STAGE_LOGE(kTag, "SaveImageAndroidJNI: %s is %lld bytes, larger than any picture; nothing saved",
                   source.c_str(), size);
        return false;
    }
    if (!fs::is_regular_file(source, ec) || !files->readFile(source, data, stage::Image::kMaxFileBytes)) {
        STAGE_LOGE(kTag, "SaveImageAndroidJNI: cannot read %s; nothing saved", source.c_str());
        return false;
    }
    const std::string dir = picturesDir();
    fs::create_directories(dir, ec);
    if (ec) {
        STAGE_LOGE(kTag, "SaveImageAndroidJNI: cannot make the pictures folder %s: %s", dir.c_str(),
                   ec.message().c_str());
        return false;
    }
    // A gallery keeps every picture: number the copies after the first.
    const fs::path base(name);
    const std::string stem = base.stem().string();
    const std::string ext = base.extension().string();
    std::string target = dir + name;
    // For Image_Save.png this tries Image_Save.png, Image_Save-2.png, Image_Save-3.png and so on
    // until a name is free. If exists fails with an error it returns false, which also ends the
    // search and leaves the outcome to the write.
    for (int n = 2; fs::exists(target, ec); ++n) target = dir + stem + "-" + std::to_string(n) + ext;
    if (!files->writeFileAtomically(target, data.data(), data.size())) {
        STAGE_LOGE(kTag, "SaveImageAndroidJNI: cannot write %s", target.c_str());
        return false;
    }
    savedPath = target;
    return true;
}
