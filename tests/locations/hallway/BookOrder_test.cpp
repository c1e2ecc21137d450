#include "locations/house/hallway/BookOrder.h"

#include "tests/locations/common/TraceLines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using Kind = BookOrder::Click::Kind;

BookOrder::Click clickSlot(BookOrder& books, int slot) { return books.bookClicked(BookOrder::slotX(slot) + 34); }

// Both slides of a swap end and the books rise; gives whether the pair was released at the end.
bool finishSwap(BookOrder& books, const BookOrder::Swap& swap) {
    EXPECT_FALSE(books.pushUpBook(swap.first)) << "the second book is still down";
    return books.pushUpBook(swap.second);
}

// Frames until every book is up; gives the frame numbers (from 1) in which the puzzle was solved.
std::vector<int> settle(BookOrder& books, int frames = 60) {
    std::vector<int> solvedAt;
    for (int f = 1; f <= frames; ++f)
        if (books.update_frame()) solvedAt.push_back(f);
    return solvedAt;
}

BookOrder newGame(bool bookPutIn) { return BookOrder(std::nullopt, bookPutIn, false); }

TEST(BookOrder, ANewGameShowsTheRowWithTheGap) {
    BookOrder books = newGame(false);
    EXPECT_EQ(books.saveOrder(), "3,6,7,2,8,1,5,10,4,9");
    EXPECT_TRUE(books.isGap(8));
    EXPECT_EQ(books.slotOf(8), 4);
    for (int book = 1; book <= 10; ++book) EXPECT_EQ(books.isGap(book), book == 8) << book;
    EXPECT_FALSE(newGame(true).isGap(8));
}

TEST(BookOrder, APressPicksTheSlotUnderThePointer) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double x;
        int slot; // -1: nothing
    } cases[] = {{0, 0},    {67.99, 0}, {68, 1},     {135.9, 1}, {612, 9}, {679.99, 9},
                 {680, -1}, {5000, -1}, {-0.01, -1}, {-67, -1},  {nan, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        BookOrder books = newGame(true);
        const BookOrder::Click click = books.bookClicked(c.x);
        if (c.slot < 0) {
            EXPECT_EQ(click.kind, Kind::Ignored);
        } else {
            EXPECT_EQ(click.kind, Kind::PulledDown);
            EXPECT_EQ(click.book, books.order()[static_cast<size_t>(c.slot)]);
        }
    }
}

TEST(BookOrder, ClickingThePulledDownBookAgainRaisesItWithoutASwap) {
    BookOrder books = newGame(true);
    const BookOrder::Click down = clickSlot(books, 2);
    EXPECT_EQ(down.kind, Kind::PulledDown);
    EXPECT_EQ(down.book, 7);
    EXPECT_TRUE(books.pull(7).m_bSelected);

    const BookOrder::Click up = clickSlot(books, 2);
    EXPECT_EQ(up.kind, Kind::PushedUp);
    EXPECT_TRUE(up.released) << "no book is down any more (\"book_in\")";
    EXPECT_FALSE(books.pull(7).m_bSelected);
    EXPECT_EQ(books.saveOrder(), "3,6,7,2,8,1,5,10,4,9");

    EXPECT_EQ(clickSlot(books, 2).kind, Kind::PulledDown) << "a new pair starts";
}

TEST(BookOrder, SwapsExchangeSlotsAndSaveTheOrder) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> slotPairs;
        const char* order;
        BookOrder::Swap last;
    };
    const std::vector<Case> cases = {
        {"far apart", {{0, 5}}, "1,6,7,2,8,3,5,10,4,9", {3, 1, 0, 340, 0.49}},
        {"right to left", {{9, 0}}, "9,6,7,2,8,1,5,10,4,3", {9, 3, 612, 0, 0.762}},
        {"neighbours", {{1, 2}}, "3,7,6,2,8,1,5,10,4,9", {6, 7, 68, 136, 0.218}},
        {"the same pair twice is undone", {{0, 5}, {5, 0}}, "3,6,7,2,8,1,5,10,4,9", {3, 1, 340, 0, 0.49}},
        {"a chain", {{0, 5}, {1, 3}, {2, 5}}, "1,2,3,6,8,7,5,10,4,9", {7, 3, 136, 340, 0.354}},
        {"the filled gap swaps too", {{4, 7}}, "3,6,7,2,10,1,5,8,4,9", {8, 10, 272, 476, 0.354}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BookOrder books = newGame(true);
        BookOrder::Click click;
        for (const auto& [a, b] : c.slotPairs) {
            EXPECT_EQ(clickSlot(books, a).kind, Kind::PulledDown);
            click = clickSlot(books, b);
            ASSERT_EQ(click.kind, Kind::Swapped);
            ASSERT_TRUE(click.swap);
            EXPECT_TRUE(finishSwap(books, *click.swap));
        }
        EXPECT_EQ(books.saveOrder(), c.order);
        EXPECT_EQ(click.book, c.last.second);
        EXPECT_EQ(click.swap->first, c.last.first);
        EXPECT_EQ(click.swap->second, c.last.second);
        EXPECT_DOUBLE_EQ(click.swap->firstX, c.last.firstX);
        EXPECT_DOUBLE_EQ(click.swap->secondX, c.last.secondX);
        EXPECT_DOUBLE_EQ(click.swap->seconds, c.last.seconds);
    }
}

TEST(BookOrder, ClicksDuringASwapAreIgnoredUntilBothBooksRise) {
    BookOrder books = newGame(true);
    clickSlot(books, 0);
    const BookOrder::Click swap = clickSlot(books, 9);
    ASSERT_EQ(swap.kind, Kind::Swapped);
    EXPECT_TRUE(books.pull(3).m_bSelected);
    EXPECT_TRUE(books.pull(9).m_bSelected);

    for (const int slot : {3, 0, 9}) EXPECT_EQ(clickSlot(books, slot).kind, Kind::Ignored) << slot;
    EXPECT_FALSE(books.pushUpBook(3));
    EXPECT_EQ(clickSlot(books, 3).kind, Kind::Ignored) << "still swapping while one book is down";
    EXPECT_TRUE(books.pushUpBook(9));
    EXPECT_EQ(clickSlot(books, 3).kind, Kind::PulledDown);
}

TEST(BookOrder, TheGapTakesNoClicksUntilTheBookIsPutIn) {
    BookOrder books = newGame(false);
    EXPECT_EQ(clickSlot(books, 4).kind, Kind::Ignored);
    clickSlot(books, 0);
    EXPECT_EQ(clickSlot(books, 4).kind, Kind::Ignored) << "no swap with the gap";
    EXPECT_TRUE(books.pull(3).m_bSelected);
    clickSlot(books, 0);

    books.onDrop();
    EXPECT_FALSE(books.isGap(8));
    EXPECT_EQ(books.pull(8).m_nY, 19) << "shown pulled down, one frame into settling";
    EXPECT_TRUE(books.pull(8).m_bJustDropped);
    EXPECT_EQ(clickSlot(books, 4).kind, Kind::Ignored) << "still settling";
    settle(books, 30);
    EXPECT_EQ(books.pull(8).m_nY, 0);
    EXPECT_EQ(clickSlot(books, 4).kind, Kind::PulledDown);
}

TEST(BookOrder, SortingTheRowSolvesItOnceEveryBookIsUp) {
    BookOrder books = newGame(false);
    books.onDrop();
    settle(books, 30);

    int swaps = 0;
    for (int slot = 0; slot < BookOrder::kBookCount; ++slot) {
        const int wanted = slot + 1;
        if (books.order()[static_cast<size_t>(slot)] == wanted) continue;
        clickSlot(books, slot);
        const BookOrder::Click click = clickSlot(books, books.slotOf(wanted));
        ASSERT_EQ(click.kind, Kind::Swapped);
        EXPECT_TRUE(settle(books, 40).empty()) << "no check while the pair is down and sliding";
        finishSwap(books, *click.swap);
        ++swaps;
        const std::vector<int> solvedAt = settle(books);
        if (books.saveOrder() == "1,2,3,4,5,6,7,8,9,10") {
            // Two books come up from 20 in 24 frames; the check runs in the frame the last one arrives.
            EXPECT_EQ(solvedAt, std::vector<int>{24});
        } else {
            EXPECT_TRUE(solvedAt.empty());
        }
    }
    EXPECT_EQ(swaps, 9);
    EXPECT_TRUE(books.isDisabled());
    EXPECT_EQ(clickSlot(books, 0).kind, Kind::Ignored) << "solved: no more clicks";
    EXPECT_TRUE(settle(books).empty()) << "solved only once";
}

TEST(BookOrder, TheRightOrderWithTheGapNeverSolves) {
    BookOrder books(std::string("1,2,3,4,5,6,7,8,9,10"), false, false);
    EXPECT_FALSE(books.checkOrder());
    EXPECT_TRUE(settle(books).empty());
    books.onDrop();
    EXPECT_EQ(settle(books), std::vector<int>{23}) << "once the put-in book has settled";
}

TEST(BookOrder, ASavedRightOrderOpensOnTheFirstFrame) {
    BookOrder books(std::string("1,2,3,4,5,6,7,8,9,10"), true, false);
    EXPECT_EQ(settle(books, 3), std::vector<int>{1});
}

TEST(BookOrder, AnOpenDrawerShowsTheSolvedRowWithoutInteraction) {
    BookOrder books(std::string("3,6,7,2,8,1,5,10,4,9"), true, true);
    EXPECT_EQ(books.saveOrder(), "1,2,3,4,5,6,7,8,9,10");
    EXPECT_TRUE(books.isDisabled());
    EXPECT_EQ(clickSlot(books, 0).kind, Kind::Ignored);
    EXPECT_TRUE(settle(books, 3).empty());
}

TEST(BookOrder, TheSavedOrderIsRestoredAfterARestart) {
    BookOrder books = newGame(true);
    clickSlot(books, 7);
    finishSwap(books, *clickSlot(books, 1).swap);
    BookOrder restored(books.saveOrder(), true, false);
    EXPECT_EQ(restored.order(), books.order());
    EXPECT_EQ(restored.saveOrder(), "3,10,7,2,8,1,5,6,4,9");
    // The gap follows only whether the book was put in.
    BookOrder withGap(books.saveOrder(), false, false);
    EXPECT_TRUE(withGap.isGap(8));
}

// Fault guarded: duplicates or a short list made the row unsortable or read past the list's end.
TEST(BookOrder, MalformedSavedTextsFallBackToTheNewGameOrder) {
    const char* cases[] = {
        "",
        "1,2,3",
        "1,2,3,4,5,6,7,8,9,9",
        "1,2,3,4,5,6,7,8,9,11",
        "0,1,2,3,4,5,6,7,8,9",
        "1,2,3,4,5,6,7,8,9,10,11",
        "1,2,3,4,5,6,7,8,9,10,",
        "a,2,3,4,5,6,7,8,9,10",
        " 1,2,3,4,5,6,7,8,9,10",
        "1;2;3;4;5;6;7;8;9;10",
        "-1,2,3,4,5,6,7,8,9,10",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        locationtest::TraceLines traces;
        BookOrder books(std::string(text), true, false);
        EXPECT_EQ(books.order(), BookOrder::kNewGameOrder);
        EXPECT_TRUE(traces.contains("booksorder"));
    }
}

TEST(BookOrder, PulledDownBooksDrawHigherOnesFirst) {
    const struct {
        double yA, xA, yB, xB;
        int expected;
    } cases[] = {
        {5, 300, 10, 0, -1}, {10, 0, 5, 300, 1}, {10, 68, 10, 136, -1}, {10, 136, 10, 68, 1}, {10, 68, 10, 68, 0}};
    for (const auto& c : cases) EXPECT_EQ(BookOrder::bookSort(c.yA, c.xA, c.yB, c.xB), c.expected);

    BookOrder books = newGame(true);
    clickSlot(books, 6);
    books.update_frame();
    EXPECT_EQ(books.pulledDown(), std::vector<int>{5});
}

} // namespace
