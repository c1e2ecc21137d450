#pragma once
// Fixtures for the shape and image definition tests: typed lookups, image bodies and a load that must work.
#include "SwfTestFiles.h"

#include "swf/definitions/CSwfImageDef.h"
#include "swf/definitions/CSwfShapeDef.h"
#include "swf/utils/CSwfDrawingBudget.h"
#include "swf/utils/CSwfMemoryManager.h"
#include "tools/swfwriter/ImageEncoding.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace swftest {

template <class T>
std::shared_ptr<T> definition(const swfnew::CSwf& swf, int id) {
    return std::dynamic_pointer_cast<T>(swf.getObjectFromDictionaryByID(id));
}

inline std::shared_ptr<swfnew::dictionaryObjects::CSwfShapeDef> shapeDef(const swfnew::CSwf& swf, int id) {
    return definition<swfnew::dictionaryObjects::CSwfShapeDef>(swf, id);
}

inline std::shared_ptr<swfnew::dictionaryObjects::CSwfImageDef> imageDef(const swfnew::CSwf& swf, int id) {
    return definition<swfnew::dictionaryObjects::CSwfImageDef>(swf, id);
}

// Loads the root tags from memory; a failed load fails the test.
inline void loadTags(swfnew::CSwf& swf, swfwriter::TagStream tags) {
    ASSERT_EQ(load(swf, Backend::Memory, fileWith(std::move(tags))), "");
}

// Lossless pixel data: each ARGB value as the bytes A, R, G, B.
inline std::vector<uint8_t> argbBytes(const std::vector<uint32_t>& pixels) {
    std::vector<uint8_t> out;
    for (uint32_t p : pixels) {
        out.push_back(uint8_t(p >> 24));
        out.push_back(uint8_t(p >> 16));
        out.push_back(uint8_t(p >> 8));
        out.push_back(uint8_t(p));
    }
    return out;
}

// A JPEG of one colour (quality 100, so the decoded colour is within a step or two of it).
inline std::vector<uint8_t> solidJpeg(int width, int height, uint32_t rgb) {
    return swfwriter::encodeJpeg(width, height, std::vector<uint32_t>(std::size_t(width) * std::size_t(height), rgb),
                                 100);
}

// Style change records: a move with an optional fill 1, a fill 1 alone, a move alone (twips).
inline swfwriter::StyleChange moveAndFill(int32_t x, int32_t y, std::optional<int> fill1) {
    swfwriter::StyleChange sc;
    sc.moveTo = std::pair{x, y};
    sc.fill1 = fill1;
    return sc;
}

inline swfwriter::StyleChange fillOnly(int fill1) {
    swfwriter::StyleChange sc;
    sc.fill1 = fill1;
    return sc;
}

inline swfwriter::StyleChange moveOnly(int32_t x, int32_t y) { return moveAndFill(x, y, std::nullopt); }

// The image budget is process-wide: each test starts and ends with an empty one of 80 MB.
template <class Base = ::testing::Test>
class WithImageBudget : public Base {
protected:
    static void resetBudget() {
        swfnew::utils::CSwfMemoryManager::freeMemory(0);
        swfnew::utils::CSwfMemoryManager::Init(80);
        swfnew::utils::CSwfDrawingBudget::reset();
    }
    void SetUp() override { resetBudget(); }
    void TearDown() override { resetBudget(); }
};

} // namespace swftest
