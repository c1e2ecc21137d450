#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace swfnew::dictionaryObjects {
class CSwfImageDef;
}

namespace swfnew::utils {

// The budget of decoded SWF images: it lists decoded images in the order they were decoded and counts
// their pixels (width x height x 4 bytes each). When the count reaches the budget, the oldest images are
// unloaded until it is under half of it; they are decoded again from the file when next asked for, and
// then listed at the end. Display objects that show an unloaded image keep their own reference to it.
//
// All static; main thread only. The count is always the sum of what the listed images were counted
// with, so it never drifts when an image is removed twice or was never listed.
class CSwfMemoryManager {
public:
    CSwfMemoryManager() = delete;

    // Sets the budget (megabytes x 1 048 576 bytes); the listed images stay listed and counted.
    static void Init(int megabytes = 80);
    // Lists and counts a freshly decoded image, at the end; evicts down to half the budget when the
    // count reaches it. Before Init it only traces: the image is not listed.
    static void addImage(dictionaryObjects::CSwfImageDef& image);
    // Unloads the image, and takes it off the list (and the count) when it is listed.
    static void removeImage(dictionaryObjects::CSwfImageDef& image);
    // Unloads the oldest images until the count is under `percent` of the budget; 0 unloads all.
    static void freeMemory(double percent = 50, bool collect = true);
    // removeImage for each image (a sprite's images at a scene change); the images that failed to
    // decode may be tried again afterwards.
    static void unloadAllImages(const std::vector<std::shared_ptr<dictionaryObjects::CSwfImageDef>>& images);

    // Advances whenever images are unloaded as a group; failed decodes are retried only in a later one.
    static uint64_t generation();
    static uint64_t maxImageMemory();
    static uint64_t imageMemoryUsed();
    // The listed images, oldest decode first.
    static std::vector<const dictionaryObjects::CSwfImageDef*> loadedImages();

    // An image definition going away leaves the list without a trace.
    static void forgetImage(const dictionaryObjects::CSwfImageDef& image);

    // Back to the state before Init: no budget, nothing listed or counted. The listed images are
    // unloaded (decoded again when next asked for), so no picture of an earlier game stays counted.
    static void reset();

private:
    struct Entry {
        dictionaryObjects::CSwfImageDef* image;
        uint64_t bytes; // what it was counted with
    };
    struct State {
        std::deque<Entry> m_aLoadedImages;
        uint64_t m_nMaxImageMemory = 0;
        uint64_t m_nImageMemoryUsed = 0;
        uint64_t m_nGeneration = 0;
    };
    static State& state();
    // Takes the image off the list and the count; false when it was not listed.
    static bool unlist(const dictionaryObjects::CSwfImageDef& image);
};

} // namespace swfnew::utils
