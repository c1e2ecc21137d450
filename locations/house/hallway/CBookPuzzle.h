#pragma once
#include "engine/CTimerCallback.h"
#include "engine/input/MouseFunc.h"
#include "engine/reflect/CObject.h"

#include <memory>
#include <vector>

class BookOrder;
class CPuzzleBook;
class CTweenObject;
namespace flash::display {
class MovieClip;
}

// The shelf of ten numbered books on the clip "puzzle" (its own children make way for them). A
// click pulls a book down; a click on a second book pulls it too and the two slide into each
// other's places, then rise. The order is kept as "booksorder"; once it reads 1..10 with every
// book up, the drawer below opens. Solved shelves show the right row and take no clicks.
//
// Made with corecode::create<CBookPuzzle>(clip).
class CBookPuzzle : public corecode::CObject {
    CORECODE_REFLECT
public:
    explicit CBookPuzzle(std::shared_ptr<flash::display::MovieClip> clip);
    void init() override;

    // Sorts the shelf at once (the developer console's skip).
    virtual void skip();
    virtual void disable();
    virtual void saveOrder();
    virtual void bookClicked(const corecode::SelectedItem& item);
    virtual void update_frame();
    virtual void setupBooks();
    // Stops the clicks, the frame update and the running slides; the books stay on the shelf.
    void destructor() override;

    std::shared_ptr<BookOrder> m_pOrder;
    std::vector<std::shared_ptr<CPuzzleBook>> m_booksArray;
    bool m_bDisabled = false;
    std::shared_ptr<corecode::CTimerCallback> m_pTimerCB;
    std::shared_ptr<flash::display::MovieClip> m_pClip;

private:
    std::shared_ptr<CPuzzleBook> bookNumbered(int num) const;
    void onBookDropped();
    void slide(int book, double toX, double seconds, double delay);
    void onSolved();

    corecode::MouseFunc m_clickFunc;
    // The slides of the swaps; stopped with the puzzle, so none ends after the scene has gone.
    std::vector<std::shared_ptr<CTweenObject>> m_aSlides;
};
