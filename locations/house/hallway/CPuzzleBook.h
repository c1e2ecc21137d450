#pragma once
#include "engine/reflect/CObject.h"
#include "locations/house/hallway/BookPull.h"

#include <functional>
#include <memory>

class CLink;
namespace flash::display {
class MovieClip;
}

// One book of the hallway shelf: a new "assets:CPuzzleBook_mc" whose cover shows its number. It
// draws the pull its puzzle moves (the book lowered, its top showing, the shadows); the missing
// book is an invisible gap that takes the item "book" until it is put in.
//
// Made with corecode::create<CPuzzleBook>(), then init(num).
class CPuzzleBook : public corecode::CObject {
    CORECODE_REFLECT
public:
    using DropFunc = std::function<void()>;

    CPuzzleBook();
    using corecode::CObject::init;
    virtual void init(int num);
    // Draws the pull's current y.
    virtual void update_frame(const BookPull& pull);
    // The gap takes the item "book"; onDrop runs when it is put in.
    virtual void makeGap(DropFunc onDrop);
    // The book was put in: the gap's hotspot goes and the book shows.
    virtual void onDrop();
    void destructor() override;

    std::shared_ptr<flash::display::MovieClip> m_pClip;
    int m_nNum = 0;
    std::shared_ptr<CLink> m_pDropLink;
    double m_coverHeight = 0;
    std::shared_ptr<flash::display::MovieClip> book, cover, shadw, sideShad, topImg;
};
