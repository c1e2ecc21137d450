#pragma once
#include "tools/demo-data/AreaData.h"

// Symbol helpers the house's and the grounds' locations share.
namespace demodata {

// A hotspot: a plain rectangle (the game makes it invisible).
inline ClipSpec hotspot(const std::string& name, double w, double h) { return clip(name, {0, 0, w, h}); }

// A picture with its invisible hotspot laid exactly over it: "<name>_link" over "<name>_picture",
// which says `label`, on frames first..last of the parent (0: to the end).
inline ClipSpec& pictureWithLink(ClipSpec& parent, const std::string& link, const std::string& label, uint32_t color,
                                 Box box, int first = 1, int last = 0) {
    const std::string picture = link.substr(0, link.rfind("_link")) + "_picture";
    parent.child(picture, clip(picture, {0, 0, box.w, box.h}).withColor(color).captioned(label), box.x, box.y, first,
                 last);
    return parent.child(link, hotspot(link, box.w, box.h), box.x, box.y, first, last);
}

// A frame-label animation of `frames` frames that calls its end callback on the last one.
inline ClipSpec anim(const std::string& name, Box box, int frames) {
    return clip(name, box).withFrames(frames).label(frames, "cbEnd");
}

} // namespace demodata
