#pragma once
#include <cstdint>
#include <deque>
#include <vector>

namespace swfnew::dictionaryObjects {
class CSwfImageDef;
class CSwfShapeDef;
} // namespace swfnew::dictionaryObjects

namespace swfnew::utils {

// The budget of prepared shape drawings: a shape definition keeps the drawing it made for its first
// instance, so later instances share it (and the renderer's raster of it) even after the first is
// gone. Counted like the image budget: drawings are listed in the order they were made with the bytes
// of their paths; when the count reaches the budget, the oldest are dropped until it is under half
// of it, and a dropped drawing is made again by the next instance. A drawing filling with an image
// goes when the image budget unloads that image, so it never keeps unloaded pixels alive.
//
// All static; main thread only.
class CSwfDrawingBudget {
public:
    CSwfDrawingBudget() = delete;

    static constexpr uint64_t kDefaultBytes = uint64_t(16) << 20;

    static void setBudget(uint64_t bytes);
    static uint64_t budget();
    static uint64_t bytesUsed();
    // Lists a drawing just made, at the end, and drops the oldest down to half the budget when the
    // count reaches it (never the one just listed).
    static void addDrawing(const dictionaryObjects::CSwfShapeDef& shape, uint64_t bytes,
                           std::vector<const dictionaryObjects::CSwfImageDef*> images);
    // Drops the drawings that fill with the image (it is being unloaded).
    static void dropDrawingsUsing(const dictionaryObjects::CSwfImageDef& image);
    // A definition going away leaves the list without dropping anything.
    static void forgetShape(const dictionaryObjects::CSwfShapeDef& shape);
    // The listed definitions, oldest first.
    static std::vector<const dictionaryObjects::CSwfShapeDef*> listedShapes();
    // Drops every drawing and sets the default budget again.
    static void reset();

private:
    struct Entry {
        const dictionaryObjects::CSwfShapeDef* shape;
        uint64_t bytes;
        std::vector<const dictionaryObjects::CSwfImageDef*> images;
    };
    struct State {
        std::deque<Entry> entries;
        uint64_t budget = kDefaultBytes;
        uint64_t used = 0;
    };
    static State& state();
    static bool unlist(const dictionaryObjects::CSwfShapeDef& shape);
    static void trim(uint64_t target, const dictionaryObjects::CSwfShapeDef* keep);
};

} // namespace swfnew::utils
