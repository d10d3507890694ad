#include "support/SoundThreads.h"

#include <filesystem>
#include <fstream>
#include <string>

int SoundThreadCount()
{
    int count = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (std::getline(comm, name) && name == "horavel-sound")
            ++count;
    }
    return count;
}
