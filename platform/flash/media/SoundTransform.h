#pragma once

namespace flash::media {

// Volume 0..1 and pan -1 (left) .. 1 (right) of a sound channel.
struct SoundTransform {
    SoundTransform(double vol = 1.0, double panning = 0.0) : volume(vol), pan(panning) {}
    double volume;
    double pan;
};

} // namespace flash::media
