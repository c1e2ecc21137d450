#pragma once
#include "framework/kit/FrameObject.h"
#include "framework/kit/Location.h"

class CTreehousePlane;

// The treehouse: an umbrella to take, two toy planes to push, a window, journal page 10 and the
// telescope (its view, and its eyepiece mount where the lens goes).
class CTreehouse_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CTreehouse_scene();
    void init() override;

    virtual std::vector<kit::Effect> setSceneEffects();
    virtual void onScopeClick();
    virtual void onWindowClick();
    virtual void onClickUmbrella();
    virtual void onJournalClicked();

    // The telescope's picture: 1 without its lens, 2 fitted; its eyepiece close-up in every state.
    std::shared_ptr<kit::TableFrameObject> m_pScopeLense;
    std::shared_ptr<CTreehousePlane> m_pPlane1;
    std::shared_ptr<CTreehousePlane> m_pPlane2;

protected:
    kit::SceneTable table() override;
};
