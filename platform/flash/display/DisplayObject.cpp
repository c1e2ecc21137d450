/*
 * Implements DisplayObject's transform, tree queries and event hooks. Both the affine matrix and
 * its decomposed scale, rotation and skew are stored. Property setters change the parts and
 * rebuild a, b, c and d, while set_matrix stores the matrix and decomposes it. Queries for the
 * stage, visibility, global transforms and coordinate mapping walk the parent chain. Enter-frame
 * listeners are registered with the Runtime under the object's serial, and the destructor
 * unregisters that serial.
 */
#include "platform/flash/display/DisplayObject.h"

#include "platform/flash/display/DisplayObjectContainer.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/events/MouseEvent.h"
#include "platform/flash/system/Runtime.h"

#include <atomic>
#include <cmath>

namespace flash::display {
namespace {
// Serials name objects in the Runtime's enter-frame registry. Content versions come from a
// separate counter shared by every display object.
std::atomic<std::uint64_t> g_nextSerial{1};
std::atomic<std::uint64_t> g_nextVersion{1};

constexpr double kDegToRad = M_PI / 180.0;

// Flash keeps rotations in -180..180.
double normalizeDegrees(double deg) {
    // fmod keeps the sign of the input, so one shift lands in (-180, 180]: 270 becomes -90, and
    // -540 becomes -180 and then 180.
    deg = std::fmod(deg, 360.0);
    if (deg > 180)
        deg -= 360;
    else if (deg <= -180)
        deg += 360;
    return deg;
}
} // namespace

DisplayObject::DisplayObject() : m_serial(g_nextSerial++) {}

DisplayObject::~DisplayObject() { system::Runtime::instance().unregisterEnterFrame(m_serial); }

void DisplayObject::markContentChanged() { m_contentVersion = g_nextVersion++; }

void DisplayObject::rebuildMatrix() {
    // The x axis follows rotation and the y axis follows skewX; tx and ty are untouched. With
    // scale 2 and rotation 90, a is about 0 and b is 2.
    const double r = m_rotation * kDegToRad, k = m_skewX * kDegToRad;
    m_matrix.a = m_scaleX * std::cos(r);
    m_matrix.b = m_scaleX * std::sin(r);
    m_matrix.c = -m_scaleY * std::sin(k);
    m_matrix.d = m_scaleY * std::cos(k);
}

void DisplayObject::set_matrix(const geom::Matrix& m) {
    if (!m.isFinite()) return; // a NaN matrix would poison every bound and hit test below it
    m_matrix = m;
    m_scaleX = m.scaleXComponent();
    m_scaleY = m.scaleYComponent();
    // The decomposed angles are in radians and are converted to degrees here. The matrix itself is
    // kept as given, not rebuilt.
    m_rotation = m.skewYComponent() / kDegToRad;
    m_skewX = m.skewXComponent() / kDegToRad;
}

void DisplayObject::set_x(double v) {
    markScripted();
    // Non-finite positions are ignored, but the object is still marked as scripted.
    if (std::isfinite(v)) m_matrix.tx = v;
}

void DisplayObject::set_y(double v) {
    markScripted();
    if (std::isfinite(v)) m_matrix.ty = v;
}

void DisplayObject::set_scaleX(double v) {
    markScripted();
    if (!std::isfinite(v)) return;
    m_scaleX = v;
    rebuildMatrix();
}

void DisplayObject::set_scaleY(double v) {
    markScripted();
    if (!std::isfinite(v)) return;
    m_scaleY = v;
    rebuildMatrix();
}

void DisplayObject::set_rotation(double degrees) {
    markScripted();
    if (!std::isfinite(degrees)) return;
    degrees = normalizeDegrees(degrees);
    // Rotating turns skewX by the same amount, so the skew between the axes is kept: rotation 0
    // with skewX 10, set to 30, gives skewX 40.
    m_skewX = normalizeDegrees(m_skewX + (degrees - m_rotation));
    m_rotation = degrees;
    rebuildMatrix();
}

// The width read here is that of the transformed bounds, so it includes rotation and scale.
double DisplayObject::width() const { return boundsIn(m_matrix).width; }
double DisplayObject::height() const { return boundsIn(m_matrix).height; }

void DisplayObject::set_width(double v) {
    markScripted();
    if (!std::isfinite(v)) return;
    // Scale is derived from the untransformed width: a local width of 50 set to 100 gives scaleX
    // 2. A zero or NaN local width leaves the scale unchanged.
    const double w = boundsIn(geom::Matrix()).width;
    if (!(w > 0)) return;
    m_scaleX = v / w;
    rebuildMatrix();
}

void DisplayObject::set_height(double v) {
    markScripted();
    if (!std::isfinite(v)) return;
    const double h = boundsIn(geom::Matrix()).height;
    if (!(h > 0)) return;
    m_scaleY = v / h;
    rebuildMatrix();
}

void DisplayObject::set_colorTransform(const geom::ColorTransform& ct) {
    // Timelines re-apply their placements every frame; an unchanged value must not invalidate caches.
    if (ct == m_colorTransform) return;
    m_colorTransform = ct;
    markContentChanged();
}

void DisplayObject::set_alpha(double a) {
    if (std::isnan(a)) return;
    m_colorTransform.alphaMultiplier = a;
}

void DisplayObject::set_visible(bool v) { m_visible = v; }

void DisplayObject::set_filters(const filters::FilterList& list) {
    if (filters::sameFilters(list, m_filters)) return;
    m_filters = filters::cloneFilters(list);
    markContentChanged();
}

void DisplayObject::set_blendMode(BlendMode mode) { m_blendMode = mode; }

Stage* DisplayObject::stage() const {
    const DisplayObject* r = root();
    // Null unless the topmost ancestor is a Stage.
    return const_cast<Stage*>(dynamic_cast<const Stage*>(r));
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->m_parent) o = o->m_parent;
    return o;
}

bool DisplayObject::visibleInTree() const {
    for (const DisplayObject* o = this; o; o = o->m_parent)
        if (!o->m_visible) return false;
    return true;
}

geom::Matrix DisplayObject::concatenatedMatrix() const {
    geom::Matrix m = m_matrix;
    // Each ancestor's matrix is concatenated after the accumulated one, innermost first, which
    // maps local coordinates to global.
    for (const DisplayObject* o = m_parent; o; o = o->m_parent) m.concat(o->m_matrix);
    return m;
}

geom::ColorTransform DisplayObject::concatenatedColorTransform() const {
    geom::ColorTransform ct = m_colorTransform;
    for (const DisplayObject* o = m_parent; o; o = o->m_parent) {
        geom::ColorTransform p = o->m_colorTransform;
        // Each parent's transform is combined with the accumulated child transform, parent first,
        // working up to the root.
        p.concat(ct);
        ct = p;
    }
    return ct;
}

geom::Point DisplayObject::localToGlobal(const geom::Point& p) const { return concatenatedMatrix().transformPoint(p); }

geom::Point DisplayObject::globalToLocal(const geom::Point& p) const {
    bool ok = false;
    const geom::Matrix inv = concatenatedMatrix().inverted(&ok);
    if (!ok) return {0, 0}; // a collapsed object maps nothing back
    return inv.transformPoint(p);
}

geom::Rectangle DisplayObject::getBounds(const DisplayObject* target) const {
    // A null target or the object itself means its own space, with no transform.
    if (!target || target == this) return boundsIn(geom::Matrix());
    // local -> global -> target
    bool ok = false;
    geom::Matrix toTarget = target->concatenatedMatrix().inverted(&ok);
    // A target that cannot be inverted gives an empty rectangle.
    if (!ok) return {};
    geom::Matrix m = concatenatedMatrix();
    m.concat(toTarget);
    return boundsIn(m);
}

bool DisplayObject::hitTestPoint(double x, double y, bool shapeFlag) const {
    if (!shapeFlag) {
        // Without shapeFlag, the point is tested against the global bounding box, edges included.
        const geom::Rectangle r = boundsIn(concatenatedMatrix());
        return x >= r.x && y >= r.y && x <= r.right() && y <= r.bottom();
    }
    bool ok = false;
    const geom::Matrix inv = concatenatedMatrix().inverted(&ok);
    // With shapeFlag, the point is mapped into local space for the subclass's own test; a
    // transform that cannot be inverted never hits.
    if (!ok) return false;
    const geom::Point lp = inv.transformPoint({x, y});
    return hitTestLocal(lp.x, lp.y, true);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return boundsIn(concatenatedMatrix()).intersects(other.boundsIn(other.concatenatedMatrix()));
}

double DisplayObject::mouseX() const {
    const Stage* s = stage();
    // Off the display list there is no stage, and both coordinates read as 0.
    if (!s) return 0;
    return globalToLocal({s->stageMouseX(), s->stageMouseY()}).x;
}

double DisplayObject::mouseY() const {
    const Stage* s = stage();
    if (!s) return 0;
    return globalToLocal({s->stageMouseX(), s->stageMouseY()}).y;
}

geom::Rectangle DisplayObject::boundsIn(const geom::Matrix& m) const { return ownBoundsIn(m); }

// The base object has no content of its own, so its bounds are empty.
geom::Rectangle DisplayObject::ownBoundsIn(const geom::Matrix&) const { return {}; }

bool DisplayObject::hitTestLocal(double lx, double ly, bool shapeFlag) const {
    const geom::Rectangle r = ownBoundsIn(geom::Matrix());
    (void)shapeFlag;
    // The default test ignores shapeFlag and uses the local bounding box, so empty bounds never
    // hit.
    return !r.isEmpty() && lx >= r.x && ly >= r.y && lx <= r.right() && ly <= r.bottom();
}

bool DisplayObject::dispatchEvent(events::Event& event) {
    // Keep the receiver alive while its listeners run, even if one of them drops the last reference.
    auto self = weak_from_this().lock();
    return EventDispatcher::dispatchEvent(event);
}

void DisplayObject::listenersChanged(const std::string& type, bool hasAny) {
    // Only enter-frame listeners concern the Runtime; other event types change nothing here.
    if (type != events::Event::ENTER_FRAME) return;
    auto& rt = system::Runtime::instance();
    if (hasAny)
        rt.registerEnterFrame(this, m_serial);
    else
        rt.unregisterEnterFrame(m_serial);
}

void DisplayObject::onStageChanged(bool onStage) {
    events::Event e(onStage ? events::Event::ADDED_TO_STAGE : events::Event::REMOVED_FROM_STAGE);
    dispatchEvent(e);
}

} // namespace flash::display
