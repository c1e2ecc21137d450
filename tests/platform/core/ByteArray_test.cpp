#include "platform/flash/utils/ByteArray.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <vector>

TEST(ByteArray, ReadsLittleEndianAndStopsAtTheEnd) {
    flash::utils::ByteArray ba({0x01, 0x02, 0x03, 0x04, 0xFF, 'h', 'i', 0, 'x'});
    EXPECT_EQ(ba.readUnsignedShort(), 0x0201);
    EXPECT_EQ(ba.readUnsignedShort(), 0x0403);
    EXPECT_EQ(ba.readByte(), -1);
    EXPECT_EQ(ba.readUTFBytes(4), "hi");
    EXPECT_FALSE(ba.overflowed());
    EXPECT_EQ(ba.readUnsignedInt(), 0u);
    EXPECT_TRUE(ba.overflowed());
    EXPECT_EQ(ba.position(), ba.length());
}

TEST(ByteArray, InflatesZlibAndRefusesDamagedOrOversizedStreams) {
    std::vector<uint8_t> plain(5000, 'a');
    uLongf n = compressBound(plain.size());
    std::vector<uint8_t> packed(n);
    ASSERT_EQ(compress(packed.data(), &n, plain.data(), plain.size()), Z_OK);
    packed.resize(n);

    flash::utils::ByteArray ok(packed);
    EXPECT_TRUE(ok.uncompress());
    EXPECT_EQ(ok.bytes(), plain);

    flash::utils::ByteArray tooBig(packed);
    EXPECT_FALSE(tooBig.uncompress(4999));
    EXPECT_EQ(tooBig.bytes(), packed); // untouched

    auto cut = packed;
    cut.resize(cut.size() / 2);
    flash::utils::ByteArray truncated(cut);
    EXPECT_FALSE(truncated.uncompress());

    flash::utils::ByteArray garbage(std::vector<uint8_t>{1, 2, 3, 4, 5});
    EXPECT_FALSE(garbage.uncompress());
}
