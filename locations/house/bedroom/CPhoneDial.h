#pragma once
#include "framework/kit/DragController.h"
#include "locations/house/bedroom/RotaryDial.h"

#include <functional>
#include <memory>

namespace corecode::sound {
class CSound;
}

// The telephone's rotary dial on its clip (origin at the dial's centre): pressed in a hole on the
// ring, turned with the finger every frame ("phone"), released anywhere or at the finger stop, then
// turning back by itself with its own sound. The owner hears the hole index of each number dialled.
//
// Made with corecode::create<CPhoneDial>(dial clip, on dialled).
class CPhoneDial : public kit::DragController {
    CORECODE_REFLECT
public:
    using DialFunc = std::function<void(int hole)>;

    CPhoneDial(std::shared_ptr<flash::display::MovieClip> clip, DialFunc onDialled);
    // Unregisters, silences the returning dial and drops the callback.
    void destructor() override;

    // Stops the sound of the returning dial, if any, and forgets it.
    virtual void clearRewindSound();

    const RotaryDial& dial() const { return m_dial; }

    // The callback, and the sound of the dial turning back while it plays.
    DialFunc m_cbDial;
    std::shared_ptr<corecode::sound::CSound> m_pSound;

protected:
    void onMDown() override;
    void onMUp() override;
    void update() override;

private:
    void updateDrag();
    void updateUnwind();
    void showTurn();

    RotaryDial m_dial;
};
