#include "framework/PulseStream.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <limits>
#include <sys/eventfd.h>
#include <unistd.h>

#include "framework/SoundTrack.h"

namespace {
constexpr auto kRetry = std::chrono::seconds(1);
// A play that waited longer for a stream to open would be heard too late: its time has run on.
constexpr auto kLongestWait = std::chrono::milliseconds(200);
constexpr int kHeardUpdateUs = 10000;
// The whole latency asked of the server: short, so a play is heard soon after its click, yet long
// enough that a busy machine does not starve the sink.
constexpr std::uint32_t kLatencyBytes = kSoundRate / 1000 * 40 * sizeof(std::int16_t);
// Where the machine is too busy to keep that filled, each dropout doubles it, up to this.
constexpr std::uint32_t kMostLatencyBytes = kLatencyBytes * 8;

pa_buffer_attr bufferOf(std::uint32_t latencyBytes)
{
    pa_buffer_attr buffer{};
    buffer.maxlength = buffer.prebuf = buffer.minreq = buffer.fragsize = std::numeric_limits<std::uint32_t>::max();
    buffer.tlength = latencyBytes;
    return buffer;
}

/// Empties the wake-up counter once the loop has woken to it.
void woken(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void*)
{
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t read = ::read(fd, &count, sizeof count);
}

std::size_t remaining(const SoundVoice& voice, std::size_t written)
{
    return voice.samples->size() - std::min(voice.samples->size(), voice.first + written);
}
}

PulseStream::PulseStream()
    : m_loop(pa_mainloop_new()),
      m_wakeFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      m_wakeEvent(pa_mainloop_get_api(m_loop)->io_new(pa_mainloop_get_api(m_loop), m_wakeFd, PA_IO_EVENT_INPUT, woken, this)),
      m_latencyBytes(kLatencyBytes),
      m_thread([this] { run(); })
{
}

PulseStream::~PulseStream()
{
    m_quit = true;
    wake();
    m_thread.join();
    pa_mainloop_get_api(m_loop)->io_free(m_wakeEvent);
    pa_mainloop_free(m_loop);
    ::close(m_wakeFd);
}

void PulseStream::add(std::shared_ptr<SoundVoice> voice)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_incoming.push_back(std::move(voice));
    }
    wake();
}

void PulseStream::wake()
{
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof one); // full only when already due
}


void PulseStream::run()
{
    // Signals are the GUI thread's to take.
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
    while (!m_quit) {
        service();
        if (pa_mainloop_prepare(m_loop, timeout()) < 0 || pa_mainloop_poll(m_loop) < 0
            || pa_mainloop_dispatch(m_loop) < 0)
            break;
    }
    disconnect();
}

void PulseStream::service()
{
    if (m_broken)
        disconnect();
    takeVoices();
    if (!m_context && std::chrono::steady_clock::now() >= m_retryAt)
        connect();
    write();
    updateHeard();
}

int PulseStream::timeout() const
{
    if (!m_context) {
        const auto wait = std::chrono::ceil<std::chrono::microseconds>(m_retryAt - std::chrono::steady_clock::now());
        return int(std::clamp<std::int64_t>(wait.count(), 0, kHeardUpdateUs * 100));
    }
    return m_playing.empty() ? -1 : kHeardUpdateUs;
}

void PulseStream::connect()
{
    m_retryAt = std::chrono::steady_clock::now() + kRetry;
    m_context = pa_context_new(pa_mainloop_get_api(m_loop), "Horavel");
    if (!m_context)
        return;
    pa_context_set_state_callback(m_context, contextChanged, this);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        m_broken = true;
}

void PulseStream::contextChanged(pa_context* context, void* self)
{
    auto* stream = static_cast<PulseStream*>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        stream->openStream();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        stream->m_broken = true;
        break;
    default:
        break;
    }
}

void PulseStream::openStream()
{
    const pa_sample_spec format{PA_SAMPLE_S16NE, kSoundRate, 1};
    m_stream = pa_stream_new(m_context, "Recordings", &format, nullptr);
    if (!m_stream) {
        m_broken = true;
        return;
    }
    pa_stream_set_state_callback(m_stream, streamChanged, this);
    pa_stream_set_write_callback(m_stream, writeWanted, this);
    pa_stream_set_underflow_callback(m_stream, starved, this);
    const pa_buffer_attr buffer = bufferOf(m_latencyBytes);
    // No device named: the server's default sink, and the new one when the desktop changes it.
    const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING
                                         | PA_STREAM_AUTO_TIMING_UPDATE);
    if (pa_stream_connect_playback(m_stream, nullptr, &buffer, flags, nullptr, nullptr) < 0)
        m_broken = true;
}

void PulseStream::streamChanged(pa_stream* stream, void* self)
{
    auto* output = static_cast<PulseStream*>(self);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        output->m_streamWritten = 0;
        output->m_live = true;
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        output->m_broken = true;
        break;
    default:
        break;
    }
}

void PulseStream::writeWanted(pa_stream*, std::size_t, void* self) { static_cast<PulseStream*>(self)->write(); }

void PulseStream::starved(pa_stream* stream, void* self)
{
    auto* output = static_cast<PulseStream*>(self);
    // Running dry after the last samples is the end of the plays: all they wrote has been played (the
    // latency the server reports stays above nought once it has nothing left, so it would never say so).
    // Before the last samples of a play that has begun, it is a dropout.
    const bool dropout = std::any_of(output->m_playing.begin(), output->m_playing.end(), [](const Playing& playing) {
        return playing.streamAt >= 0 && remaining(*playing.voice, playing.written) > 0;
    });
    if (!dropout) {
        for (const Playing& playing : output->m_playing)
            playing.voice->heard = std::int64_t(playing.written);
        return;
    }
    if (output->m_latencyBytes >= kMostLatencyBytes)
        return;
    output->m_latencyBytes *= 2;
    const pa_buffer_attr buffer = bufferOf(output->m_latencyBytes);
    if (pa_operation* asked = pa_stream_set_buffer_attr(stream, &buffer, nullptr, nullptr))
        pa_operation_unref(asked);
}

void PulseStream::disconnect()
{
    // The stream first, then the connection; neither waits for the server to answer.
    m_live = false;
    m_broken = false;
    m_playing.clear(); // a stream opened later does not go on with stale plays
    if (m_stream) {
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        pa_stream_set_underflow_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
    }
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
}

void PulseStream::takeVoices()
{
    bool silence = false;
    auto over = [&](const Playing& playing) {
        if (!playing.voice->over)
            return false;
        silence |= playing.voice->cut && playing.voice->heard < std::int64_t(playing.written);
        return true;
    };
    m_playing.erase(std::remove_if(m_playing.begin(), m_playing.end(), over), m_playing.end());
    // Only a stream that holds nothing else is emptied; with other plays going on, the little that is
    // buffered of a stopped one is heard out. New plays come after, so a play that goes on from another
    // place follows at once.
    if (silence && m_playing.empty() && m_stream && m_live)
        if (pa_operation* flushed = pa_stream_flush(m_stream, nullptr, nullptr))
            pa_operation_unref(flushed);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto& voice : m_incoming)
            if (!voice->over)
                m_playing.push_back({std::move(voice)});
        m_incoming.clear();
    }
    if (!m_context && !m_playing.empty())
        connect(); // the server may be back: the play is heard if it is
}

void PulseStream::write()
{
    const auto tooLate = std::chrono::steady_clock::now() - kLongestWait;
    m_playing.erase(std::remove_if(m_playing.begin(), m_playing.end(),
                                   [&](const Playing& playing) {
                                       return playing.streamAt < 0 && playing.voice->queuedAt < tooLate;
                                   }),
                    m_playing.end());
    if (!m_live || m_playing.empty())
        return;
    const std::size_t room = pa_stream_writable_size(m_stream);
    if (room == std::size_t(-1))
        return;
    std::size_t count = 0;
    for (const Playing& playing : m_playing)
        count = std::max(count, remaining(*playing.voice, playing.written));
    count = std::min(count, room / sizeof(std::int16_t));
    if (count == 0)
        return;
    m_mix.assign(count, 0);
    bool more = false;
    for (Playing& playing : m_playing) {
        const std::size_t part = std::min(count, remaining(*playing.voice, playing.written));
        if (part == 0)
            continue;
        if (playing.streamAt < 0) {
            playing.streamAt = m_streamWritten;
            playing.voice->started = true;
        }
        const std::int16_t* from = playing.voice->samples->data() + playing.voice->first + playing.written;
        std::transform(from, from + part, m_mix.begin(), m_mix.begin(), std::plus<>());
        playing.written += part;
        more |= remaining(*playing.voice, playing.written) > 0;
    }
    m_out.resize(count);
    std::transform(m_mix.begin(), m_mix.end(), m_out.begin(),
                   [](std::int32_t sum) { return std::int16_t(std::clamp<std::int32_t>(sum, -32768, 32767)); });
    pa_stream_write(m_stream, m_out.data(), count * sizeof(std::int16_t), nullptr, 0, PA_SEEK_RELATIVE);
    m_streamWritten += std::int64_t(count);
    // The last samples of the plays: the server starts on them even if they are fewer than it waits for.
    if (!more)
        if (pa_operation* triggered = pa_stream_trigger(m_stream, nullptr, nullptr))
            pa_operation_unref(triggered);
}

void PulseStream::updateHeard()
{
    pa_usec_t latency = 0;
    int negative = 0;
    if (!m_live || m_playing.empty() || pa_stream_get_latency(m_stream, &latency, &negative) != 0)
        return;
    const std::int64_t waiting = negative ? 0 : std::int64_t(latency * kSoundRate / 1000000);
    const std::int64_t heard = m_streamWritten - waiting;
    // Never back: the end of the plays may already have set it to all they wrote.
    for (const Playing& playing : m_playing)
        if (playing.streamAt >= 0)
            playing.voice->heard = std::max(playing.voice->heard.load(),
                                            std::clamp<std::int64_t>(heard - playing.streamAt, 0, std::int64_t(playing.written)));
}
