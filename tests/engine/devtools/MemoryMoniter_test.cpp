/*
 * Tests the memory overlay. memoryText turns a byte count into megabytes cut, never rounded up, to
 * two decimals, and drops the point for whole values. A live monitor shows the process's resident
 * size, refreshed each frame, in the frame-rate overlay's box.
 */
#include "engine/app/TextField.h"
#include "engine/devtools/MemoryMoniter.h"
#include "platform/flash/system/System.h"
#include "tests/engine/input/InputTestEnv.h"

#include <cstdlib>
#include <vector>

namespace {

using MemoryMoniterTest = InputTest;

constexpr std::uint64_t MB = 1024 * 1024;

TEST_F(MemoryMoniterTest, MegabytesAreCutToTwoDecimalsAndWholeOnesShowNoPoint) {
    struct Case {
        std::uint64_t bytes;
        const char* text;
    };
    const Case cases[] = {
        {12 * MB + 362414, "12.34 MB"}, // 12.3456 MB: cut, not rounded up
        {12 * MB, "12 MB"},
        {0, "0 MB"},
        {1, "0.00 MB"},
        {2 * MB - 1, "1.99 MB"},
        {MB + MB / 2, "1.5 MB"},
        {5120 * MB, "5120 MB"},
    };
    for (const Case& c : cases) EXPECT_EQ(MemoryMoniter::memoryText(c.bytes), c.text) << c.bytes;
}

// atof reads the leading number and stops at the " MB" or " MEM" that follows.
double shownMegabytes(const MemoryMoniter& m) { return std::atof(m.m_TextField->get_text().c_str()); }

TEST_F(MemoryMoniterTest, TheFigureIsTheResidentMemoryAndFollowsALargeAllocation) {
    const auto monitor = corecode::create<MemoryMoniter>();
    // "0 MEM" stays until the first frame.
    EXPECT_EQ(monitor->m_TextField->get_text(), "0 MEM");
    // The frame-rate overlay's box.
    EXPECT_EQ(monitor->m_TextField->x(), 974);
    EXPECT_EQ(monitor->m_TextField->y(), 20);
    EXPECT_EQ(monitor->m_TextField->width(), 50);
    frame();
    const double before = shownMegabytes(*monitor);
    EXPECT_GT(before, 1);
    // The figure stays within 16 MB of System::totalMemory.
    EXPECT_NEAR(before, double(flash::system::System::totalMemory()) / MB, 16);

    // Written, so every page is really in memory.
    std::vector<char> block(160 * MB, 1);
    frame();
    const double during = shownMegabytes(*monitor);
    // At least 150 of the 160 MB written must show; the read of the block afterwards keeps it
    // alive until then.
    EXPECT_GE(during, before + 150) << "before " << before;
    EXPECT_EQ(block[block.size() / 2], 1);

    monitor->destructor();
    EXPECT_EQ(CG::layers->getLayer("fps")->numChildren(), 0);
}

} // namespace
