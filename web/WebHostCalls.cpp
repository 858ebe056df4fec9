/*
 * Answers the game's host calls inside the page. The handler set by `install` logs each call and
 * passes a picture share on to `share`, which reads the file and offers it to the page. A
 * successful offer sets `shareDone_`, and the next `beforeFrame` turns that flag into the game's
 * callback.
 */
#include "WebHostCalls.h"

#include <emscripten/emscripten.h>

#include <vector>

#include "GameEntry.h"
#include "stage/base/Log.h"
#include "stage/platform/FileUtils.h"
#include "stage/platform/JniBridge.h"

namespace {

const char* kTag = "HOST";

using stage::JniBridge;

// A picture name the game hands over may only name a file directly inside
// the writable directory.
bool plainName(const std::string& name) {
    // "Image_Save.png" passes; "a/b.png" and ".." do not, as the name is appended to the writable
    // path unchanged.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// The page's share: navigator.share with the file where the browser can
// share files, else a download of it.
EM_JS(void, clinic_share_picture, (const char* name, const uint8_t* bytes, int size), {
    var fileName = UTF8ToString(name);
    var data = HEAPU8.slice(bytes, bytes + size);
    if (typeof ClinicPage !== 'undefined') ClinicPage.sharePicture(fileName, data);
});

}  // namespace

void WebHostCalls::install() {
    // The handler keeps `this`, so the object must outlive any host call.
    JniBridge::setHostStandIn([this](const JniBridge::HostCall& call) {
        STAGE_LOGI(kTag, "host call: %s", call.describe().c_str());
        if (call.method == "SaveImageAndroidJNI" && !call.args.empty() &&
            call.args[0].kind == JniBridge::Arg::Kind::String) {
            share(call.args[0].stringValue);
        } else {
            STAGE_LOGI(kTag, "%s has no counterpart in the browser; nothing else is done", call.method.c_str());
        }
    });
}

void WebHostCalls::share(const std::string& name) {
    if (!plainName(name)) {
        STAGE_LOGE(kTag, "SaveImageAndroidJNI: \"%s\" is not a file name in the writable directory; nothing shared",
                   name.c_str());
        return;
    }
    stage::FileUtils* files = stage::FileUtils::getInstance();
    std::vector<uint8_t> data;
    const std::string path = files->getWritablePath() + name;
    // An empty file counts as unreadable. On either early return `shareDone_` is left as it was,
    // so that request brings no callback.
    if (!files->readFile(path, data) || data.empty()) {
        STAGE_LOGE(kTag, "SaveImageAndroidJNI: cannot read %s; nothing shared", path.c_str());
        return;
    }
    // The script side copies the bytes with `slice` before returning, so `data` may be freed
    // afterwards.
    clinic_share_picture(name.c_str(), data.data(), static_cast<int>(data.size()));
    STAGE_LOGI(kTag, "picture %s offered to the browser's share sheet or as a download", name.c_str());
    shareDone_ = true;
}

void WebHostCalls::beforeFrame() {
    if (!shareDone_) return;
    // Cleared before the callback, so a share requested from inside it is kept for the following
    // frame.
    shareDone_ = false;
    STAGE_LOGI(kTag, "host callback: saveShareCallback()");
    GameEntry::saveShareCallback();
}
