#pragma once
#include "framework/kit/FrameObject.h"
#include "framework/kit/Location.h"

// The moorside: a locked car by a jetty, water and moor in drifting fog.
class CMoorside_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CMoorside_scene();

    virtual std::vector<kit::Effect> setSceneEffects();
    virtual void onJettyClick();
    virtual void onWaterClick();

    // The car's boot as seen from here (shut or open, its light in place or fallen) and its
    // window (1 locked, 2 open).
    std::shared_ptr<kit::TableFrameObject> m_pBoot;
    std::shared_ptr<kit::TableFrameObject> m_pDoor;

protected:
    kit::SceneTable table() override;
};
