#pragma once
#include "framework/kit/Location.h"

class CPause;

// The child's bedroom: a toy monkey that shakes its tambourine, a shelf, a journal page, the block
// toy and the jack-in-the-box (its picture follows the close-up: "FS_sceneJackBox" 1 to 6).
class CChildBedroom_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CChildBedroom_scene();
    void init() override;

    virtual void onShelveClick();
    virtual void playTambourine();
    // Ignored until the monkey is back at rest on its first frame.
    virtual void onMonkeyClick();
    virtual void onBlockToy();
    virtual void onJournalClicked();

    std::shared_ptr<flash::display::MovieClip> m_pMonkeyAnim;
    std::shared_ptr<CPause> m_pPause1;
    std::shared_ptr<CPause> m_pPause2;

protected:
    kit::SceneTable table() override;
};
