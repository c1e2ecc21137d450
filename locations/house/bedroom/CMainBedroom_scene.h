#pragma once
#include "framework/kit/Location.h"

namespace kit {
class OpenThenEnterDoor;
}

// The main bedroom off the upper landing: the telephone, the bed (and what lies under it), a
// bedside light that is switched for the visit only, a journal page, and the wardrobe, whose
// doors open on the first click and lead into it on the next.
class CMainBedroom_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CMainBedroom_scene();

    void init() override;

    virtual void onPhone();
    virtual void onBedClick();
    virtual void onUnderBedClick();
    virtual void onLightClick();
    virtual void onJournalClicked();

    std::shared_ptr<kit::OpenThenEnterDoor> m_pWardrobe;
    // The light's clip: 1 as the room was left, 2 switched.
    std::shared_ptr<flash::display::MovieClip> m_pLight;

protected:
    kit::SceneTable table() override;
};
