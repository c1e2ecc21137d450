#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace swfnew::datastream {

// Read-only bytes a reader works on: a byte array in memory or a memory-mapped file.
class CByteSource {
public:
    virtual ~CByteSource() = default;
    virtual const uint8_t* data() const = 0;
    virtual std::size_t size() const = 0;
    // Told before and after a pass that reads a few bytes between large parts it skips.
    virtual void adviseSparseReads() const {}
    virtual void releaseAfterSparseReads() const {}
};

// Bytes held in memory.
class CMemoryByteSource final : public CByteSource {
public:
    explicit CMemoryByteSource(std::vector<uint8_t> bytes) : m_aBytes(std::move(bytes)) {}
    const uint8_t* data() const override { return m_aBytes.data(); }
    std::size_t size() const override { return m_aBytes.size(); }

private:
    std::vector<uint8_t> m_aBytes;
};

} // namespace swfnew::datastream
