#pragma once
#include "framework/kit/DragController.h"
#include "locations/house/specimen/KeyholeView.h"

// The drag-to-look of the keyhole view on the scene clip: pressed anywhere on the scene, released
// anywhere, and every frame ("keyholescene") the keyhole follows or drifts back, with the room
// and the four black borders placed to match.
class CKeyholeLook : public kit::DragController {
    CORECODE_REFLECT
public:
    struct Clips {
        std::shared_ptr<flash::display::MovieClip> keyhole, bg, top, left, right, bottom;
    };
    CKeyholeLook(std::shared_ptr<flash::display::MovieClip> sceneClip, Clips clips);

    const KeyholeView& view() const { return m_view; }
    virtual void updateBlackSizes();

protected:
    void onMDown() override;
    void onMUp() override;
    void update() override;

private:
    Clips m_clips;
    KeyholeView m_view;
    bool m_bDragging = false;
    double m_nFingerX = 0;
    double m_nFingerY = 0;
};
