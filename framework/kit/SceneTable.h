#pragma once
#include "engine/reflect/CObject.h"
#include "framework/CBaseSaveFrameObject.h"
#include "framework/kit/EffectPresets.h"
#include "framework/kit/State.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kit {

class FrameObject;

// A scene as its table: the back target, the first visit, the frame-saved objects in order, the
// scene's own hotspots, animations and items, and what SwitchTo does (effects, neighbours built
// ahead, the GUI bar shown). kit::Location builds it.
//
//   return SceneTable()
//       .back(scene::Cellar)
//       .frameObject(fs_newspaper, "FS_newspaper")
//       .prebuild({scene::Cellar});
class SceneTable {
public:
    using ClipPtr = std::shared_ptr<flash::display::MovieClip>;
    struct FrameObjectRow {
        std::string child;
        std::function<std::shared_ptr<CBaseSaveFrameObject>(ClipPtr)> make;
        std::function<void()> clearField;
    };
    struct FirstVisit {
        std::string flag;
        std::string caption; // empty: the scene shows its own
    };

    // The back button's target; the default (and null) is no back button.
    SceneTable& back(std::optional<std::string> scene);
    // The first visit: the flag is set at once, and the caption shows 600 ms later unless the
    // scene was left meanwhile.
    SceneTable& firstVisit(std::string flag, std::string caption = "");
    // A frame-saved object of class T on the child, kept in the scene's field.
    template <class T>
    SceneTable& frameObject(std::shared_ptr<T>& field, std::string child) {
        m_frameObjects.push_back({std::move(child),
                                  [&field](ClipPtr clip) {
                                      field = corecode::create<T>(std::move(clip));
                                      return field;
                                  },
                                  [&field] { field = nullptr; }});
        return *this;
    }
    // The same for a class whose constructor takes more than the clip (a screw and its callback).
    template <class T, class... Args>
    SceneTable& frameObject(std::shared_ptr<T>& field, std::string child, Args... args) {
        m_frameObjects.push_back({std::move(child),
                                  [&field, args...](ClipPtr clip) {
                                      field = corecode::create<T>(std::move(clip), args...);
                                      return field;
                                  },
                                  [&field] { field = nullptr; }});
        return *this;
    }
    // A frame-saved object that is nothing but its rows (a link object).
    SceneTable& frameObject(std::string child, std::vector<State> rows, State always = State());
    // The scene's own hotspots, animations (stopped until the scene plays them) and items.
    SceneTable& link(std::string child, Action click = nullptr);
    SceneTable& drop(std::string item, Action action);
    SceneTable& anim(std::string child, Action onEnd = nullptr, Action onCustom = nullptr);
    SceneTable& item(std::string child, std::string name, Action onTaken = nullptr);
    // Added to the scene's clip in SwitchTo, in order.
    SceneTable& effects(std::vector<Effect> presets);
    // Neighbours whose clips SwitchTo builds once and drops.
    SceneTable& prebuild(std::vector<std::string> scenes);
    // SwitchTo makes the GUI bar visible (the first location, and the garden).
    SceneTable& showGui();

    const std::optional<std::string>& backTarget() const { return m_back; }
    const std::optional<FirstVisit>& firstVisitRow() const { return m_firstVisit; }
    const std::vector<FrameObjectRow>& frameObjects() const { return m_frameObjects; }
    const State& own() const { return m_own; }
    const std::vector<Effect>& effectPresets() const { return m_effects; }
    const std::vector<std::string>& neighbours() const { return m_prebuild; }
    bool showsGui() const { return m_bShowGui; }

private:
    std::optional<std::string> m_back;
    std::optional<FirstVisit> m_firstVisit;
    std::vector<FrameObjectRow> m_frameObjects;
    State m_own;
    std::vector<Effect> m_effects;
    std::vector<std::string> m_prebuild;
    bool m_bShowGui = false;
};

} // namespace kit
