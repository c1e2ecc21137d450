#pragma once
#include "framework/kit/DragController.h"
#include "locations/house/cellar/BarrelRoll.h"

#include <functional>

// The rolling barrel on its clip: pressed on the barrel, released anywhere, moved every frame
// ("barrelUpdate") with the finger read in the barrel object's clip while that clip shows the
// rolling state. The owner hears each release of a held barrel, the first move of more than
// 10 px, and the end of the run.
class CBarrelDrag : public kit::DragController {
    CORECODE_REFLECT
public:
    struct Callbacks {
        std::function<void()> onRelease;
        std::function<void()> onMovedAway;
        std::function<void()> onEnd;
    };

    // `objectClip` is the barrel object's clip (the finger's coordinates), `barrel` its child.
    CBarrelDrag(std::shared_ptr<flash::display::MovieClip> objectClip,
                std::shared_ptr<flash::display::MovieClip> barrel, Callbacks callbacks);
    void destructor() override;

    const BarrelRoll& roll() const { return m_roll; }

    static constexpr int kRollingState = 3;

protected:
    void onMDown() override;
    void onMUp() override;
    void update() override;

private:
    double fingerX() const;

    std::shared_ptr<flash::display::MovieClip> m_pBarrel;
    Callbacks m_callbacks;
    BarrelRoll m_roll;
};
