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
#include "tests/e2e/DemoScenes.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace demoscenes;

// What a scene shows a player: its drawn pieces and its captions, in the scene layer's coordinates.
// The scene's own backdrop and its caption, and whatever covers nearly the whole screen (a
// backdrop or a veil), picture nothing in particular and are left out.
struct Drawn {
    std::vector<Rectangle> art;
    std::vector<Rectangle> names;
};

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
    forEachScene(game, 30, [](const std::string& name) {
        std::set<std::string> reported;
        checkHotspots(name, reported);
        // Each state of each frame-saved object, shown without being stored.
        forEachFrameObject([&](CBaseSaveFrameObject& object) {
            forEachState(object, [&](int n) {
                checkHotspots(name + ", " + object.m_szName + " in state " + std::to_string(n), reported);
            });
        });
    });
}

} // namespace
