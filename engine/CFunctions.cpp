/*
 * Implements the static helpers: calls by name through Reflect2, instance creation from the class
 * registry, display-tree queries and walks, counter wrapping, random integers and easing curves.
 * The header's member-release templates send reflected objects through callDestructor here, and
 * findFunctionAndCall walks a container tree depth first, calling each container before taking a
 * snapshot of its children.
 */
#include "engine/CFunctions.h"

#include "engine/UniformRandom.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/reflect/Reflect2.h"
#include "platform/flash/display/DisplayObjectContainer.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/utils/Trace.h"

#include <cmath>

namespace {

// The exponent of the curve for each ease type; 0 marks an unknown type, which the curves below
// turn into a constant 0.
double easePower(std::string_view type) {
    if (type == "Strong") return 3;
    if (type == "Regular") return 2;
    if (type == "Weak") return 1.5;
    return 0;
}

} // namespace

void CFunctions::callDestructor(corecode::IReflect* obj) {
    // Null-safe, and only classes whose method table lists "destructor" get the call.
    if (obj && obj->methodTable().has("destructor")) corecode::Reflect2::call(obj, "destructor");
}

std::shared_ptr<corecode::IReflect> CFunctions::createInstanceByClassName(const std::string& className) {
    const corecode::ClassRegistry::Factory factory = corecode::ClassRegistry::find(className);
    // The two traces tell apart an unregistered name and a factory that produced nothing.
    if (!factory) {
        flash::utils::trace("warning - CreateInstance, class reference is null : " + className);
        return nullptr;
    }
    std::shared_ptr<corecode::IReflect> obj = factory();
    if (!obj) flash::utils::trace("Could not crate class instance: " + className);
    return obj;
}

void CFunctions::setStageToFullScreen(bool fullScreen) {
    const auto stage = flash::system::Runtime::instance().stage();
    if (!stage) return;
    stage->set_displayState(fullScreen ? flash::display::StageDisplayState::FULL_SCREEN
                                       : flash::display::StageDisplayState::NORMAL);
}

bool CFunctions::isVisible(const flash::display::DisplayObject* obj) { return obj && obj->visibleInTree(); }

bool CFunctions::contains(const flash::display::DisplayObjectContainer* container,
                          const flash::display::DisplayObject* obj) {
    if (!container || !obj) return false;
    // Checked first, so an object counts as contained in itself.
    return container == obj || container->contains(obj);
}

int CFunctions::loopVal(int value, int increment, int maximum, int minimum) {
    const int s = value + increment;
    // Only an exact hit on maximum wraps: loopVal(3, 1, 4) gives 0, and loopVal(0, -1, 4) gives 3
    // through the lower branch.
    if (s == maximum) return minimum;
    if (s < minimum) return maximum - 1;
    return s;
}

int CFunctions::getRandNum(int minimum, int maximum) {
    // Scales the draw by the span and floors it: a draw of 0.75 with getRandNum(2, 6) gives 2 +
    // floor(3.0) = 5.
    return minimum + static_cast<int>(std::floor(corecode::UniformRandom::next() * (maximum - minimum)));
}

double CFunctions::getEaseVal(double t, std::string_view type, std::string_view direction) {
    const double p = easePower(type);
    const auto in = [p](double x) { return p == 0 ? 0.0 : std::pow(x, p); };
    const auto out = [p](double x) { return p == 0 ? 0.0 : 1 - std::pow(1 - x, p); };
    if (direction == "in") return in(t);
    if (direction == "out") return out(t);
    // Two-part curves run each half at double speed squashed into half the range; for Strong
    // inout, t = 0.25 gives 0.5 * 0.5^3 = 0.0625 and t = 0.75 gives 0.5 * (1 - 0.5^3) + 0.5 =
    // 0.9375.
    if (direction == "inout" || direction == "outin") {
        if (p == 0) return 0;
        if (t == 0.5) return 0.5;
        const bool inFirst = direction == "inout";
        if (t < 0.5) return 0.5 * (inFirst ? in(2 * t) : out(2 * t));
        return 0.5 * (inFirst ? out(2 * t - 1) : in(2 * t - 1)) + 0.5;
    }
    return t;
}

corecode::Value CFunctions::CallDestructorOnAll(flash::display::DisplayObject* obj) {
    return findFunctionAndCall(obj, "destructor");
}

corecode::Value CFunctions::findFunctionAndCall(flash::display::DisplayObject* obj, std::string_view name, bool stop) {
    auto* container = dynamic_cast<flash::display::DisplayObjectContainer*>(obj);
    // Objects that are not containers are neither called nor descended into, and yield an empty
    // value.
    if (!container) return corecode::Value{};
    // Held for the walk: a destructor may remove this container from its parent.
    const auto held = container->weak_from_this().lock();
    if (auto* r = dynamic_cast<corecode::IReflect*>(container); r && r->methodTable().has(name)) {
        corecode::Value result = corecode::Reflect2::call(r, name);
        if (stop && corecode::valueToBool(result)) return result;
    }
    // A snapshot, since the calls may add or remove children.
    const std::vector<flash::display::DisplayObjectPtr> children = container->children();
    for (const auto& child : children) {
        corecode::Value result = findFunctionAndCall(child.get(), name);
        if (stop && corecode::valueToBool(result)) return result;
    }
    return corecode::Value{};
}

std::string CFunctions::describe(const flash::display::DisplayObject* obj) {
    if (!obj) return "null";
    if (const auto* r = dynamic_cast<const corecode::IReflect*>(obj)) return r->toString();
    return "[object " + (obj->name().empty() ? std::string("DisplayObject") : obj->name()) + "]";
}
