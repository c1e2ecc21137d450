// Filter records of a place tag become the platform's filters; unsupported ids end the load.
#include "SwfTestFiles.h"

#include "platform/flash/filters/Filters.h"
#include "swf/records/filters/FilterBlur.h"
#include "swf/records/filters/FilterColorMatrix.h"
#include "swf/records/filters/FilterDropShadow.h"
#include "swf/records/filters/FilterGlow.h"
#include "tools/swfwriter/PlaceObject.h"

#include <gtest/gtest.h>
#include <limits>
#include <numbers>

using swfnew::datastream::SWFData;
namespace ff = flash::filters;

namespace {
// Reads one filter record from its bytes alone. Expecting nothing left over checks that the reader
// consumed exactly the record's length.
std::shared_ptr<swfnew::readingStructures::filters::CFilter> readFilter(const swfwriter::FilterRecord& record) {
    SWFData d;
    d.setByteArray(record.bytes);
    auto f = d.readFILTER();
    EXPECT_EQ(d.bytesAvailable(), 0u);
    return f;
}
} // namespace

TEST(SwfFilters, MakesADropShadowWithTheAngleInDegrees) {
    // 0x80102030 is alpha 0x80 over colour 0x102030, and the angle is given in radians.
    auto rec = readFilter(
        swfwriter::FilterRecord::dropShadow(0x80102030, 4, 6, std::numbers::pi / 2, 5, 2, true, false, true, 3));
    auto f = std::dynamic_pointer_cast<ff::DropShadowFilter>(rec->get_filter());
    ASSERT_TRUE(f);
    // pi/2 radians becomes 90 degrees.
    EXPECT_NEAR(f->angle, 90, 1e-3);
    EXPECT_EQ(f->color, 0x102030u);
    // Alpha 0x80 scales to 128/255.
    EXPECT_DOUBLE_EQ(f->alpha, 128 / 255.0);
    EXPECT_EQ(f->distance, 5);
    EXPECT_EQ(f->blurX, 4);
    EXPECT_EQ(f->blurY, 6);
    EXPECT_EQ(f->strength, 2);
    EXPECT_EQ(f->quality, 3);
    EXPECT_TRUE(f->inner);
    EXPECT_FALSE(f->knockout);
    EXPECT_FALSE(f->hideObject);
}

TEST(SwfFilters, TakesBlurPassesFromTheHighFiveBits) {
    auto rec = readFilter(swfwriter::FilterRecord::blur(2.5, 8, 3)); // passes byte 0x18
    // The record keeps the passes (0x18 >> 3 = 3), and the platform filter takes them as its
    // quality.
    EXPECT_EQ(static_cast<const swfnew::readingStructures::filters::FilterBlur&>(*rec).passes, 3);
    auto f = std::dynamic_pointer_cast<ff::BlurFilter>(rec->get_filter());
    ASSERT_TRUE(f);
    EXPECT_EQ(f->blurX, 2.5);
    EXPECT_EQ(f->blurY, 8);
    EXPECT_EQ(f->quality, 3);
}

TEST(SwfFilters, MakesAGlowWithColourAndAlphaFromTheRgbaValue) {
    // Alpha 0x80 and colour 0xFF0000 are split out of one RGBA value.
    auto rec = readFilter(swfwriter::FilterRecord::glow(0x80FF0000, 6, 6, 1.5, false, true, false, 2));
    auto f = std::dynamic_pointer_cast<ff::GlowFilter>(rec->get_filter());
    ASSERT_TRUE(f);
    EXPECT_EQ(f->color, 0xFF0000u);
    EXPECT_DOUBLE_EQ(f->alpha, 128 / 255.0);
    EXPECT_EQ(f->strength, 1.5);
    EXPECT_EQ(f->quality, 2);
    EXPECT_TRUE(f->knockout);
    EXPECT_FALSE(f->inner);
}

TEST(SwfFilters, MakesAColourMatrixOfTwentyValues) {
    std::vector<float> values(20);
    for (int i = 0; i < 20; ++i) values[i] = static_cast<float>(i) * 0.5f;
    values[3] = std::numeric_limits<float>::quiet_NaN(); // a hostile value must not reach the renderer
    auto f = std::dynamic_pointer_cast<ff::ColorMatrixFilter>(
        readFilter(swfwriter::FilterRecord::colorMatrix(values))->get_filter());
    ASSERT_TRUE(f);
    // Entry 0 is 0 by its own value, entry 3 was NaN and comes out 0, and entry 19 is 19 * 0.5 =
    // 9.5.
    EXPECT_EQ(f->matrix[0], 0);
    EXPECT_EQ(f->matrix[3], 0);
    EXPECT_EQ(f->matrix[19], 9.5);
}

// Guards hostile blur sizes: the renderer would allocate for a blur of thousands of pixels.
TEST(SwfFilters, ClampsBlurStrengthAndPassesToTheRendererRange) {
    auto f = std::dynamic_pointer_cast<ff::GlowFilter>(
        readFilter(swfwriter::FilterRecord::glow(0xFF000000, 30000, -5, 127, false, false, false, 31))->get_filter());
    ASSERT_TRUE(f);
    // Blur sizes are clamped to 0..255 and quality to at most 15.
    EXPECT_EQ(f->blurX, 255);
    EXPECT_EQ(f->blurY, 0);
    EXPECT_EQ(f->quality, 15);
}

TEST(SwfFilters, RefusesTheFilterIdsItDoesNotSupport) {
    // Each id must be refused with a SWFError naming it; a read that returns normally counts as a
    // failure.
    for (int id : {3, 4, 5, 7, 99}) {
        SWFData d;
        d.setByteArray(swfwriter::FilterRecord::raw(id, std::vector<uint8_t>(40, 0)).bytes);
        try {
            d.readFILTER();
            ADD_FAILURE() << id;
        } catch (const swfnew::SWFError& e) {
            EXPECT_EQ(e.text(), "SWF ERROR - unsupported filter type used : " + std::to_string(id));
        }
    }
}
