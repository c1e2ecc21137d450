/*
 * Checks the colour value of alpha, red, green and blue channels and its packing into one 32-bit
 * number with alpha in the top byte.
 */
#include "engine/Cargb.h"

#include <gtest/gtest.h>

namespace {

TEST(CargbTest, ANewColourIsOpaqueBlack) {
    const corecode::Cargb c;
    EXPECT_EQ(c.getUINT(), 0xFF000000u);
    EXPECT_FALSE(c.isWhite());
}

TEST(CargbTest, PackedValuesRoundTripThroughTheChannels) {
    corecode::Cargb c;
    for (std::uint32_t v : {0x80FF0000u, 0x00000000u, 0xFFFFFFFFu, 0x12345678u}) {
        c.setUINT(v);
        EXPECT_EQ(c.getUINT(), v);
    }
    c.setUINT(0x80FF0000u);
    // 0x80 in the top byte becomes alpha 128, and the next byte, 0xFF, becomes red.
    EXPECT_EQ(c.a, 128);
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.g, 0);
    EXPECT_EQ(c.b, 0);
}

TEST(CargbTest, WhiteIgnoresAlpha) {
    // Alpha 0 with every colour channel at 255 still counts as white.
    EXPECT_TRUE(corecode::Cargb(0, 255, 255, 255).isWhite());
    EXPECT_FALSE(corecode::Cargb(255, 255, 254, 255).isWhite());
}

} // namespace
