#pragma once
#include "engine/input/MouseFunc.h"
#include "engine/reflect/CObject.h"

#include <memory>
#include <string>

namespace flash::display {
class DisplayObject;
}

// One mouse listener of CMouse: the clip whose shapes are hit-tested and the function called with
// the selected inventory item. The clip is held weakly, so a listener that was never unregistered
// does not keep a whole scene alive; a clip that has gone is never hit.
class CClickCB : public corecode::CObject {
    CORECODE_REFLECT
public:
    CClickCB(const std::shared_ptr<flash::display::DisplayObject>& clip, corecode::MouseFunc func)
        : m_pClip(clip), m_cbFunc(std::move(func)) {}

    // Clears both fields; a dispatch already under way then skips this listener.
    void destructor() override;
    std::string toString() const override;

    std::weak_ptr<flash::display::DisplayObject> m_pClip;
    corecode::MouseFunc m_cbFunc;
};
