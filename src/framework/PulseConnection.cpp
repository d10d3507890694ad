#include "framework/PulseConnection.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <csignal>
#include <limits>
#include <poll.h>
#include <sys/eventfd.h>
#include <system_error>
#include <unistd.h>

#include "framework/SoundVoice.h"

namespace {
constexpr auto kRetry = std::chrono::seconds(1);
// A failing loop waits this long before its next turn, so it never spins.
constexpr int kPauseAfterFailureMs = 1000;

void drain(int fd)
{
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t read = ::read(fd, &count, sizeof count);
}

/// Empties the wake-up counter once the loop has woken to it.
void woken(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void*) { drain(fd); }

void loseAll(std::vector<std::shared_ptr<SoundVoice>>& voices)
{
    for (const auto& voice : voices)
        voice->lost = true;
    voices.clear();
}
}

std::unique_ptr<PulseConnection> PulseConnection::Start()
{
    pa_mainloop* loop = pa_mainloop_new();
    const int wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (!loop || wakeFd < 0) {
        if (loop)
            pa_mainloop_free(loop);
        if (wakeFd >= 0)
            ::close(wakeFd);
        return nullptr;
    }
    std::unique_ptr<PulseConnection> connection(new PulseConnection(loop, wakeFd));
    try {
        connection->m_thread = std::thread([output = connection.get()] { output->run(); });
    } catch (const std::system_error&) {
        return nullptr;
    }
    return connection;
}

PulseConnection::PulseConnection(pa_mainloop* loop, int wakeFd)
    : m_loop(loop),
      m_wakeFd(wakeFd),
      m_wakeEvent(pa_mainloop_get_api(loop)->io_new(pa_mainloop_get_api(loop), wakeFd, PA_IO_EVENT_INPUT, woken, this))
{
}

PulseConnection::~PulseConnection()
{
    m_quit = true;
    wake();
    if (m_thread.joinable())
        m_thread.join();
    pa_mainloop_get_api(m_loop)->io_free(m_wakeEvent);
    pa_mainloop_free(m_loop);
    ::close(m_wakeFd);
}

bool PulseConnection::stop(std::chrono::milliseconds patience)
{
    if (!m_thread.joinable())
        return true;
    m_quit = true;
    wake();
    if (m_ended.get_future().wait_for(patience) != std::future_status::ready) {
        m_thread.detach();
        return false;
    }
    m_thread.join();
    return true;
}

void PulseConnection::add(std::shared_ptr<SoundVoice> voice)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_incoming.push_back(std::move(voice));
    }
    wake();
}

void PulseConnection::wake()
{
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof one); // full only when already due
}

void PulseConnection::failNextTurn()
{
    m_failTurn = true;
    wake();
}

void PulseConnection::run()
{
    // Signals are the GUI thread's to take.
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
    pthread_setname_np(pthread_self(), "horavel-sound");
    connect(); // at once, so that the first play finds the server
    while (!m_quit) {
        service();
        if (m_failTurn.exchange(false) || pa_mainloop_prepare(m_loop, timeout()) < 0
            || pa_mainloop_poll(m_loop) < 0 || pa_mainloop_dispatch(m_loop) < 0)
            recover();
    }
    disconnect();
    m_ended.set_value();
}

void PulseConnection::recover()
{
    // The plays on the connection end on the clock; the next play connects again, at once: the server
    // did not fail.
    disconnect();
    pollfd wakeUp{m_wakeFd, POLLIN, 0};
    ::poll(&wakeUp, 1, kPauseAfterFailureMs);
    drain(m_wakeFd);
    m_retryAt = Clock::now();
}

void PulseConnection::service()
{
    if (m_broken)
        disconnect();
    takeVoices();
    if (!m_waiting.empty() && !m_context && Clock::now() >= m_retryAt)
        connect();
    if (!m_context)
        loseAll(m_waiting); // no server: the plays are silent, and timed by the clock
    else if (pa_context_get_state(m_context) == PA_CONTEXT_READY)
        startVoices();
    const auto now = Clock::now();
    for (const auto& stream : m_streams)
        stream->Service(now);
    m_streams.erase(std::remove_if(m_streams.begin(), m_streams.end(),
                                   [now](const auto& stream) { return stream->IsDone(now); }),
                    m_streams.end());
    m_live = !m_streams.empty();
}

void PulseConnection::takeVoices()
{
    std::vector<std::shared_ptr<SoundVoice>> incoming;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        incoming.swap(m_incoming);
    }
    m_waiting.insert(m_waiting.end(), incoming.begin(), incoming.end());
    m_waiting.erase(std::remove_if(m_waiting.begin(), m_waiting.end(), [](const auto& voice) { return voice->over.load(); }),
                    m_waiting.end());
}

void PulseConnection::startVoices()
{
    for (auto& voice : m_waiting) {
        auto idle = std::find_if(m_streams.begin(), m_streams.end(), [](const auto& stream) { return stream->IsIdle(); });
        if (idle == m_streams.end()) {
            auto opened = VoiceStream::Open(m_context);
            if (!opened) {
                voice->lost = true;
                continue;
            }
            idle = m_streams.insert(m_streams.end(), std::move(opened));
        }
        (*idle)->Take(std::move(voice));
    }
    m_waiting.clear();
}

int PulseConnection::timeout() const
{
    if (!m_waiting.empty())
        return -1; // the connection's own answer wakes the loop
    auto next = Clock::time_point::max();
    for (const auto& stream : m_streams)
        next = std::min(next, stream->NextTurn());
    if (next == Clock::time_point::max())
        return -1; // resting: nothing wakes the thread but a play or the server
    const auto wait = std::chrono::ceil<std::chrono::microseconds>(next - Clock::now());
    return int(std::clamp<std::int64_t>(wait.count(), 0, std::numeric_limits<int>::max()));
}

void PulseConnection::connect()
{
    m_retryAt = Clock::now() + kRetry;
    m_context = pa_context_new(pa_mainloop_get_api(m_loop), "Horavel");
    if (!m_context)
        return;
    pa_context_set_state_callback(m_context, contextChanged, this);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        disconnect();
}

void PulseConnection::contextChanged(pa_context* context, void* self)
{
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED)
        static_cast<PulseConnection*>(self)->m_broken = true;
}

void PulseConnection::disconnect()
{
    // The streams first, then the connection; neither waits for the server to answer. Their plays are
    // lost: a play on a broken connection ends on the clock, and never goes on in a new stream.
    loseAll(m_waiting);
    m_streams.clear();
    m_live = false;
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
    m_broken = false;
}
