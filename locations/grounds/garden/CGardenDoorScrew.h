#pragma once
#include "framework/kit/FrameObject.h"

#include <functional>

// One of the two screws holding the garden gate's latch ("garden_screw1", "garden_screw2", stored
// under the clip's name): 1 in place, taking the screwdriver; 2 being unscrewed; 3 out. The
// callback hears when the screwdriver starts on it and again when it is out.
class CGardenDoorScrew : public kit::FrameObject {
    CORECODE_REFLECT
public:
    CGardenDoorScrew(std::shared_ptr<flash::display::MovieClip> clip, std::function<void()> callback);

    virtual bool done();
    virtual void onScrewGone();
    virtual void onUnscrew();
    virtual void onScrewClicked();

    std::function<void()> m_cbFunc;

protected:
    kit::States states() override;
};
