#pragma once
// Framework-internal: reading a symbolic link without decoding the bytes it holds.
#include <string>

/// The path the symbolic link at `path` holds, byte for byte; empty when `path` is no link.
std::string LinkTarget(const std::string& path);
