#include "framework/SoundOutput.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaPlayer>
#include <QTimer>

#include "framework/PlaybackEngine.h"

bool SoundOutputCanPlay()
{
    // Without GStreamer's plugins the back end knows no file format, and its audio output waits for a
    // pipeline that never runs.
    static const bool canPlay = !QMediaDevices::audioOutputs().isEmpty()
        && !QMediaFormat().supportedFileFormats(QMediaFormat::Decode).isEmpty();
    return canPlay;
}

void StartSoundOutput()
{
    if (PlaybackIsSilentForTesting())
        return;
    QTimer::singleShot(0, [] {
        if (!SoundOutputCanPlay())
            return;
        // Loads the plug-ins a player and its audio output are made of.
        QAudioOutput audio;
        QMediaPlayer media;
        media.setAudioOutput(&audio);
    });
}
