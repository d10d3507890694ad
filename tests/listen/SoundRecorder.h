#pragma once
#include <QProcess>

#include <functional>
#include <string>
#include <vector>

/// Records one of the test sound server's sinks (what every player in the test process plays there), and
/// finds the stretches of sound in what it has recorded.
class SoundRecorder {
public:
    /// What is recorded: a sink's monitor through parec, or the file a pipe sink writes.
    struct Source {
        std::string monitor; ///< a sink whose monitor parec records, or empty
        std::string pipe;    ///< the pipe a pipe sink writes, or empty
        int latencyMs;       ///< what parec asks of the monitor; 0: its default, long
        int rate;
    };
    /// The default sink's monitor, recorded with a short latency, which keeps the sink from rendering ahead.
    static Source DefaultSink() { return {"horavel_test_sink", "", 10, 16000}; }
    /// A sink that renders up to two seconds ahead while idle, so it starts a new stream late.
    static Source LateSink() { return {"horavel_late_sink", "", 0, 16000}; }
    /// A sink that plays in real time and writes exactly what it played, in the stream's own format.
    static Source PipeSink(const std::string& runtimeDir) { return {"", runtimeDir + "/pipe_sink", 0, 32000}; }

    explicit SoundRecorder(Source source = DefaultSink()) : m_source(std::move(source)) {}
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
    struct Sounds {
        int count = 0;    ///< sounds apart by `gap` seconds of silence or more
        int dropouts = 0; ///< runs of silence of a millisecond or more, shorter than `gap`, inside one
        std::vector<double> lengths; ///< of each sound, from its first sample that is not silent to its last
    };
    /// The sounds between two times, and how often they stopped dead.
    Sounds ExactSounds(double from, double to, double gap);

private:
    void read();
    std::vector<bool> loudWindows(double from, double to);

    std::size_t sampleAt(double seconds) const;

    Source m_source;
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
