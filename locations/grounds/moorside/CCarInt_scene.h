#pragma once
#include "framework/kit/Location.h"

class CFS_carBlindR;
class CFS_carIgnition;

// Inside the car: sun visors, glove box, window handle, steering wheel, horn and gear stick to
// play with, the car keys behind the right visor, and an ignition that never starts the car.
// Nothing but the ignition's key and the keys' pick-up is kept between visits.
class CCarInt_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CCarInt_scene();
    void init() override;
    void destructor() override;

    virtual void onHandleClicked();
    virtual void onGloveBoxClicked();
    virtual void onLeftBlindClicked();
    virtual void onHornClick();
    virtual void onWheelClick();
    virtual void onGearClick();

    std::shared_ptr<CFS_carBlindR> m_pRightBlind;
    std::shared_ptr<CFS_carIgnition> m_pCarIgn;
    std::shared_ptr<flash::display::MovieClip> m_pLeftBlind;
    std::shared_ptr<flash::display::MovieClip> m_pGloveBox;

protected:
    kit::SceneTable table() override;

private:
    void playChild(const std::string& name);
};
