// A player sees what to click: in every registered scene, and in every state its frame-saved
// objects can show, each hotspot lies on drawn art that says what it is, and above the GUI bar.
// Scenes added later are held to it without a line here.
#include "engine/CLayerManager.h"
#include "engine/app/CG.h"
#include "engine/app/TextField.h"
#include "engine/input/CMouse.h"
#include "framework/CBaseLocation.h"
#include "framework/CBaseSaveFrameObject.h"
#include "framework/CProgress.h"
#include "framework/CSceneManager.h"
#include "locations/LocationsStartup.h"
#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/display/Shape.h"
#include "swf/timeline/MovieClip2.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using flash::display::DisplayObject;
using flash::display::DisplayObjectContainer;
using flash::geom::Rectangle;
using testsupport::GameHarness;

// The GUI bar covers the game area from this line down.
constexpr double kGuiBarTop = 668;
constexpr double kScreenArea = 1363.0 * 768.0;

// What a scene shows a player: its drawn pieces and its captions, in the scene layer's coordinates.
// The scene's own backdrop and its caption, and whatever covers nearly the whole screen (a
// backdrop or a veil), picture nothing in particular and are left out.
struct Drawn {
    std::vector<Rectangle> art;
    std::vector<Rectangle> names;
};

bool shown(const DisplayObject& o) {
    return o.visibleInTree() && o.concatenatedColorTransform().alphaMultiplier > 0.05;
}

void collect(const DisplayObject& o, const DisplayObject& layer, const DisplayObject& scene, Drawn& drawn) {
    if (!o.visible() || o.alpha() <= 0.05) return;
    const bool backdrop = o.parent() == &scene;
    if (const auto* c = dynamic_cast<const DisplayObjectContainer*>(&o)) {
        if (const auto* text = dynamic_cast<const flash::text::TextField*>(&o)) {
            const Rectangle r = o.getBounds(&layer);
            if (!backdrop && !text->get_text().empty() && shown(o)) drawn.names.push_back(r);
            return;
        }
        for (int i = 0; i < c->numChildren(); ++i)
            if (const auto child = c->getChildAt(i)) collect(*child, layer, scene, drawn);
        return;
    }
    const bool picture =
        dynamic_cast<const flash::display::Shape*>(&o) || dynamic_cast<const flash::display::Bitmap*>(&o);
    if (!picture || backdrop || !shown(o)) return;
    const Rectangle r = o.getBounds(&layer);
    if (r.width * r.height < 0.9 * kScreenArea) drawn.art.push_back(r);
}

bool contains(const Rectangle& r, double x, double y) {
    return x >= r.left() && x <= r.right() && y >= r.top() && y <= r.bottom();
}

// Share of the hotspot's rectangle that drawn art lies under, on a grid of sample points.
double coverage(const Rectangle& hotspot, const std::vector<Rectangle>& art) {
    constexpr int kGrid = 10;
    int covered = 0;
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j) {
            const double x = hotspot.x + hotspot.width * (i + 0.5) / kGrid;
            const double y = hotspot.y + hotspot.height * (j + 0.5) / kGrid;
            if (std::any_of(art.begin(), art.end(), [&](const Rectangle& a) { return contains(a, x, y); })) ++covered;
        }
    return covered / double(kGrid * kGrid);
}

// The instance names from the scene's clip down to the object, for the failure messages.
std::string pathOf(const DisplayObject& o, const DisplayObject& scene) {
    std::string path;
    for (const DisplayObject* p = &o; p && p != &scene; p = p->parent())
        path = (p->name().empty() ? std::string("?") : p->name()) + (path.empty() ? "" : "/" + path);
    return path;
}

bool inside(const DisplayObject& o, const DisplayObject& ancestor) {
    for (const DisplayObject* p = &o; p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

// Checks every hotspot the scene has registered now; `where` says which state is shown. Each fault
// is reported once per hotspot and scene, however many states show it.
void checkHotspots(const std::string& where, std::set<std::string>& reported) {
    const auto& scene = CG::scenes->m_CurrentScene;
    ASSERT_TRUE(scene && scene->m_pSceneClip) << where;
    const DisplayObject& sceneClip = *scene->m_pSceneClip;
    const auto layer = CG::layers->getLayer("scene");
    ASSERT_NE(layer, nullptr);
    Drawn drawn;
    collect(sceneClip, *layer, sceneClip, drawn);

    for (const auto& listener : CG::mouse->m_aMDownListeners) {
        const auto clip = listener ? listener->m_pClip.lock() : nullptr;
        // The scene's own clip taking presses anywhere (a view dragged about) is no hotspot.
        if (!clip || clip.get() == &sceneClip || !clip->isOnStage() || !inside(*clip, sceneClip) ||
            !clip->visibleInTree())
            continue;
        const Rectangle r = clip->getBounds(layer.get());
        const std::string path = pathOf(*clip, sceneClip);
        auto report = [&](const std::string& fault, const std::string& detail) {
            if (reported.insert(path + fault).second) ADD_FAILURE() << where << ": " << path << " " << fault << detail;
        };
        if (r.bottom() > kGuiBarTop + 0.5)
            report("reaches under the GUI bar", " (its bottom at y " + std::to_string(r.bottom()) + ")");
        if (const double c = coverage(r, drawn.art); c < 0.9)
            report("lies on no drawn art", " (" + std::to_string(static_cast<int>(c * 100)) + "% covered)");
        const bool named = std::any_of(drawn.names.begin(), drawn.names.end(), [&](const Rectangle& n) {
            return contains(r, n.x + n.width / 2, n.y + n.height / 2);
        });
        if (!named) report("has no name written on it", "");
    }
}

TEST(DemoHotspots, EveryHotspotOfEverySceneIsDrawnNamedAndAboveTheGuiBar) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    for (const std::string& name : locations::registeredScenes()) {
        SCOPED_TRACE(name);
        // Every scene as a new game shows it first, so states stored by the scene before do not
        // send this one elsewhere.
        CProgress::CLEARPROGRESS();
        ASSERT_TRUE(game.gotoScene(name));
        game.runFrames(30);
        std::set<std::string> reported;
        checkHotspots(name, reported);

        // Each state of each frame-saved object, shown without being stored.
        std::vector<std::weak_ptr<CBaseSaveFrameObject>> objects = CG::progress->m_aSaveFrameObjects;
        for (const auto& weak : objects) {
            const auto object = weak.lock();
            if (!object || object->destroyed() || !object->m_pClip) continue;
            const auto clip = object->m_pClip;
            if (!clip->isOnStage() || !inside(*clip, *CG::scenes->m_CurrentScene->m_pSceneClip)) continue;
            const int shownFrame = clip->currentFrame();
            for (int n = 1; n <= std::min(clip->totalFrames(), 10); ++n) {
                if (object->destroyed()) break;
                object->gotoSaveFrame(n);
                checkHotspots(name + ", " + object->m_szName + " in state " + std::to_string(n), reported);
            }
            if (!object->destroyed()) object->gotoSaveFrame(shownFrame);
        }
    }
}

} // namespace
