#include "framework/SoundOutput.h"

#include "framework/PlaybackEngine.h"
#include "framework/PulseStream.h"

namespace {
std::unique_ptr<PulseStream>& stream()
{
    static std::unique_ptr<PulseStream> instance;
    return instance;
}

PulseStream& openStream()
{
    if (!stream())
        stream() = std::make_unique<PulseStream>();
    return *stream();
}
}

SoundVoice::SoundVoice(std::shared_ptr<const std::vector<std::int16_t>> samples, std::size_t first)
    : samples(std::move(samples)), first(first)
{
}

void StartSoundOutput()
{
    if (!PlaybackIsSilentForTesting())
        openStream();
}

std::shared_ptr<SoundVoice> PlaySound(std::shared_ptr<const std::vector<std::int16_t>> samples, std::size_t first)
{
    auto voice = std::make_shared<SoundVoice>(std::move(samples), first);
    openStream().add(voice);
    return voice;
}

void EndSound(SoundVoice& voice, bool cut)
{
    voice.cut = cut;
    voice.over = true;
    if (stream())
        stream()->wake();
}

bool SoundOutputIsLive() { return stream() && stream()->isLive(); }

void CloseSoundOutput() { stream().reset(); }
