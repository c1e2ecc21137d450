#pragma once
#include "platform/flash/display/DisplayObject.h"

#include <climits>
#include <vector>

namespace flash::display {

class DisplayObjectContainer : public DisplayObject {
public:
    DisplayObjectContainer() = default;
    ~DisplayObjectContainer() override;

    DisplayKind kind() const override { return DisplayKind::Container; }

    // Adding an object that has another parent moves it here. Adding the container to itself or
    // to one of its descendants is refused with a trace. Returns the child, or null when refused.
    DisplayObjectPtr addChild(const DisplayObjectPtr& child);
    DisplayObjectPtr addChildAt(const DisplayObjectPtr& child, int index);
    // Does nothing (returns null) when the object is not a child of this container.
    DisplayObjectPtr removeChild(const DisplayObject* child);
    DisplayObjectPtr removeChild(const DisplayObjectPtr& child) { return removeChild(child.get()); }
    DisplayObjectPtr removeChildAt(int index);
    void removeChildren(int beginIndex = 0, int endIndex = INT_MAX);

    DisplayObjectPtr getChildAt(int index) const;
    // -1 for an object that is not a child.
    int getChildIndex(const DisplayObject* child) const;
    int getChildIndex(const DisplayObjectPtr& child) const { return getChildIndex(child.get()); }
    // The first child with that name, or null.
    DisplayObjectPtr getChildByName(const std::string& name) const;
    void setChildIndex(const DisplayObject* child, int index);
    void setChildIndex(const DisplayObjectPtr& child, int index) { setChildIndex(child.get(), index); }
    void swapChildren(const DisplayObject* a, const DisplayObject* b);
    int numChildren() const { return static_cast<int>(m_children.size()); }
    // True for the container itself and any descendant.
    bool contains(const DisplayObject* obj) const;
    bool contains(const DisplayObjectPtr& obj) const { return contains(obj.get()); }

    const std::vector<DisplayObjectPtr>& children() const { return m_children; }

    bool mouseChildren() const { return m_mouseChildren; }
    void set_mouseChildren(bool v) { m_mouseChildren = v; }

    geom::Rectangle boundsIn(const geom::Matrix& m) const override;
    bool hitTestLocal(double lx, double ly, bool shapeFlag) const override;

    // The object that receives a mouse event at stage point (x, y): the topmost interactive object,
    // honouring visible, mouseEnabled and mouseChildren. Null when nothing in this subtree takes it.
    DisplayObject* findMouseTarget(double stageX, double stageY);

protected:
    // The container's own drawing (a Sprite's graphics), below its children.
    virtual bool hitTestOwnContent(double, double, bool) const { return false; }
    void onStageChanged(bool onStage) override;

private:
    void detach(size_t index, bool notify);
    // Sends added/removed-to-stage through a subtree.
    static void notifyStage(DisplayObject& obj, bool onStage);
    std::vector<DisplayObjectPtr> m_children;
    bool m_mouseChildren = true;
};

} // namespace flash::display
