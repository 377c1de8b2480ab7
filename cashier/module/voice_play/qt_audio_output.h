#pragma once

#include "module/voice_play/audio_output.h"

#include <QAudioFormat>
#include <QBuffer>
#include <QByteArray>
#include <QHash>
#include <QPointer>

#include <memory>

class QAudioDecoder;
class QAudioSink;
class QFile;

// The program's audio output. Qt Multimedia 6.4 has no playlist, so every clip is decoded once
// (QAudioDecoder, kept for the next announcement) into one PCM format and the concatenation
// plays through one QAudioSink, without gaps.
class QtAudioOutput final : public AudioOutput {
    Q_OBJECT
public:
    explicit QtAudioOutput(QObject *parent = nullptr);
    ~QtAudioOutput() override;

    std::optional<QString> setSource(const QStringList &assetPaths) override;
    std::optional<QString> play() override;
    void setVolume(double volume) override;
    void setKeepDecoded(bool keep) override { _keepDecoded = keep; }

    // The format every clip is decoded to.
    static QAudioFormat pcmFormat();
    // Decodes one clip asset into PCM; calls `done` with the bytes, or with an error text.
    // Asynchronous: the answer comes from the event loop.
    static void decode(const QString &assetPath, QObject *context,
                       std::function<void(std::optional<QByteArray> pcm, QString error)> done);

private:
    void decodeNext();
    void startSink();

    QStringList _pending;
    QByteArray _pcm;
    int _generation = 0;
    bool _playWhenReady = false;
    bool _keepDecoded = true;
    double _volume = 1.0;
    QHash<QString, QByteArray> _decoded;
    std::unique_ptr<QAudioSink> _sink;
    std::unique_ptr<QBuffer> _buffer;
};
