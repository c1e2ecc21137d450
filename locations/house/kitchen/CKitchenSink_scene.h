#pragma once
#include "framework/kit/Location.h"

class CFS_sinkWater;

// The sink close-up: a knife by the basin, and the blocked water that hides the crowbar.
class CKitchenSink_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CKitchenSink_scene();

    virtual void onCollectKnife();

    std::shared_ptr<CFS_sinkWater> m_pSinkWater;

protected:
    kit::SceneTable table() override;
};
