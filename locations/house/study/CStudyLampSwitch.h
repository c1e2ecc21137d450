#pragma once
#include "framework/kit/DragController.h"
#include "locations/house/study/LampSwitch.h"

#include <functional>

// The study's lamp switch on its clip: pressed on the switch, released anywhere, moved every frame
// ("studyUpdate") with the finger read over the scene clip; `onToggle` runs when a pull toggles.
class CStudyLampSwitch : public kit::DragController {
    CORECODE_REFLECT
public:
    CStudyLampSwitch(std::shared_ptr<flash::display::MovieClip> clip,
                     std::shared_ptr<flash::display::MovieClip> sceneClip, std::function<void()> onToggle);

    const LampSwitch& state() const { return m_switch; }

protected:
    void onMDown() override;
    void onMUp() override;
    void update() override;

private:
    double fingerY() const;

    std::weak_ptr<flash::display::MovieClip> m_sceneClip;
    std::function<void()> m_onToggle;
    LampSwitch m_switch;
};
