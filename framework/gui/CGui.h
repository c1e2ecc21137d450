#pragma once
#include "engine/reflect/CObject.h"

#include <memory>

class CBacklink;
class CCustomButton;
class CInventory;
namespace swfnew::movieclip2 {
class MovieClip2;
}
namespace flash::display {
class MovieClip;
}

// The strip at the bottom of the screen during play: the back button, the inventory bar and the
// menu and hint buttons. Built once at start-up (CG::gui); front-end scenes hide and show it.
//
// Made with corecode::create<CGui>(): init() builds the bar from "assets:CGui_mc" (its origin the
// bottom centre of the screen) on the layer "gui", hidden until a location shows it.
class CGui : public corecode::CObject {
    CORECODE_REFLECT
public:
    CGui();
    void init() override;

    virtual void onHintClicked();
    virtual void onMenuClicked();
    void destructor() override;

    std::shared_ptr<swfnew::movieclip2::MovieClip2> m_pGuiClip;
    std::shared_ptr<CBacklink> m_pBacklink;
    std::shared_ptr<flash::display::MovieClip> m_pBacklinkBG;
    std::shared_ptr<CCustomButton> m_pMenuBtn;
    std::shared_ptr<CInventory> m_pInventory;
    std::shared_ptr<CCustomButton> m_pHintBtn;
};
