/*
 * Fixes the text format written and read by SharedObjectSerializer. Each fixture is checked both
 * ways: serialize must give exactly its text, and unserialize must give back an equal record.
 * Separate tests cover all 256 byte values, lenient reading of escapes, repeated field names, and
 * the limit on decoded size.
 */
#include "platform/flash/net/SharedObjectSerializer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using flash::net::SharedObjectData;
using flash::net::SharedObjectSerializer;

// what becomes the test's name, and fields is listed in the order the record holds them.
struct Fixture {
    const char* what;
    std::vector<SharedObjectData::Field> fields;
    std::string text;
};

SharedObjectData record(const std::vector<SharedObjectData::Field>& fields) {
    SharedObjectData data;
    for (const auto& f : fields) data.set(f.name, f.value);
    return data;
}

// From these texts: o and g enclose a record, y<n>: is a text whose n counts the escaped bytes
// ("a%20b" is 5), n is a null, and R<i> refers to the i-th text already seen. Names and values
// both count toward that index, nulls do not.
const std::vector<Fixture> kFixtures = {
    {"a text with a space", {{"persistent", "a b"}}, "oy10:persistenty5:a%20bg"},
    // Names and values share one table, so the second empty text is index 1, not 0.
    {"two empty texts", {{"progress", ""}, {"inventory", ""}}, "oy8:progressy0:y9:inventoryR1g"},
    {"a null field", {{"progress", std::nullopt}}, "oy8:progressng"},
    {"a colon", {{"k", "a:b"}}, "oy1:ky5:a%3Abg"},
    {"a value equal to its name", {{"a", "a"}}, "oy1:aR0g"},
    {"bytes above 127", {{"name", "caf\xC3\xA9"}}, "oy4:namey9:caf%C3%A9g"},
    {"kept and escaped punctuation", {{"t", "-_.~+%/"}}, "oy1:ty15:-_.%7E%2B%25%2Fg"},
    {"nulls are not numbered", {{"a", std::nullopt}, {"b", "a"}, {"c", "b"}}, "oy1:any1:bR0y1:cR1g"},
    {"an empty record", {}, "og"},
};

class SharedObjectSerializerFixture : public ::testing::TestWithParam<Fixture> {};

TEST_P(SharedObjectSerializerFixture, writesTheRecordByteForByte) {
    EXPECT_EQ(SharedObjectSerializer::serialize(record(GetParam().fields)), GetParam().text);
}

TEST_P(SharedObjectSerializerFixture, readsTheTextBackIntoTheSameRecord) {
    std::string why;
    const auto data = SharedObjectSerializer::unserialize(GetParam().text, &why);
    ASSERT_TRUE(data) << why;
    EXPECT_EQ(*data, record(GetParam().fields));
}

// Parameter names in gtest may only hold letters, digits and underscores, so "a text with a space"
// becomes "a_text_with_a_space".
INSTANTIATE_TEST_SUITE_P(Fixtures, SharedObjectSerializerFixture, ::testing::ValuesIn(kFixtures), [](const auto& info) {
    std::string n = info.param.what;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

TEST(SharedObjectSerializer, roundTripsEveryByteValue) {
    std::string all;
    // Every byte value, including NUL and the bytes above 127, is used in a name and in values.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const SharedObjectData data = record({{all, all + all}, {"x", all}});
    const std::string text = SharedObjectSerializer::serialize(data);
    // Only the kept characters and escapes appear in the file, so it stays plain 7-bit text.
    for (const char c : text)
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || std::string("-_.%:").find(c) != std::string::npos)
            << int(c);
    EXPECT_EQ(SharedObjectSerializer::unserialize(text), data);
}

TEST(SharedObjectSerializer, readsLowerCaseEscapesAndUnescapedBytesAsTheyAre) {
    // Read with y10 counting "%3a b+c%7e" as 10 bytes. The lower-case escapes decode, and the
    // space and '+' come through unchanged.
    const auto data = SharedObjectSerializer::unserialize("oy1:ay10:%3a b+c%7eg");
    ASSERT_TRUE(data);
    EXPECT_EQ(*data->get("a"), ": b+c~");
}

TEST(SharedObjectSerializer, keepsTheLastValueOfARepeatedFieldAtItsFirstPlace) {
    // The table fills as a, 1, b, 2, so R0 names field a again, and its new value 3 replaces 1
    // while a stays first.
    const auto data = SharedObjectSerializer::unserialize("oy1:ay1:1y1:by1:2R0y1:3g");
    ASSERT_TRUE(data);
    EXPECT_EQ(*data, record({{"a", "3"}, {"b", "2"}}));
}

// Guards against back-references turning a small file into gigabytes in memory.
TEST(SharedObjectSerializer, refusesContentThatExpandsBeyondTheLimit) {
    const std::size_t chunk = 1u << 20;
    // One 1 MiB text becomes the value of field a, which gives it table index 1.
    std::string text = "oy1:ay" + std::to_string(chunk) + ":" + std::string(chunk, 'x');
    // Runs limit / chunk + 1 times, so the references alone decode to more than kMaxDecodedSize.
    for (std::size_t i = 0; i * chunk <= SharedObjectSerializer::kMaxDecodedSize; ++i)
        text += "y" + std::to_string(std::to_string(i).size() + 1) + ":n" + std::to_string(i) + "R1";
    text += "g";
    std::string why;
    EXPECT_FALSE(SharedObjectSerializer::unserialize(text, &why));
    // The reason given must name the size limit.
    EXPECT_NE(why.find("size limit"), std::string::npos) << why;
}

} // namespace
