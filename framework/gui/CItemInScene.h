#pragma once
#include "engine/input/MouseFunc.h"
#include "engine/reflect/CObject.h"

#include <functional>
#include <memory>
#include <string>

namespace flash::display {
class MovieClip;
}

// An item lying in a scene: a press puts it into the inventory bar, says what was found and
// hides it for good (its "<name>_collected" flag). A collected item stays hidden at every later
// build of the scene.
//
// Made with corecode::create<CItemInScene>(clip, item name).
class CItemInScene : public corecode::CObject {
    CORECODE_REFLECT
public:
    using PickUpFunc = std::function<void()>;

    CItemInScene(std::shared_ptr<flash::display::MovieClip> clip, std::string name);
    // Hides a collected item, else listens for presses on the clip.
    void init() override;

    void destructor() override;
    // Called after a pick-up.
    virtual void setCB(PickUpFunc func);
    virtual void onClick(const corecode::SelectedItem& item);

    std::shared_ptr<flash::display::MovieClip> m_pClip;
    std::string m_szName;
    bool m_bCollected = false;
    PickUpFunc m_pCBFunc;

private:
    corecode::MouseFunc clickFunc();
};
