/*
 * Lists threads by reading each /proc/self/task entry's comm name; a thread that ends mid-listing
 * fails to read and is skipped, and an unreadable /proc gives an empty list.
 */
#include "support/SoundThreads.h"

#include <fstream>
#include <string>

std::vector<std::filesystem::path> SoundThreads()
{
    std::vector<std::filesystem::path> threads;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (std::getline(comm, name) && name == "horavel-sound")
            threads.push_back(task.path());
    }
    return threads;
}

int SoundThreadCount() { return int(SoundThreads().size()); }
