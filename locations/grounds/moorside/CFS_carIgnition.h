#pragma once
#include "framework/kit/FrameObject.h"

namespace corecode::sound {
class CSound;
}
namespace kit {
class PressAndHold;
}

// The car's ignition: 1 no key (the car keys fit it), 2 the key in it, 3 the key held turned while
// the engine fails to start, 4 the key let go (a click takes it out). 3 and 4 are only shown: a
// later visit finds the key in the ignition again.
class CFS_carIgnition : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;
    void destructor() override;

    virtual void onTurnKey();
    virtual void onMouseUp();
    virtual void onMouseDown();
    virtual void onCarKeysDropped();

    // The key in the ignition, and the sound of the engine trying while it is held.
    std::shared_ptr<flash::display::MovieClip> m_pKey;
    std::shared_ptr<corecode::sound::CSound> m_sCarStart;

protected:
    kit::States states() override;
    void onState(int n) override;

private:
    void letGoOfTheKey();

    // The press on the key and every release, from the key going in until it is let go.
    std::shared_ptr<kit::PressAndHold> m_pKeyHold;
};
