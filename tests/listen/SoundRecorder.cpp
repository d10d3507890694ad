/*
 * Records raw samples from parec, or from cat reading a pipe sink's file, into a growing vector of
 * 16-bit samples, then measures the sound in a stretch of it. Start launches the process and waits
 * until a tenth of a second has arrived. Every query calls read first, so the recording grows only
 * while something calls Now or a query. Bursts and SoundTime judge 10 ms windows by their RMS,
 * while ExactSounds judges each sample against near silence.
 */
#include "listen/SoundRecorder.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {
// At 16000 Hz a window is 160 samples; at 32000 Hz it is 320.
constexpr double kWindow = 0.01;
constexpr double kLoud = 500;   // RMS of a window with sound; the test tone is about 2900
// With 10 ms windows, 20 silent windows (200 ms) keep one burst, while 21 start another.
constexpr int kLongestGap = 20; // windows of silence inside one burst
// At 32000 Hz this is 32 samples; a shorter silence inside a sound is not a dropout.
constexpr double kShortestDropout = 0.001;
// Silence in the sounds measured to the sample: zeros, or the least steps a sink's resampler rounds
// silence to. A sound stopped dead is zeros; a tone never stays this quiet for a millisecond.
constexpr int kSilent = 2;
}

SoundRecorder::~SoundRecorder()
{
    // parec runs until it is killed, so waiting for it without the kill would block.
    m_parec.kill();
    m_parec.waitForFinished();
}

bool SoundRecorder::Start(std::string& error)
{
    if (m_source.pipe.empty()) {
        QStringList arguments{QString::fromStdString("--device=" + m_source.monitor + ".monitor"),
                              QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(m_source.rate),
                              QStringLiteral("--channels=1"), QStringLiteral("--raw")};
        if (m_source.latencyMs > 0)
            arguments << QStringLiteral("--latency-msec=%1").arg(m_source.latencyMs);
        m_parec.start(QStringLiteral("parec"), arguments);
    } else {
        m_parec.start(QStringLiteral("cat"), {QString::fromStdString(m_source.pipe)});
    }
    if (!m_parec.waitForStarted(3000)) {
        error = "the recorder did not start (scripts/setup installs pulseaudio-utils)";
        return false;
    }
    // A sink streams silence too, so a server that answers sends samples soon; a monitor with the default
    // latency sends them two seconds at a time.
    QElapsedTimer waited;
    waited.start();
    // Now reads as it measures; each wait lasts at most 100 ms, and the loop stops early if the
    // process exits.
    while (Now() < 0.1 && waited.elapsed() < 6000 && m_parec.state() == QProcess::Running)
        m_parec.waitForReadyRead(100);
    if (Now() < 0.1) {
        error = "no sound server to record: the sound_server_start test starts PulseAudio for these tests; parec: "
            + m_parec.readAllStandardError().trimmed().toStdString();
        return false;
    }
    return true;
}

void SoundRecorder::read()
{
    m_pending += m_parec.readAllStandardOutput();
    // Only whole samples are taken: 5 pending bytes give 2 samples and leave 1 byte for the next
    // read.
    const qsizetype whole = m_pending.size() / 2;
    if (whole == 0)
        return;
    const std::size_t old = m_samples.size();
    m_samples.resize(old + static_cast<std::size_t>(whole));
    std::memcpy(m_samples.data() + old, m_pending.constData(), static_cast<std::size_t>(whole) * 2);
    m_pending.remove(0, whole * 2);
}

double SoundRecorder::Now()
{
    read();
    // 8000 samples at 16000 Hz give 0.5 s.
    return static_cast<double>(m_samples.size()) / m_source.rate;
}

std::size_t SoundRecorder::sampleAt(double seconds) const
{
    // Negative times clamp to the first sample and times past the recording clamp to its end, so a
    // range beyond it covers fewer samples.
    return std::min(m_samples.size(), static_cast<std::size_t>(std::max(0.0, seconds) * m_source.rate));
}

std::vector<bool> SoundRecorder::loudWindows(double from, double to)
{
    read();
    std::vector<bool> loud;
    const auto window = static_cast<std::size_t>(kWindow * m_source.rate);
    const std::size_t last = sampleAt(to);
    // A trailing part window is dropped, and windows are counted from `from`, not from the start
    // of the recording.
    for (std::size_t at = sampleAt(from); at + window <= last; at += window) {
        double sum = 0;
        for (std::size_t i = at; i < at + window; ++i)
            sum += static_cast<double>(m_samples[i]) * m_samples[i];
        loud.push_back(std::sqrt(sum / static_cast<double>(window)) > kLoud);
    }
    return loud;
}

std::vector<SoundRecorder::Burst> SoundRecorder::Bursts(double from, double to)
{
    const std::vector<bool> loud = loudWindows(from, to);
    std::vector<Burst> bursts;
    int silence = 0;
    for (std::size_t i = 0; i < loud.size(); ++i) {
        const double at = from + static_cast<double>(i) * kWindow;
        if (!loud[i]) {
            ++silence;
            continue;
        }
        // Silence before the first loud window is counted too, but the empty check opens the first
        // burst anyway; silent windows inside a burst never add to its length.
        if (bursts.empty() || silence > kLongestGap)
            bursts.push_back({at, 0});
        bursts.back().length += kWindow;
        silence = 0;
    }
    return bursts;
}

double SoundRecorder::SoundTime(double from, double to)
{
    double time = 0;
    for (bool loud : loudWindows(from, to))
        time += loud ? kWindow : 0;
    return time;
}

int SoundRecorder::LargestStep(double from, double to)
{
    read();
    int largest = 0;
    // Starting one past `from` keeps every pair inside the range; shorts promote to int, so the
    // difference cannot overflow.
    for (std::size_t at = sampleAt(from) + 1; at < sampleAt(to); ++at)
        largest = std::max(largest, std::abs(m_samples[at] - m_samples[at - 1]));
    return largest;
}

SoundRecorder::Sounds SoundRecorder::ExactSounds(double from, double to, double gap)
{
    read();
    const auto shortest = static_cast<std::size_t>(kShortestDropout * m_source.rate);
    // With a gap of 0.115 s at 32000 Hz, 3680 silent samples part two sounds.
    const auto longest = static_cast<std::size_t>(gap * m_source.rate);
    Sounds sounds;
    bool inSound = false;
    std::size_t silent = 0;
    std::size_t start = 0;
    for (std::size_t at = sampleAt(from); at < sampleAt(to); ++at) {
        if (std::abs(m_samples[at]) <= kSilent) {
            ++silent;
            continue;
        }
        // Silence before the first sound opens it without counting as a dropout.
        if (!inSound || silent >= longest) {
            ++sounds.count;
            sounds.lengths.push_back(0);
            start = at;
        } else {
            // A run from 32 samples up to `longest` is a dropout, while a shorter run counts for
            // nothing.
            sounds.dropouts += silent >= shortest;
        }
        // The length runs up to the last non-silent sample, so trailing silence is never included.
        sounds.lengths.back() = static_cast<double>(at + 1 - start) / m_source.rate;
        inSound = true;
        silent = 0;
    }
    return sounds;
}

bool WaitFor(SoundRecorder& recorder, const std::function<bool()>& done, double seconds)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > seconds * 1000)
            return false;
        // Events are processed for up to 5 ms per turn, and Now then drains what parec sent
        // meanwhile.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        recorder.Now();
    }
    return true;
}

void Listen(SoundRecorder& recorder, double seconds)
{
    // The predicate is never true, so this always runs the full time.
    WaitFor(recorder, [] { return false; }, seconds);
}

std::string Describe(const std::vector<SoundRecorder::Burst>& bursts)
{
    std::ostringstream text;
    text.precision(2);
    text << std::fixed << bursts.size() << " bursts:";
    for (const SoundRecorder::Burst& burst : bursts)
        text << ' ' << burst.length << "s@" << burst.start;
    return text.str();
}
