#pragma once
#include "framework/kit/FrameObject.h"
#include "framework/kit/Location.h"

class CWellWinch;

// The old well in the woodland: a bucket hung on its chain and the winch held on its wheel to
// wind it down, where the bucket comes off and falls into the tunnel below.
class CWell_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CWell_scene();
    void init() override;
    void destructor() override;

    virtual void onBucketDrop();

    // The chain: 1 empty, 2 with the bucket hung on it.
    std::shared_ptr<kit::TableFrameObject> m_pChain;
    std::shared_ptr<CWellWinch> m_pWinch;

protected:
    kit::SceneTable table() override;
};
