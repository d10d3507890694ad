/*
 * A mutex guards the voice's HeardPosition, so the sound thread's reports and the player's
 * readings never overlap; HeardSeconds measures it against the clock now.
 */
#include "framework/SoundVoice.h"

#include "framework/SoundFormat.h"

SoundVoice::SoundVoice(std::unique_ptr<SoundReader> reader, std::int64_t frames)
    : reader(std::move(reader)), frames(frames), m_heard(HeardPosition::Clock::now())
{
}

void SoundVoice::Answered(HeardPosition::Clock::time_point at, std::int64_t heard, std::int64_t given, bool playing)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_heard.Answer(at, heard, given, playing);
}

void SoundVoice::AllHeard()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_heard.AllHeard(frames);
}

double SoundVoice::HeardSeconds() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_heard.Seconds(HeardPosition::Clock::now());
}

// Compares against the whole play's length in seconds; for example, 64000 frames is 2 seconds at
// 32000.
bool SoundVoice::HeardWhole() const { return HeardSeconds() >= double(frames) / kSoundRate; }

double SoundVoice::StartDelay() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_heard.StartDelay();
}
