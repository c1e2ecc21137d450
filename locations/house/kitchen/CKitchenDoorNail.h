#pragma once
#include "framework/kit/FrameObject.h"

#include <functional>

// One of the six nails holding the planks across the back door ("nail1".."nail6", stored under the
// clip's name): 1 in, taking the hammer; 2 being pulled; 3 out. The callback hears when its pull
// starts, when the pull ends and when it is clicked.
class CKitchenDoorNail : public kit::FrameObject {
    CORECODE_REFLECT
public:
    CKitchenDoorNail(std::shared_ptr<flash::display::MovieClip> clip, std::function<void()> callback);

    virtual bool done();
    virtual void removeNail();
    virtual void onDrop();
    virtual void onClick();

    std::function<void()> m_cbFunc;

protected:
    kit::States states() override;

private:
    void report();
};
