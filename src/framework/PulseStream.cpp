#include "framework/PulseStream.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <limits>
#include <poll.h>
#include <sys/eventfd.h>
#include <system_error>
#include <unistd.h>

namespace {
constexpr auto kRetry = std::chrono::seconds(1);
// How long the stream stays open after the last play: a chained prompt or a quick reply finds it warm,
// and the sound device sleeps once it has closed.
constexpr auto kRestAfter = std::chrono::seconds(3);
// A turn of the loop while plays go on: it writes, and asks the server how far it has played, at most
// this often, so that an answer does not set off the next question at once.
constexpr auto kTurn = std::chrono::milliseconds(10);
// A failing loop waits this long before its next turn, so it never spins.
constexpr int kPauseAfterFailureMs = 1000;
// The whole latency asked of the server: short, so a play is heard soon after its click, yet long
// enough that a busy machine does not starve the sink.
constexpr std::uint32_t kLatencyBytes = kSoundRate / 1000 * 40 * sizeof(std::int16_t);
// Where the machine is too busy to keep that filled, each dropout doubles it, up to this, until the
// stream rests.
constexpr std::uint32_t kMostLatencyBytes = kLatencyBytes * 8;

std::atomic<bool> largestBufferForTesting{false};

pa_buffer_attr bufferOf(std::uint32_t latencyBytes)
{
    pa_buffer_attr buffer{};
    buffer.maxlength = buffer.prebuf = buffer.minreq = buffer.fragsize = std::numeric_limits<std::uint32_t>::max();
    buffer.tlength = latencyBytes;
    return buffer;
}

void drain(int fd)
{
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t read = ::read(fd, &count, sizeof count);
}

/// Empties the wake-up counter once the loop has woken to it.
void woken(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void*) { drain(fd); }

void forget(pa_operation* operation)
{
    if (operation)
        pa_operation_unref(operation);
}
}

std::unique_ptr<PulseStream> PulseStream::Start()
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
    std::unique_ptr<PulseStream> stream(new PulseStream(loop, wakeFd));
    try {
        stream->m_thread = std::thread([output = stream.get()] { output->run(); });
    } catch (const std::system_error&) {
        return nullptr;
    }
    return stream;
}

PulseStream::PulseStream(pa_mainloop* loop, int wakeFd)
    : m_loop(loop),
      m_wakeFd(wakeFd),
      m_wakeEvent(pa_mainloop_get_api(loop)->io_new(pa_mainloop_get_api(loop), wakeFd, PA_IO_EVENT_INPUT, woken, this)),
      m_restAt(Clock::now() + kRestAfter),
      m_latencyBytes(kLatencyBytes)
{
}

PulseStream::~PulseStream()
{
    m_quit = true;
    wake();
    if (m_thread.joinable())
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

void PulseStream::AskLargestBuffer(bool largest) { largestBufferForTesting = largest; }

void PulseStream::failNextTurn()
{
    m_failTurn = true;
    wake();
}

void PulseStream::run()
{
    // Signals are the GUI thread's to take.
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
    pthread_setname_np(pthread_self(), "horavel-sound");
    connect(); // at once, so that the first play finds the stream open
    while (!m_quit) {
        service();
        if (m_failTurn.exchange(false) || pa_mainloop_prepare(m_loop, timeout()) < 0
            || pa_mainloop_poll(m_loop) < 0 || pa_mainloop_dispatch(m_loop) < 0)
            recover();
    }
    disconnect();
}

void PulseStream::recover()
{
    // The plays on the connection end on the clock; the next play connects again, at once: the server
    // did not fail.
    disconnect();
    pollfd wakeUp{m_wakeFd, POLLIN, 0};
    ::poll(&wakeUp, 1, kPauseAfterFailureMs);
    drain(m_wakeFd);
    m_retryAt = Clock::now();
}

void PulseStream::service()
{
    if (m_broken)
        disconnect();
    takeVoices();
    const auto now = Clock::now();
    if (!m_playing.empty()) {
        m_restAt = now + kRestAfter;
        if (!m_context && now >= m_retryAt)
            connect();
    }
    if (!m_context)
        loseAll(); // no server: the plays are silent, and timed by the clock
    else if (now >= m_restAt)
        closeStream();
    else if (!m_stream && pa_context_get_state(m_context) == PA_CONTEXT_READY)
        openStream();
    write();
    askTiming();
}

int PulseStream::timeout() const
{
    if (!m_playing.empty())
        return int(std::chrono::microseconds(kTurn).count());
    if (!m_stream)
        return -1; // resting: nothing wakes the thread but a play
    const auto wait = std::chrono::ceil<std::chrono::microseconds>(m_restAt - Clock::now());
    return int(std::clamp<std::int64_t>(wait.count(), 0, std::numeric_limits<int>::max()));
}

void PulseStream::connect()
{
    m_retryAt = Clock::now() + kRetry;
    m_context = pa_context_new(pa_mainloop_get_api(m_loop), "Horavel");
    if (!m_context)
        return;
    pa_context_set_state_callback(m_context, contextChanged, this);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        disconnect();
}

void PulseStream::contextChanged(pa_context* context, void* self)
{
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED)
        static_cast<PulseStream*>(self)->m_broken = true;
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
    if (largestBufferForTesting)
        m_latencyBytes = kMostLatencyBytes;
    const pa_buffer_attr buffer = bufferOf(m_latencyBytes);
    // No device named: the server's default sink, and the new one when the desktop changes it. The time
    // is not interpolated: a stalled server must not seem to play on.
    if (pa_stream_connect_playback(m_stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0)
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
    const bool dropout = std::any_of(output->m_playing.begin(), output->m_playing.end(),
                                     [](const Playing& playing) { return playing.streamAt >= 0 && !playing.done; });
    if (!dropout) {
        for (const Playing& playing : output->m_playing)
            playing.voice->heard = playing.written;
        return;
    }
    if (output->m_latencyBytes >= kMostLatencyBytes)
        return;
    output->m_latencyBytes *= 2;
    const pa_buffer_attr buffer = bufferOf(output->m_latencyBytes);
    forget(pa_stream_set_buffer_attr(stream, &buffer, nullptr, nullptr));
}

void PulseStream::closeStream()
{
    if (m_timing) {
        pa_operation_cancel(m_timing);
        pa_operation_unref(m_timing);
        m_timing = nullptr;
    }
    if (m_stream) {
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        pa_stream_set_underflow_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
    }
    m_live = false;
    m_unsynced = false;
    m_latencyBytes = kLatencyBytes;
}

void PulseStream::disconnect()
{
    // The stream first, then the connection; neither waits for the server to answer.
    loseAll();
    closeStream();
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
    m_broken = false;
}

void PulseStream::loseAll()
{
    for (const Playing& playing : m_playing)
        playing.voice->lost = true;
    m_playing.clear();
}

void PulseStream::takeVoices()
{
    bool silence = false;
    auto over = [&](const Playing& playing) {
        if (!playing.voice->over)
            return false;
        silence |= playing.voice->heard < playing.written;
        return true;
    };
    m_playing.erase(std::remove_if(m_playing.begin(), m_playing.end(), over), m_playing.end());
    // Only a stream that holds nothing else is emptied; with other plays going on, the little that is
    // buffered of a stopped one is heard out. The server's write position moves back to where it plays,
    // so it is learnt again before the next play is written.
    if (silence && m_playing.empty() && m_live) {
        forget(pa_stream_flush(m_stream, nullptr, nullptr));
        m_unsynced = true;
    }
    std::vector<std::shared_ptr<SoundVoice>> incoming;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        incoming.swap(m_incoming);
    }
    for (auto& voice : incoming)
        if (!voice->over)
            m_playing.push_back({std::move(voice)});
}

void PulseStream::write()
{
    if (!m_live || m_unsynced || m_playing.empty())
        return;
    const std::size_t room = pa_stream_writable_size(m_stream);
    if (room == std::size_t(-1))
        return;
    std::int64_t count = 0;
    for (const Playing& playing : m_playing)
        if (!playing.done)
            count = std::max(count, playing.voice->frames - playing.written);
    count = std::min(count, std::int64_t(room / sizeof(std::int16_t)));
    if (count == 0)
        return;
    m_mix.assign(std::size_t(count), 0);
    std::int64_t mixed = 0;
    for (Playing& playing : m_playing)
        if (!playing.done)
            mixed = std::max(mixed, mix(playing, count));
    if (mixed == 0)
        return;
    m_out.resize(std::size_t(mixed));
    std::transform(m_mix.begin(), m_mix.begin() + mixed, m_out.begin(),
                   [](std::int32_t sum) { return std::int16_t(std::clamp<std::int32_t>(sum, -32768, 32767)); });
    pa_stream_write(m_stream, m_out.data(), std::size_t(mixed) * sizeof(std::int16_t), nullptr, 0, PA_SEEK_RELATIVE);
    m_streamWritten += mixed;
    // The last samples of the plays: the server starts on them even if they are fewer than it waits for.
    if (std::all_of(m_playing.begin(), m_playing.end(), [](const Playing& playing) { return playing.done; }))
        forget(pa_stream_trigger(m_stream, nullptr, nullptr));
}

std::int64_t PulseStream::mix(Playing& playing, std::int64_t count)
{
    SoundVoice& voice = *playing.voice;
    const std::int64_t wanted = std::min(count, voice.frames - playing.written);
    m_read.resize(std::size_t(wanted));
    const auto got = std::int64_t(voice.reader->Take(m_read.data(), std::size_t(wanted)));
    if (got < wanted)
        voice.lost = true; // the file no longer holds the rest
    if (got > 0 && playing.streamAt < 0) {
        playing.streamAt = m_streamWritten;
        voice.started = true;
    }
    std::transform(m_read.begin(), m_read.begin() + got, m_mix.begin(), m_mix.begin(), std::plus<>());
    playing.written += got;
    playing.done = got < wanted || playing.written == voice.frames;
    return got;
}

void PulseStream::askTiming()
{
    if (m_timing && pa_operation_get_state(m_timing) == PA_OPERATION_RUNNING)
        return; // one question at a time, so a stalled server is not asked again and again
    forget(m_timing);
    m_timing = nullptr;
    const bool playing = std::any_of(m_playing.begin(), m_playing.end(),
                                     [](const Playing& playing) { return playing.streamAt >= 0; });
    const auto now = Clock::now();
    if (m_live && (m_unsynced || playing) && now >= m_nextTimingAt) {
        m_timing = pa_stream_update_timing_info(m_stream, timed, this);
        m_nextTimingAt = now + kTurn;
    }
}

void PulseStream::timed(pa_stream* stream, int success, void* self)
{
    auto* output = static_cast<PulseStream*>(self);
    if (!success)
        return;
    if (output->m_unsynced) {
        const pa_timing_info* timing = pa_stream_get_timing_info(stream);
        if (!timing || timing->write_index_corrupt)
            return;
        output->m_streamWritten = timing->write_index / std::int64_t(sizeof(std::int16_t));
        output->m_unsynced = false;
        output->write();
    }
    output->updateHeard();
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
                                            std::clamp<std::int64_t>(heard - playing.streamAt, 0, playing.written));
}
