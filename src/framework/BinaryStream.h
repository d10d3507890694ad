#pragma once
#include <cstdint>
#include <memory>
#include <string>

/// A big-endian stream on a file. Reading past the end gives 0 or False and sets EOF.
class BinaryStream {
public:
    class Device;
    explicit BinaryStream(std::unique_ptr<Device> device);
    ~BinaryStream();

    float ReadSingle();
    bool ReadBoolean();
    std::uint8_t ReadByte();
    void WriteSingle(float value);
    void WriteBoolean(bool value);
    void WriteByte(std::uint8_t value);

    /// Set once a read has gone past the end.
    bool EndOfFile() const { return m_eof; }
    std::int64_t Length() const;
    std::int64_t Position() const;
    /// True when a write has failed since the stream was opened.
    bool WriteError() const { return m_writeError; }
    /// Ends the stream; a created file is put in place here, and only when every write succeeded.
    /// Returns False when the file could not be written or put in place (the old file stays whole).
    bool Close();

private:
    bool readBytes(char* data, int size);
    void writeBytes(const char* data, int size);

    std::unique_ptr<Device> m_device;
    bool m_eof = false;
    bool m_writeError = false;
};
