// Rectangles, matrices and colour transforms convert from twips and fixed point exactly.
#include "SwfTestFiles.h"

#include "swf/reader/SWFError.h"
#include "swf/records/SWFColorTransformWithAlpha.h"
#include "swf/records/SWFMatrix.h"
#include "swf/records/SWFRectangle.h"
#include "tools/swfwriter/ByteWriter.h"
#include "tools/swfwriter/Records.h"

#include <gtest/gtest.h>

#include <functional>

using swfnew::datastream::SWFData;

namespace {
SWFData readerOf(const swfwriter::ByteWriter& w) {
    SWFData d;
    d.setByteArray(w.data());
    return d;
}
} // namespace

TEST(SwfRecords, ConvertsARectangleToPixelsRoundedToHundredths) {
    swfwriter::ByteWriter w;
    w.rect({0, 2011, 0, 1001});
    auto d = readerOf(w);
    const auto r = d.readRECT().get_rect();
    EXPECT_DOUBLE_EQ(r.left(), 0);
    EXPECT_DOUBLE_EQ(r.right(), 100.55);
    EXPECT_DOUBLE_EQ(r.top(), 0);
    EXPECT_DOUBLE_EQ(r.bottom(), 50.05);
}

TEST(SwfRecords, ReadsMatricesWithAndWithoutOptionalTerms) {
    struct Case {
        const char* name;
        swfwriter::Matrix written;
        flash::geom::Matrix expected;
    };
    const Case cases[] = {
        {"no terms, translate bits 0", {}, {1, 0, 0, 1, 0, 0}},
        {"translate 30 twips is 1.5 pixels", {std::nullopt, std::nullopt, 30, -45}, {1, 0, 0, 1, 1.5, -2.25}},
        {"scale only", {std::pair{2.0, 0.5}, std::nullopt, 0, 0}, {2, 0, 0, 0.5, 0, 0}},
        {"negative scale and skew", {std::pair{-1.0, 1.0}, std::pair{0.25, -0.75}, 20, 20}, {-1, 0.25, -0.75, 1, 1, 1}},
    };
    // Records are read eight bytes at a time where that many remain: both ways, with a short and a long tail.
    for (const auto& c : cases)
        for (int tail : {0, 8}) {
            swfwriter::ByteWriter w;
            w.matrix(c.written);
            w.u8(0xAB); // the next aligned read starts on the following byte
            for (int i = 0; i < tail; ++i) w.u8(0xFF);
            auto d = readerOf(w);
            EXPECT_EQ(d.readMATRIX().get_matrix(), c.expected) << c.name << ", tail " << tail;
            EXPECT_EQ(d.readUI8(), 0xABu) << c.name << ", tail " << tail;
        }
    SWFData zero;
    zero.setByteArray({0x00});
    EXPECT_EQ(zero.readMATRIX().get_matrix(), flash::geom::Matrix()); // the whole record is one byte
}

TEST(SwfRecords, ReadsColourTransformsWithDefaultsForMissingTerms) {
    struct Case {
        const char* name;
        swfwriter::Cxform written;
        flash::geom::ColorTransform expected;
    };
    const Case cases[] = {
        {"add terms only keep multipliers at 1",
         {std::nullopt, std::array{10, -20, 30, -40}},
         {1, 1, 1, 1, 10, -20, 30, -40}},
        {"multipliers 128 256 256 64", {std::array{128, 256, 256, 64}, std::nullopt}, {0.5, 1, 1, 0.25, 0, 0, 0, 0}},
        {"no terms", {}, {}},
    };
    for (const auto& c : cases) {
        swfwriter::ByteWriter w;
        w.cxform(c.written, true);
        auto d = readerOf(w);
        EXPECT_EQ(d.readCXFORMWITHALPHA().get_colorTransform(), c.expected) << c.name;
    }
}

// Regression: a bit-packed record left the reader inside its last byte, so a bit field right after
// it (NumFillBits after a bitmap-filled line style) was read from the record's padding.
TEST(SwfRecords, ABitFieldAfterABitPackedRecordStartsOnTheNextByte) {
    struct Case {
        const char* name;
        std::vector<uint8_t> record; // ends with padding bits set, which must never be read
        std::function<void(SWFData&)> read;
    };
    const Case cases[] = {
        // No scale, no rotate, 7 translate bits (20, 40): 21 bits, then 3 padding bits.
        {"MATRIX", {0x0E, 0x51, 0x47}, [](SWFData& d) { EXPECT_DOUBLE_EQ(d.readMATRIX().get_matrix().ty, 2); }},
        // Add terms only, 4 bits each: (1, 2, 3, 4) with alpha: 22 bits, then 2 padding bits.
        {"CXFORMWITHALPHA",
         {0x90, 0x48, 0xD3},
         [](SWFData& d) { EXPECT_DOUBLE_EQ(d.readCXFORMWITHALPHA().get_colorTransform().alphaOffset, 4); }},
        // Add terms only, 4 bits each: (1, 2, 3): 18 bits, then 6 padding bits.
        {"CXFORM", {0x90, 0x48, 0xFF}, [](SWFData& d) { EXPECT_EQ(d.readCXFORM().bAdd, 3); }},
        // 2 bits each for (0, 1, 0, 1): 13 bits, then 3 padding bits.
        {"RECT", {0x10, 0x8F}, [](SWFData& d) { EXPECT_EQ(d.readRECT().ymax, 1); }},
    };
    for (const auto& c : cases)
        for (std::size_t tail : {0u, 8u}) {
            std::vector<uint8_t> bytes = c.record;
            bytes.push_back(0x5A); // the next field: two 4-bit values, 5 and 10
            bytes.insert(bytes.end(), tail, 0xFF);
            SWFData d;
            d.setByteArray(bytes);
            c.read(d);
            EXPECT_EQ(d.readU(4), 5u) << c.name << ", tail " << tail;
            EXPECT_EQ(d.readU(4), 10u) << c.name << ", tail " << tail;
        }
}

// A record whose fields run past its reader's end is refused, also when the file goes on after it
// (a tag's body ends there) and the bytes are read eight at a time.
TEST(SwfRecords, RefusesARecordRunningPastItsReadersEnd) {
    const std::vector<std::function<void(SWFData&)>> reads = {
        [](SWFData& d) { d.readRECT(); },   // 31-bit fields: 129 bits
        [](SWFData& d) { d.readMATRIX(); }, // scale present, 31-bit scales
        [](SWFData& d) {
            for (int n : {5, 32, 32, 32}) d.readU(n); // 101 bits, one field at a time
        },
    };
    for (std::size_t i = 0; i < reads.size(); ++i)
        for (std::size_t bodyLength : {3u, 12u}) {
            std::vector<uint8_t> bytes(32, 0xFF);
            SWFData file;
            file.setByteArray(bytes);
            SWFData body = file.window(0, bodyLength);
            try {
                reads[i](body);
                ADD_FAILURE() << "record " << i << " in a body of " << bodyLength << " bytes was not refused";
            } catch (const swfnew::SWFError& e) {
                EXPECT_EQ(e.text().rfind("SWF ERROR", 0), 0u) << e.text();
                EXPECT_EQ(body.get_position(), bodyLength) << i;
            }
        }
}
