#pragma once

// A recording stand-in for the voice players' audio output: it "plays" a source by finishing it
// on the next turn of the event loop (or when the test says so), records every clip played to its
// end, and can fail plays or break clips on request. Install it before the first announcement of
// a process (the players make their output once).

#include "module/voice_play/audio_output.h"

#include <QFileInfo>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <memory>
#include <vector>

class FakeAudioOutput;

struct FakeAudio {
    // Every source played to its end, as sound names, in order.
    QList<QStringList> played;
    // Every source handed to an output, as sound names.
    QList<QStringList> loaded;
    // Plays that fail from now on (counted down).
    int failPlays = 0;
    // Loading a source with one of these sound names reports an error on the stream.
    QSet<QString> brokenClips;
    // While true, a started source plays until finishPlaying() is called.
    bool hold = false;
    int playingNow = 0;
    bool overlapped = false;
    std::vector<QPointer<FakeAudioOutput>> outputs;

    static FakeAudio &instance()
    {
        static FakeAudio audio;
        return audio;
    }
    // Puts the fake in place of the program's output and forgets what was recorded.
    static FakeAudio &install();
    // The clips of every finished source, one after the other.
    QStringList clips() const
    {
        QStringList out;
        for (const QStringList &names : played)
            out << names;
        return out;
    }
    // Finishes every source playing now.
    void finishPlaying();
};

class FakeAudioOutput final : public AudioOutput {
public:
    std::optional<QString> setSource(const QStringList &assetPaths) override
    {
        ++_generation;
        if (playing())
            --FakeAudio::instance().playingNow;
        _names.clear();
        for (const QString &path : assetPaths)
            _names << QFileInfo(path).completeBaseName();
        FakeAudio::instance().loaded << _names;
        setState(State::loading);
        const int generation = _generation;
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                if (generation != _generation)
                    return;
                for (const QString &name : _names) {
                    if (FakeAudio::instance().brokenClips.contains(name)) {
                        setState(State::idle);
                        Q_EMIT errorOccurred(QStringLiteral("cannot load ") + name);
                        return;
                    }
                }
                setState(State::ready);
            },
            Qt::QueuedConnection);
        return std::nullopt;
    }
    std::optional<QString> play() override
    {
        FakeAudio &audio = FakeAudio::instance();
        if (playing() || state() == State::loading)
            return std::nullopt;
        if (state() != State::ready)
            return QStringLiteral("nothing loaded");
        if (audio.failPlays > 0) {
            --audio.failPlays;
            return QStringLiteral("device busy");
        }
        if (++audio.playingNow > 1)
            audio.overlapped = true;
        setState(State::playing);
        if (!audio.hold) {
            const int generation = _generation;
            QMetaObject::invokeMethod(
                this,
                [this, generation] {
                    if (generation == _generation)
                        finish();
                },
                Qt::QueuedConnection);
        }
        return std::nullopt;
    }
    void setVolume(double volume) override { _volume = volume; }
    void finish()
    {
        if (!playing())
            return;
        --FakeAudio::instance().playingNow;
        FakeAudio::instance().played << _names;
        setState(State::completed);
    }
    double volume() const { return _volume; }

private:
    QStringList _names;
    int _generation = 0;
    double _volume = 0;
};

inline FakeAudio &FakeAudio::install()
{
    FakeAudio &audio = instance();
    audio.played.clear();
    audio.loaded.clear();
    audio.failPlays = 0;
    audio.brokenClips.clear();
    audio.hold = false;
    audio.overlapped = false;
    AudioOutput::setFactory([] {
        auto output = std::make_unique<FakeAudioOutput>();
        instance().outputs.push_back(output.get());
        return output;
    });
    return audio;
}

inline void FakeAudio::finishPlaying()
{
    for (const QPointer<FakeAudioOutput> &output : outputs) {
        if (output)
            output->finish();
    }
}
