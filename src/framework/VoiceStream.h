#pragma once
// Framework-internal: one playback stream to the server's default sink, playing one play at a time.
// Plays that overlap each have a stream, and the server mixes them. The stream holds half a second, so
// a busy machine cannot starve it; a new stream, or a new play on a stream that ran dry, is heard at once
// because the server mixes it in ahead of what the sink holds.
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

struct pa_context;
struct pa_operation;
struct pa_stream;
class SoundVoice;

class VoiceStream {
public:
    using Clock = std::chrono::steady_clock;

    /// A stream opening on `context`; nothing when the server refuses it.
    static std::unique_ptr<VoiceStream> Open(pa_context* context);
    /// Closes the stream; a play still on it is lost.
    ~VoiceStream();
    VoiceStream(const VoiceStream&) = delete;
    VoiceStream& operator=(const VoiceStream&) = delete;

    /// Whether it has no play and can take one.
    bool IsIdle() const;
    /// Plays `voice`, from when the stream is ready.
    void Take(std::shared_ptr<SoundVoice> voice);
    /// Writes what the server wants, asks how far it has played, lets a play that is over go.
    void Service(Clock::time_point now);
    /// When Service is next due; Clock::time_point::max() when only the server can give it work.
    Clock::time_point NextTurn() const;
    /// Whether it is to be closed: failed, emptied of a play that was cut short, or idle too long.
    bool IsDone(Clock::time_point now) const;

private:
    explicit VoiceStream(pa_stream* stream);
    void write();
    void release();
    void askTiming(Clock::time_point now);
    void cancel(pa_operation*& operation);

    static void stateChanged(pa_stream* stream, void* self);
    static void writeWanted(pa_stream* stream, std::size_t bytes, void* self);
    static void started(pa_stream* stream, void* self);
    static void timed(pa_stream* stream, int success, void* self);
    static void drained(pa_stream* stream, int success, void* self);

    pa_stream* m_stream;
    std::shared_ptr<SoundVoice> m_voice;
    std::int64_t m_written = 0;    ///< samples written to the stream since it opened
    std::int64_t m_voiceAt = 0;    ///< where in the stream the play's first sample is
    std::int64_t m_voiceGiven = 0; ///< samples of the play written
    bool m_drained = false;        ///< the server has played all of the play
    bool m_started = false;        ///< the server has said it started playing the play
    bool m_answered = false;       ///< the server has answered since the play came
    bool m_failed = false;
    bool m_spent = false; ///< a play was cut short: what the server holds of it goes with the stream
    pa_operation* m_timing = nullptr;
    pa_operation* m_drain = nullptr;
    Clock::time_point m_nextTimingAt;
    Clock::time_point m_idleSince;
    std::vector<std::int16_t> m_samples;
};
