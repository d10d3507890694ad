#include "framework/SoundOutput.h"

#include "framework/PlaybackEngine.h"
#include "framework/PulseStream.h"

namespace {
std::unique_ptr<PulseStream>& stream()
{
    static std::unique_ptr<PulseStream> instance;
    return instance;
}

/// The stream, started if it is not; nullptr when its thread cannot be made.
PulseStream* openStream()
{
    if (!stream())
        stream() = PulseStream::Start();
    return stream().get();
}
}

SoundVoice::SoundVoice(std::unique_ptr<SoundReader> reader, std::int64_t frames)
    : reader(std::move(reader)), frames(frames)
{
}

void StartSoundOutput()
{
    if (!PlaybackIsSilentForTesting())
        openStream();
}

std::shared_ptr<SoundVoice> PlaySound(std::unique_ptr<SoundReader> reader, std::int64_t frames)
{
    auto voice = std::make_shared<SoundVoice>(std::move(reader), frames);
    if (PulseStream* output = openStream())
        output->add(voice);
    else
        voice->lost = true;
    return voice;
}

void EndSound(SoundVoice& voice)
{
    voice.over = true;
    if (stream())
        stream()->wake();
}

bool SoundOutputIsLive() { return stream() && stream()->isLive(); }

void CloseSoundOutput() { stream().reset(); }

void SetLargestSoundBufferForTesting(bool largest) { PulseStream::AskLargestBuffer(largest); }

void FailSoundLoopForTesting()
{
    if (stream())
        stream()->failNextTurn();
}
