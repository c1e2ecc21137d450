// A player sees what to click: in every registered scene, and in every state its frame-saved
// objects can show, each hotspot (a plain one, or one that takes inventory items) lies on drawn
// art, above the GUI bar, with a name of its own written on it. A name written on something the
// hotspot is only a small part of (the state name of the plate it lies on, the scene's caption)
// names that thing, not this spot: a player could not tell where on it to click or to use an item.
// Scenes added later are held to it without a line here.
#include "engine/CLayerManager.h"
#include "engine/app/CG.h"
#include "engine/app/TextField.h"
#include "engine/input/CLink.h"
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

// A caption in the scene: where it is written, and the art it is written on (its clip's area).
struct Name {
    Rectangle at;
    Rectangle on;
    std::string text;
    std::string owner;
};

// What a scene shows a player: its drawn pieces and its captions, in the scene layer's coordinates.
// The scene's own backdrop and its caption, and whatever covers nearly the whole screen (a
// backdrop or a veil), picture nothing in particular and are left out.
struct Drawn {
    std::vector<Rectangle> art;
    std::vector<Name> names;
};

void collect(const DisplayObject& o, const DisplayObject& layer, const DisplayObject& scene, Drawn& drawn) {
    if (!o.visible() || o.alpha() <= 0.05) return;
    const bool backdrop = o.parent() == &scene;
    if (const auto* c = dynamic_cast<const DisplayObjectContainer*>(&o)) {
        if (const auto* text = dynamic_cast<const flash::text::TextField*>(&o)) {
            if (!backdrop && !text->get_text().empty() && shown(o) && o.parent())
                drawn.names.push_back(
                    {o.getBounds(&layer), o.parent()->getBounds(&layer), text->get_text(), pathOf(*o.parent(), scene)});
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

// The items a hotspot takes: the drop callbacks of the CLink behind the press listener.
std::string itemsTaken(const CClickCB& listener) {
    const auto link = listener.m_cbFunc.boundObject<&CLink::onClick>();
    std::set<std::string> names;
    if (link)
        for (const auto& drop : link->m_aDropCBs)
            if (drop) names.insert(drop->m_szItem);
    std::string items;
    for (const std::string& item : names) items += (items.empty() ? "" : ", ") + item;
    return items;
}

// Checks every hotspot the scene has registered now; `where` says which state is shown. Each fault
// is reported once per hotspot and scene, however many states show it. Counts the hotspots seen
// that take items.
void checkHotspots(const std::string& where, std::set<std::string>& reported, int& itemTakers) {
    const auto& scene = CG::scenes->m_CurrentScene;
    ASSERT_TRUE(scene && scene->m_pSceneClip) << where;
    const DisplayObject& sceneClip = *scene->m_pSceneClip;
    const auto layer = CG::layers->getLayer("scene");
    ASSERT_NE(layer, nullptr);
    Drawn drawn;
    collect(sceneClip, *layer, sceneClip, drawn);

    // Every press reaches its hotspot through this list, an item used on it too (CMouse passes
    // the selection along), so it holds the hotspots that take items as well as the plain ones.
    for (const auto& listener : CG::mouse->m_aMDownListeners) {
        const auto clip = listener ? listener->m_pClip.lock() : nullptr;
        // The scene's own clip taking presses anywhere (a view dragged about) is no hotspot.
        if (!clip || clip.get() == &sceneClip || !clip->isOnStage() || !inside(*clip, sceneClip) ||
            !clip->visibleInTree())
            continue;
        const Rectangle r = clip->getBounds(layer.get());
        const std::string items = itemsTaken(*listener);
        if (!items.empty()) ++itemTakers;
        const std::string path = pathOf(*clip, sceneClip) + (items.empty() ? "" : " (takes " + items + ")");
        auto report = [&](const std::string& fault, const std::string& detail) {
            if (reported.insert(path + fault).second) ADD_FAILURE() << where << ": " << path << " " << fault << detail;
        };
        if (r.bottom() > kGuiBarTop + 0.5)
            report("reaches under the GUI bar", " (its bottom at y " + std::to_string(r.bottom()) + ")");
        if (const double c = coverage(r, drawn.art); c < 0.9)
            report("lies on no drawn art", " (" + std::to_string(static_cast<int>(c * 100)) + "% covered)");
        // A name is the hotspot's own when it is written inside it on art that lies mostly
        // within it: a picture placed for it, or an object it covers whole.
        std::string others;
        bool named = false;
        for (const Name& n : drawn.names) {
            if (!contains(r, n.at.x + n.at.width / 2, n.at.y + n.at.height / 2)) continue;
            const double share = coverage(n.on, {r});
            if (share >= 0.5) {
                named = true;
                break;
            }
            others += " \"" + n.text + "\" (written on " + n.owner + ", " +
                      std::to_string(static_cast<int>(share * 100)) + "% of which it covers)";
        }
        if (!named && others.empty())
            report("has no name written on it", "");
        else if (!named)
            report("has no name of its own", ": only" + others);
    }
}

TEST(DemoHotspots, EveryHotspotOfEverySceneIsDrawnNamedAndAboveTheGuiBar) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    int itemTakers = 0;
    forEachScene(game, 30, [&](const std::string& name) {
        std::set<std::string> reported;
        checkHotspots(name, reported, itemTakers);
        // Each state of each frame-saved object, shown without being stored.
        forEachFrameObject([&](CBaseSaveFrameObject& object) {
            forEachState(object, [&](int n) {
                checkHotspots(name + ", " + object.m_szName + " in state " + std::to_string(n), reported, itemTakers);
            });
        });
    });
    // The hotspots that take items were seen (the CLinks behind the listeners were found).
    EXPECT_GT(itemTakers, 0);
}

} // namespace
