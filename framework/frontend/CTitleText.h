#pragma once
#include "engine/input/MouseFunc.h"
#include "engine/reflect/CObject.h"

#include <memory>
#include <string>
#include <vector>

class CBaseSaveFrameObject;
class CLink;
class CTitleTextEffect;
class CTweenObject;
namespace flash::display {
class MovieClip;
}

// The title text in the middle of the title screen, a two-frame clip: frame 1 shows the game's
// logo with a glow and waits for a press anywhere; frame 2 shows the menu (play, options, exit),
// each entry with its own glow. A player who has been in the game (CG::beenPlaying) comes back
// straight to the menu.
//
// The frame-saved child "FS_startBtn" records whether a game was ever started (frame 1 before the
// first Play, 2 after); Play goes to the opening video on a new game, else to the saved scene.
//
// Made with corecode::create<CTitleText>(clip): init() shows frame 1 or 2. Made with
// `listenNow` false (a title built ahead of its showing), frame 1 waits for its press only once
// startListening() is called.
class CTitleText : public corecode::CObject {
    CORECODE_REFLECT
public:
    explicit CTitleText(std::shared_ptr<flash::display::MovieClip> clip, bool listenNow = true);
    void init() override;
    void startListening();

    // Unregisters the press listener of frame 1 (if any) and destroys the members; safe to call twice.
    void destructor() override;
    virtual void onExit();
    virtual void onOptions(const corecode::SelectedItem& item = std::nullopt);
    virtual void onPlay(const corecode::SelectedItem& item = std::nullopt);
    virtual void setUpFrame2Text(double ignored);
    virtual void fadeToTwo(const corecode::SelectedItem& item = std::nullopt);
    virtual void goToTwo();
    virtual void goToOne();

    // The menu's entries have begun to show (their fade-in started, or the menu came at once).
    bool menuShown() const;

    // The scene Play leads to, from the saved progress: the opening video before the first Play,
    // else the saved scene ("CCellar_scene" when there is none).
    static std::string playTarget();

    // Seconds of the logo's fade-out and of each entry's fade-in, and the entries' delay.
    static constexpr double FADE_SECONDS = 0.6;
    static constexpr double ENTRIES_DELAY = 0.8;
    // How far the exit entry moves up on the menu.
    static constexpr double EXIT_RAISE = 90;

    std::shared_ptr<flash::display::MovieClip> m_pClip;
    std::shared_ptr<flash::display::MovieClip> quillane;
    std::shared_ptr<CBaseSaveFrameObject> start;
    std::shared_ptr<flash::display::MovieClip> options;
    std::shared_ptr<flash::display::MovieClip> exit;
    std::shared_ptr<CLink> m_pPlayLink;
    std::shared_ptr<CLink> m_pOptLink;
    std::shared_ptr<CLink> m_pExitLink;
    std::shared_ptr<CTitleTextEffect> m_pQuillaneBlur;
    std::shared_ptr<CTitleTextEffect> m_pOptionsBlur;
    std::shared_ptr<CTitleTextEffect> m_pStartBlur;
    std::shared_ptr<CTitleTextEffect> m_pExitBlur;

private:
    corecode::MouseFunc rootPress();
    // The menu's fades, stopped when the title text goes.
    std::vector<std::shared_ptr<CTweenObject>> m_aFades;
    // When the entries' fade-in begins, on the frame clock (ms); presses before it are ignored.
    double m_nMenuShownAt = 0;
    bool m_bDestroyed = false;
    bool m_bListening = true;
    bool m_bWaitingForPress = false;
};
