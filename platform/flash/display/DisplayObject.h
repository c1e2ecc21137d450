#pragma once
#include "platform/flash/display/BlendMode.h"
#include "platform/flash/events/EventDispatcher.h"
#include "platform/flash/filters/BitmapFilter.h"
#include "platform/flash/geom/ColorTransform.h"
#include "platform/flash/geom/Matrix.h"

#include <cstdint>
#include <memory>
#include <string>

namespace flash::display {

class BitmapData;
class DisplayObjectContainer;
class Stage;

// What the renderer and the hit tests need to know about an object without casting blindly.
enum class DisplayKind { Container, Shape, Bitmap, Text, Video, Custom };

// A node of the display list. Held by std::shared_ptr; a parent owns its children and a child
// keeps a plain back-pointer to its parent, cleared on removal.
class DisplayObject : public events::EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    virtual DisplayKind kind() const = 0;

    const std::string& name() const { return m_name; }
    void set_name(std::string n) { m_name = std::move(n); }

    // Position, scale, rotation (degrees) and size. These seven setters mark the object as
    // placed by code (m_bHasScriptedMatrix) so timelines stop writing its matrix.
    double x() const { return m_matrix.tx; }
    double y() const { return m_matrix.ty; }
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    double rotation() const { return m_rotation; }
    // Bounds after the object's own transform, as Flash measures them. Virtual, like the setters,
    // so a class that measures itself otherwise is read the same through any pointer.
    virtual double width() const;
    virtual double height() const;
    virtual void set_x(double v);
    virtual void set_y(double v);
    virtual void set_scaleX(double v);
    virtual void set_scaleY(double v);
    virtual void set_rotation(double degrees);
    // Rescales against the untransformed bounds; an object with no extent keeps its scale.
    virtual void set_width(double v);
    virtual void set_height(double v);

    // The matrix itself; writing it does not mark the object as placed by code.
    const geom::Matrix& matrix() const { return m_matrix; }
    void set_matrix(const geom::Matrix& m);
    const geom::ColorTransform& colorTransform() const { return m_colorTransform; }
    void set_colorTransform(const geom::ColorTransform& ct);

    // The alpha multiplier of the colour transform.
    double alpha() const { return m_colorTransform.alphaMultiplier; }
    void set_alpha(double a);
    bool visible() const { return m_visible; }
    void set_visible(bool v);

    // Copies in and out, as Flash's `filters` property does. Virtual: a class may keep its filters
    // elsewhere (the game's text field hands them to the picture it draws).
    virtual filters::FilterList filters() const { return filters::cloneFilters(m_filters); }
    virtual void set_filters(const filters::FilterList& list);
    // The stored list without a copy, for the renderer.
    const filters::FilterList& filtersView() const { return m_filters; }

    BlendMode blendMode() const { return m_blendMode; }
    void set_blendMode(BlendMode mode);

    bool mouseEnabled() const { return m_mouseEnabled; }
    void set_mouseEnabled(bool v) { m_mouseEnabled = v; }

    DisplayObjectContainer* parent() const { return m_parent; }
    // The stage when the object is on the display list, else null.
    Stage* stage() const;
    // The topmost ancestor (the object itself when it has no parent).
    const DisplayObject* root() const;
    bool isOnStage() const { return stage() != nullptr; }
    // Visible itself and every ancestor visible.
    bool visibleInTree() const;

    // Local -> stage (or topmost ancestor) coordinates.
    geom::Matrix concatenatedMatrix() const;
    geom::ColorTransform concatenatedColorTransform() const;
    geom::Point localToGlobal(const geom::Point& p) const;
    geom::Point globalToLocal(const geom::Point& p) const;
    // Bounds of the whole subtree in the coordinate space of `target` (null: the object's own space).
    geom::Rectangle getBounds(const DisplayObject* target) const;
    geom::Rectangle getRect(const DisplayObject* target) const { return getBounds(target); }
    // (x, y) are stage coordinates. Without shapeFlag the bounds decide; with it the filled
    // geometry (even-odd) and bitmap rectangles do. Hidden objects are still tested, as in Flash.
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const;
    bool hitTestObject(const DisplayObject& other) const;
    // The pointer in local coordinates.
    double mouseX() const;
    double mouseY() const;

    // Set for good by the first of the seven transform setters.
    bool m_bHasScriptedMatrix = false;

    // Unique for the process lifetime; caches key on it.
    std::uint64_t serial() const { return m_serial; }
    // Changes whenever anything that affects how this object itself looks changes
    // (not its children); caches of rendered output compare it.
    std::uint64_t contentVersion() const { return m_contentVersion; }

    // Bounds of the subtree transformed by m (m maps this object's local space to the target space).
    virtual geom::Rectangle boundsIn(const geom::Matrix& m) const;
    // Hit test of this object's own content and children at a point in local coordinates.
    virtual bool hitTestLocal(double lx, double ly, bool shapeFlag) const;

    // Content the renderer cannot draw from the display list itself (text, video): pixels made for
    // the given device scale, with `placement` set to the map from those pixels to local coordinates.
    // Null when there is nothing to draw.
    virtual std::shared_ptr<const BitmapData> rasterizedContent(double /*scaleX*/, double /*scaleY*/,
                                                                geom::Matrix& /*placement*/) const {
        return nullptr;
    }

    bool dispatchEvent(events::Event& event) override;

protected:
    // Bounds of this object's own content (no children) transformed by m; empty when it has none.
    virtual geom::Rectangle ownBoundsIn(const geom::Matrix& m) const;
    void markContentChanged();
    void listenersChanged(const std::string& type, bool hasAny) override;
    // Called after the object joined or left a tree that is on the stage.
    virtual void onStageChanged(bool onStage);

private:
    friend class DisplayObjectContainer;
    void setParent(DisplayObjectContainer* p) { m_parent = p; }
    void rebuildMatrix();
    void markScripted() { m_bHasScriptedMatrix = true; }

    std::string m_name;
    geom::Matrix m_matrix;
    double m_scaleX = 1, m_scaleY = 1;
    double m_rotation = 0; // degrees, the angle of the x axis
    double m_skewX = 0;    // degrees, the angle of the y axis (equals rotation unless skewed)
    geom::ColorTransform m_colorTransform;
    filters::FilterList m_filters;
    BlendMode m_blendMode = BlendMode::NORMAL;
    bool m_visible = true;
    bool m_mouseEnabled = true;
    DisplayObjectContainer* m_parent = nullptr;
    std::uint64_t m_serial;
    std::uint64_t m_contentVersion = 1;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

// Makes an object, then runs its init() when it has one, so virtual hooks never run from a constructor.
template <class T, class... Args>
std::shared_ptr<T> create(Args&&... args) {
    auto p = std::make_shared<T>(std::forward<Args>(args)...);
    if constexpr (requires { p->init(); }) p->init();
    return p;
}

} // namespace flash::display
