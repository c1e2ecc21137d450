/*
 * Owning wrapper around a cairo image surface. create allocates pixels that cairo owns, while wrap
 * lends the caller's pixels to cairo, and every accessor gives zero or null on an empty Surface.
 * Code writing pixels directly must flush before and markDirty after, as clear does.
 */
#include "platform/render/Surface.h"

#include <cstring>

namespace platform::render {

Surface& Surface::operator=(Surface&& o) noexcept {
    if (this != &o) {
        // Releases this surface's own reference first; nulling o's pointer keeps its destructor
        // from destroying the surface just taken.
        reset();
        m_surface = o.m_surface;
        o.m_surface = nullptr;
    }
    return *this;
}

Surface Surface::create(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // On failure cairo returns a surface in an error state, not null, so it is destroyed and an
    // empty Surface returned; callers need only test operator bool.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return {};
    }
    return Surface(s);
}

Surface Surface::wrap(uint32_t* pixels, int width, int height, int strideBytes, bool opaque) {
    // The stride must cover the row and be whole pixels, since strideWords divides it by 4; width
    // 10 needs strideBytes of at least 40 and a multiple of 4.
    if (!pixels || width <= 0 || height <= 0 || strideBytes < width * 4 || strideBytes % 4 != 0) return {};
    cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels),
                                                             opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, width,
                                                             height, strideBytes);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return {};
    }
    return Surface(s);
}

int Surface::width() const { return m_surface ? cairo_image_surface_get_width(m_surface) : 0; }
int Surface::height() const { return m_surface ? cairo_image_surface_get_height(m_surface) : 0; }
int Surface::strideWords() const { return m_surface ? cairo_image_surface_get_stride(m_surface) / 4 : 0; }

uint32_t* Surface::pixels() const {
    return m_surface ? reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(m_surface)) : nullptr;
}

void Surface::flush() const {
    if (m_surface) cairo_surface_flush(m_surface);
}

void Surface::markDirty() const {
    if (m_surface) cairo_surface_mark_dirty(m_surface);
}

void Surface::clear() const {
    if (!m_surface) return;
    flush();
    // byteSize is stride times height, so any padding at row ends is zeroed too.
    std::memset(pixels(), 0, byteSize());
    markDirty();
}

void Surface::reset() {
    if (m_surface) cairo_surface_destroy(m_surface);
    m_surface = nullptr;
}

} // namespace platform::render
