#pragma once
#include "platform/render/IntRect.h"
#include "platform/render/ParallelBands.h"
#include "platform/render/TileRasterizer.h"

#include <memory>
#include <vector>

namespace platform::render {

// The tile draws of one batch, kept until they are drawn together. A batch large enough to be
// worth it is cut into bands of rows drawn on a few threads at once; each band draws every tile's
// rows in it in the batch's order, so the pixels come out exactly as one thread draws them.
class TileQueue {
public:
    void add(const TileRasterizer& raster, const flash::geom::Matrix& tileToTarget, const TileRasterizer::Factors& k,
             bool smooth, bool add);
    bool empty() const { return m_draws.empty(); }

    // Draws what was added into the pixels, each tile within each of the clips (disjoint), and
    // empties the queue.
    void flush(uint32_t* pixels, int strideWords, const std::vector<IntRect>& clips);

    // Threads beside the caller for large batches (0: the caller draws everything). Tests compare
    // the two; the default suits the machine.
    void setWorkers(int workers);

    // Rows times reached width below which a batch is drawn on the calling thread: waking the
    // workers costs more than they save.
    static constexpr int64_t kParallelWork = 48 * 1024;

private:
    struct Draw {
        const TileRasterizer* raster;
        TileRasterizer::Placement where;
        TileRasterizer::Factors k;
        bool smooth, add;
    };
    void drawRows(uint32_t* pixels, int strideWords, const std::vector<IntRect>& clips, int y0, int y1) const;
    // Cuts [y0, y1) into about `count` bands of equal work (m_bands holds their first rows).
    void cutBands(int y0, int y1, int count);

    std::vector<Draw> m_draws;
    std::vector<int64_t> m_rowWork; // scratch: reached width per row
    std::vector<int> m_bands;       // scratch: band starts, then the end
    std::unique_ptr<ParallelBands> m_workers;
    int m_workerCount = -1; // -1: the machine's default
};

} // namespace platform::render
