#pragma once
#include "tools/swfwriter/Records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace swfwriter {

// A filter record as it sits in a filter list: id byte and body.
struct FilterRecord {
    std::vector<uint8_t> bytes;

    static FilterRecord dropShadow(uint32_t argb, double blurX, double blurY, double angleRadians, double distance,
                                   double strength, bool inner, bool knockout, bool composite, int passes);
    static FilterRecord blur(double blurX, double blurY, int passes);
    static FilterRecord glow(uint32_t argb, double blurX, double blurY, double strength, bool inner, bool knockout,
                             bool composite, int passes);
    static FilterRecord colorMatrix(const std::vector<float>& values);
    // Any id with the given body (for the ids the reader refuses).
    static FilterRecord raw(int id, const std::vector<uint8_t>& body = {});
};

// PlaceObject2 / PlaceObject3: each field present sets its flag.
struct PlaceObject {
    int depth = 1;
    bool move = false;
    std::optional<int> characterId;
    std::optional<Matrix> matrix;
    std::optional<Cxform> cxform;
    std::optional<int> ratio;
    std::optional<std::string> name;
    std::optional<int> clipDepth;
    std::vector<uint8_t> clipActions; // non-empty sets the clip-actions flag and is written as is
    // PlaceObject3 only.
    std::optional<std::string> className;
    std::optional<std::vector<FilterRecord>> filters;
    std::optional<int> blendMode;
    std::optional<int> bitmapCache;
    bool hasImage = false;
    int extraFlags2 = 0;                // bits 5-7 of the second flag byte
    std::vector<uint8_t> trailingBytes; // written after every field (what those bits announce)

    std::vector<uint8_t> body(int version) const;
};

} // namespace swfwriter
