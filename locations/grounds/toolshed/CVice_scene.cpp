/*
 * Runs the vice close-up. The table binds the wrench crank, the vaseline and the wrench as frame
 * objects, and the square crank as an item on the bench. When the crank turns, moveViceOutAnim
 * tweens the jaw clip left by kJawTravel. When the tween ends, onWrenchMoved saves viceOpen as 1,
 * and init reapplies the same offset on later visits. The scene owns at most one jaw tween and
 * drops it before starting another and at teardown.
 */
#include "locations/grounds/toolshed/CVice_scene.h"

#include "framework/CProgress.h"
#include "framework/CTweenObject.h"
#include "locations/Items.h"
#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/toolshed/CFS_viceVaseline.h"
#include "locations/grounds/toolshed/CFS_wrench.h"
#include "locations/grounds/toolshed/CFS_wrenchCrank.h"
#include "locations/grounds/toolshed/ToolShedKeys.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CVice_scene, kit::Location, {"onWrenchMoved", corecode::method(&CVice_scene::onWrenchMoved)},
                 {"moveViceOutAnim", corecode::method(&CVice_scene::moveViceOutAnim)},
                 {"onCrankCollected", corecode::method(&CVice_scene::onCrankCollected)})

using namespace grounds;

namespace {
constexpr const char* kWrenchCrank = "FS_wrenchCrank";
}

CVice_scene::CVice_scene() : Location(scene::Vice) {}

kit::SceneTable CVice_scene::table() {
    // The crank frame object calls this when the vice is turned.
    const std::function<void()> onTurn = [this] { moveViceOutAnim(); };
    return kit::SceneTable()
        .back(scene::ToolShed)
        .frameObject(m_pCrankFS, kWrenchCrank, onTurn)
        .frameObject(m_pVaselineFS, toolshed::viceVaseline)
        .item("table_crank", item::squareCrank, [this] { onCrankCollected(); })
        .frameObject(m_pWrench, toolshed::wrench)
        .prebuild({scene::ToolShed});
}

void CVice_scene::init() {
    kit::Location::init();
    // The jaw stands open from the start once the vice has been turned.
    if (CProgress::GETVAL(key::viceOpen) == 1)
        if (const auto jaw = child(kWrenchCrank)) jaw->set_x(jaw->x() - kJawTravel);
}

void CVice_scene::destructor() {
    if (destroyed()) return;
    // Any running jaw tween is stopped before the base teardown, so none outlives the scene.
    dropJawTween();
    kit::Location::destructor();
}

void CVice_scene::moveViceOutAnim() {
    // Looked up by name: the crank calls this from its own restore, before the field is set.
    const auto jaw = child(kWrenchCrank);
    if (!jaw) return;
    // A second turn replaces the tween in flight instead of running two on the same clip.
    dropJawTween();
    m_pJawTween = corecode::create<CTweenObject>(jaw);
    // The callback holds only a weak pointer, so a tween ending after the scene is gone or
    // destroyed does nothing.
    const std::weak_ptr<CVice_scene> weak = self<CVice_scene>();
    m_pJawTween->setTweenCallback([weak](const CTweenObject::TargetPtr&) {
        if (const auto me = weak.lock(); me && !me->destroyed()) me->onWrenchMoved();
    });
    // The slide starts from the jaw's current x. For example, a jaw at x 100 ends at 82.
    m_pJawTween->addTween({{"x", jaw->x() - kJawTravel}}, "Regular.easeInOut", 0.6);
}

void CVice_scene::dropJawTween() {
    if (!m_pJawTween) return;
    // Out of the update list too, or it would outlive the scene there.
    m_pJawTween->m_bDelete = true;
    m_pJawTween->destructor();
    m_pJawTween = nullptr;
}

// This saved value is what init reads to open the jaw on later visits.
void CVice_scene::onWrenchMoved() { CProgress::SETVAL(key::viceOpen, 1); }

void CVice_scene::onCrankCollected() {
    kit::retireHint(45);
    // The tool shed scene reads this flag to hide its crank clip.
    CProgress::SETBOOL(toolshed::crankCollected, true);
}
