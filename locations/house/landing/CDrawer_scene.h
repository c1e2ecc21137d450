#pragma once
#include "framework/kit/Location.h"

class CFS_bookDrawer;

// The first landing's drawer close-up: the book in it, and a journal page under the book.
class CDrawer_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CDrawer_scene();

    std::shared_ptr<CFS_bookDrawer> m_pBookDrawer;

protected:
    kit::SceneTable table() override;
};
