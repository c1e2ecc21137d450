#pragma once
#include <cairo.h>

#include <cstddef>
#include <cstdint>

namespace platform::render {

// An owned cairo image surface in premultiplied ARGB32 (or RGB24 when wrapping opaque pixels).
// Move-only; an empty Surface holds nothing.
class Surface {
public:
    Surface() = default;
    ~Surface() { reset(); }
    Surface(Surface&& o) noexcept : m_surface(o.m_surface) { o.m_surface = nullptr; }
    Surface& operator=(Surface&& o) noexcept;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // A new transparent surface that owns its pixels; empty when the size is not positive or
    // cairo cannot allocate it.
    static Surface create(int width, int height);
    // Wraps pixels owned by someone else, without a copy. The caller keeps the pixels alive and
    // unchanged in place for as long as the surface is used.
    static Surface wrap(uint32_t* pixels, int width, int height, int strideBytes, bool opaque = false);

    explicit operator bool() const { return m_surface != nullptr; }
    cairo_surface_t* get() const { return m_surface; }
    int width() const;
    int height() const;
    int strideWords() const; // row length in 32-bit pixels
    uint32_t* pixels() const;
    size_t byteSize() const { return size_t(strideWords()) * size_t(height()) * 4; }
    uint32_t* row(int y) const { return pixels() + size_t(y) * size_t(strideWords()); }

    // Call before reading the pixels directly, and markDirty() after writing them.
    void flush() const;
    void markDirty() const;
    void clear() const;

    void reset();

private:
    explicit Surface(cairo_surface_t* s) : m_surface(s) {}
    cairo_surface_t* m_surface = nullptr;
};

// A cairo context on a surface, destroyed with the object.
class Context {
public:
    explicit Context(const Surface& target) : m_cr(cairo_create(target.get())) {}
    ~Context() { cairo_destroy(m_cr); }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    cairo_t* get() const { return m_cr; }
    operator cairo_t*() const { return m_cr; }
    bool ok() const { return cairo_status(m_cr) == CAIRO_STATUS_SUCCESS; }

private:
    cairo_t* m_cr;
};

} // namespace platform::render
