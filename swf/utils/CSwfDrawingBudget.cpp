/*
 * Keeps one process-wide list of prepared shape drawings, oldest first, with a running byte count,
 * and evicts from the front through dropPreparedDrawing. Each removal subtracts the entry's own
 * bytes, so the count stays the sum of what is listed.
 */
#include "swf/utils/CSwfDrawingBudget.h"

#include "swf/definitions/CSwfShapeDef.h"

#include <algorithm>

namespace swfnew::utils {

using dictionaryObjects::CSwfImageDef;
using dictionaryObjects::CSwfShapeDef;

CSwfDrawingBudget::State& CSwfDrawingBudget::state() {
    // Never destroyed: definitions that outlive static destruction still leave the list.
    static State* s = new State;
    return *s;
}

void CSwfDrawingBudget::setBudget(uint64_t bytes) {
    state().budget = bytes;
    // Lowering the budget to or below the count trims at once, with no shape kept: e.g. 12 MB used
    // and a new 10 MB budget drops the oldest drawings until under 5 MB.
    if (state().used >= bytes) trim(bytes / 2, nullptr);
}

uint64_t CSwfDrawingBudget::budget() { return state().budget; }
uint64_t CSwfDrawingBudget::bytesUsed() { return state().used; }

bool CSwfDrawingBudget::unlist(const CSwfShapeDef& shape) {
    State& s = state();
    const auto it = std::find_if(s.entries.begin(), s.entries.end(), [&](const Entry& e) { return e.shape == &shape; });
    if (it == s.entries.end()) return false;
    s.used -= it->bytes;
    s.entries.erase(it);
    return true;
}

void CSwfDrawingBudget::trim(uint64_t target, const CSwfShapeDef* keep) {
    State& s = state();
    // Stops if the kept shape reaches the front, so a just-listed drawing survives even when the
    // count stays above target.
    while (!s.entries.empty() && s.used >= target && s.entries.front().shape != keep) {
        const Entry oldest = s.entries.front();
        s.entries.pop_front();
        s.used -= oldest.bytes;
        oldest.shape->dropPreparedDrawing();
    }
}

void CSwfDrawingBudget::addDrawing(const CSwfShapeDef& shape, uint64_t bytes, std::vector<const CSwfImageDef*> images) {
    State& s = state();
    // Re-listing first takes out the old entry and its bytes, so each shape is listed at most
    // once.
    unlist(shape);
    s.used += bytes;
    s.entries.push_back({&shape, bytes, std::move(images)});
    if (s.used >= s.budget) trim(s.budget / 2, &shape);
}

void CSwfDrawingBudget::dropDrawingsUsing(const CSwfImageDef& image) {
    State& s = state();
    std::vector<const CSwfShapeDef*> dropped;
    for (auto it = s.entries.begin(); it != s.entries.end();) {
        if (std::find(it->images.begin(), it->images.end(), &image) == it->images.end()) {
            ++it;
            continue;
        }
        s.used -= it->bytes;
        dropped.push_back(it->shape);
        it = s.entries.erase(it);
    }
    // Shapes are told only after the loop, once the erasing iteration is finished.
    for (const CSwfShapeDef* shape : dropped) shape->dropPreparedDrawing();
}

void CSwfDrawingBudget::forgetShape(const CSwfShapeDef& shape) { unlist(shape); }

std::vector<const CSwfShapeDef*> CSwfDrawingBudget::listedShapes() {
    std::vector<const CSwfShapeDef*> out;
    for (const Entry& e : state().entries) out.push_back(e.shape);
    return out;
}

void CSwfDrawingBudget::reset() {
    State& s = state();
    const std::deque<Entry> listed = std::move(s.entries);
    s.entries.clear();
    s.used = 0;
    s.budget = kDefaultBytes;
    for (const Entry& e : listed) e.shape->dropPreparedDrawing();
}

} // namespace swfnew::utils
