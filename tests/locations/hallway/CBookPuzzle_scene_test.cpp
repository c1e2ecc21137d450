// The book-order puzzle of the hallway bookcase, played on the demo data: the missing book into
// its gap, the row sorted by pair swaps, the drawer and its handle.
#include "framework/CProgress.h"
#include "tests/locations/PuzzleScenes.h"

#include <iostream>

using namespace puzzlescenes;
using testsupport::GameHarness;

namespace {

std::string book(int n) { return "scene/puzzle/book" + std::to_string(n); }

// The books by slot, from their places on the shelf.
std::vector<int> row(const GameHarness& game) {
    std::vector<std::pair<double, int>> books;
    for (int n = 1; n <= 10; ++n)
        if (const auto clip = game.find(book(n))) books.emplace_back(clip->x(), n);
    std::sort(books.begin(), books.end());
    std::vector<int> order;
    for (const auto& [x, n] : books) order.push_back(n);
    return order;
}

// Pulls one book, then swaps it with another, and lets both slide and rise.
void swapBooks(GameHarness& game, int a, int b) {
    game.click(book(a));
    game.runFrames(20);
    game.click(book(b));
    game.runFor(1500);
}

} // namespace

TEST(CBookPuzzle_scene, TheBookInTheGapAndNineSwapsOpenTheDrawerWithTheHandleAndTheRowStaysSolved) {
    std::filesystem::path storage;
    {
        GameHarness game;
        ASSERT_TRUE(game.boot());
        giveItems({"book"});
        ASSERT_TRUE(game.gotoScene("CBookPuzzle_scene"));
        game.runFrames(2);
        EXPECT_EQ(row(game), (std::vector<int>{3, 6, 7, 2, 8, 1, 5, 10, 4, 9}));
        EXPECT_EQ(game.find(book(8))->alpha(), 0);
        // A click on the gap does nothing.
        game.click(book(8));
        game.runFrames(5);
        EXPECT_EQ(game.find(book(8))->y(), 0);

        game.dropItem("book", book(8));
        EXPECT_FALSE(has(game, "book"));
        EXPECT_EQ(game.progressFrame("FS_bookcaseLink"), 2);
        EXPECT_TRUE(game.hintRetired(9));
        EXPECT_EQ(game.find(book(8))->alpha(), 1);
        EXPECT_GT(game.find(book(8))->y(), 0); // put in pulled down, it settles by itself
        game.runFor(1000);
        EXPECT_EQ(game.find(book(8))->y(), 0);

        // Pulled down and clicked again: up without a swap.
        game.click(book(3));
        game.runFrames(30);
        EXPECT_EQ(game.find(book(3))->y(), 20);
        game.keepScreenshot("CBookPuzzle_scene-pulled");
        // The drop of the book played "book_in" already: the push-up plays it once more.
        const int before = timesPlayed(game, "book_in");
        game.click(book(3));
        game.runFrames(30);
        EXPECT_EQ(game.find(book(3))->y(), 0);
        EXPECT_TRUE(played(game, "book_out_3"));
        EXPECT_EQ(timesPlayed(game, "book_in"), before + 1);

        // Selection sort by pair swaps.
        for (int slot = 0; slot < 9; ++slot) {
            const std::vector<int> now = row(game);
            if (now[static_cast<size_t>(slot)] == slot + 1) continue;
            swapBooks(game, now[static_cast<size_t>(slot)], slot + 1);
            if (slot == 3) {
                EXPECT_EQ(game.progressString("booksorder"), "1,2,3,4,8,7,5,10,6,9");
                game.keepScreenshot("CBookPuzzle_scene-mid");
            }
        }
        game.runFrames(10);
        EXPECT_EQ(row(game), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        EXPECT_EQ(game.progressString("booksorder"), "1,2,3,4,5,6,7,8,9,10");
        EXPECT_EQ(game.progressFrame("FS_bookcaseDrawer"), 2);
        EXPECT_EQ(game.progressFrame("FS_bookcaseLink"), 3);
        EXPECT_TRUE(played(game, "drawer_open"));
        EXPECT_TRUE(game.hintRetired(10));
        // Solved: the shelf takes no more clicks.
        game.click(book(5));
        game.runFrames(30);
        EXPECT_EQ(game.find(book(5))->y(), 0);
        game.click("scene/FS_bookcaseDrawer/drawerHandle");
        EXPECT_TRUE(has(game, "drawerHandle"));
        game.keepScreenshot("CBookPuzzle_scene-solved");
        ASSERT_TRUE(game.gotoScene("CCellar_scene"));
        storage = game.storageFolder();
    }
    GameHarness::Options options;
    options.storageFolder = storage;
    GameHarness game(options);
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene("CBookPuzzle_scene"));
    EXPECT_EQ(row(game), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(game.find(book(8))->alpha(), 1);
    game.click(book(2));
    game.runFrames(30);
    EXPECT_EQ(game.find(book(2))->y(), 0);
}

TEST(CBookPuzzle_scene, ARightRowWithTheGapStaysShutAndAHalfSortedRowComesBackAsLeft) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    CProgress::SETSTRING("booksorder", "1,2,3,4,5,6,7,8,9,10");
    ASSERT_TRUE(game.gotoScene("CBookPuzzle_scene"));
    game.click(book(1));
    game.runFrames(30);
    game.click(book(1));
    game.runFor(1000);
    // The gap is no book: the row is not right.
    EXPECT_EQ(game.progressFrame("FS_bookcaseDrawer"), 1);

    CProgress::SETSTRING("booksorder", "2,1,3,4,5,6,7,8,9,10");
    CProgress::SETFRAME("FS_bookcaseLink", 2, false);
    ASSERT_TRUE(game.gotoScene("CCellar_scene"));
    ASSERT_TRUE(game.gotoScene("CBookPuzzle_scene"));
    EXPECT_EQ(row(game), (std::vector<int>{2, 1, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(game.find(book(8))->alpha(), 1);
    // A third book clicked while a pair swaps is ignored.
    game.click(book(2));
    game.runFrames(20);
    game.click(book(1));
    game.runFrames(2);
    game.click(book(5));
    game.runFor(1500);
    EXPECT_EQ(game.find(book(5))->y(), 0);
    EXPECT_EQ(row(game), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(game.progressFrame("FS_bookcaseDrawer"), 2);
}
