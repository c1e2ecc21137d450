#pragma once
#include "framework/kit/Location.h"

class CStudyLampSwitch;

// The study off the lobby: the lamp switch toggling the desk lamp and the room's darkness, the
// boxes, and the family tree and bureau close-ups. Its first build unlocks the lobby's study door.
class CStudy_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CStudy_scene();
    void init() override;

    // Both lamp pictures to the other state, with the switch's click.
    virtual void toggleLamp();

    std::shared_ptr<CStudyLampSwitch> m_pLightSwitch;

protected:
    kit::SceneTable table() override;
};
