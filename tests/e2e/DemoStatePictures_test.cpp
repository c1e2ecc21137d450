// A player sees which state a thing is in: for every frame-saved object of every registered scene,
// each state looks unlike the others, and what it shows of its own (the pieces of the object's clip
// that not every state has) lies above the GUI bar and is not covered by anything else the scene
// draws on top.
#include "engine/CLayerManager.h"
#include "engine/app/CG.h"
#include "engine/app/TextField.h"
#include "framework/CBaseLocation.h"
#include "framework/CBaseSaveFrameObject.h"
#include "framework/CProgress.h"
#include "framework/CSceneManager.h"
#include "locations/LocationsStartup.h"
#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/display/Shape.h"
#include "tests/e2e/DemoScenes.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using namespace demoscenes;

// Placed by the timeline of its clip (art), not made by code (effects, particles, widgets).
bool placedByTimeline(const DisplayObject& o) {
    const auto* parent = dynamic_cast<const swfnew::movieclip2::MovieClip2*>(o.parent());
    return parent && parent->wasChildAddedViaTimelineAnimation(&o);
}

// Art all the way down from the scene's clip: what the scene's pictures show.
bool sceneArt(const DisplayObject& o, const DisplayObject& scene) {
    for (const DisplayObject* p = &o; p && p != &scene; p = p->parent())
        if (!placedByTimeline(*p)) return false;
    return true;
}

// A drawn leaf of the scene's art, in painting order: a picture, or a caption's written text.
struct Leaf {
    const DisplayObject* object;
    Rectangle area; // for text, the written characters only (centred in their field)
    bool text;
};

void collectLeaves(const DisplayObject& o, const DisplayObject& layer, const DisplayObject& scene,
                   std::vector<Leaf>& leaves) {
    if (!o.visible() || o.alpha() <= 0.05) return;
    if (const auto* text = dynamic_cast<const flash::text::TextField*>(&o)) {
        if (text->get_text().empty() || !shown(o) || !sceneArt(o, scene)) return;
        leaves.push_back({&o, writtenArea(*text, layer), true});
        return;
    }
    if (const auto* c = dynamic_cast<const DisplayObjectContainer*>(&o)) {
        for (int i = 0; i < c->numChildren(); ++i)
            if (const auto child = c->getChildAt(i)) collectLeaves(*child, layer, scene, leaves);
        return;
    }
    const bool picture =
        dynamic_cast<const flash::display::Shape*>(&o) || dynamic_cast<const flash::display::Bitmap*>(&o);
    // Whatever covers nearly the whole screen (the backdrop, a veil) only shades what lies under it.
    const Rectangle r = o.getBounds(&layer);
    if (picture && shown(o) && sceneArt(o, scene) && r.width * r.height < 0.9 * kScreenArea)
        leaves.push_back({&o, r, false});
}

// Everything written on a piece, in painting order.
std::string writing(const DisplayObject& o) {
    if (const auto* text = dynamic_cast<const flash::text::TextField*>(&o)) return "[" + text->get_text() + "]";
    std::string all;
    if (const auto* c = dynamic_cast<const DisplayObjectContainer*>(&o))
        for (int i = 0; i < c->numChildren(); ++i)
            if (const auto child = c->getChildAt(i)) all += writing(*child);
    return all;
}

// What tells a piece of an object's clip apart from the pieces of its other frames.
std::string signature(const DisplayObject& piece) {
    const Rectangle r = piece.getBounds(piece.parent());
    std::string s = std::string(typeid(piece).name()) + "|" + piece.name() + "|" + std::to_string(std::lround(r.x)) +
                    "," + std::to_string(std::lround(r.y)) + "," + std::to_string(std::lround(r.width)) + "," +
                    std::to_string(std::lround(r.height));
    return s + "|" + writing(piece);
}

// The art the object's clip shows now, in painting order.
std::vector<std::shared_ptr<DisplayObject>> piecesOf(const DisplayObjectContainer& clip) {
    std::vector<std::shared_ptr<DisplayObject>> pieces;
    for (int i = 0; i < clip.numChildren(); ++i)
        if (auto child = clip.getChildAt(i); child && placedByTimeline(*child)) pieces.push_back(std::move(child));
    return pieces;
}

// The signatures of the pieces shown now, or of all of them (hidden hotspots too).
std::multiset<std::string> signatures(const DisplayObjectContainer& clip, bool shownOnly = false) {
    std::multiset<std::string> found;
    for (const auto& piece : piecesOf(clip))
        if (!shownOnly || shown(*piece)) found.insert(signature(*piece));
    return found;
}

// The clips of the frame-saved objects that hold this one (a drawer holding a picture frame): their
// states decide whether it shows at all, so what they draw over it hides it rather than covers it.
std::vector<const DisplayObject*> holdersOf(const CBaseSaveFrameObject& object) {
    std::vector<const DisplayObject*> holders;
    for (const auto& weak : CG::progress->m_aSaveFrameObjects)
        if (const auto other = weak.lock(); other && other.get() != &object && other->m_pClip &&
                                            other->m_pClip != object.m_pClip &&
                                            inside(*object.m_pClip, *other->m_pClip))
            holders.push_back(other->m_pClip.get());
    return holders;
}

// Checks what the object's state now shown has of its own (the pieces whose signatures are not
// `common` to every state): each of its drawn leaves lies above the GUI bar, nothing else of the
// scene (the object's shared pieces included) is painted over it, and its writing runs over no
// other writing left in sight under it. Pieces of the same state may overlap one another: the
// state still shows itself.
void checkState(const CBaseSaveFrameObject& object, const std::multiset<std::string>& common,
                const std::string& where) {
    const DisplayObject& sceneClip = *CG::scenes->m_CurrentScene->m_pSceneClip;
    const auto layer = CG::layers->getLayer("scene");
    ASSERT_NE(layer, nullptr);
    std::vector<Leaf> leaves;
    collectLeaves(sceneClip, *layer, sceneClip, leaves);

    std::multiset<std::string> shared = common;
    std::vector<std::shared_ptr<DisplayObject>> own;
    for (auto& piece : piecesOf(*object.m_pClip)) {
        if (const auto it = shared.find(signature(*piece)); it != shared.end())
            shared.erase(it);
        else
            own.push_back(std::move(piece));
    }
    auto ofThisState = [&](const DisplayObject& o) {
        return std::any_of(own.begin(), own.end(), [&](const auto& piece) { return inside(o, *piece); });
    };
    const std::vector<const DisplayObject*> holders = holdersOf(object);
    auto ofHolder = [&](const DisplayObject& o) {
        return !inside(o, *object.m_pClip) &&
               std::any_of(holders.begin(), holders.end(), [&](const DisplayObject* h) { return inside(o, *h); });
    };
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        const Leaf& leaf = leaves[i];
        if (!ofThisState(*leaf.object)) continue;
        const std::string path = pathOf(*leaf.object, sceneClip);
        if (leaf.area.bottom() > kGuiBarTop + 0.5)
            ADD_FAILURE() << where << ": " << path << " reaches under the GUI bar (its bottom at y "
                          << leaf.area.bottom() << ")";
        std::vector<Rectangle> over;
        std::string coverer;
        for (std::size_t j = i + 1; j < leaves.size(); ++j) {
            const Leaf& above = leaves[j];
            if (ofThisState(*above.object) || ofHolder(*above.object) || !leaf.area.intersects(above.area)) continue;
            if (coverer.empty()) coverer = pathOf(*above.object, sceneClip);
            over.push_back(above.area);
        }
        // Any of a caption's writing hidden makes it hard to read; a picture half hidden still shows.
        if (const double c = coverage(leaf.area, over); c > (leaf.text ? 0.05 : 0.5))
            ADD_FAILURE() << where << ": " << path << " is " << static_cast<int>(c * 100) << "% covered (first by "
                          << coverer << ")";
        if (!leaf.text) continue;
        for (std::size_t k = 0; k < i; ++k) {
            const Leaf& under = leaves[k];
            if (!under.text || ofThisState(*under.object) || !leaf.area.intersects(under.area)) continue;
            // Where the two meet, a picture painted between them may hide the writing under.
            const Rectangle both = leaf.area.intersection(under.area);
            std::vector<Rectangle> between;
            for (std::size_t m = k + 1; m < i; ++m)
                if (!leaves[m].text) between.push_back(leaves[m].area);
            const bool hidden = coverage(both, between) == 1;
            if (!hidden)
                ADD_FAILURE() << where << ": " << path << " is written over " << pathOf(*under.object, sceneClip);
        }
    }
}

TEST(DemoStatePictures, EachStateOfEveryFrameSavedObjectIsDrawnUncovered) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    forEachScene(game, 2, [](const std::string& name) {
        forEachFrameObject([&](CBaseSaveFrameObject& object) {
            // The pieces every state has: the object's own plate, children it always shows.
            std::vector<std::multiset<std::string>> perState;
            std::vector<std::multiset<std::string>> looks;
            std::vector<bool> seen;
            forEachState(object, [&](int) {
                perState.push_back(signatures(*object.m_pClip));
                looks.push_back(signatures(*object.m_pClip, true));
                seen.push_back(shown(*object.m_pClip));
            });
            if (perState.size() < 2 || object.destroyed()) return;
            // Two states that show the same pictures cannot be told apart (an object the scene
            // hides in a state shows nothing there to tell).
            for (std::size_t n = 1; n < looks.size(); ++n)
                for (std::size_t m = 0; m < n; ++m)
                    if (seen[n] && seen[m] && looks[n] == looks[m])
                        ADD_FAILURE() << name << ", " << object.m_szName << " in state " << n + 1
                                      << " looks as in state " << m + 1;
            std::multiset<std::string> common;
            for (const std::string& s : std::set<std::string>(perState.front().begin(), perState.front().end())) {
                std::size_t count = perState.front().count(s);
                for (const auto& state : perState) count = std::min(count, state.count(s));
                for (std::size_t k = 0; k < count; ++k) common.insert(s);
            }
            forEachState(object, [&](int n) {
                checkState(object, common, name + ", " + object.m_szName + " in state " + std::to_string(n));
            });
        });
    });
}

} // namespace
