/*
 * Holds the book-order puzzle without clips. The order is rebuilt from the saved text, or set to
 * the right row when solved. bookClicked turns a shelf x into a pull, a push-up or a swap,
 * pushUpBook ends a swap's selection, and update_frame moves the pulls and checks the row once
 * they have all risen.
 */
#include "locations/house/hallway/BookOrder.h"

#include "locations/house/common/SavedListText.h"
#include "platform/flash/utils/Trace.h"

#include <cmath>

namespace {

std::array<int, BookOrder::kBookCount> startOrder(const std::optional<std::string>& saved) {
    if (!saved) return BookOrder::kNewGameOrder;
    const std::vector<std::string> entries = SavedListText::split(*saved);
    std::array<int, BookOrder::kBookCount> order{};
    std::array<bool, BookOrder::kBookCount> seen{};
    const auto fallback = [&saved](const std::string& why) {
        flash::utils::trace("booksorder \"" + *saved + "\": " + why + "; the books start in the new-game order");
        return BookOrder::kNewGameOrder;
    };
    if (entries.size() != order.size())
        return fallback(std::to_string(entries.size()) + " entries instead of " + std::to_string(order.size()));
    // Ten entries, each in 1..10 with none seen twice, must hold every number exactly once.
    // Example: "3,6,7,2,8,1,5,10,4,9" passes, while "1,1,..." falls back at its second entry.
    for (size_t i = 0; i < order.size(); ++i) {
        const auto book = SavedListText::parseCount(entries[i], 1, BookOrder::kBookCount);
        if (!book) return fallback("\"" + entries[i] + "\" is not a book number 1..10");
        if (seen[static_cast<size_t>(*book - 1)]) return fallback("book " + entries[i] + " appears twice");
        seen[static_cast<size_t>(*book - 1)] = true;
        order[i] = *book;
    }
    return order;
}

} // namespace

BookOrder::BookOrder(const std::optional<std::string>& saved, bool bookPutIn, bool solved)
    : m_order(solved ? kRightOrder : startOrder(saved)), m_bBookPutIn(bookPutIn), m_bDisabled(solved) {}

int BookOrder::slotOf(int book) const {
    for (size_t i = 0; i < m_order.size(); ++i)
        if (m_order[i] == book) return static_cast<int>(i);
    return -1;
}

void BookOrder::onDrop() {
    m_bBookPutIn = true;
    // The row changed: check it again once the book has settled.
    m_bChecked = false;
    BookPull& p = pull(kMissingBook);
    p.m_nY = BookPull::kPulledDownY;
    p.m_bJustDropped = true;
    p.update_frame();
}

BookOrder::Click BookOrder::bookClicked(double mouseX) {
    if (m_bDisabled) return {};
    // Example: x 150 gives slot 2. An x of -1 or 680 falls outside 0..9, and the negated test also
    // turns away NaN.
    const double slot = std::floor(mouseX / kBookWidth);
    if (!(slot >= 0 && slot < kBookCount)) return {};
    // Reset before the ignore checks, so any click inside the row lets update_frame check the
    // order again.
    m_bChecked = false;

    const int book = m_order[static_cast<size_t>(slot)];
    // m_secondClicked stays set while a swap runs, so every click is ignored until pushUpBook
    // clears it.
    if (isGap(book) || pull(book).m_bJustDropped || m_secondClicked != 0) return {};

    Click click;
    click.book = book;
    if (m_firstClicked == 0) {
        m_firstClicked = book;
        pull(book).m_bSelected = true;
        click.kind = Click::Kind::PulledDown;
    } else if (book == m_firstClicked) {
        click.released = pushUpBook(book);
        m_firstClicked = 0;
        click.kind = Click::Kind::PushedUp;
    } else {
        m_secondClicked = book;
        pull(book).m_bSelected = true;
        // m_order holds each book once, so the first book's slot is never -1.
        const int firstSlot = slotOf(m_firstClicked);
        const int secondSlot = static_cast<int>(slot);
        std::swap(m_order[static_cast<size_t>(firstSlot)], m_order[static_cast<size_t>(secondSlot)]);
        const double firstX = slotX(firstSlot);
        const double secondX = slotX(secondSlot);
        // Slide time grows with distance: slots 1 and 4 sit at x 68 and 272, so the time is
        // 204/1000 + 0.15 = 0.354 s.
        click.swap = Swap{m_firstClicked, book, firstX, secondX, std::fabs(firstX - secondX) / 1000 + 0.15};
        click.kind = Click::Kind::Swapped;
    }
    return click;
}

bool BookOrder::pushUpBook(int book) {
    if (m_bDisabled || book < 1 || book > kBookCount) return false;
    pull(book).m_bSelected = false;
    // In a swap, the first book's rise returns false because the second book is still selected;
    // the second book's rise returns true and frees both clicks.
    for (const BookPull& p : m_pulls)
        if (p.m_bSelected) return false;
    m_firstClicked = 0;
    m_secondClicked = 0;
    return true;
}

bool BookOrder::update_frame() {
    if (m_bDisabled) return false;
    bool allUp = true;
    for (BookPull& p : m_pulls) {
        p.update_frame();
        if (p.m_nY > 0) allUp = false;
    }
    // m_bChecked limits the check to one run per click, made once every book is back at y 0.
    if (!allUp || m_bChecked) return false;
    m_bChecked = true;
    if (!checkOrder()) return false;
    m_bDisabled = true;
    return true;
}

bool BookOrder::checkOrder() const {
    for (size_t i = 0; i < m_order.size(); ++i)
        if (isGap(m_order[i]) || m_order[i] != kRightOrder[i]) return false;
    return true;
}

std::string BookOrder::saveOrder() const {
    std::vector<std::string> numbers;
    for (const int book : m_order) numbers.push_back(std::to_string(book));
    return SavedListText::join(numbers);
}

std::vector<int> BookOrder::pulledDown() const {
    std::vector<int> books;
    for (const int book : m_order)
        if (pull(book).m_nY > 0) books.push_back(book);
    return books;
}

int BookOrder::bookSort(double yA, double xA, double yB, double xB) {
    // Lower y comes first, then lower x; the result is 0 only when both match.
    if (yA != yB) return yA < yB ? -1 : 1;
    if (xA != xB) return xA < xB ? -1 : 1;
    return 0;
}
