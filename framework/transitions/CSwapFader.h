#pragma once
#include "engine/CBaseUpdateObject.h"

#include <memory>

namespace flash::display {
class Bitmap;
}
class CBaseLocation;

// The "swap" transition: a snapshot of the old scene on the layer "transitions2" fades out over
// the new scene, which is already on stage. Blocks input while it lives.
//
// Made with corecode::create<CSwapFader>(speed, old scene).
class CSwapFader : public CBaseUpdateObject {
    CORECODE_REFLECT
public:
    CSwapFader(double speed, std::shared_ptr<CBaseLocation> oldScene);
    void init() override;
    void Update() override;
    void OnComplete() override;
    void destructor() override;

    double m_fSpeed = 0.05;
    std::shared_ptr<flash::display::Bitmap> m_pSceneToFade;

private:
    std::shared_ptr<CBaseLocation> m_pOldScene; // only until the snapshot is taken
    bool m_bBlocking = false;
};
