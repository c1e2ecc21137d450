/*
 * Connects BookOrder to the shelf clip. init builds a CPuzzleBook for each slot from the stored
 * order and, unless the puzzle is solved, registers the mouse press and a per-frame timer. Clicks
 * go through the order model and come back as sounds, a saved order and x tweens. Each frame, the
 * clips follow the model's pulls and the pulled-down books are restacked. Solving, or the console
 * skip, writes progress and disables the puzzle.
 */
#include "locations/house/hallway/CBookPuzzle.h"

#include "engine/CMainTimer.h"
#include "engine/app/CG.h"
#include "engine/input/CMouse.h"
#include "framework/CProgress.h"
#include "framework/CTweenObject.h"
#include "framework/kit/Actions.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "locations/house/hallway/BookOrder.h"
#include "locations/house/hallway/CPuzzleBook.h"
#include "platform/flash/display/MovieClip.h"

#include <algorithm>

CORECODE_METHODS(CBookPuzzle, corecode::CObject, {"skip", corecode::method(&CBookPuzzle::skip)})

namespace {
const kit::Sound kBookIn{"book_in", "SFX/hallway_scene/book_in.ogg"};
const kit::Sound kDrawerOpen{"drawer_open", "SFX/hallway_scene/drawer_open.ogg"};

void pullSound(int book) { kit::play({"book_out_" + std::to_string(book), "SFX/hallway_scene/book_out.ogg"}); }
} // namespace

CBookPuzzle::CBookPuzzle(std::shared_ptr<flash::display::MovieClip> clip) : m_pClip(std::move(clip)) {}

void CBookPuzzle::init() {
    const bool solved = CProgress::GETFRAME(house::key::bookcaseDrawer) >= 2;
    const bool bookPutIn = CProgress::GETFRAME(house::key::bookcaseLink) > 1;
    m_pOrder =
        std::make_shared<BookOrder>(CProgress::GETSTRING(std::string(BookOrder::kProgressKey)), bookPutIn, solved);
    // The clip's own children are removed so that only the books built below show.
    if (m_pClip) m_pClip->removeChildren();
    setupBooks();
    // A solved shelf, or a missing clip, gets no skip, no listener and no timer.
    if (solved || !m_pClip) return;
    const auto me = self<CBookPuzzle>();
    kit::setConsoleSkip(me, &CBookPuzzle::skip);
    m_clickFunc = corecode::MouseFunc::bind<&CBookPuzzle::bookClicked>(me);
    if (CG::mouse) CG::mouse->registerMDownListener(m_pClip, m_clickFunc);
    m_pTimerCB = corecode::CMainTimer::addCallback("bookcasePuzzle", me, &CBookPuzzle::update_frame);
}

void CBookPuzzle::setupBooks() {
    m_booksArray.clear();
    // Captured weakly so the gap's drop callback does not keep the puzzle alive.
    const std::weak_ptr<CBookPuzzle> weak = self<CBookPuzzle>();
    const auto& order = m_pOrder->order();
    for (size_t c = 0; c < order.size(); ++c) {
        auto book = corecode::create<CPuzzleBook>();
        book->init(order[c]);
        // A book without a clip is left out, so bookNumbered may return null for that number.
        if (!book->m_pClip) continue;
        book->m_pClip->set_x(BookOrder::slotX(static_cast<int>(c)));
        if (m_pClip) m_pClip->addChild(book->m_pClip);
        if (m_pOrder->isGap(order[c]))
            book->makeGap([weak] {
                if (const auto me = weak.lock()) me->onBookDropped();
            });
        m_booksArray.push_back(book);
    }
}

std::shared_ptr<CPuzzleBook> CBookPuzzle::bookNumbered(int num) const {
    for (const auto& book : m_booksArray)
        if (book->m_nNum == num) return book;
    return nullptr;
}

void CBookPuzzle::onBookDropped() {
    CProgress::SETFRAME(house::key::bookcaseLink, 2, false);
    kit::removeItem(item::book);
    kit::retireHint(9);
    // The model goes first, so the clip shows the model's new pulled-down y at once instead of on
    // the next frame.
    m_pOrder->onDrop();
    if (const auto book = bookNumbered(BookOrder::kMissingBook)) {
        book->onDrop();
        book->update_frame(m_pOrder->pull(BookOrder::kMissingBook));
    }
    kit::play(kBookIn);
}

void CBookPuzzle::bookClicked(const corecode::SelectedItem&) {
    if (m_bDisabled || !m_pClip || !CG::mouse) return;
    const BookOrder::Click click = m_pOrder->bookClicked(CG::mouse->getMouseX(m_pClip.get()));
    switch (click.kind) {
        case BookOrder::Click::Kind::Ignored: return;
        case BookOrder::Click::Kind::PulledDown: pullSound(click.book); return;
        case BookOrder::Click::Kind::PushedUp:
            if (click.released) kit::play(kBookIn);
            return;
        case BookOrder::Click::Kind::Swapped:
            pullSound(click.book);
            // Saved at once because the model's order is already swapped, so leaving during the
            // slides keeps the new row.
            saveOrder();
            if (click.swap) {
                slide(click.swap->first, click.swap->secondX, click.swap->seconds, BookOrder::kFirstSlideDelay);
                slide(click.swap->second, click.swap->firstX, click.swap->seconds, BookOrder::kSecondSlideDelay);
            }
            return;
    }
}

void CBookPuzzle::slide(int num, double toX, double seconds, double delay) {
    const auto book = bookNumbered(num);
    if (!book || !book->m_pClip) return;
    auto tween = corecode::create<CTweenObject>(book->m_pClip);
    const std::weak_ptr<CBookPuzzle> weak = self<CBookPuzzle>();
    // Each book rises when its slide ends; the pair is released when both are up.
    tween->setTweenCallback([weak, num](const CTweenObject::TargetPtr&) {
        const auto me = weak.lock();
        // The m_bDisabled check stops a late rise from sounding once the puzzle has been solved or
        // skipped.
        if (me && !me->m_bDisabled && me->m_pOrder->pushUpBook(num)) kit::play(kBookIn);
    });
    tween->addTween({{"x", toX}}, "Regular.easeOut", seconds, delay);
    // Entries with no m_Tweens left are dropped before the new one is added, so the list does not
    // grow with every swap.
    std::erase_if(m_aSlides, [](const auto& t) { return !t->m_Tweens; });
    m_aSlides.push_back(tween);
}

void CBookPuzzle::saveOrder() { CProgress::SETSTRING(std::string(BookOrder::kProgressKey), m_pOrder->saveOrder()); }

void CBookPuzzle::update_frame() {
    if (m_bDisabled || !m_pClip) return;
    // The model moves first so each clip reads this frame's pull.
    const bool solved = m_pOrder->update_frame();
    for (const auto& book : m_booksArray) book->update_frame(m_pOrder->pull(book->m_nNum));
    // Pulled-down books draw above the others, the lowest last.
    std::vector<std::shared_ptr<CPuzzleBook>> down;
    for (const int num : m_pOrder->pulledDown())
        if (const auto book = bookNumbered(num); book && book->m_pClip) down.push_back(book);
    // Sorted by rising y and added in that order, the book pulled lowest is added last and so
    // drawn on top; ties go by x.
    std::stable_sort(down.begin(), down.end(), [](const auto& a, const auto& b) {
        return BookOrder::bookSort(a->m_pClip->y(), a->m_pClip->x(), b->m_pClip->y(), b->m_pClip->x()) < 0;
    });
    for (const auto& book : down) m_pClip->addChild(book->m_pClip);
    // Called after the clips are drawn, since onSolved disables the puzzle and tears down the
    // timer.
    if (solved) onSolved();
}

void CBookPuzzle::onSolved() {
    // Holds a strong reference until the method returns, whatever disable releases.
    const auto keep = self<CBookPuzzle>();
    kit::play(kDrawerOpen);
    CProgress::SETFRAME(house::key::bookcaseDrawer, 2);
    kit::retireHint(10);
    CProgress::SETFRAME(house::key::bookcaseLink, 3, false);
    disable();
}

void CBookPuzzle::skip() {
    CProgress::SETBOOL("book_collected", true);
    kit::removeItem(item::book);
    std::vector<std::pair<std::shared_ptr<flash::display::MovieClip>, double>> moves;
    const auto& right = BookOrder::kRightOrder;
    for (const auto& book : m_booksArray) {
        if (!book->m_pClip) continue;
        book->onDrop();
        // Book n belongs in slot n - 1; book 8, for example, goes to x 476.
        const auto slot = std::find(right.begin(), right.end(), book->m_nNum) - right.begin();
        moves.emplace_back(book->m_pClip, BookOrder::slotX(static_cast<int>(slot)));
    }
    CProgress::SETFRAME(house::key::bookcaseDrawer, 2);
    CProgress::SETFRAME(house::key::bookcaseLink, 3, false);
    // disable runs before the tweens are made, so destructor cannot stop them, and the clip
    // pointers held in moves keep the clips alive.
    disable();
    // These slides call nothing back, so they may run on after the puzzle has gone.
    for (const auto& [clip, x] : moves)
        if (clip->x() != x) corecode::create<CTweenObject>(clip)->addTween({{"x", x}}, "Regular.easeInOut", 0.6);
}

void CBookPuzzle::disable() {
    destructor();
    // Set after destructor, so any click or frame still in flight stops at the m_bDisabled checks.
    m_bDisabled = true;
}

void CBookPuzzle::destructor() {
    for (const auto& book : m_booksArray) book->destructor();
    m_booksArray.clear();
    // Unregisters the same function object that init registered.
    if (CG::mouse && m_clickFunc && m_pClip) CG::mouse->unregisterMDownListener(m_pClip, m_clickFunc);
    m_clickFunc = nullptr;
    for (const auto& slide : m_aSlides)
        if (slide) slide->destructor();
    m_aSlides.clear();
    if (m_pTimerCB) m_pTimerCB->destructor();
    m_pTimerCB = nullptr;
}
