/*
 * Carves aligned pieces out of growing blocks for CSwfArena::make; destruction runs the chained
 * destructors newest first, then the block vector frees the memory.
 */
#include "swf/utils/CSwfArena.h"

#include <algorithm>
#include <limits>

namespace swfnew::utils {

CSwfArena::~CSwfArena() {
    for (Record* r = m_pLast; r; r = r->previous) r->destroy(reinterpret_cast<std::byte*>(r) + sizeof(Record));
}

void* CSwfArena::allocate(std::size_t bytes) {
    if (bytes > std::numeric_limits<std::size_t>::max() / 2) throw std::bad_alloc();
    // Every piece keeps the next one aligned; blocks from new[] start aligned.
    bytes = (bytes + kAlignment - 1) / kAlignment * kAlignment;
    // A piece that does not fit abandons the rest of the current block; a request larger than the
    // growing block size gets a block of exactly its size.
    if (bytes > m_nLeft) {
        const std::size_t size = std::max(m_nNextBlock, bytes);
        m_aBlocks.emplace_back(new std::byte[size]);
        m_pNext = m_aBlocks.back().get();
        m_nLeft = size;
        m_nNextBlock = std::min(m_nNextBlock * 2, kLargestBlock);
    }
    std::byte* p = m_pNext;
    m_pNext += bytes;
    m_nLeft -= bytes;
    return p;
}

} // namespace swfnew::utils
