#include "support/ToneMovie.h"

#include <cstdlib>

bool WriteToneMovie(const std::string& path, double seconds, double silence, double volume, int frequency)
{
    if (std::system("command -v ffmpeg >/dev/null 2>&1") != 0)
        return false;
    const std::string command = "ffmpeg -nostdin -v error -y -f lavfi -i sine=frequency=" + std::to_string(frequency) + ":duration="
        + std::to_string(seconds) + " -af adelay=delays=" + std::to_string(silence * 1000)
        + ":all=1,volume=" + std::to_string(volume) + ",apad=pad_dur=" + std::to_string(silence) + " -ar 32000 -ac 1 -c:a pcm_s16be -f mov '" + path + "'";
    return std::system(command.c_str()) == 0;
}
