#include "framework/LinkTarget.h"

#include <unistd.h>
#include <vector>

std::string LinkTarget(const std::string& path)
{
    // readlink does not say how long the target is; a result that fills the buffer may be cut short.
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (length < 0)
            return {};
        if (size_t(length) < buffer.size())
            return std::string(buffer.data(), size_t(length));
        buffer.resize(buffer.size() * 2);
    }
}
