#pragma once
// A picture of a node, saved as a PNG file.
//
// Who calls it: a screen, at the moment it wants the picture (the main
// menu's share button, the dress-up room's next button), from a touch or
// menu callback on the engine's thread, while the node is in the running
// scene.
//
// The node (with its children) is drawn into an off-screen render texture
// the size of the window, with its own position, scale and turn, as if its
// parent sat at the window's origin. The picture has as many pixels as the
// frame gives the window (320 × 480 on a 320 × 480 frame, 640 × 960 on a
// 640 × 960 one), so it is as sharp as what the child saw; whoever shows it
// scales it to the window. The host's vertical squeeze of the
// running scene is undone for the draw and put back afterwards, so the
// picture is always the full window. The file is RGB, without alpha, top
// row first, and is written to a temporary file that is renamed over the
// old one only when complete: a failed save leaves the earlier picture as it
// was and never a half-written file.
//
// Without a renderer (GL-free tests) nothing can be drawn: the engine then
// saves a blank picture of the window size and logs it.

#include <functional>
#include <string>

namespace stage {
class Node;
}  // namespace stage

class VYNSnapshot {
public:
    // Saves the picture of `node` as `fileName` in the writable directory
    // (a bare name, e.g. "Image_Save.png") or at an absolute path. False,
    // with a log line, when nothing was saved: no node, no render texture,
    // or the file could not be written.
    static bool save(stage::Node* node, const std::string& fileName);
    // The same picture, drawn now, encoded and written on a worker thread;
    // `done(saved)` is called on the engine's thread from the next frame on,
    // once the file is complete (or the save failed, logged), and never
    // within this call unless nothing could be drawn. The frame that asks
    // for it pays only the drawing; whoever reads the file (the host's share,
    // the drawing board's build) waits for `done`.
    static void saveThen(stage::Node* node, const std::string& fileName, std::function<void(bool saved)> done);
};
