#pragma once
#include "framework/kit/DragController.h"

namespace corecode::sound {
class CSound;
}
class CBaseSaveFrameObject;

// The well's winch: held on its wheel it winds the chain down and up again ("well" every frame),
// the bar turning and the chain rattling while it winds. A bucket on the chain comes off at the
// bottom and falls into the tunnel below the grounds. The chain's place is the art's on every
// visit; only whether a bucket hangs on it is saved.
class CWellWinch : public kit::DragController {
    CORECODE_REFLECT
public:
    CWellWinch(std::shared_ptr<flash::display::MovieClip> wheel, std::shared_ptr<flash::display::MovieClip> bar,
               std::shared_ptr<CBaseSaveFrameObject> chain);
    void init() override;
    void destructor() override;

    std::shared_ptr<flash::display::MovieClip> m_pBar;
    std::shared_ptr<CBaseSaveFrameObject> m_pChain;
    bool m_bMDown = false;
    // The looping winding sound, kept after the first press.
    std::shared_ptr<corecode::sound::CSound> m_pWindSound;

protected:
    void onMDown() override;
    void onMUp() override;
    void update() override;

private:
    void windSoundOn();
    void windSoundOff();
};
