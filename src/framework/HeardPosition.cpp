#include "framework/HeardPosition.h"

#include <algorithm>

#include "framework/SoundFormat.h"

namespace {
using InSeconds = std::chrono::duration<double>;
// How far past the server's last answer a play it was playing is taken to have gone on: a little more
// than the time between answers.
constexpr double kRunOn = 0.25;
// The longest a sink is believed to start late; a server that keeps saying "not yet" for longer leaves
// the play to its clock.
constexpr double kLongestStartDelay = 4;
}

void HeardPosition::Answer(Clock::time_point at, std::int64_t heard, std::int64_t given, bool playing)
{
    m_at = at;
    m_heard = std::max(m_heard, heard); // the end of the play may already have set it to all
    m_given = std::max(m_given, given);
    m_playing = playing;
    if (heard <= 0) {
        const double due = InSeconds(at - m_handedAt).count() + double(-heard) / kSoundRate;
        m_startDelay = std::clamp(due, m_startDelay, kLongestStartDelay);
    }
}

void HeardPosition::AllHeard(std::int64_t frames)
{
    m_heard = m_given = frames;
    m_playing = false;
}

double HeardPosition::Seconds(Clock::time_point now) const
{
    const double runOn = m_playing ? std::clamp(InSeconds(now - m_at).count(), 0.0, kRunOn) : 0;
    const double heard = double(m_heard) / kSoundRate + runOn;
    return std::clamp(heard, 0.0, double(m_given) / kSoundRate);
}
