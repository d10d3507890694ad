/*
 * Reads and writes big-endian values through a Device. Every short read becomes a 0 result and
 * sets the end-of-file flag, and every failed write sets a write-error flag that stays set. Close
 * passes that flag to the device, which decides whether the data is kept. It then drops the
 * device, so later reads give 0, writes fail, and length and position report 0.
 */
#include "framework/BinaryStream.h"

#include <QtEndian>

#include "framework/BinaryStreamDevice.h"

BinaryStream::BinaryStream(std::unique_ptr<Device> device) : m_device(std::move(device)) {}

BinaryStream::~BinaryStream() = default;

bool BinaryStream::readBytes(char* data, int size)
{
    // A missing device, as after Close, also counts as the end; once set, m_eof is never cleared.
    if (!m_device || m_device->read(data, size) < size) {
        m_eof = true;
        return false;
    }
    return true;
}

void BinaryStream::writeBytes(const char* data, int size)
{
    if (!m_device || !m_device->write(data, size))
        m_writeError = true;
}

float BinaryStream::ReadSingle()
{
    char bytes[sizeof(float)];
    if (!readBytes(bytes, sizeof bytes))
        return 0;
    return qFromBigEndian<float>(bytes);
}

bool BinaryStream::ReadBoolean() { return ReadByte() != 0; }

std::uint8_t BinaryStream::ReadByte()
{
    char byte = 0;
    if (!readBytes(&byte, 1))
        return 0;
    return static_cast<std::uint8_t>(byte);
}

void BinaryStream::WriteSingle(float value)
{
    char bytes[sizeof(float)];
    qToBigEndian(value, bytes);
    writeBytes(bytes, sizeof bytes);
}

void BinaryStream::WriteBoolean(bool value) { WriteByte(value ? 1 : 0); }

void BinaryStream::WriteByte(std::uint8_t value)
{
    const char byte = static_cast<char>(value);
    writeBytes(&byte, 1);
}

std::int64_t BinaryStream::Length() const { return m_device ? m_device->size() : 0; }

std::int64_t BinaryStream::Position() const { return m_device ? m_device->pos() : 0; }

bool BinaryStream::Close()
{
    if (!m_device)
        return false;
    const bool written = m_device->finish(!m_writeError);
    m_device.reset();
    return written;
}
