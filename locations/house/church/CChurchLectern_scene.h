#pragma once
#include "framework/kit/Location.h"

class CFS_churchBook;

// Close-up of the lectern and its book.
class CChurchLectern_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CChurchLectern_scene();

    std::shared_ptr<CFS_churchBook> m_pBook;

protected:
    kit::SceneTable table() override;
};
