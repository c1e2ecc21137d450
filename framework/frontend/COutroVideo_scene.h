#pragma once
#include "framework/CBaseLocation.h"

// The ending video, when the last door opens; its end leads to the credits, once. It cannot be
// skipped.
class COutroVideo_scene : public CBaseLocation {
    CORECODE_REFLECT
public:
    COutroVideo_scene();
    void init() override;
    void destructor() override;
    void SwitchTo() override;
    void SwitchFrom() override;

    virtual void sceneSwitch();
    virtual void onOutroPlayed();

private:
    bool m_bFinished = false;
};
