#pragma once
#include "engine/reflect/IReflect.h"
#include "platform/flash/display/MovieClip.h"

#include <functional>

// The game root inside the container: the layers live in it, and its init() runs the whole
// start-up, creating every manager in one fixed order.
//
// The order is a numbered list of steps. init() runs steps 1 to 13; the completion of the
// effects library (step 13) runs onSWFsLoaded(), steps 14 to 29, before the load call returns.
// The engine provides the steps it owns; every other layer installs its manager at its own
// step with setStep() before the game starts. A step nobody installed is skipped, and the others
// keep their order.
//
// Made with std::make_shared, not flash::display::create(): its init() is the start-up, which
// the container runs once the root is on the stage.
class CRoot : public flash::display::MovieClip, public corecode::IReflect {
    CORECODE_REFLECT
public:
    enum class Step {
        ClassDefs = 1,      // every class registers itself
        Root,               // CG::root
        Random,             // CG::random
        Layers,             // CG::layers and its 13 layers
        Conf,               // CG::conf
        TextTable,          // CG::textloader with the language's text table
        MainTimer,          // per-frame callbacks can be registered from here on
        SaveGame,           // CG::savegame, callback "saveGame"
        PersistentSaveGame, // CG::persSavegame, callback "saveGame"
        AssetLoader,        // CG::assetLoader
        ImageBudget,        // the decoded-image budget
        LoadAssets,         // "assets.swf"
        LoadEffects,        // "effect_assets_flash.swf"; its completion must call onSWFsLoaded()
        SceneManager,       // CG::scenes, callback "LocManagerUpdate"
        UpdateList,         // CG::updatelist, callback "UpdateList"
        Mouse,              // CG::mouse, callback "Cmouse"
        Replay,             // CG::replay, callback "replay"
        Gui,                // CG::gui, three "CCustomButton" callbacks
        CaptionBar,         // CG::bbt, callback "BBT_update"
        NativeVideo,        // CG::nativeVideos
        Progress,           // CG::progress, loads both saved progress lists
        SoundManager,       // the sound manager
        MusicVolume,        // persistent "musicVol", 0.5 when absent
        SfxVolume,          // persistent "sfxVol", 0.5 when absent
        FullScreen,         // persistent "FULLSCREEN", on when absent
        MusicAndAmbience,   // CG::musicAndAmbience, callback "music and ambience"
        Hints,              // CG::hintManager
        Diary,              // CG::diaryManager
        FirstScene,         // the first scene, "CSplash_scene"
    };
    static constexpr int FIRST_STEP = static_cast<int>(Step::ClassDefs);
    static constexpr int LAST_INIT_STEP = static_cast<int>(Step::LoadEffects);
    static constexpr int LAST_STEP = static_cast<int>(Step::FirstScene);

    using StepAction = std::function<void(CRoot& root)>;

    // Installs (or, with an empty action, removes) the action of one step.
    static void setStep(Step step, StepAction action);
    // Back to the engine's own steps only.
    static void resetSteps();

    CRoot() = default;

    // Steps 1 to 13.
    virtual void init();
    // Steps 14 to 29; runs once, when the second asset library has loaded.
    virtual void onSWFsLoaded();

private:
    void runStep(Step step);
    bool m_bSWFsLoaded = false;
};
