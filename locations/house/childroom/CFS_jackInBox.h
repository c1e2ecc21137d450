#pragma once
#include "framework/kit/FrameObject.h"
#include "locations/house/childroom/CrankCount.h"

class CSimpleAnim;
namespace corecode {
class CTimerCallback;
namespace sound {
class CSound;
}
} // namespace corecode

// The jack-in-the-box in its close-up: 1 no crank (takes the square crank), 2 the crank in,
// turned by holding the button on it (the tune plays while held), 3 the jack popping out (stored
// as 4 at once), 4 the jack out with the tape and the crank to take back, 5 the crank taken.
// It keeps the bedroom's picture of the box ("FS_sceneJackBox") in step.
class CFS_jackInBox : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;
    void init() override;
    // Lets go of the crank's listeners and the tune, then the base.
    void destructor() override;

    virtual void onCrankSelect();
    virtual void onCollectPlaster();
    virtual void onJackShown();
    // Every frame: counts the frames the crank is held while the crank is in; pops the jack.
    virtual void update_countdown();
    virtual void playJackLoop();
    // The button held on the crank and let go (anywhere).
    virtual void onMUp();
    virtual void onMDown();
    virtual void onCrankDropped();
    virtual void onCrankClick() {}

    std::shared_ptr<flash::display::MovieClip> m_pCrankSym;
    std::shared_ptr<flash::display::MovieClip> m_mcClickEx;
    std::shared_ptr<corecode::CTimerCallback> m_pTimerCB;
    std::shared_ptr<corecode::sound::CSound> m_pJackSong;
    CrankCount m_count;
    bool m_bDown = false;

protected:
    kit::States states() override;
    void onState(int n) override;

private:
    void stopTune();
};
