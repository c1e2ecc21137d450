#pragma once
#include "locations/house/hallway/BookPull.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The book-order puzzle of the hallway bookcase (the logic of CBookPuzzle): ten numbered books in
// slots 68 px wide, book 8 missing (a gap that takes the item "book") until it is put in. A click
// pulls a book down; a click on a second book pulls it down too and the two swap places; when the
// row reads 1..10 with every book up, the puzzle is solved. The order is kept between visits as
// the progress text "booksorder". Books are named by their numbers 1..10.
class BookOrder {
public:
    static constexpr std::string_view kProgressKey = "booksorder";
    static constexpr int kBookCount = 10;
    static constexpr int kBookWidth = 68;
    static constexpr int kMissingBook = 8;
    static constexpr std::array<int, kBookCount> kNewGameOrder{3, 6, 7, 2, 8, 1, 5, 10, 4, 9};
    static constexpr std::array<int, kBookCount> kRightOrder{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // The two books of a swap start sliding this long after the second click, first then second.
    static constexpr double kFirstSlideDelay = 0.3;
    static constexpr double kSecondSlideDelay = 0.35;

    // The slide of a swap: the first book goes from firstX to secondX, the second the other way,
    // both over the same time ("Regular.easeOut"); each rises when its slide ends (pushUpBook).
    struct Swap {
        int first;
        int second;
        double firstX;
        double secondX;
        double seconds;
    };

    struct Click {
        enum class Kind {
            Ignored,    // outside the row, the gap, a book still settling, a swap running, solved
            PulledDown, // the book goes down ("book_out_" + its number)
            PushedUp,   // the pulled-down book clicked again goes back up
            Swapped     // a second book goes down ("book_out_" + its number) and the pair swaps
        };
        Kind kind = Kind::Ignored;
        int book = 0;
        // PushedUp: no book is pulled down any more ("book_in").
        bool released = false;
        std::optional<Swap> swap;
    };

    // saved: the stored "booksorder" text, none on a new game. It comes from a save file: unless it
    // is exactly ten entries forming the numbers 1..10 once each, the new-game order is used (with
    // a trace line), so the row is always sortable.
    // bookPutIn: the missing book is in its place ("FS_bookcaseLink" above 1).
    // solved: the drawer is open ("FS_bookcaseDrawer" 2 or more): the row shows 1..10 and takes no clicks.
    BookOrder(const std::optional<std::string>& saved, bool bookPutIn, bool solved);

    // Book numbers by slot, left to right.
    const std::array<int, kBookCount>& order() const { return m_order; }
    int slotOf(int book) const;
    static double slotX(int slot) { return static_cast<double>(slot) * kBookWidth; }
    BookPull& pull(int book) { return m_pulls.at(static_cast<size_t>(book - 1)); }
    const BookPull& pull(int book) const { return m_pulls.at(static_cast<size_t>(book - 1)); }
    // The book shows as an empty gap (its clip at alpha 0): the missing book not yet put in.
    bool isGap(int book) const { return book == kMissingBook && !m_bBookPutIn; }
    bool isDisabled() const { return m_bDisabled; }

    // The item "book" dropped on the gap: the book shows pulled down and settles up by itself.
    void onDrop();
    // A press on the shelf at x in the shelf clip's coordinates.
    Click bookClicked(double mouseX);
    // A swapped book's slide ended: it rises. True when no book is pulled down any more ("book_in").
    bool pushUpBook(int book);
    // One frame: every book moves; once every book is up after a click, the order is checked once.
    // True in the frame that finds it right; the puzzle is then disabled.
    bool update_frame();
    // Every slot shows its right book, none of them a gap.
    bool checkOrder() const;
    // The "booksorder" text: the book numbers by slot joined by ",".
    std::string saveOrder() const;
    // The books below the shelf line (y above 0), by slot.
    std::vector<int> pulledDown() const;
    // Draw order of pulled-down books: by y, then by x (-1, 0 or 1).
    static int bookSort(double yA, double xA, double yB, double xB);

private:
    std::array<int, kBookCount> m_order;
    std::array<BookPull, kBookCount> m_pulls{};
    bool m_bBookPutIn;
    int m_firstClicked = 0;  // 0: none
    int m_secondClicked = 0; // set while a pair swaps
    bool m_bDisabled = false;
    bool m_bChecked = false;
};
