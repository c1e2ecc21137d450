#pragma once
#include "framework/kit/FrameObject.h"

#include <functional>

// One of the four screws holding the fuse box lid ("screw1".."screw4", stored under the clip's
// name): 1 in place, taking the screwdriver; 2 being unscrewed; 3 out. The callback hears false
// when the screwdriver starts on it and true when it is out.
class CFuseboxScrew : public kit::FrameObject {
    CORECODE_REFLECT
public:
    CFuseboxScrew(std::shared_ptr<flash::display::MovieClip> clip, std::function<void(bool)> callback);

    virtual bool done();
    virtual void onAnimDone();
    virtual void onDrop();
    virtual void onClick();

    std::function<void(bool)> m_cbFunc;

protected:
    kit::States states() override;
};
