/*
 * Adapts either an opened QFile or an AtomicSaveFile's temporary file to the calls BinaryStream
 * makes. m_file names whichever one the device owns.
 */
#include "framework/BinaryStreamDevice.h"

#include <algorithm>

// m_opened and m_created are declared before m_file, so each owner exists before the reference is
// bound to its file.
BinaryStream::Device::Device(std::unique_ptr<QFile> file) : m_opened(std::move(file)), m_file(*m_opened) {}

BinaryStream::Device::Device(std::unique_ptr<AtomicSaveFile> created)
    : m_created(std::move(created)), m_file(m_created->file())
{
}

// An unfinished created file removes its temporary file here, so the target is never touched.
BinaryStream::Device::~Device() = default;

qint64 BinaryStream::Device::read(char* data, qint64 size)
{
    if (!m_file.isReadable())
        return 0;
    // QFile::read gives -1 on error; clamping it to 0 turns that into a short read, which
    // BinaryStream treats as the end.
    return std::max<qint64>(0, m_file.read(data, size));
}

bool BinaryStream::Device::write(const char* data, qint64 size)
{
    return m_file.isWritable() && m_file.write(data, size) == size;
}

qint64 BinaryStream::Device::size() const { return m_file.size(); }

qint64 BinaryStream::Device::pos() const { return m_file.pos(); }

bool BinaryStream::Device::finish(bool keep)
{
    if (m_created) {
        if (keep)
            return m_created->commit();
        m_created->cancel();
        return false;
    }
    const bool flushed = !m_file.isWritable() || m_file.flush();
    m_file.close();
    return keep && flushed && m_file.error() == QFileDevice::NoError;
}
