#pragma once
#include "tools/demo-data/AreaData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace demodata {

// Short Ogg Vorbis files of sine tones, encoded with libvorbisenc.
class ToneEncoder {
public:
    static constexpr int RATE = 44100;

    // The whole file; empty with `error` set when the encoder refuses.
    static std::vector<uint8_t> encode(const ToneSpec& spec, std::string& error);
    // The mono samples of the tones: each note faded in and out, so nothing clicks.
    static std::vector<float> samples(const ToneSpec& spec);
};

} // namespace demodata
