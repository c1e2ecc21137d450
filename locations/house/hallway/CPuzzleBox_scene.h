#pragma once
#include "framework/kit/Location.h"

class CFS_puzzleBox;

// Close-up of the hallway floor under the rug, with the puzzle box hidden beneath a board.
class CPuzzleBox_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CPuzzleBox_scene();

    std::shared_ptr<CFS_puzzleBox> m_pPuzzleBox;

protected:
    kit::SceneTable table() override;
};
