/*
 * A plain ARGB colour value, with each channel held as an int.
 */
#pragma once
#include <cstdint>

namespace corecode {

// A colour with alpha; a new value is opaque black.
class Cargb {
public:
    Cargb() = default;
    Cargb(int alpha, int red, int green, int blue) { setARGB(alpha, red, green, blue); }
    virtual ~Cargb() = default;

    // Whatever the alpha.
    virtual bool isWhite() const { return r == 255 && g == 255 && b == 255; }
    virtual std::uint32_t getUINT() const {
        // Each channel is masked to 8 bits before packing, so out-of-range values wrap: an alpha
        // of 256 packs as 0, and a red of -1 as 0xFF.
        return (static_cast<std::uint32_t>(a & 0xFF) << 24) | (static_cast<std::uint32_t>(r & 0xFF) << 16) |
               (static_cast<std::uint32_t>(g & 0xFF) << 8) | static_cast<std::uint32_t>(b & 0xFF);
    }
    virtual void setUINT(std::uint32_t value) {
        // No mask is needed here, since the shift leaves only the top 8 bits.
        a = static_cast<int>(value >> 24);
        r = static_cast<int>((value >> 16) & 0xFF);
        g = static_cast<int>((value >> 8) & 0xFF);
        b = static_cast<int>(value & 0xFF);
    }
    virtual void setARGB(int alpha, int red, int green, int blue) {
        // Stored as given, without clamping; getUINT masks the values later.
        a = alpha;
        r = red;
        g = green;
        b = blue;
    }

    int a = 255;
    int r = 0;
    int g = 0;
    int b = 0;
};

} // namespace corecode
