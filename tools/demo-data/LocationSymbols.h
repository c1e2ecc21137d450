#pragma once
#include "tools/demo-data/AreaData.h"

// Symbol helpers the house's and the grounds' locations share.
namespace demodata {

// A hotspot: a plain rectangle (the game makes it invisible).
inline ClipSpec hotspot(const std::string& name, double w, double h) { return clip(name, {0, 0, w, h}); }

// A frame-label animation of `frames` frames that calls its end callback on the last one.
inline ClipSpec anim(const std::string& name, Box box, int frames) {
    return clip(name, box).withFrames(frames).label(frames, "cbEnd");
}

} // namespace demodata
