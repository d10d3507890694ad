#include "listen/SoundRecorder.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {
constexpr int kRate = 16000;
constexpr int kWindow = kRate / 100; // 10 ms
constexpr double kLoud = 500;        // RMS of a window with sound; the test tone is about 2900
constexpr int kLongestGap = 20;      // windows of silence inside one burst
}

SoundRecorder::~SoundRecorder()
{
    m_parec.kill();
    m_parec.waitForFinished();
}

bool SoundRecorder::Start(std::string& error)
{
    m_parec.start(QStringLiteral("parec"),
                  {QStringLiteral("--device=horavel_test_sink.monitor"), QStringLiteral("--format=s16le"),
                   QStringLiteral("--rate=16000"), QStringLiteral("--channels=1"), QStringLiteral("--raw"),
                   QStringLiteral("--latency-msec=10")});
    if (!m_parec.waitForStarted(3000)) {
        error = "parec did not start (scripts/setup installs pulseaudio-utils)";
        return false;
    }
    // A monitor streams silence too, so a server that answers sends samples at once.
    QElapsedTimer waited;
    waited.start();
    while (Now() < 0.1 && waited.elapsed() < 3000 && m_parec.state() == QProcess::Running)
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
    return static_cast<double>(m_samples.size()) / kRate;
}

std::vector<bool> SoundRecorder::loudWindows(double from, double to)
{
    read();
    std::vector<bool> loud;
    const auto first = static_cast<std::size_t>(std::max(0.0, from) * kRate);
    const auto last = std::min(m_samples.size(), static_cast<std::size_t>(std::max(0.0, to) * kRate));
    for (std::size_t at = first; at + kWindow <= last; at += kWindow) {
        double sum = 0;
        for (std::size_t i = at; i < at + kWindow; ++i)
            sum += static_cast<double>(m_samples[i]) * m_samples[i];
        loud.push_back(std::sqrt(sum / kWindow) > kLoud);
    }
    return loud;
}

std::vector<SoundRecorder::Burst> SoundRecorder::Bursts(double from, double to)
{
    const std::vector<bool> loud = loudWindows(from, to);
    std::vector<Burst> bursts;
    int silence = 0;
    for (std::size_t i = 0; i < loud.size(); ++i) {
        const double at = from + static_cast<double>(i) / 100;
        if (!loud[i]) {
            ++silence;
            continue;
        }
        if (bursts.empty() || silence > kLongestGap)
            bursts.push_back({at, 0});
        bursts.back().length += 0.01;
        silence = 0;
    }
    return bursts;
}

double SoundRecorder::SoundTime(double from, double to)
{
    double time = 0;
    for (bool loud : loudWindows(from, to))
        time += loud ? 0.01 : 0;
    return time;
}

int SoundRecorder::LargestStep(double from, double to)
{
    read();
    const auto first = static_cast<std::size_t>(std::max(0.0, from) * kRate);
    const auto last = std::min(m_samples.size(), static_cast<std::size_t>(std::max(0.0, to) * kRate));
    int largest = 0;
    for (std::size_t at = first + 1; at < last; ++at)
        largest = std::max(largest, std::abs(m_samples[at] - m_samples[at - 1]));
    return largest;
}

bool WaitFor(SoundRecorder& recorder, const std::function<bool()>& done, double seconds)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > seconds * 1000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        recorder.Now();
    }
    return true;
}

void Listen(SoundRecorder& recorder, double seconds)
{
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
