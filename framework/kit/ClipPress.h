#pragma once
#include "engine/input/MouseFunc.h"
#include "engine/reflect/CObject.h"
#include "framework/kit/Actions.h"

#include <memory>

namespace flash::display {
class DisplayObject;
}

namespace kit {

// A press anywhere on a clip, on its own art or on any child drawn over it, runs an action: a
// scene's "press to go on" (the telephone's handset, lifted by a press on the scene). No hotspot
// is made, so the clip's children keep their own listeners. The listener goes with destructor(),
// and also when the object is dropped without it, so it never outlives the state that made it.
//
// Made with corecode::create<ClipPress>(clip, action).
class ClipPress : public corecode::CObject {
    CORECODE_REFLECT
public:
    ClipPress(std::shared_ptr<flash::display::DisplayObject> clip, Action action);
    ~ClipPress() override;
    void init() override;
    void destructor() override;

    bool listening() const { return m_bRegistered; }

private:
    void pressed(const corecode::SelectedItem& item);
    void unregister();

    std::weak_ptr<flash::display::DisplayObject> m_pClip;
    Action m_action;
    corecode::MouseFunc m_func;
    bool m_bRegistered = false;
};

} // namespace kit
