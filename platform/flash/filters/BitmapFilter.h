#pragma once
#include <memory>
#include <vector>

namespace flash::filters {

enum class FilterKind { Blur, Glow, DropShadow, ColorMatrix };

// Base of the bitmap filters. Filters are values: display objects keep copies.
class BitmapFilter {
public:
    virtual ~BitmapFilter() = default;
    virtual FilterKind kind() const = 0;
    virtual std::shared_ptr<BitmapFilter> clone() const = 0;
    // How far (pixels, before any scaling) the filter's output can reach beyond its input on each side.
    virtual void extent(double& left, double& top, double& right, double& bottom) const = 0;
    virtual bool equals(const BitmapFilter& other) const = 0;
};

using FilterList = std::vector<std::shared_ptr<BitmapFilter>>;

// Deep copy of a list, as Flash's `filters` property returns and stores.
FilterList cloneFilters(const FilterList& list);
bool sameFilters(const FilterList& a, const FilterList& b);

} // namespace flash::filters
