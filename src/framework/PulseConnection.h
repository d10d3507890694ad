#pragma once
// Framework-internal: the connection to the desktop's PulseAudio server, and the thread that feeds its
// streams. Each play has a stream of its own while it plays (see VoiceStream); the connection stays.
// While there is no server a play tries again, at most once a second.
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/VoiceStream.h"

struct pa_context;
struct pa_io_event;
struct pa_mainloop;
class SoundVoice;

class PulseConnection {
public:
    /// A connection with its thread running, already connecting; nothing when the thread or its main
    /// loop cannot be made.
    static std::unique_ptr<PulseConnection> Start();
    /// Ends the thread (see Stop) and frees what it used.
    ~PulseConnection();
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    void add(std::shared_ptr<SoundVoice> voice);
    /// Has the thread look at its plays again.
    void wake();
    /// Whether a stream is open now.
    bool isLive() const { return m_live; }
    /// Closes the streams and the connection, and waits up to `patience` for the thread to end. False
    /// when it has not (a read of a file that does not answer): it is left to end with the process, and
    /// this must then never be destroyed.
    bool stop(std::chrono::milliseconds patience);
    /// Tests: the thread's next turn fails.
    void failNextTurn();

private:
    using Clock = VoiceStream::Clock;

    PulseConnection(pa_mainloop* loop, int wakeFd);
    void run();
    void service();
    int timeout() const;
    void recover();
    void connect();
    void disconnect();
    void takeVoices();
    void startVoices();

    static void contextChanged(pa_context* context, void* self);

    pa_mainloop* m_loop;
    // The main loop's own wake-up is lost unless the loop is already waiting; this one waits for it.
    int m_wakeFd;
    pa_io_event* m_wakeEvent;
    pa_context* m_context = nullptr;
    bool m_broken = false; ///< the connection has failed: start again
    Clock::time_point m_retryAt;
    std::atomic<bool> m_live{false};
    std::atomic<bool> m_quit{false};
    std::atomic<bool> m_failTurn{false};

    std::mutex m_mutex;
    std::vector<std::shared_ptr<SoundVoice>> m_incoming; // guarded by m_mutex

    std::vector<std::shared_ptr<SoundVoice>> m_waiting; ///< plays waiting for the connection
    std::vector<std::unique_ptr<VoiceStream>> m_streams;
    std::promise<void> m_ended;
    std::thread m_thread; // last: it starts once everything else is there
};
