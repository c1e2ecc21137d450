// The header check refuses everything but an uncompressed SWF with its exact messages.
#include "SwfTestFiles.h"

#include <gtest/gtest.h>

using swftest::Backend;

// Each case runs against both the memory and the file backends.
class SwfHeader : public ::testing::TestWithParam<Backend> {};

TEST_P(SwfHeader, RefusesWrongStartsWithTheirMessages) {
    // Builds a file that is valid apart from its three signature bytes.
    auto withSignature = [](const std::string& sig) {
        swfwriter::SwfFile f;
        f.signature = sig;
        f.tags.end();
        return f.bytes();
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* error;
    };
    // A missing or zero first byte cannot load, a first byte of C or Z means compressed, and any
    // other start that is not a full uncompressed signature is wrong.
    const Case cases[] = {
        {"first byte 0", withSignature(std::string("\0WS", 3)), "SWF ERROR : Could not load SWF."},
        {"empty file", {}, "SWF ERROR : Could not load SWF."},
        {"CWS", withSignature("CWS"), "SWF ERROR : This SWF is compressed, please resave it."},
        {"ZWS", withSignature("ZWS"), "SWF ERROR : This SWF is compressed, please resave it."},
        {"only the first byte is looked at for compression",
         {'C', 'x'},
         "SWF ERROR : This SWF is compressed, please resave it."},
        {"FWX", withSignature("FWX"), "SWF ERROR : Wrong SWF bytes at start"},
        {"GWS", withSignature("GWS"), "SWF ERROR : Wrong SWF bytes at start"},
        {"a lone F", {'F'}, "SWF ERROR : Wrong SWF bytes at start"},
    };
    for (const auto& c : cases) {
        swfnew::CSwf swf;
        int calls = 0;
        // The fourth argument is the completion callback, which a refused file must never call.
        EXPECT_EQ(swftest::load(swf, GetParam(), c.bytes, [&](swfnew::CSwf&) { ++calls; }), c.error) << c.name;
        EXPECT_EQ(calls, 0) << c.name;
        EXPECT_FALSE(swf.m_bLoaded) << c.name;
    }
}

TEST_P(SwfHeader, ReadsTheHeaderFieldsAndCallsBackOnceBeforeReturning) {
    swfwriter::SwfFile f;
    f.version = 9;
    // Frame size in twips: 27260 / 20 = 1363 and 15360 / 20 = 768 pixels.
    f.frameSize = {0, 27260, 0, 15360};
    f.frameRate = 24.5;
    f.fileLengthOverride = 12345; // the header's claim is kept, the real size is measured
    f.tags.end();
    const auto bytes = f.bytes();
    swfnew::CSwf swf;
    int calls = 0;
    // The callback runs exactly once, before load returns, with the library already marked loaded.
    EXPECT_EQ(swftest::load(swf, GetParam(), bytes,
                            [&](swfnew::CSwf& s) {
                                ++calls;
                                EXPECT_TRUE(s.m_bLoaded);
                            }),
              "");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(swf.version, 9);
    // fileLength keeps the header's value, while fileLengthCompressed is the real size of the
    // bytes.
    EXPECT_EQ(swf.fileLength, 12345u);
    EXPECT_EQ(swf.fileLengthCompressed, bytes.size());
    EXPECT_DOUBLE_EQ(swf.frameSize.get_rect().width, 1363);
    EXPECT_DOUBLE_EQ(swf.frameSize.get_rect().height, 768);
    EXPECT_DOUBLE_EQ(swf.frameRate, 24.5);
    EXPECT_FALSE(swf.m_bCompressed);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, SwfHeader, ::testing::Values(Backend::Memory, Backend::File),
                         [](const auto& info) { return std::string(swftest::backendName(info.param)); });

TEST(SwfHeaderFile, TracesAFileThatCannotBeOpened) {
    swftest::TraceCapture traces;
    swfnew::CSwf swf;
    // A missing file makes loadFromFile return false and trace the path it tried.
    EXPECT_FALSE(swf.loadFromFile("/nonexistent/assets.swf"));
    EXPECT_TRUE(traces.contains("Error - cannot open SWF file : /nonexistent/assets.swf"));
}
