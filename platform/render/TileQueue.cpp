/*
 * Batches tile draws and flushes them either on the calling thread or split into row bands across
 * ParallelBands workers. add works out each tile's placement up front. flush measures the clipped
 * work and picks a path; cutBands balances the bands by reached width per row, and drawRows draws
 * a band's rows in queue order. The queue is emptied by every flush.
 */
#include "platform/render/TileQueue.h"

#include <algorithm>

namespace platform::render {

void TileQueue::add(const TileRasterizer& raster, const flash::geom::Matrix& tileToTarget,
                    const TileRasterizer::Factors& k, bool smooth, bool add) {
    TileRasterizer::Placement where = raster.place(tileToTarget);
    // An empty reach (no tile, a singular matrix, only clear texels) is dropped here, so flush
    // never sees it.
    if (where.reach.empty()) return;
    m_draws.push_back({&raster, where, k, smooth, add});
}

void TileQueue::setWorkers(int workers) {
    m_workerCount = workers;
    // Dropping the pool makes the next large flush build one with the new count.
    m_workers.reset();
}

void TileQueue::drawRows(uint32_t* pixels, int strideWords, const std::vector<IntRect>& clips, int y0, int y1) const {
    for (const Draw& d : m_draws) {
        if (d.where.reach.y1 <= y0 || d.where.reach.y0 >= y1) continue;
        for (const IntRect& clip : clips) {
            // Each clip is cut to the band's rows; bands never share a row, so no two threads
            // write the same pixels.
            const IntRect part{clip.x0, std::max(clip.y0, y0), clip.x1, std::min(clip.y1, y1)};
            if (part.empty()) continue;
            d.raster->draw({pixels, strideWords, part}, d.where, d.k, d.smooth, d.add);
        }
    }
}

void TileQueue::cutBands(int y0, int y1, int count) {
    // Work per row from each tile's reach (a difference array, then running sums).
    m_rowWork.assign(size_t(y1 - y0) + 1, 0);
    for (const Draw& d : m_draws) {
        const int a = std::max(d.where.reach.y0, y0), b = std::min(d.where.reach.y1, y1);
        if (a >= b) continue;
        m_rowWork[size_t(a - y0)] += d.where.reach.width();
        m_rowWork[size_t(b - y0)] -= d.where.reach.width();
    }
    int64_t total = 0, running = 0;
    for (size_t i = 0; i + 1 < m_rowWork.size(); ++i) {
        running += m_rowWork[i];
        m_rowWork[i] = running;
        total += running;
    }
    m_bands.clear();
    m_bands.push_back(y0);
    int64_t done = 0;
    for (int y = y0; y < y1; ++y) {
        done += m_rowWork[size_t(y - y0)];
        // With total 1000 and count 4, new bands begin after the rows where work done reaches 250,
        // 500 and 750; a band never starts at y1, and there are at most count bands.
        const int64_t goal = total * int64_t(m_bands.size()) / count;
        if (done >= goal && y + 1 < y1 && int(m_bands.size()) < count) m_bands.push_back(y + 1);
    }
    m_bands.push_back(y1);
}

void TileQueue::flush(uint32_t* pixels, int strideWords, const std::vector<IntRect>& clips) {
    if (m_draws.empty()) return;
    // The rows any tile may change, and the work in them.
    int y0 = IntRect::kLimit, y1 = -IntRect::kLimit;
    int64_t work = 0;
    for (const Draw& d : m_draws)
        for (const IntRect& clip : clips) {
            const IntRect r = d.where.reach.intersect(clip);
            if (r.empty()) continue;
            y0 = std::min(y0, r.y0);
            y1 = std::max(y1, r.y1);
            work += r.area();
        }
    if (work > 0) {
        // The pool is built lazily on the first batch big enough, never when workers is 0; a
        // negative count takes defaultWorkers.
        if (!m_workers && m_workerCount != 0 && work >= kParallelWork)
            m_workers =
                std::make_unique<ParallelBands>(m_workerCount < 0 ? ParallelBands::defaultWorkers() : m_workerCount);
        if (!m_workers || m_workers->workers() == 0 || work < kParallelWork) {
            drawRows(pixels, strideWords, clips, y0, y1);
        } else {
            // More bands than threads, so a thread that finishes early takes another.
            cutBands(y0, y1, 4 * (m_workers->workers() + 1));
            m_workers->run(int(m_bands.size()) - 1, [&](int i) {
                drawRows(pixels, strideWords, clips, m_bands[size_t(i)], m_bands[size_t(i) + 1]);
            });
        }
    }
    // Cleared even when nothing was drawn, so no raster pointer outlives the batch.
    m_draws.clear();
}

} // namespace platform::render
