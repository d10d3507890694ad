#include "support/ToneMovie.h"

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>

#include "support/Watchdog.h"

// Runs ffmpeg through the shell under timeout, so a hung ffmpeg is ended after kHangMs.
bool WriteToneMovie(const std::string& path, const Tone& tone)
{
    if (std::system("command -v ffmpeg >/dev/null 2>&1") != 0)
        return false;
    // adelay takes milliseconds, so lead is scaled by 1000; apad takes the tail in seconds.
    const std::string command = "timeout " + std::to_string(kHangMs / 1000)
        + " ffmpeg -nostdin -v error -y -f lavfi -i sine=frequency=" + std::to_string(tone.frequency)
        + ":duration=" + std::to_string(tone.seconds) + " -af adelay=delays=" + std::to_string(tone.lead * 1000)
        + ":all=1,volume=" + std::to_string(tone.volume) + ",apad=pad_dur=" + std::to_string(tone.tail)
        + " -ar 32000 -ac 1 -c:a pcm_s16be -f mov '" + path + "'";
    const int status = std::system(command.c_str());
    // timeout exits 124 when it had to stop ffmpeg; that case is reported, and any nonzero status
    // gives false.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 124)
        std::fprintf(stderr, "ffmpeg did not write %s within %d s\n", path.c_str(), kHangMs / 1000);
    return status == 0;
}

bool WriteToneMovie(const std::string& path, double seconds, double silence)
{
    return WriteToneMovie(path, Tone{seconds, silence, silence});
}
