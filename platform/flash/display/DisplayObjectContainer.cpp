/*
 * Keeps an ordered vector of shared child pointers and keeps each child's parent back-pointer in
 * step with it; findMouseTarget treats the last child as the topmost. addChildAt refuses null, a
 * cycle or the stage. A child that already has another parent is silently detached from it, then
 * inserted here, sent a bubbling ADDED event and, only if its on-stage state flipped, walked by
 * notifyStage. Removal goes through detach, which sends REMOVED and the stage notification before
 * erasing, and finds the index again after each because listeners may rearrange the tree. Bounds
 * and hit tests recurse through the children, applying each child's matrix before the parent's.
 */
#include "platform/flash/display/DisplayObjectContainer.h"

#include "platform/flash/display/Stage.h"
#include "platform/flash/utils/Trace.h"

#include <algorithm>

namespace flash::display {
// Children still held elsewhere would otherwise keep pointing at a destroyed parent; no REMOVED
// event is sent here.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& c : m_children) c->setParent(nullptr);
}

DisplayObjectPtr DisplayObjectContainer::addChild(const DisplayObjectPtr& child) {
    // A child already here goes to the last slot through setChildIndex, and a new one is appended.
    // With 3 children, re-adding one moves it to index 2, while a new one is inserted at 3.
    return addChildAt(child, child && child->parent() == this ? numChildren() - 1 : numChildren());
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(const DisplayObjectPtr& child, int index) {
    if (!child) {
        utils::trace("addChild: the child is null");
        return nullptr;
    }
    // contains walks up from this container, so this catches the child being an ancestor. The
    // static_cast relies on kind() returning Container only for containers.
    if (child.get() == this || (child->kind() == DisplayKind::Container &&
                                static_cast<const DisplayObjectContainer&>(*child).contains(this))) {
        utils::trace("addChild: an object cannot be added to itself or to one of its descendants");
        return nullptr;
    }
    if (dynamic_cast<const Stage*>(child.get())) {
        utils::trace("addChild: the stage cannot be a child");
        return nullptr;
    }
    // Re-adding only reorders: no events are sent, and setChildIndex clamps the index without a
    // trace.
    if (child->parent() == this) {
        setChildIndex(child.get(), index);
        return child;
    }
    // Read before leaving the old parent, so a move between two on-stage parents sends no stage
    // notification.
    const bool wasOnStage = child->isOnStage();
    if (auto* old = child->parent()) {
        const int oldIndex = old->getChildIndex(child.get());
        // notify=false: the old parent sends neither REMOVED nor removed-from-stage for a move.
        old->detach(static_cast<size_t>(oldIndex), false);
    }
    // Clamped with a trace: with 3 children, index 7 becomes 3 (append) and -2 becomes 0.
    if (index < 0 || index > numChildren()) {
        utils::trace("addChildAt: index " + std::to_string(index) + " is out of range, clamped");
        index = std::clamp(index, 0, numChildren());
    }
    m_children.insert(m_children.begin() + index, child);
    child->setParent(this);
    // Holds a reference for the rest of the call in case a listener removes the child and drops
    // the caller's last copy.
    DisplayObjectPtr keep = child;
    events::Event added(events::Event::ADDED, true);
    Stage::dispatchBubbling(*child, added);
    const bool nowOnStage = child->isOnStage();
    // The subtree is walked only when the stage state actually changed.
    if (wasOnStage != nowOnStage) notifyStage(*child, nowOnStage);
    return child;
}

// notify=true is the removal path; notify=false is the silent detach used when addChildAt moves a
// child.
void DisplayObjectContainer::detach(size_t index, bool notify) {
    DisplayObjectPtr child = m_children[index];
    const bool wasOnStage = notify && child->isOnStage();
    if (notify) {
        events::Event removed(events::Event::REMOVED, true);
        Stage::dispatchBubbling(*child, removed);
        // A listener may have moved the child already.
        index = static_cast<size_t>(getChildIndex(child.get()));
        if (index == static_cast<size_t>(-1)) return;
        // Sent while the child is still in the vector, so notifyStage's isOnStage check still
        // passes for the removed subtree.
        if (wasOnStage) notifyStage(*child, false);
        index = static_cast<size_t>(getChildIndex(child.get()));
        if (index == static_cast<size_t>(-1)) return;
    }
    m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(index));
    // The local `child` keeps the object alive past the erase.
    child->setParent(nullptr);
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObject* child) {
    const int i = getChildIndex(child);
    if (i < 0) return nullptr;
    DisplayObjectPtr keep = m_children[static_cast<size_t>(i)];
    // The returned pointer is the child even if a REMOVED listener moved it elsewhere.
    detach(static_cast<size_t>(i), true);
    return keep;
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) {
        utils::trace("removeChildAt: index " + std::to_string(index) + " is out of range");
        return nullptr;
    }
    DisplayObjectPtr keep = m_children[static_cast<size_t>(index)];
    detach(static_cast<size_t>(index), true);
    return keep;
}

// endIndex is inclusive and clamped, so the INT_MAX default means through the last child: with 5
// children, removeChildren(1) removes indices 1..4.
void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex) {
    if (m_children.empty()) return;
    beginIndex = std::max(beginIndex, 0);
    endIndex = std::min(endIndex, numChildren() - 1);
    if (beginIndex > endIndex) return;
    // Snapshot first, because each removal shifts indices and listeners may reorder. Removing by
    // pointer makes removeChild skip entries that are no longer children.
    std::vector<DisplayObjectPtr> doomed(m_children.begin() + beginIndex, m_children.begin() + endIndex + 1);
    for (auto& c : doomed) removeChild(c.get());
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return m_children[static_cast<size_t>(index)];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    // The back-pointer check rejects non-children before the linear scan.
    if (!child || child->parent() != this) return -1;
    for (size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i].get() == child) return static_cast<int>(i);
    return -1;
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(const std::string& name) const {
    // Scans from index 0, so with duplicate names the bottommost child wins.
    for (const auto& c : m_children)
        if (c->name() == name) return c;
    return nullptr;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    const int cur = getChildIndex(child);
    if (cur < 0) return;
    // Erase-then-insert at the final index: for [A,B,C], moving A to 2 erases to [B,C] and then
    // inserts at 2, giving [B,C,A].
    index = std::clamp(index, 0, numChildren() - 1);
    if (index == cur) return;
    DisplayObjectPtr keep = m_children[static_cast<size_t>(cur)];
    m_children.erase(m_children.begin() + cur);
    m_children.insert(m_children.begin() + index, keep);
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    const int ia = getChildIndex(a), ib = getChildIndex(b);
    if (ia < 0 || ib < 0) return;
    std::swap(m_children[static_cast<size_t>(ia)], m_children[static_cast<size_t>(ib)]);
}

bool DisplayObjectContainer::contains(const DisplayObject* obj) const {
    for (const DisplayObject* o = obj; o; o = o->parent())
        if (o == this) return true;
    return false;
}

// Each child's matrix is applied before m, so child-local points go through this container's space
// into the target space.
geom::Rectangle DisplayObjectContainer::boundsIn(const geom::Matrix& m) const {
    geom::Rectangle r = ownBoundsIn(m);
    for (const auto& c : m_children) {
        geom::Matrix cm = c->matrix();
        cm.concat(m);
        r = r.unite(c->boundsIn(cm));
    }
    return r;
}

bool DisplayObjectContainer::hitTestLocal(double lx, double ly, bool shapeFlag) const {
    // Without shapeFlag the test is the whole subtree's box in local space, edges inclusive.
    if (!shapeFlag) {
        const geom::Rectangle r = boundsIn(geom::Matrix());
        return !r.isEmpty() && lx >= r.x && ly >= r.y && lx <= r.right() && ly <= r.bottom();
    }
    if (hitTestOwnContent(lx, ly, true)) return true;
    for (const auto& c : m_children) {
        bool ok = false;
        const geom::Matrix inv = c->matrix().inverted(&ok);
        // A child with a singular matrix (for example scaleX 0) cannot map the point back and is
        // skipped.
        if (!ok) continue;
        const geom::Point p = inv.transformPoint({lx, ly});
        if (c->hitTestLocal(p.x, p.y, true)) return true;
    }
    return false;
}

DisplayObject* DisplayObjectContainer::findMouseTarget(double stageX, double stageY) {
    // Searched from the topmost child down. Invisible children are skipped together with their
    // subtrees.
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        DisplayObject* c = it->get();
        if (!c->visible()) continue;
        if (c->kind() == DisplayKind::Container) {
            auto* cc = static_cast<DisplayObjectContainer*>(c);
            if (cc->mouseChildren()) {
                if (DisplayObject* t = cc->findMouseTarget(stageX, stageY)) return t;
                // Nothing interactive inside was hit; the container takes hits on its
                // non-interactive content (its drawing, shapes, bitmaps).
                if (cc->mouseEnabled() && cc->hitTestPoint(stageX, stageY, true)) return cc;
            } else if (cc->mouseEnabled() && cc->hitTestPoint(stageX, stageY, true)) {
                return cc;
            }
        } else if (c->kind() == DisplayKind::Text) {
            if (c->mouseEnabled() && c->hitTestPoint(stageX, stageY, true)) return c;
        } else if (mouseEnabled() && c->hitTestPoint(stageX, stageY, true)) {
            // Shapes and bitmaps are not interactive: their container receives the event.
            return this;
        }
    }
    // Last of all, the container's own drawing, which lies below every child; the stage point is
    // mapped into local space through the inverse of concatenatedMatrix.
    if (mouseEnabled()) {
        bool ok = false;
        const geom::Matrix inv = concatenatedMatrix().inverted(&ok);
        if (ok) {
            const geom::Point p = inv.transformPoint({stageX, stageY});
            if (hitTestOwnContent(p.x, p.y, true)) return this;
        }
    }
    return nullptr;
}

void DisplayObjectContainer::onStageChanged(bool onStage) { DisplayObject::onStageChanged(onStage); }

void DisplayObjectContainer::notifyStage(DisplayObject& obj, bool onStage) {
    // Depth-first, parents before children, over a snapshot taken before any listener runs;
    // the shared pointers keep every node alive while listeners rearrange the tree.
    std::vector<DisplayObjectPtr> nodes;
    // Children are pushed in reverse so they pop in index order: for obj holding [A,B], the order
    // is obj, A, A's descendants, then B.
    std::vector<DisplayObject*> stack{&obj};
    // `nodes` and `self` hold shared references for the whole walk. `self` stays empty when obj is
    // not owned by a shared_ptr.
    auto self = obj.weak_from_this().lock();
    std::vector<DisplayObject*> order;
    while (!stack.empty()) {
        DisplayObject* o = stack.back();
        stack.pop_back();
        order.push_back(o);
        if (o->kind() != DisplayKind::Container) continue;
        const auto& kids = static_cast<DisplayObjectContainer*>(o)->m_children;
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            nodes.push_back(*it);
            stack.push_back(it->get());
        }
    }
    for (DisplayObject* o : order) {
        // Both events go out while the object is on the stage; skip objects a listener moved away.
        if (!o->isOnStage()) continue;
        o->onStageChanged(onStage);
    }
}

} // namespace flash::display
