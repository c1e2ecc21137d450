#pragma once
#include "engine/input/MouseFunc.h"
#include "engine/reflect/CObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace flash::display {
class MovieClip;
class Sprite;
} // namespace flash::display
namespace flash::text {
class TextField;
}

// Base of the game's pop-up dialogs: a clip of the art library centred on the layer "dialogs",
// over a full-screen click blocker that catches the presses outside it.
//
// Made with corecode::create<T>(...); a dialog loads its clip, then showDlg/hideDlg.
class CBaseDlg : public corecode::CObject {
    CORECODE_REFLECT
public:
    using CloseFunc = std::function<void()>;

    CBaseDlg() = default;

    // A text field in the dialogs' style. A width or height above 0 is applied; auto-size and
    // alignment are "left", "center" or "right"; the font is a file of "assets/fonts/".
    virtual std::shared_ptr<flash::text::TextField>
    getTextfield(const std::string& text = "", double width = 0, double height = 0, double size = 28,
                 std::uint32_t colour = 0xECE1CD, const std::string& alignment = "left",
                 const std::string& autoSize = "left", bool multiline = false, bool wordWrap = false,
                 bool background = false, const std::string& fontFile = "hinttext1.ttf");
    virtual void setPos(double x, double y);
    // The blocker's press listener: a press outside the dialog runs the close callback.
    virtual void onMDown(const corecode::SelectedItem& item);
    virtual void setCloseCb(CloseFunc func);
    virtual void removeClickBlock();
    virtual void addClickBlock();
    virtual void showDlg();
    virtual void hideDlg();
    virtual void setBlockerState(bool blocker = true, const std::string& layer = "blocker", bool visible = true);
    // Takes the dialog and its blocker off the stage and drops them. Safe to call twice.
    void destructor() override;
    virtual void loadDlgBase() {}
    virtual void loadClip(const std::string& name);

    // The last press lies outside the dialog clip's rectangle (its own coordinates, 0 to its size).
    bool pressOutsideClip() const;

    std::shared_ptr<flash::display::MovieClip> m_pClip;
    bool m_bDisplayed = false;
    std::string m_szLayerOverride = "blocker";
    bool m_bBlocker = true;
    bool m_bBlockerVisible = false;
    std::shared_ptr<flash::display::Sprite> m_pBlocker;
    CloseFunc m_cbCloseDlg;
    std::string m_szDlgName;

protected:
    corecode::MouseFunc blockerFunc();
    // Centres the clip on the stage, moved `dy` down, and puts it and its blocker on stage.
    void showCentred(double dy);
    // Takes the blocker and the clip off the stage; the dialog stays loaded.
    void takeOffStage();
};
