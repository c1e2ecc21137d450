/*
 * Runs the start-up as a table of numbered steps. engineSteps builds the engine's own actions,
 * steps() holds the live table that setStep edits, and init() and onSWFsLoaded() walk that table
 * in number order, skipping any number without an action. The engine's LoadEffects action calls
 * onSWFsLoaded() directly, so both halves run inside init(). The order matters because later steps
 * read managers made by earlier ones: the text table and the console both read CG::conf.
 */
#include "engine/app/CRoot.h"

#include "engine/CLayerManager.h"
#include "engine/CMainTimer.h"
#include "engine/CObjectUpdateList.h"
#include "engine/CRandom.h"
#include "engine/CSaveGame.h"
#include "engine/CTextTagReader.h"
#include "engine/app/CClassDefs.h"
#include "engine/app/CG.h"
#include "engine/app/Conf.h"
#include "engine/devtools/CCommander.h"
#include "engine/devtools/CReplay.h"
#include "engine/devtools/Console.h"
#include "engine/devtools/FPSMonitor.h"
#include "engine/devtools/MemoryMoniter.h"
#include "engine/extension/CNativeVideo.h"
#include "engine/input/CMouse.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/sound/CMusicAndAmbience.h"
#include "engine/sound/CSoundManager.h"
#include "engine/sound/StoredVolumes.h"

#include <array>
#include <map>

namespace {

// Bottom to top.
constexpr std::array<const char*, 13> LAYERS = {"scene",   "transitions2", "diaries_blocker", "diaries", "bbt",
                                                "gui",     "blocker",      "dialogs",         "mouse",   "transitions",
                                                "console", "fps",          "black_bars"};

// Builds a fresh map of the engine's actions on each call. resetSteps copies it over the live
// table, which drops every step installed by other layers.
std::map<CRoot::Step, CRoot::StepAction> engineSteps() {
    using Step = CRoot::Step;
    std::map<Step, CRoot::StepAction> s;
    s[Step::ClassDefs] = [](CRoot&) {
        // Making and dropping CClassDefs runs every added class list once.
        CClassDefs defs;
        // The developer overlays are made by name only.
        corecode::ClassRegistry::add<FPSMonitor>("FPSMonitor");
        corecode::ClassRegistry::add<MemoryMoniter>("MemoryMoniter");
    };
    // Recovers the root's own shared_ptr; if nothing owns the root through a shared_ptr, the lock
    // yields null and so does CG::root.
    s[Step::Root] = [](CRoot& root) { CG::root = std::dynamic_pointer_cast<CRoot>(root.weak_from_this().lock()); };
    s[Step::Random] = [](CRoot&) { CG::random = corecode::create<CRandom>(); };
    s[Step::Layers] = [](CRoot&) {
        CG::layers = corecode::create<CLayerManager>();
        // Layers are added bottom first, so the order of LAYERS is the stacking order and
        // black_bars draws over all the others.
        for (const char* name : LAYERS) CG::layers->addLayer(name);
    };
    s[Step::Conf] = [](CRoot&) { CG::conf = corecode::create<Conf>(); };
    s[Step::TextTable] = [](CRoot&) {
        CG::textloader = corecode::create<CTextTagReader>();
        // The language comes from CG::conf, so this step has to follow Step::Conf.
        CG::textloader->loadXMLFile("external/text/" + (CG::conf ? CG::conf->m_szLanguage : "") + "/text.xml");
    };
    // Passes a raw pointer taken from CG::root, so Step::Root must have run first or the timer
    // receives null.
    s[Step::MainTimer] = [](CRoot&) { corecode::CMainTimer::start(CG::root.get()); };
    s[Step::SaveGame] = [](CRoot&) { CG::savegame = corecode::create<CSaveGame>("quillane_save"); };
    s[Step::PersistentSaveGame] = [](CRoot&) {
        CG::persSavegame = corecode::create<CSaveGame>("quillane_persistent_save");
    };
    // Without an asset loader there is nothing to wait for.
    s[Step::LoadEffects] = [](CRoot& root) { root.onSWFsLoaded(); };
    s[Step::UpdateList] = [](CRoot&) { CG::updatelist = corecode::create<CObjectUpdateList>(); };
    s[Step::Mouse] = [](CRoot&) {
        CG::mouse = corecode::create<CMouse>();
        CG::mouse->setMouseUpOnMouseOut(true);
    };
    // The one video front of the run, once the art has loaded.
    s[Step::NativeVideo] = [](CRoot&) { CG::nativeVideos = corecode::create<extension::CNativeVideo>(); };
    s[Step::Replay] = [](CRoot&) {
        CG::replay = corecode::create<CReplay>();
        // The developer console that drives it exists only with the configuration's switch on; the
        // chooser first, so the typed line shares its command list.
        if (CG::conf && CG::conf->CONSOLE) {
            auto commander = flash::display::create<CCommander>();
            commander->init();
            CG::commander = commander;
            CG::console = corecode::create<Console>(CG::root);
        }
    };
    // The manager is set up here so that the two volume steps after it have something to apply
    // their stored values to.
    s[Step::SoundManager] = [](CRoot&) { corecode::sound::CSoundManager::init(); };
    s[Step::MusicVolume] = [](CRoot&) {
        corecode::sound::CSoundManager::setMusicVolume(corecode::sound::StoredVolumes::read("musicVol"));
    };
    s[Step::SfxVolume] = [](CRoot&) {
        corecode::sound::CSoundManager::setSFXVolume(corecode::sound::StoredVolumes::read("sfxVol"));
    };
    s[Step::MusicAndAmbience] = [](CRoot&) {
        CG::musicAndAmbience = corecode::create<corecode::sound::CMusicAndAmbience>();
        // The name is relative, so it resolves against the working directory chosen at start.
        CG::musicAndAmbience->loadFile("musicAndAmbience.xml");
    };
    return s;
}

std::map<CRoot::Step, CRoot::StepAction>& steps() {
    // Built from engineSteps on first use, so setStep can be called before init() and even from
    // static initialisers.
    static std::map<CRoot::Step, CRoot::StepAction> s = engineSteps();
    return s;
}

} // namespace

CORECODE_METHODS(CRoot, corecode::IReflect, {"init", corecode::method(&CRoot::init)},
                 {"onSWFsLoaded", corecode::method(&CRoot::onSWFsLoaded)})

void CRoot::setStep(Step step, StepAction action) {
    // Erasing the entry, rather than storing an empty function, lets runStep skip that number.
    if (action)
        steps()[step] = std::move(action);
    else
        steps().erase(step);
}

void CRoot::resetSteps() { steps() = engineSteps(); }

void CRoot::runStep(Step step) {
    const auto it = steps().find(step);
    if (it == steps().end()) return;
    // A copy: a step may install other steps.
    const StepAction action = it->second;
    // The action runs from the copy, so a step that replaces or erases its own entry leaves the
    // running action intact.
    action(*this);
}

void CRoot::init() {
    // Walks the numbers from ClassDefs to LoadEffects. With the engine's LoadEffects action, the
    // later half runs before this loop ends.
    for (int s = FIRST_STEP; s <= LAST_INIT_STEP; ++s) runStep(static_cast<Step>(s));
}

void CRoot::onSWFsLoaded() {
    // The flag keeps a repeated completion from creating the later managers twice. It is set
    // before the loop, so a step that calls back in returns at once.
    if (m_bSWFsLoaded) return;
    m_bSWFsLoaded = true;
    for (int s = LAST_INIT_STEP + 1; s <= LAST_STEP; ++s) runStep(static_cast<Step>(s));
}
