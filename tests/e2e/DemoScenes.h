#pragma once
// What the demo tests that look at every registered scene share: which drawn objects a player can
// see, where they are (a caption's writing too), and how much of a rectangle other rectangles cover.
#include "engine/app/CG.h"
#include "engine/app/TextField.h"
#include "framework/CBaseLocation.h"
#include "framework/CBaseSaveFrameObject.h"
#include "framework/CProgress.h"
#include "framework/CSceneManager.h"
#include "locations/LocationsStartup.h"
#include "platform/flash/display/DisplayObject.h"
#include "platform/flash/display/DisplayObjectContainer.h"
#include "swf/timeline/MovieClip2.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace demoscenes {

using flash::display::DisplayObject;
using flash::display::DisplayObjectContainer;
using flash::geom::Rectangle;
using testsupport::GameHarness;

// The GUI bar covers the game area from this line down.
constexpr double kGuiBarTop = 668;
constexpr double kScreenArea = 1363.0 * 768.0;

inline bool shown(const DisplayObject& o) {
    return o.visibleInTree() && o.concatenatedColorTransform().alphaMultiplier > 0.05;
}

inline bool inside(const DisplayObject& o, const DisplayObject& ancestor) {
    for (const DisplayObject* p = &o; p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

inline bool contains(const Rectangle& r, double x, double y) {
    return x >= r.left() && x <= r.right() && y >= r.top() && y <= r.bottom();
}

// Share of `area` that the rectangles lie over, on a grid of sample points.
inline double coverage(const Rectangle& area, const std::vector<Rectangle>& over) {
    constexpr int kGrid = 10;
    int covered = 0;
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j) {
            const double x = area.x + area.width * (i + 0.5) / kGrid;
            const double y = area.y + area.height * (j + 0.5) / kGrid;
            if (std::any_of(over.begin(), over.end(), [&](const Rectangle& r) { return contains(r, x, y); })) ++covered;
        }
    return covered / double(kGrid * kGrid);
}

// Where a caption's characters are written (centred in its field), in `space`'s coordinates.
inline Rectangle writtenArea(const flash::text::TextField& text, const DisplayObject& space) {
    const Rectangle field = text.getBounds(&space);
    const Rectangle local = text.getBounds(&text);
    const double sx = local.width > 0 ? field.width / local.width : 1;
    const double sy = local.height > 0 ? field.height / local.height : 1;
    const double w = std::min(field.width, text.get_textWidth() * sx);
    const double h = std::min(field.height, text.get_textHeight() * sy);
    return {field.x + (field.width - w) / 2, field.y + (field.height - h) / 2, w, h};
}

// The instance names from the scene's clip down to the object, for the failure messages.
inline std::string pathOf(const DisplayObject& o, const DisplayObject& scene) {
    std::string path;
    for (const DisplayObject* p = &o; p && p != &scene; p = p->parent())
        path = (p->name().empty() ? std::string("?") : p->name()) + (path.empty() ? "" : "/" + path);
    return path;
}

// The frame-saved object, while it is alive and its clip is on stage inside the current scene's
// clip (showing another object's state may have taken it away); null otherwise.
inline std::shared_ptr<CBaseSaveFrameObject> onStage(const std::weak_ptr<CBaseSaveFrameObject>& weak) {
    const auto object = weak.lock();
    const auto& scene = CG::scenes->m_CurrentScene;
    if (!object || object->destroyed() || !object->m_pClip || !scene || !scene->m_pSceneClip) return nullptr;
    const DisplayObject& clip = *object->m_pClip;
    return clip.isOnStage() && inside(clip, *scene->m_pSceneClip) ? object : nullptr;
}

// Every registered scene as a new game shows it first (so states stored by the scene before do not
// send this one elsewhere), `frames` frames after it is entered.
inline void forEachScene(GameHarness& game, int frames, const std::function<void(const std::string&)>& visit) {
    for (const std::string& name : locations::registeredScenes()) {
        SCOPED_TRACE(name);
        CProgress::CLEARPROGRESS();
        ASSERT_TRUE(game.gotoScene(name));
        game.runFrames(frames);
        visit(name);
    }
}

// Each frame-saved object of the current scene still on stage when its turn comes, shown in its
// stored frame again afterwards.
inline void forEachFrameObject(const std::function<void(CBaseSaveFrameObject&)>& visit) {
    const std::vector<std::weak_ptr<CBaseSaveFrameObject>> objects = CG::progress->m_aSaveFrameObjects;
    for (const auto& weak : objects) {
        const auto object = onStage(weak);
        if (!object) continue;
        const int shownFrame = object->m_pClip->currentFrame();
        visit(*object);
        if (!object->destroyed()) object->gotoSaveFrame(shownFrame);
    }
}

// Shows each state of the object (frames 1 to 10 at most) without storing it, while it lives.
inline void forEachState(CBaseSaveFrameObject& object, const std::function<void(int)>& visit) {
    const int states = object.m_pClip ? std::min(object.m_pClip->totalFrames(), 10) : 0;
    for (int n = 1; n <= states && !object.destroyed(); ++n) {
        object.gotoSaveFrame(n);
        visit(n);
    }
}

} // namespace demoscenes
