#pragma once
#include "framework/kit/Location.h"

class CFS_tunnelBucket;
class CLink;

// The tunnel under the cellar, dark on every visit until the flashlight lights it: then its exit
// to the church and the bucket (when the well dropped it here) can be seen and reached.
class CTunnel_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CTunnel_scene();
    void init() override;

    virtual void onTorchDrop();
    virtual void onDarkClick();

    std::shared_ptr<CLink> m_pTorchLink;
    std::shared_ptr<CFS_tunnelBucket> m_pBucketFS;

protected:
    kit::SceneTable table() override;
};
