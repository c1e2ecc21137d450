#pragma once
#include "engine/CTimerCallback.h"
#include "engine/input/MouseFunc.h"
#include "engine/reflect/CObject.h"

#include <functional>
#include <memory>
#include <string>

namespace flash::display {
class MovieClip;
}

// Turns a clip into a push button: a press nudges it one pixel right and down with a click
// sound, a release over it plays a second sound and fires the click callback, and sliding off
// it while pressed cancels the click.
//
// Made with corecode::create<CCustomButton>(clip): init() registers its listeners with CG::mouse
// and its per-frame callback "CCustomButton".
class CCustomButton : public corecode::CObject {
    CORECODE_REFLECT
public:
    // Plays a sound by id, loops, volume, pan, path and group, as the sound manager does.
    using SoundPlayer = std::function<void(const std::string& id, int loops, double volume, double pan,
                                           const std::string& path, const std::string& group)>;
    using ClickFunc = std::function<void()>;

    explicit CCustomButton(std::shared_ptr<flash::display::MovieClip> clip);
    void init() override;

    // Replaces the sound manager as the player of the button sounds (tests listen here); an
    // empty player gives the sound manager back.
    static void setSoundPlayer(SoundPlayer player);

    // The pointer's last position, as the mouse dispatcher saw it, is on the clip's shapes.
    virtual bool isMouseOver();
    // The per-frame callback: a pressed button whose clip the pointer has left is released.
    virtual void update();
    virtual void release();
    virtual void onClicked();
    virtual void onMouseUp(const corecode::SelectedItem& item);
    virtual void onMouseDown(const corecode::SelectedItem& item);
    virtual void setClickCB(ClickFunc callback);
    void destructor() override;

    std::shared_ptr<flash::display::MovieClip> m_pBtnMC;
    std::shared_ptr<corecode::CTimerCallback> m_pTimerCB;
    int m_nOrigX = 0;
    int m_nOrigY = 0;
    bool m_bPressed = false;
    ClickFunc m_cbClick;
    bool m_bDisabled = false;
    bool m_bSoundEnabled = true;

private:
    void playSound(const std::string& id, const std::string& path) const;
};
