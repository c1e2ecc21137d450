#include "swf/utils/CSwfMemoryManager.h"

#include "platform/flash/utils/Trace.h"
#include "swf/definitions/CSwfImageDef.h"

#include <algorithm>
#include <string>

namespace swfnew::utils {

using dictionaryObjects::CSwfImageDef;

CSwfMemoryManager::State& CSwfMemoryManager::state() {
    // Never destroyed: image definitions that outlive static destruction still leave the list.
    static State* s = new State;
    return *s;
}

void CSwfMemoryManager::Init(int megabytes) {
    State& s = state();
    s.m_nMaxImageMemory = uint64_t(std::max(megabytes, 0)) << 20;
    // The count stays the sum of the listed images: zeroing it while they stay listed would let a later
    // eviction subtract them a second time.
}

bool CSwfMemoryManager::unlist(const CSwfImageDef& image) {
    State& s = state();
    const auto it = std::find_if(s.m_aLoadedImages.begin(), s.m_aLoadedImages.end(),
                                 [&](const Entry& e) { return e.image == &image; });
    if (it == s.m_aLoadedImages.end()) return false;
    s.m_nImageMemoryUsed -= it->bytes;
    s.m_aLoadedImages.erase(it);
    return true;
}

void CSwfMemoryManager::addImage(CSwfImageDef& image) {
    State& s = state();
    if (s.m_nMaxImageMemory == 0) {
        flash::utils::trace("CSwfMemoryManager ERROR - you have not called Init! - no max memory set...");
        return;
    }
    // An image unloaded behind the budget's back and decoded again is listed once, at the end.
    unlist(image);
    const uint64_t bytes = image.getImageDataSize();
    s.m_nImageMemoryUsed += bytes;
    s.m_aLoadedImages.push_back({&image, bytes});
    if (s.m_nImageMemoryUsed >= s.m_nMaxImageMemory) {
        flash::utils::trace("memory usage has gone too high - removing images...");
        freeMemory(50, true);
    }
}

void CSwfMemoryManager::removeImage(CSwfImageDef& image) {
    flash::utils::trace("Remove image from SWF cache with size : " + std::to_string(image.getImageDataSize()));
    unlist(image);
    image.unloadImageData();
}

void CSwfMemoryManager::freeMemory(double percent, bool collect) {
    State& s = state();
    const double target = percent / 100 * double(s.m_nMaxImageMemory);
    while (!s.m_aLoadedImages.empty() && double(s.m_nImageMemoryUsed) >= target) {
        const Entry oldest = s.m_aLoadedImages.front();
        s.m_aLoadedImages.pop_front();
        s.m_nImageMemoryUsed -= oldest.bytes;
        oldest.image->unloadImageData();
    }
    ++s.m_nGeneration;
    // Pixels are freed as their last reference goes, so there is nothing to collect.
    (void)collect;
}

void CSwfMemoryManager::unloadAllImages(const std::vector<std::shared_ptr<CSwfImageDef>>& images) {
    for (const auto& image : images)
        if (image) removeImage(*image);
    ++state().m_nGeneration;
}

uint64_t CSwfMemoryManager::generation() { return state().m_nGeneration; }
uint64_t CSwfMemoryManager::maxImageMemory() { return state().m_nMaxImageMemory; }
uint64_t CSwfMemoryManager::imageMemoryUsed() { return state().m_nImageMemoryUsed; }

std::vector<const CSwfImageDef*> CSwfMemoryManager::loadedImages() {
    std::vector<const CSwfImageDef*> out;
    for (const Entry& e : state().m_aLoadedImages) out.push_back(e.image);
    return out;
}

void CSwfMemoryManager::forgetImage(const CSwfImageDef& image) { unlist(image); }

void CSwfMemoryManager::reset() {
    State& s = state();
    const std::deque<Entry> listed = std::move(s.m_aLoadedImages);
    s.m_aLoadedImages.clear();
    s.m_nImageMemoryUsed = 0;
    s.m_nMaxImageMemory = 0;
    // A failed decode of the earlier game may be tried again.
    ++s.m_nGeneration;
    for (const Entry& e : listed) e.image->unloadImageData();
}

} // namespace swfnew::utils
