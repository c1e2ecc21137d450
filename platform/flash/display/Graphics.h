#pragma once
#include "platform/flash/geom/Matrix.h"
#include "platform/flash/geom/Rectangle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace flash::display {

class BitmapData;
class Tilesheet;

enum class GradientType { LINEAR, RADIAL };
enum class SpreadMethod { PAD, REFLECT, REPEAT };

struct GradientStop {
    uint32_t rgb;
    double alpha; // 0..1
    double ratio; // 0..255
};

struct FillStyle {
    enum class Type { Solid, Bitmap, Gradient } type = Type::Solid;
    uint32_t rgb = 0;
    double alpha = 1;
    std::shared_ptr<BitmapData> bitmap;
    geom::Matrix matrix; // bitmap: bitmap space -> local; gradient: the gradient box (-819.2..819.2) -> local
    bool repeat = true;
    bool smooth = false;
    GradientType gradientType = GradientType::LINEAR;
    SpreadMethod spread = SpreadMethod::PAD;
    double focalPointRatio = 0;
    std::vector<GradientStop> stops;
};

struct PathCommand {
    enum Op : uint8_t { MoveTo, LineTo, CurveTo } op;
    double x, y;   // end point
    double cx, cy; // control point of a curve
};

// One filled path: its subpaths close on their own and fill by the even-odd rule.
struct FillPath {
    FillStyle style;
    std::vector<PathCommand> commands;
};

// A batch of tiles from one sheet (see Tilesheet for the data layout).
struct TileBatch {
    std::shared_ptr<Tilesheet> sheet;
    std::vector<double> data;
    bool smooth = false;
    int flags = 0;
};

// The recorded drawing of a Graphics. Shared between Graphics objects that copy one another
// (timeline shapes of one definition), so the renderer can cache by identity.
struct GraphicsData {
    std::vector<std::variant<FillPath, TileBatch>> items;
    // A process-wide unique stamp that changes with every edit; render caches key on it.
    uint64_t revision = 0;
    mutable std::optional<geom::Rectangle> boundsCache;

    geom::Rectangle bounds() const;
    geom::Rectangle boundsIn(const geom::Matrix& m) const;
    bool hitTest(double x, double y) const;
    bool empty() const { return items.empty(); }
};

// Vector drawing with the rules the game's art relies on: even-odd fills, subpaths close on
// their own, the pen position survives endFill/beginFill and a new fill starts at the pen,
// beginFill while a fill is open ends it, a fill left open is still drawn. There are no line styles.
class Graphics {
public:
    Graphics();

    void clear();
    // Only the low 24 bits of the colour count.
    void beginFill(uint32_t color, double alpha = 1);
    void beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const geom::Matrix* matrix = nullptr, bool repeat = true,
                         bool smooth = false);
    void beginGradientFill(GradientType type, const std::vector<uint32_t>& colors, const std::vector<double>& alphas,
                           const std::vector<double>& ratios, const geom::Matrix* matrix = nullptr,
                           SpreadMethod spread = SpreadMethod::PAD, double focalPointRatio = 0);
    void endFill();
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void drawRect(double x, double y, double width, double height);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);
    // Draws tiles of one sheet; data holds per tile x, y, id, then the optional fields the flags select.
    void drawTiles(std::shared_ptr<Tilesheet> sheet, const std::vector<double>& data, bool smooth = false,
                   int flags = 0);

    // Shares the other's drawing (copy on write).
    void copyFrom(const Graphics& other);

    const std::shared_ptr<const GraphicsData> data() const { return m_data; }
    bool empty() const { return m_data->empty(); }
    uint64_t revision() const { return m_data->revision; }
    geom::Rectangle bounds() const { return m_data->bounds(); }
    geom::Rectangle boundsIn(const geom::Matrix& m) const { return m_data->boundsIn(m); }
    bool hitTest(double x, double y) const { return m_data->hitTest(x, y); }

    double penX() const { return m_penX; }
    double penY() const { return m_penY; }

private:
    GraphicsData& edit();
    FillPath* openFill();
    void startFill(FillStyle style);

    std::shared_ptr<GraphicsData> m_data;
    bool m_fillOpen = false;
    double m_penX = 0, m_penY = 0;
};

} // namespace flash::display
