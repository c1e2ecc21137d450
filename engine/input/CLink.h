#pragma once
#include "engine/input/CDropCB.h"
#include "engine/input/MouseFunc.h"
#include "engine/reflect/CObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace flash::display {
class MovieClip;
}

// A hotspot: an invisible clip that reacts to presses with a plain click callback, or, when an
// inventory item is selected, with the drop callbacks registered for that item.
//
// Made with corecode::create<CLink>(clip, callback): init() registers it with CG::mouse.
class CLink : public corecode::CObject {
    CORECODE_REFLECT
public:
    using ClickFunc = std::function<void()>;

    CLink(std::shared_ptr<flash::display::MovieClip> clip, ClickFunc callback);
    void init() override;

    // Unregisters from CG::mouse and drops the clip and every callback.
    void destructor() override;
    virtual void setCB(ClickFunc callback);
    // Several drop callbacks may name the same item; all of them run, in the order added.
    virtual void addDropCB(const std::string& item, CDropCB::Func func);
    virtual void onClick(const corecode::SelectedItem& item);

    std::shared_ptr<flash::display::MovieClip> m_pClip;
    ClickFunc m_pCBFunc;
    std::vector<std::shared_ptr<CDropCB>> m_aDropCBs;

private:
    corecode::MouseFunc clickFunc();
};
