// The byte and bit reader gives the same values on both back ends, and refuses to read past its bounds.
#include "SwfTestFiles.h"

#include "swf/records/SWFRecordHeader.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

using swfnew::datastream::SWFData;
using swftest::Backend;

namespace {

// The read returns doubles so that integer, fixed-point and float results can all be compared in
// one vector.
struct ReadCase {
    const char* name;
    std::vector<uint8_t> bytes;
    std::function<std::vector<double>(SWFData&)> read;
    std::vector<double> expected;
};

// The float's bytes are copied in host order.
std::vector<uint8_t> floatBytes(float f) {
    uint8_t b[4];
    std::memcpy(b, &f, 4);
    return {b[0], b[1], b[2], b[3]};
}

std::vector<ReadCase> readCases() {
    return {
        {"bit fields 3, 7 and 6 bits, then an aligned byte",
         {0xA5, 0x3C, 0x77},
         [](SWFData& d) {
             // 0xA5 0x3C is 10100101 00111100, read as 101 = 5, then 0010100 = 20, then 111100 =
             // 60; the byte read that follows then starts on 0x77.
             return std::vector<double>{double(d.readU(3)), double(d.readU(7)), double(d.readU(6)),
                                        double(d.readUI8())};
         },
         {5, 20, 60, 0x77}},
        {"an aligned read abandons the rest of a byte",
         {0xFF, 0x12},
         [](SWFData& d) {
             // The three bits of 0xFF give 7, the byte read skips the other five bits and gets
             // 0x12, and the position then stands at 2.
             return std::vector<double>{double(d.readU(3)), double(d.readUI8()), double(d.get_position())};
         },
         {7, 0x12, 2}},
        {"a field ending on a byte boundary leaves no pending bits",
         {0xFF, 0x80},
         [](SWFData& d) {
             // After eight bits no bits are pending, so the next bit comes from the top of 0x80.
             return std::vector<double>{double(d.readU(8)), double(d.bitsPending), double(d.readU(1))};
         },
         {255, 0, 1}},
        {"SB of 11111 is -1 and of 01111 is 15",
         {0xFB, 0xC0},
         [](SWFData& d) {
             // 0xFB 0xC0 is 11111 01111 000000: the first field sign-extends to -1 and the second
             // is 15.
             return std::vector<double>{double(d.readS(5)), double(d.readS(5))};
         },
         {-1, 15}},
        {"a zero-bit field reads nothing",
         {0x80},
         [](SWFData& d) {
             // Zero-width reads return 0 and take no bits, so the single bit read next is still
             // the top bit of 0x80.
             return std::vector<double>{double(d.readS(0)), double(d.readU(0)), double(d.readU(1))};
         },
         {0, 0, 1}},
        {"FB is SB over 65536", {0x40, 0x00, 0x00}, [](SWFData& d) { return std::vector<double>{d.readF(18)}; }, {1.0}},
        {"32-bit fields keep every bit",
         {0xFF, 0xFF, 0xFF, 0xFE},
         [](SWFData& d) { return std::vector<double>{double(d.readS(32))}; },
         {-2}},
        // The reader takes bit fields eight bytes at a time when that many remain, byte by byte near the end.
        {"a 32-bit field after 3 bits spans five bytes, and the fields after it stay in step (near the end)",
         {0xB4, 0x12, 0x34, 0x56, 0x78, 0x9A},
         [](SWFData& d) {
             // After 101 = 5, the 32 bits are 10100, then 0x12 0x34 0x56, then 011 from 0x78,
             // giving 0xA091A2B3 = 2693898931; the five bits left in 0x78 are 11000 = 24.
             return std::vector<double>{double(d.readU(3)), double(d.readU(32)), double(d.readU(5)),
                                        double(d.readBits(4, 3)), double(d.bitsPending)};
         },
         {5, 2693898931.0, 24, 57, 4}},
        {"a 32-bit field after 3 bits spans five bytes, and the fields after it stay in step (far from the end)",
         {0xB4, 0x12, 0x34, 0x56, 0x78, 0x9A, 0, 0, 0, 0, 0, 0, 0, 0},
         [](SWFData& d) {
             // With eight or more bytes left this case reads through the wide path, and it must
             // give the same first values as the case before it.
             return std::vector<double>{double(d.readU(3)),       double(d.readU(32)),   double(d.readU(5)),
                                        double(d.readBits(4, 3)), double(d.bitsPending), double(d.readS(9))};
         },
         {5, 2693898931.0, 24, 57, 4, -192}},
        {"EncodedU32 of 0x80 0x01 is 128",
         {0x80, 0x01},
         [](SWFData& d) {
             // 0x80 sets the continuation bit and adds nothing; 0x01 adds 1 shifted by 7, giving
             // 128 after two bytes.
             return std::vector<double>{double(d.readEncodedU32()), double(d.get_position())};
         },
         {128, 2}},
        {"EncodedU32 stops after five bytes and keeps 32 bits",
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x05},
         [](SWFData& d) {
             // Only five bytes are taken, so 0x05 is left unread, and the bits above 32 from the
             // fifth byte are dropped, leaving 0xFFFFFFFF.
             return std::vector<double>{double(d.readEncodedU32()), double(d.get_position())};
         },
         {4294967295.0, 5}},
        {"integers are little-endian",
         {0x34, 0x12, 0xFE, 0xFF, 0x01, 0x02, 0x03, 0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0x80},
         [](SWFData& d) {
             // 34 12 gives 0x1234, FE FF gives -2, 01 02 03 gives 0x030201, FF FF FF FF gives -1,
             // and 0x80 gives -128.
             return std::vector<double>{double(d.readUI16()), double(d.readSI16()), double(d.readUI24()),
                                        double(d.readUI32()), double(d.readSI32()), double(d.readSI8())};
         },
         {0x1234, -2, 0x030201, 0x12345678, -1, -128}},
        {"FIXED is 16.16 and FIXED8 is 8.8",
         {0x00, 0x80, 0x01, 0x00, 0x80, 0xFF},
         [](SWFData& d) {
             // 00 80 01 00 is 0x00018000, which over 65536 is 1.5; 80 FF is 0xFF80, which is -128
             // signed and -0.5 over 256.
             return std::vector<double>{d.readFIXED(), d.readFIXED8()};
         },
         {1.5, -0.5}},
        {"FLOAT is an IEEE single",
         floatBytes(0.25f),
         [](SWFData& d) { return std::vector<double>{d.readFLOAT()}; },
         {0.25}},
        {"DOUBLE is an IEEE double, little-endian",
         {0, 0, 0, 0, 0, 0, 0xF8, 0x3F},
         [](SWFData& d) { return std::vector<double>{d.readDOUBLE()}; },
         {1.5}},
        {"RGB, RGBA and ARGB pack to ARGB",
         {0x11, 0x22, 0x33, 0x11, 0x22, 0x33, 0x44, 0x11, 0x22, 0x33, 0x44},
         [](SWFData& d) {
             // RGB gets an alpha of 0xFF, RGBA moves its fourth byte to the top, and ARGB is kept
             // in the order read.
             return std::vector<double>{double(d.readRGB()), double(d.readRGBA()), double(d.readARGB())};
         },
         {double(0xFF112233u), double(0x44112233u), double(0x11223344u)}},
        {"short record header: code 12, length 6",
         {0x06, 0x03},
         [](SWFData& d) {
             // The 16-bit header 0x0306 holds the code in its upper ten bits (774 >> 6 = 12) and
             // the length in its low six bits (6).
             auto h = d.readRecordHeader();
             return std::vector<double>{double(h.nTagCode), double(h.nLength)};
         },
         {12, 6}},
        {"long record header: the 32-bit length replaces 63",
         {0x3F, 0x03, 0x10, 0x00, 0x00, 0x00},
         [](SWFData& d) {
             // A low six-bit length of 63 means the 32-bit length that follows is the real one,
             // here 16.
             auto h = d.readRecordHeader();
             return std::vector<double>{double(h.nTagCode), double(h.nLength)};
         },
         {12, 16}},
        // Guards the long length read as signed: -1 must come out as a huge length the tag loop refuses.
        {"a negative long length reads as unsigned",
         {0x3F, 0x03, 0xFF, 0xFF, 0xFF, 0xFF},
         [](SWFData& d) {
             auto h = d.readRecordHeader();
             return std::vector<double>{double(h.nLength)};
         },
         {4294967295.0}},
    };
}

// Each parameterised test runs once over memory and once over a mapped file.
class SWFDataReadsOnBothBackEnds : public ::testing::TestWithParam<Backend> {};

TEST_P(SWFDataReadsOnBothBackEnds, ReadsEveryPrimitiveAsTheFormatStoresIt) {
    for (const auto& c : readCases()) {
        // A fresh reader per case keeps bit state and position from carrying into the next case.
        SWFData d = swftest::readerOn(GetParam(), c.bytes);
        EXPECT_EQ(c.read(d), c.expected) << c.name;
    }
}

TEST_P(SWFDataReadsOnBothBackEnds, ReadsStringsAsRawBytesAndMovesPastTheZero) {
    SWFData d = swftest::readerOn(GetParam(), {'a', 'b', 'c', 0, 0xC3, 0xA9, 0, 'x'});
    EXPECT_EQ(d.readSTRING(), "abc");
    EXPECT_EQ(d.get_position(), 4u);
    EXPECT_EQ(d.readSTRING(), "\xC3\xA9"); // UTF-8 kept as is on both back ends
    EXPECT_EQ(d.readUI8(), uint32_t('x'));
}

TEST_P(SWFDataReadsOnBothBackEnds, RefusesReadsPastTheEndWithAnSwfError) {
    // Against three bytes, each of these needs more: four bytes, a terminating zero, 25 bits, a
    // four-byte skip and eight bytes.
    const std::vector<std::function<void(SWFData&)>> overruns = {
        [](SWFData& d) { d.readUI32(); }, [](SWFData& d) { d.readSTRING(); }, // no terminating 0
        [](SWFData& d) { d.readU(25); },  [](SWFData& d) { d.skipBytes(4); }, [](SWFData& d) { d.readDOUBLE(); },
    };
    for (size_t i = 0; i < overruns.size(); ++i) {
        SWFData d = swftest::readerOn(GetParam(), {1, 2, 3});
        try {
            overruns[i](d);
            // Reached only when the overrun did not throw.
            ADD_FAILURE() << "overrun " << i << " was not refused";
        } catch (const swfnew::SWFError& e) {
            EXPECT_TRUE(swftest::startsWith(e.text(), "SWF ERROR")) << e.text();
        }
    }
}

TEST_P(SWFDataReadsOnBothBackEnds, KeepsASubReaderInsideItsBody) {
    SWFData d = swftest::readerOn(GetParam(), {1, 2, 3, 4, 5, 6});
    d.readUI8();
    // subReader(2) takes the two bytes after the current position and moves the parent past them.
    SWFData body = d.subReader(2);
    EXPECT_EQ(d.get_position(), 3u);    // the parent moved past the body
    EXPECT_EQ(body.get_position(), 1u); // positions stay absolute
    EXPECT_EQ(body.readUI16(), 0x0302u);
    EXPECT_THROW(body.readUI8(), swfnew::SWFError); // the file has more, the body does not
    // window(1, 2) addresses bytes 1 and 2 absolutely, so the 12 bits read from 0x02 0x03 are
    // 0x020, leaving four bits.
    SWFData bits = d.window(1, 2);
    EXPECT_EQ(bits.readU(12), 0x020u);
    EXPECT_THROW(bits.readU(5), swfnew::SWFError); // 4 bits left in the body, more in the file
    // From position 3 only three bytes remain, so a four-byte body is refused.
    EXPECT_THROW(d.subReader(4), swfnew::SWFError);
    // A window does not depend on the parent's position, so bytes 4 and 5 read little-endian as
    // 0x0605.
    SWFData later = d.window(4, 2);
    EXPECT_EQ(later.readUI16(), 0x0605u);
    // Offset 5 plus length 2 runs past the six bytes.
    EXPECT_THROW(d.window(5, 2), swfnew::SWFError);
}

// The instantiated tests are named after the back end through backendName.
INSTANTIATE_TEST_SUITE_P(BackEnds, SWFDataReadsOnBothBackEnds, ::testing::Values(Backend::Memory, Backend::File),
                         [](const auto& info) { return std::string(swftest::backendName(info.param)); });

TEST(SWFDataReadsBackEnds, RefusesASecondBackEndWithItsTrace) {
    // The capture collects the traces printed by the rejected second set calls below.
    swftest::TraceCapture traces;
    SWFData bytesFirst;
    bytesFirst.setByteArray({1});
    const std::string path = swftest::writeTemp({2});
    // Once a back end is set, a second one is refused with a trace, and the first keeps serving
    // reads.
    EXPECT_FALSE(bytesFirst.setFilePointer(swfnew::datastream::CMappedFile::open(path)));
    EXPECT_TRUE(traces.contains("Error SWFData : already set bytearray input stream."));
    EXPECT_EQ(bytesFirst.readUI8(), 1u);

    SWFData fileFirst;
    fileFirst.setFilePointer(swfnew::datastream::CMappedFile::open(path));
    EXPECT_FALSE(fileFirst.setByteArray({1}));
    EXPECT_TRUE(traces.contains("Error SWFData : already set file input stream."));
    EXPECT_EQ(fileFirst.readUI8(), 2u);
    // The temporary file is removed after both readers have used it.
    std::filesystem::remove(path);
}

TEST(SWFDataReadsBackEnds, OpensNoMappingForAMissingFile) {
    // Opening a path that does not exist yields a null pointer, not a mapping.
    EXPECT_EQ(swfnew::datastream::CMappedFile::open("/nonexistent/quillane.swf"), nullptr);
}

} // namespace
