#pragma once
// Framework-internal: one PulseAudio playback stream to the server's default sink, kept open and fed
// by a thread of its own. Plays are mixed into it as they come; while there is no server the thread
// tries again every second.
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
struct pa_stream;

class PulseStream {
public:
    PulseStream();
    /// Closes the stream, then the connection, and ends the thread; nothing here waits on the server.
    ~PulseStream();
    PulseStream(const PulseStream&) = delete;
    PulseStream& operator=(const PulseStream&) = delete;

    void add(std::shared_ptr<SoundVoice> voice);
    /// Has the thread look at its voices again.
    void wake();
    bool isLive() const { return m_live; }

private:
    struct Playing {
        std::shared_ptr<SoundVoice> voice;
        std::size_t written = 0;     ///< samples of the voice in the stream
        std::int64_t streamAt = -1; ///< where in the stream its first sample is
    };

    void run();
    void service();
    int timeout() const;
    void connect();
    void openStream();
    void disconnect();
    void takeVoices();
    void write();
    void updateHeard();

    static void contextChanged(pa_context* context, void* self);
    static void streamChanged(pa_stream* stream, void* self);
    static void writeWanted(pa_stream* stream, std::size_t bytes, void* self);
    static void starved(pa_stream* stream, void* self);

    pa_mainloop* m_loop;
    // The main loop's own wake-up is lost unless the loop is already waiting; this one waits for it.
    int m_wakeFd;
    pa_io_event* m_wakeEvent;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    bool m_broken = false; ///< the connection or the stream has failed: start again
    std::chrono::steady_clock::time_point m_retryAt;
    std::atomic<bool> m_live{false};
    std::atomic<bool> m_quit{false};

    std::mutex m_mutex;
    std::vector<std::shared_ptr<SoundVoice>> m_incoming; // guarded by m_mutex

    std::vector<Playing> m_playing;
    std::int64_t m_streamWritten = 0; ///< samples written to the stream since it opened
    std::uint32_t m_latencyBytes; ///< the buffer asked of the server; it grows after a dropout
    std::vector<std::int32_t> m_mix;
    std::vector<std::int16_t> m_out;
    std::thread m_thread; // last: it starts once everything else is there
};
