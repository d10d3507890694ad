#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

/// A block of raw bytes, in the machine's byte order.
class MemoryBlock {
public:
    explicit MemoryBlock(std::size_t size);
    std::size_t Size() const { return m_bytes.size(); }
    /// Throws RuntimeException when the four bytes do not lie inside the block.
    float SingleValue(std::size_t offset) const;
    void SetSingleValue(std::size_t offset, float value);
    void* Data() { return m_bytes.data(); }
    const void* Data() const { return m_bytes.data(); }

private:
    std::vector<std::uint8_t> m_bytes;
};
