#pragma once
// Framework-internal: how much of a play has been heard, from the sound server's answers about it.
#include <chrono>
#include <cstdint>

/// What the server last said of a play, and what follows from it until its next answer. Between answers
/// a play the server was playing runs on a little, no further than the samples it had been given, so a
/// stalled server does not seem to play on.
class HeardPosition {
public:
    using Clock = std::chrono::steady_clock;

    explicit HeardPosition(Clock::time_point handedAt) : m_handedAt(handedAt) {}
    /// The server's answer at `at`: `heard` samples of the play have been heard (negative: its first is
    /// that many samples away), of `given` written; `playing` whether the server was playing the stream.
    void Answer(Clock::time_point at, std::int64_t heard, std::int64_t given, bool playing);
    /// The server has played every sample of the play, `frames` in all.
    void AllHeard(std::int64_t frames);
    /// Seconds of the play heard by `now`.
    double Seconds(Clock::time_point now) const;
    /// Seconds from the play's hand-over until its first sample was due, by what the server said before
    /// it was heard: a sink that starts late delays the play, not its end.
    double StartDelay() const { return m_startDelay; }

private:
    Clock::time_point m_handedAt;
    Clock::time_point m_at;
    std::int64_t m_heard = 0;
    std::int64_t m_given = 0;
    bool m_playing = false;
    double m_startDelay = 0;
};
