#pragma once
#include <string>

/// A fresh temporary folder, removed with all it holds by the bytes of the names: QTemporaryDir decodes
/// them and leaves behind a name that is not UTF-8.
class ByteNamedFolder {
public:
    /// A folder in /tmp, or in `parent` when given.
    explicit ByteNamedFolder(const std::string& parent = "/tmp");
    ~ByteNamedFolder();
    ByteNamedFolder(const ByteNamedFolder&) = delete;
    ByteNamedFolder& operator=(const ByteNamedFolder&) = delete;

    /// Empty when the folder could not be made.
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};
