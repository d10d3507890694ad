#include "framework/SoundOutput.h"

#include "framework/PlaybackEngine.h"
#include "framework/PulseConnection.h"

namespace {
// Long enough for the thread to close its streams and connection, short enough that a quit is not held.
constexpr auto kPatienceAtClose = std::chrono::seconds(1);

std::unique_ptr<PulseConnection>& connection()
{
    static std::unique_ptr<PulseConnection> instance;
    return instance;
}

/// The connection, started if it is not; nullptr when its thread cannot be made.
PulseConnection* openConnection()
{
    if (!connection())
        connection() = PulseConnection::Start();
    return connection().get();
}
}

void StartSoundOutput()
{
    if (!PlaybackIsSilentForTesting())
        openConnection();
}

std::shared_ptr<SoundVoice> PlaySound(std::unique_ptr<SoundReader> reader, std::int64_t frames)
{
    auto voice = std::make_shared<SoundVoice>(std::move(reader), frames);
    if (PulseConnection* output = openConnection())
        output->add(voice);
    else
        voice->lost = true;
    return voice;
}

void EndSound(SoundVoice& voice)
{
    voice.over = true;
    if (connection())
        connection()->wake();
}

bool SoundOutputIsLive() { return connection() && connection()->isLive(); }

void CloseSoundOutput()
{
    if (connection() && !connection()->stop(kPatienceAtClose))
        (void)connection().release(); // its thread still uses it
    connection().reset();
}

void FailSoundLoopForTesting()
{
    if (connection())
        connection()->failNextTurn();
}
