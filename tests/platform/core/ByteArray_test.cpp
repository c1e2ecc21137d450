/*
 * Checks a byte buffer on three paths: little-endian reads that stop at the end and raise an
 * overflow flag, zlib inflation of the whole buffer that refuses damaged or oversized streams
 * without touching the bytes, and inflation into a caller's fixed-size buffer that succeeds only
 * when the stream fills it exactly.
 */
#include "platform/flash/utils/ByteArray.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <vector>

TEST(ByteArray, ReadsLittleEndianAndStopsAtTheEnd) {
    // The nine bytes are used up exactly: two shorts, one byte and four string bytes.
    flash::utils::ByteArray ba({0x01, 0x02, 0x03, 0x04, 0xFF, 'h', 'i', 0, 'x'});
    // The bytes 0x01 then 0x02 give 0x0201, so the low byte comes first.
    EXPECT_EQ(ba.readUnsignedShort(), 0x0201);
    EXPECT_EQ(ba.readUnsignedShort(), 0x0403);
    EXPECT_EQ(ba.readByte(), -1);
    // All four bytes are consumed, but the string ends at the zero byte, so 'x' is read and
    // dropped.
    EXPECT_EQ(ba.readUTFBytes(4), "hi");
    EXPECT_FALSE(ba.overflowed());
    // Past the end, a read gives zero, sets the overflow flag and leaves the position at the
    // length.
    EXPECT_EQ(ba.readUnsignedInt(), 0u);
    EXPECT_TRUE(ba.overflowed());
    EXPECT_EQ(ba.position(), ba.length());
}

TEST(ByteArray, InflatesZlibAndRefusesDamagedOrOversizedStreams) {
    std::vector<uint8_t> plain(5000, 'a');
    // compressBound gives the worst-case size, and compress writes the real size back into n,
    // which then trims packed.
    uLongf n = compressBound(plain.size());
    std::vector<uint8_t> packed(n);
    ASSERT_EQ(compress(packed.data(), &n, plain.data(), plain.size()), Z_OK);
    packed.resize(n);

    flash::utils::ByteArray ok(packed);
    EXPECT_TRUE(ok.uncompress());
    EXPECT_EQ(ok.bytes(), plain);

    flash::utils::ByteArray tooBig(packed);
    // The limit is one byte below the 5000 inflated bytes, so the stream is refused.
    EXPECT_FALSE(tooBig.uncompress(4999));
    EXPECT_EQ(tooBig.bytes(), packed); // untouched

    auto cut = packed;
    // Halving the stream cuts it in the middle of the compressed data.
    cut.resize(cut.size() / 2);
    flash::utils::ByteArray truncated(cut);
    EXPECT_FALSE(truncated.uncompress());

    flash::utils::ByteArray garbage(std::vector<uint8_t>{1, 2, 3, 4, 5});
    EXPECT_FALSE(garbage.uncompress());
}

// Guards the in-place inflate of image pixels: it must fill its buffer exactly, never past it.
TEST(ByteArray, InflatesIntoAFixedBufferOnlyAStreamOfExactlyItsSize) {
    std::vector<uint8_t> plain(70000);
    // Fills the bytes with a pattern that changes from byte to byte, so a wrong byte anywhere
    // shows in the comparison.
    for (size_t i = 0; i < plain.size(); ++i) plain[i] = uint8_t(i * 7 % 251);
    uLongf n = compressBound(plain.size());
    std::vector<uint8_t> packed(n);
    ASSERT_EQ(compress(packed.data(), &n, plain.data(), plain.size()), Z_OK);
    packed.resize(n);
    auto cut = packed;
    cut.resize(cut.size() / 2);

    struct Case {
        const char* name;
        // Held by reference, so the vectors named in the table must outlive it.
        const std::vector<uint8_t>& stream;
        size_t outSize;
        bool ok;
    };
    const std::vector<uint8_t> garbage{1, 2, 3, 4, 5};
    const Case cases[] = {
        {"exact size", packed, plain.size(), true},
        {"buffer one byte short of the stream", packed, plain.size() - 1, false},
        {"buffer one byte longer than the stream", packed, plain.size() + 1, false},
        {"truncated stream", cut, plain.size(), false},
        {"not a zlib stream", garbage, plain.size(), false},
    };
    for (const Case& c : cases) {
        // The 16 extra bytes set to 0xAB sit past c.outSize and catch any write beyond the size
        // passed in.
        std::vector<uint8_t> out(c.outSize + 16, 0xAB);
        EXPECT_EQ(flash::utils::inflateZlibInto(c.stream.data(), c.stream.size(), out.data(), c.outSize), c.ok)
            << c.name;
        // Nothing is ever written past the buffer it was given.
        EXPECT_TRUE(std::all_of(out.begin() + std::ptrdiff_t(c.outSize), out.end(), [](uint8_t b) {
            return b == 0xAB;
        })) << c.name;
        if (c.ok) {
            // Contents are compared only in the exact-size case, where out starts with all 70000
            // inflated bytes.
            EXPECT_TRUE(std::equal(plain.begin(), plain.end(), out.begin())) << c.name;
        }
    }
}
