#pragma once
#include <filesystem>
#include <vector>

/// The /proc folders of this process's threads named as the sound output's thread: one while the output
/// is open, and any that a close left behind.
std::vector<std::filesystem::path> SoundThreads();
/// How many there are.
int SoundThreadCount();
