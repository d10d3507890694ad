#pragma once
// Framework-internal: one PulseAudio playback stream to the server's default sink, fed by a thread of
// its own. Plays are mixed into it as they come. It rests (closes, keeping the connection) a few seconds
// after the last play, so the sound device can sleep, and opens again for the next play. While there is
// no server a play tries again, at most once a second.
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/SoundOutput.h"

struct pa_context;
struct pa_io_event;
struct pa_mainloop;
struct pa_operation;
struct pa_stream;

class PulseStream {
public:
    /// A stream with its thread running, already connecting; nothing when the thread or its main loop
    /// cannot be made.
    static std::unique_ptr<PulseStream> Start();
    /// Closes the stream, then the connection, and ends the thread; nothing here waits on the server.
    ~PulseStream();
    PulseStream(const PulseStream&) = delete;
    PulseStream& operator=(const PulseStream&) = delete;

    void add(std::shared_ptr<SoundVoice> voice);
    /// Has the thread look at its voices again.
    void wake();
    bool isLive() const { return m_live; }
    /// Tests: the thread's next turn fails.
    void failNextTurn();
    /// Tests: streams opened from now on start with the largest buffer.
    static void AskLargestBuffer(bool largest);

private:
    using Clock = std::chrono::steady_clock;
    struct Playing {
        std::shared_ptr<SoundVoice> voice;
        std::int64_t written = 0;   ///< samples of the voice in the stream
        std::int64_t streamAt = -1; ///< where in the stream its first sample is
        bool done = false;          ///< nothing more of it to write
    };

    PulseStream(pa_mainloop* loop, int wakeFd);
    void run();
    void service();
    int timeout() const;
    void recover();
    void connect();
    void openStream();
    void closeStream();
    void disconnect();
    void loseAll();
    void takeVoices();
    void write();
    std::int64_t mix(Playing& playing, std::int64_t count);
    void askTiming();
    void updateHeard();

    static void contextChanged(pa_context* context, void* self);
    static void streamChanged(pa_stream* stream, void* self);
    static void writeWanted(pa_stream* stream, std::size_t bytes, void* self);
    static void starved(pa_stream* stream, void* self);
    static void timed(pa_stream* stream, int success, void* self);

    pa_mainloop* m_loop;
    // The main loop's own wake-up is lost unless the loop is already waiting; this one waits for it.
    int m_wakeFd;
    pa_io_event* m_wakeEvent;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    pa_operation* m_timing = nullptr; ///< the timing update asked for, until it is answered
    Clock::time_point m_nextTimingAt;
    bool m_broken = false; ///< the connection or the stream has failed: start again
    Clock::time_point m_retryAt;
    Clock::time_point m_restAt; ///< when the stream closes if no play comes
    std::atomic<bool> m_live{false};
    std::atomic<bool> m_quit{false};
    std::atomic<bool> m_failTurn{false};

    std::mutex m_mutex;
    std::vector<std::shared_ptr<SoundVoice>> m_incoming; // guarded by m_mutex

    std::vector<Playing> m_playing;
    std::int64_t m_streamWritten = 0; ///< samples written to the stream since it opened
    bool m_unsynced = false; ///< flushed: the server's write position is to be learnt before writing
    std::uint32_t m_latencyBytes; ///< the buffer asked of the server; it grows after a dropout
    std::vector<std::int32_t> m_mix;
    std::vector<std::int16_t> m_read;
    std::vector<std::int16_t> m_out;
    std::thread m_thread; // last: it starts once everything else is there
};
