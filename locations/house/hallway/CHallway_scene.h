#pragma once
#include "framework/kit/Location.h"

class CFS_fallingBooks;

// The hallway between the lobby and the back of the house. Its pictures show what was done
// elsewhere: the rug and floorboard, the book puzzle's shelf, the specimen room door and the books
// that fell in the bookcase close-up.
class CHallway_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CHallway_scene();

    std::shared_ptr<CFS_fallingBooks> m_pPokeBooks;

protected:
    kit::SceneTable table() override;
};
