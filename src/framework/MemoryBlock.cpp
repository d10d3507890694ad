/*
 * A zero-filled byte vector read and written as native floats through memcpy, each access
 * range-checked first.
 */
#include "framework/MemoryBlock.h"

#include <cstring>
#include <string>

#include "framework/RuntimeException.h"

namespace {
void checkRange(std::size_t offset, std::size_t size)
{
    // The offset is compared first so size - offset cannot wrap; example: an 8-byte block accepts
    // offsets 0 to 4, and offset 5 throws.
    if (offset > size || size - offset < sizeof(float))
        throw RuntimeException("offset " + std::to_string(offset) + " is outside the memory block of "
                               + std::to_string(size) + " bytes");
}
}

MemoryBlock::MemoryBlock(std::size_t size) : m_bytes(size, 0) {}

float MemoryBlock::SingleValue(std::size_t offset) const
{
    checkRange(offset, m_bytes.size());
    float value;
    std::memcpy(&value, m_bytes.data() + offset, sizeof value);
    return value;
}

void MemoryBlock::SetSingleValue(std::size_t offset, float value)
{
    checkRange(offset, m_bytes.size());
    std::memcpy(m_bytes.data() + offset, &value, sizeof value);
}
