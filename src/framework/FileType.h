#pragma once
#include <string>
#include <vector>

/// A declared file type, kept in the framework's list; it has no effect on the desktop.
class FileType {
public:
    ~FileType();
    std::string Name, Extensions, MacType, MacCreator;
    /// Makes the type known to the framework; a registered type is not registered again.
    void Register();
    bool IsRegistered() const;
};

/// The types registered now.
std::vector<const FileType*> RegisteredFileTypes();
