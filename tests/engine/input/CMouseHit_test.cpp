/*
 * Parameterised hit tests. Each HitCase describes a layout of Node rectangles, which are built as
 * clips under layers or under one another. A press listener is registered on every listening clip,
 * a press is made at (50, 50), and the listeners called are compared with the case. The
 * expectations are that only the topmost hit clip and its listening containers get the press,
 * innermost first. Higher layers and higher child indices cover lower ones, hidden clips are
 * neither hit nor covering, and clips off the display list are never hit. A release afterwards
 * must call none of them.
 */
#include "tests/engine/input/InputTestEnv.h"

#include <map>
#include <ostream>

namespace {

// One clip of a layout. The parent is a layer, another clip of the layout, or "" for a clip
// that is not on the display list.
struct Node {
    // The name is used both as the clip's name and as the log entry its listener writes.
    const char* name;
    const char* parent;
    double x, y, w, h;
    // A non-listening node is only a container or cover and never appears in the log.
    bool listens = true;
    bool visible = true;
    int index = -1; // child index in the parent; -1 puts it on top
};

struct HitCase {
    const char* name;
    std::vector<Node> nodes;
    // The press listeners called by a press at (50, 50), in call order.
    std::vector<std::string> called;
};

// gtest prints a failing parameter through this, so the case's name is shown instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const HitCase& c) { return os << c.name; }

// Rectangles are in parent coordinates, so offsets add up. For example, the hotspot at (10, 10)
// inside the group at (30, 30) covers 40 to 60 on both axes and contains (50, 50). Zero-size
// non-listening containers only carry their children.
const HitCase HIT_CASES[] = {
    {"OverlappingSiblingsCallOnlyTheHigherChild",
     {{"low", "scene", 0, 0, 100, 100}, {"high", "scene", 20, 20, 100, 100}},
     {"high"}},
    {"SiblingsGoByChildIndexNotByRegistrationOrder",
     {{"high", "scene", 20, 20, 100, 100}, {"low", "scene", 0, 0, 100, 100, true, true, 0}},
     {"high"}},
    {"AHotspotInsideAListeningSceneIsCalledFirstThenTheScene",
     {{"scene_mc", "scene", 0, 0, 400, 400}, {"hotspot", "scene_mc", 40, 40, 20, 20}},
     {"hotspot", "scene_mc"}},
    {"ContainersOfTheTopmostClipAreCalledInnerFirst",
     {{"scene_mc", "scene", 0, 0, 400, 400},
      {"hotspot", "group", 10, 10, 20, 20},
      {"group", "scene_mc", 30, 30, 100, 100}},
     {"hotspot", "group", "scene_mc"}},
    {"AnUpperClipThatDoesNotContainTheHotspotHidesIt",
     {{"scene_mc", "scene", 0, 0, 400, 400}, {"hotspot", "scene_mc", 40, 40, 20, 20}, {"panel", "gui", 0, 0, 100, 100}},
     {"panel"}},
    {"AShallowClipInAHigherBranchIsAboveADeepClipInALowerOne",
     {{"lowBranch", "scene", 0, 0, 0, 0, false},
      {"lowGroup", "lowBranch", 0, 0, 0, 0, false},
      {"deep", "lowGroup", 40, 40, 20, 20},
      {"shallow", "scene", 0, 0, 100, 100}},
     {"shallow"}},
    {"AHotspotWithAHiddenParentIsNeverHit",
     {{"scene_mc", "scene", 0, 0, 400, 400},
      {"group", "scene_mc", 0, 0, 0, 0, false, false},
      {"hotspot", "group", 40, 40, 20, 20}},
     {"scene_mc"}},
    {"AHiddenClipAboveDoesNotHideTheHotspot",
     {{"hotspot", "scene", 40, 40, 20, 20}, {"panel", "gui", 0, 0, 100, 100, true, false}},
     {"hotspot"}},
    {"AClipOffTheStageIsNeverHit",
     {{"hotspot", "scene", 200, 200, 20, 20},
      {"ghostScene", "", 0, 0, 0, 0, false},
      {"ghost", "ghostScene", 0, 0, 400, 400}},
     {}},
    {"NothingUnderThePointerCallsNobody", {{"hotspot", "scene", 200, 200, 20, 20}}, {}},
};

class CMouseHitTest : public InputTest, public ::testing::WithParamInterface<HitCase> {
protected:
    std::map<std::string, std::shared_ptr<flash::display::MovieClip>> clips;
};

TEST_P(CMouseHitTest, APressCallsTheTopmostListenerAndTheListenersThatContainIt) {
    const HitCase& c = GetParam();
    // All clips are made before any parenting, so a node may name a parent listed after it, like
    // "group" in ContainersOfTheTopmostClipAreCalledInnerFirst.
    for (const Node& n : c.nodes) clips[n.name] = box(n.name, n.x, n.y, n.w, n.h);
    for (const Node& n : c.nodes) {
        const auto& clip = clips[n.name];
        clip->set_visible(n.visible);
        std::shared_ptr<flash::display::DisplayObjectContainer> parent;
        // A node name wins over a layer name. Any other non-empty parent is looked up as a layer.
        // An empty parent leaves the clip off the display list.
        if (const auto it = clips.find(n.parent); it != clips.end())
            parent = it->second;
        else if (*n.parent)
            parent = CG::layers->getLayer(n.parent);
        if (parent) {
            // An explicit index lets a clip added later sit below earlier siblings; index 0 puts
            // "low" under "high".
            if (n.index >= 0)
                parent->addChildAt(clip, n.index);
            else
                parent->addChild(clip);
        }
        if (n.listens) CG::mouse->registerMDownListener(clip, logger(n.name));
    }
    press(50, 50);
    EXPECT_EQ(log, c.called);
    // The release list is separate: a press calls only press listeners.
    log.clear();
    release(50, 50);
    EXPECT_TRUE(log.empty());
}

INSTANTIATE_TEST_SUITE_P(Layouts, CMouseHitTest, ::testing::ValuesIn(HIT_CASES),
                         [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

} // namespace
