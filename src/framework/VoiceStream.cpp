#include "framework/VoiceStream.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <limits>

#include "framework/SoundFormat.h"
#include "framework/SoundVoice.h"

namespace {
constexpr std::uint32_t bytesOf(int milliseconds)
{
    return std::uint32_t(kSoundRate / 1000 * milliseconds * kBytesPerFrame);
}
// What the server holds of a play: deep enough that a machine busy for a third of a second does not
// starve the sink. Written a tenth of a second at a time, so the sound thread wakes ten times a second.
constexpr std::uint32_t kLatencyBytes = bytesOf(500);
constexpr std::uint32_t kRequestBytes = bytesOf(100);
// How often the server is asked how far it has played while a play goes on: each answer costs the server
// far more than the play itself, and between answers the heard position runs on with the clock.
constexpr auto kAskEvery = std::chrono::milliseconds(200);
// Until the server says it has started the play: an answer before then is only that it is still answering,
// so that a sink that starts late is waited for. The server says when it starts, and is asked at once.
constexpr auto kAskUntilStarted = std::chrono::milliseconds(100);
// How long an idle stream stays open: a chained prompt or a quick reply finds it ready, and the sink
// keeps its pace; the sound device sleeps once it has closed.
constexpr auto kRestAfter = std::chrono::seconds(3);

void forget(pa_operation* operation)
{
    if (operation)
        pa_operation_unref(operation);
}
}

std::unique_ptr<VoiceStream> VoiceStream::Open(pa_context* context)
{
    const pa_sample_spec format{PA_SAMPLE_S16NE, kSoundRate, 1};
    pa_stream* stream = pa_stream_new(context, "Recordings", &format, nullptr);
    if (!stream)
        return nullptr;
    std::unique_ptr<VoiceStream> opened(new VoiceStream(stream));
    pa_buffer_attr buffer{};
    buffer.maxlength = buffer.prebuf = buffer.fragsize = std::numeric_limits<std::uint32_t>::max();
    buffer.tlength = kLatencyBytes;
    buffer.minreq = kRequestBytes;
    // No device named: the server's default sink, and the new one when the desktop changes it. The time
    // is not interpolated by the library: a stalled server must not seem to play on.
    if (pa_stream_connect_playback(stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0)
        return nullptr;
    return opened;
}

VoiceStream::VoiceStream(pa_stream* stream) : m_stream(stream), m_idleSince(Clock::now())
{
    pa_stream_set_state_callback(m_stream, stateChanged, this);
    pa_stream_set_write_callback(m_stream, writeWanted, this);
    pa_stream_set_started_callback(m_stream, started, this);
}

VoiceStream::~VoiceStream()
{
    if (m_voice && !m_drained)
        m_voice->lost = true;
    cancel(m_timing);
    cancel(m_drain);
    pa_stream_set_state_callback(m_stream, nullptr, nullptr);
    pa_stream_set_write_callback(m_stream, nullptr, nullptr);
    pa_stream_set_started_callback(m_stream, nullptr, nullptr);
    // Disconnecting takes the stream from the sink at once, with whatever it still held.
    pa_stream_disconnect(m_stream);
    pa_stream_unref(m_stream);
}

void VoiceStream::cancel(pa_operation*& operation)
{
    if (!operation)
        return;
    pa_operation_cancel(operation);
    pa_operation_unref(operation);
    operation = nullptr;
}

bool VoiceStream::IsIdle() const { return !m_voice && !m_failed && !m_spent; }

void VoiceStream::Take(std::shared_ptr<SoundVoice> voice)
{
    m_voice = std::move(voice);
    m_voiceAt = m_written;
    m_voiceGiven = 0;
    m_drained = false;
    m_started = false;
    // A stream that has rested may be on a server that has stalled meanwhile: nothing is written until
    // the server answers, or what it was sent would be heard when it goes on, after the play has ended.
    m_answered = false;
    m_nextTimingAt = Clock::now();
}

void VoiceStream::Service(Clock::time_point now)
{
    if (m_voice && m_voice->over)
        release();
    write();
    askTiming(now);
}

void VoiceStream::release()
{
    // A play heard to its end leaves the stream ready for the next, even before the server has said it
    // drained: a next play goes after what the sink still holds of it. One cut short leaves samples in
    // the server, which go with the stream.
    m_spent = !m_drained && !m_voice->HeardWhole();
    cancel(m_timing);
    cancel(m_drain);
    m_voice.reset();
    m_idleSince = Clock::now();
}

VoiceStream::Clock::time_point VoiceStream::NextTurn() const
{
    if (m_voice)
        return m_drained || m_voice->lost ? Clock::time_point::max() : m_nextTimingAt;
    return IsIdle() ? m_idleSince + kRestAfter : Clock::time_point::min();
}

bool VoiceStream::IsDone(Clock::time_point now) const
{
    return m_failed || m_spent || (IsIdle() && now >= m_idleSince + kRestAfter);
}

void VoiceStream::stateChanged(pa_stream* stream, void* self)
{
    auto* voiceStream = static_cast<VoiceStream*>(self);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        voiceStream->m_answered = true;
        voiceStream->write();
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        voiceStream->m_failed = true;
        break;
    default:
        break;
    }
}

void VoiceStream::writeWanted(pa_stream*, std::size_t, void* self) { static_cast<VoiceStream*>(self)->write(); }

void VoiceStream::write()
{
    if (!m_voice || m_voice->over || m_voice->lost || m_failed || !m_answered || m_voiceGiven == m_voice->frames
        || pa_stream_get_state(m_stream) != PA_STREAM_READY)
        return;
    const std::size_t room = pa_stream_writable_size(m_stream);
    if (room == std::size_t(-1)) {
        m_failed = true;
        return;
    }
    const std::int64_t wanted = std::min(m_voice->frames - m_voiceGiven, std::int64_t(room) / kBytesPerFrame);
    if (wanted == 0)
        return;
    m_samples.resize(std::size_t(wanted));
    const auto got = std::int64_t(m_voice->reader->Take(m_samples.data(), m_samples.size()));
    if (got < wanted)
        m_voice->lost = true; // the file no longer holds the rest
    if (got > 0
        && pa_stream_write(m_stream, m_samples.data(), std::size_t(got * kBytesPerFrame), nullptr, 0, PA_SEEK_RELATIVE) < 0) {
        m_failed = true;
        return;
    }
    const bool first = m_voiceGiven == 0;
    m_written += got;
    m_voiceGiven += got;
    const bool last = m_voiceGiven == m_voice->frames;
    // A stream that ran dry waits for a full buffer before it plays again: the play starts at once, and
    // its last samples are played however few they are.
    if (first || last)
        forget(pa_stream_trigger(m_stream, nullptr, nullptr));
    if (last)
        m_drain = pa_stream_drain(m_stream, drained, this);
}

void VoiceStream::askTiming(Clock::time_point now)
{
    if (m_timing && pa_operation_get_state(m_timing) == PA_OPERATION_RUNNING)
        return; // one question at a time, so a stalled server is not asked again and again
    forget(m_timing);
    m_timing = nullptr;
    if (!m_voice || m_drained || m_voice->lost || now < m_nextTimingAt
        || pa_stream_get_state(m_stream) != PA_STREAM_READY)
        return;
    m_timing = pa_stream_update_timing_info(m_stream, timed, this);
    m_nextTimingAt = now + (m_started ? kAskEvery : kAskUntilStarted);
}

void VoiceStream::started(pa_stream*, void* self)
{
    // From here the server's answers say how far the play has been heard; the first pins where it starts.
    auto* voiceStream = static_cast<VoiceStream*>(self);
    voiceStream->m_started = true;
    voiceStream->m_nextTimingAt = Clock::now();
}

void VoiceStream::timed(pa_stream* stream, int success, void* self)
{
    auto* voiceStream = static_cast<VoiceStream*>(self);
    if (success && !voiceStream->m_answered) {
        voiceStream->m_answered = true;
        voiceStream->write();
        return;
    }
    pa_usec_t latency = 0;
    int negative = 0;
    const pa_timing_info* timing = pa_stream_get_timing_info(stream);
    if (!success || !voiceStream->m_voice || !timing || pa_stream_get_latency(stream, &latency, &negative) != 0)
        return;
    // The server will have played what was written when the latency has passed.
    const std::int64_t waiting = negative ? 0 : std::int64_t(latency * kSoundRate / 1000000);
    const std::int64_t heard = voiceStream->m_written - waiting - voiceStream->m_voiceAt;
    // The answer is of when the server took it, which a busy machine may pass on late; the age is on the
    // wall clock, which may jump, so it is believed up to a second.
    const auto age = std::chrono::microseconds(std::min<pa_usec_t>(pa_timeval_age(&timing->timestamp), 1000000));
    const auto taken = Clock::now() - age;
    voiceStream->m_voice->Answered(taken, std::min(heard, voiceStream->m_voiceGiven),
                                   voiceStream->m_voiceGiven, timing->playing != 0);
}

void VoiceStream::drained(pa_stream*, int success, void* self)
{
    auto* voiceStream = static_cast<VoiceStream*>(self);
    forget(voiceStream->m_drain);
    voiceStream->m_drain = nullptr;
    if (!success || !voiceStream->m_voice)
        return;
    voiceStream->m_drained = true;
    voiceStream->m_voice->AllHeard();
}
