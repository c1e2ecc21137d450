#pragma once
#include "framework/kit/Location.h"

class CFS_bookcaseJournal;

// The bookcase close-up: the first touch brings the books down and the journal with them.
class CBookcase_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CBookcase_scene();
    // Says nothing on arrival.
    void SwitchTo() override;

    std::shared_ptr<CFS_bookcaseJournal> m_pJournal;

protected:
    kit::SceneTable table() override;
};
