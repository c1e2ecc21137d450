#pragma once
#include "framework/CBaseLocation.h"
#include "framework/kit/EffectPresets.h"
#include "framework/kit/SceneTable.h"
#include "framework/kit/Wiring.h"

#include <memory>
#include <string>
#include <vector>

namespace flash::display {
class MovieClip;
}
class CPause;

namespace kit {

// A scene written as its table (see SceneTable). init() points the back button, makes the
// frame-saved objects in order, the scene's own hotspots, animations and items, and starts the
// first visit; SwitchTo() traces, shows the GUI bar when asked, adds the effects and builds the
// neighbours ahead; destructor() disposes all of it, then the base. A scene adds real code by
// overriding init() (after this one's) and keeping what it makes with keep().
//
//   class CCellarUnderDoor_scene : public kit::Location {
//   public:
//       CCellarUnderDoor_scene() : Location("CCellarUnderDoor_scene") {}
//   protected:
//       kit::SceneTable table() override { return kit::SceneTable().back(...).frameObject(...); }
//   };
class Location : public CBaseLocation {
    CORECODE_REFLECT
public:
    explicit Location(std::string className) : CBaseLocation(std::move(className)) {}

    void init() override;
    void SwitchTo() override;
    // Traces "switch from " + the name; a scene that retires hints on leaving does so first.
    void SwitchFrom() override;
    void destructor() override;

    // The first-visit caption (the table's tag); a scene with more to say overrides it.
    virtual void showSceneBBt();

    // True when this build of the scene is the player's first visit.
    bool isFirstVisit() const { return m_bFirstVisit; }
    const SceneTable& sceneTable() const { return m_table; }
    const SceneEffects& sceneEffects() const { return m_effects; }

protected:
    virtual SceneTable table() = 0;
    // What SwitchTo() traces after "switch to ": the name; a scene may add to it.
    virtual std::string switchToText() const { return m_szName; }

    // The scene clip's child of that name (traced when missing).
    std::shared_ptr<flash::display::MovieClip> child(const std::string& name) const;
    // Keeps an object made by the scene's own code, so destructor() disposes it with the rest.
    template <class T>
    std::shared_ptr<T> keep(std::shared_ptr<T> object) {
        m_kept.keep(object);
        return object;
    }

    // Effects chosen by the scene's own code (by its state) rather than its table; disposed with
    // the table's.
    void addEffects(const std::vector<Effect>& presets);

    // A delay that belongs to the scene: leaving the scene first cancels it.
    std::shared_ptr<CPause> after(double ms, Action action);

private:
    SceneTable m_table;
    std::vector<std::shared_ptr<CBaseSaveFrameObject>> m_frameObjects;
    Wiring m_own;
    Wiring m_kept;
    SceneEffects m_effects;
    bool m_bFirstVisit = false;
};

} // namespace kit
