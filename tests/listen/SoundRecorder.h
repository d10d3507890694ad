#pragma once
#include <QProcess>

#include <functional>
#include <string>
#include <vector>

/// Records the test sound server's sink (what every player in the test process plays) with parec, and
/// finds the stretches of sound in what it has recorded.
class SoundRecorder {
public:
    struct Burst {
        double start;  ///< seconds since recording began
        double length; ///< how long it sounds, short gaps inside not counted
    };

    ~SoundRecorder();
    /// Starts recording; on failure `error` says why (no sound server, no parec).
    bool Start(std::string& error);
    /// Seconds recorded so far.
    double Now();
    /// The stretches of sound between two times of the recording. A gap of up to 200 ms does not part
    /// them: on a busy machine the server may starve for a moment, and what it plays after the gap is the
    /// rest of the same sound.
    std::vector<Burst> Bursts(double from, double to);
    /// How long there was sound between two times of the recording.
    double SoundTime(double from, double to);
    /// The largest change from one recorded sample to the next between two times: a sum of sounds that
    /// wraps round instead of being clamped jumps by most of the sample range.
    int LargestStep(double from, double to);

private:
    void read();
    std::vector<bool> loudWindows(double from, double to);

    QProcess m_parec;
    std::vector<short> m_samples;
    QByteArray m_pending;
};

/// Turns the event loop (recording meanwhile) until `done` holds or `seconds` have passed; true if done.
bool WaitFor(SoundRecorder& recorder, const std::function<bool()>& done, double seconds);
/// Turns the event loop for a while.
void Listen(SoundRecorder& recorder, double seconds);
/// A description of bursts for failure messages: "0.30s@1.25 ...".
std::string Describe(const std::vector<SoundRecorder::Burst>& bursts);
