/*
 * Chainable setters that fill a SceneTable. Each setter stores or appends its argument and returns
 * the table, so a scene can describe itself in one expression. Hotspots, drops, animations and
 * items go into the scene's own State, `m_own`. Frame-saved objects are stored as rows: each row
 * holds a factory that builds the object from a child clip later, plus an optional way to clear
 * the scene's field.
 */
#include "framework/kit/SceneTable.h"

#include "framework/kit/FrameObject.h"

namespace kit {

SceneTable& SceneTable::back(std::optional<std::string> scene) {
    // Only a named target reaches noteSceneTarget. Passing an empty optional clears the back
    // target without noting anything.
    if (scene) noteSceneTarget(*scene);
    m_back = std::move(scene);
    return *this;
}

SceneTable& SceneTable::firstVisit(std::string flag, std::string caption) {
    m_firstVisit = FirstVisit{std::move(flag), std::move(caption)};
    return *this;
}

SceneTable& SceneTable::frameObject(std::string child, std::vector<State> rows, State always) {
    // A row-only frame object has no scene field to fill, so its clearField is null. The factory
    // keeps its own rows and always, and passes them each time it is called, so the table can
    // build the object more than once.
    m_frameObjects.push_back({std::move(child),
                              [rows = std::move(rows), always = std::move(always)](ClipPtr clip) {
                                  return std::static_pointer_cast<CBaseSaveFrameObject>(
                                      corecode::create<TableFrameObject>(std::move(clip), rows, always));
                              },
                              nullptr});
    return *this;
}

SceneTable& SceneTable::link(std::string child, Action click) {
    // Goes into m_own like any State link, so a drop() called right after attaches to this
    // hotspot, because drops always join the last link added.
    m_own.link(std::move(child), std::move(click));
    return *this;
}

SceneTable& SceneTable::drop(std::string item, Action action) {
    m_own.drop(std::move(item), std::move(action));
    return *this;
}

SceneTable& SceneTable::anim(std::string child, Action onEnd, Action onCustom) {
    // On a scene table, anim maps to stoppedAnim. The scene's own animations wait on frame 1 until
    // the scene plays them, unlike State::anim, which plays at once.
    m_own.stoppedAnim(std::move(child), std::move(onEnd), std::move(onCustom));
    return *this;
}

SceneTable& SceneTable::item(std::string child, std::string name, Action onTaken) {
    m_own.item(std::move(child), std::move(name), std::move(onTaken));
    return *this;
}

SceneTable& SceneTable::effects(std::vector<Effect> presets) {
    m_effects = std::move(presets);
    return *this;
}

SceneTable& SceneTable::prebuild(std::vector<std::string> scenes) {
    m_prebuild = std::move(scenes);
    return *this;
}

SceneTable& SceneTable::showGui() {
    m_bShowGui = true;
    return *this;
}

} // namespace kit
