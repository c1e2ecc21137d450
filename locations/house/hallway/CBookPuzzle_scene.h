#pragma once
#include "framework/kit/Location.h"

class CBookPuzzle;
class CFS_bookcaseDrawer;

// Close-up of the hallway bookcase shelf: the book-order puzzle and the drawer it opens.
class CBookPuzzle_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CBookPuzzle_scene();
    void init() override;

    std::shared_ptr<CBookPuzzle> puzzle;
    std::shared_ptr<CFS_bookcaseDrawer> drawer;

protected:
    kit::SceneTable table() override;
};
