/*
 * Decodes the clips of a source one after another, joins their PCM and plays it through one sink.
 * setSource() starts the chain; decodeNext() takes cached clips directly, hands the next uncached
 * one to decode() and is entered again from its answer. When no clip is pending the state becomes
 * ready, and a play() made during loading takes effect. _generation ties each callback to its
 * source, so late answers for a replaced source are dropped.
 */
#include "module/voice_play/qt_audio_output.h"

#include <QAudioDecoder>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>

QtAudioOutput::QtAudioOutput(QObject *parent) : AudioOutput(parent) {}

QtAudioOutput::~QtAudioOutput()
{
    // Members are destroyed in reverse order, _buffer before _sink, so the sink has to stop
    // reading first.
    if (_sink)
        _sink->stop();
}

QAudioFormat QtAudioOutput::pcmFormat()
{
    QAudioFormat format;
    format.setSampleRate(22050);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

void QtAudioOutput::decode(const QString &assetPath, QObject *context,
                           std::function<void(std::optional<QByteArray>, QString)> done)
{
    // The decoder does not own its source device. The bufferReady handler captures this pointer,
    // which keeps the file open as long as the decoder is connected.
    auto file = std::make_shared<QFile>(QStringLiteral(":/Cashier/") + assetPath);
    if (!file->open(QIODevice::ReadOnly)) {
        // Queued, so that a missing file is also answered from the event loop and `done` never
        // runs inside decode() itself.
        QMetaObject::invokeMethod(
            context, [done, assetPath] { done(std::nullopt, QStringLiteral("missing clip ") + assetPath); },
            Qt::QueuedConnection);
        return;
    }
    auto *decoder = new QAudioDecoder(context);
    auto pcm = std::make_shared<QByteArray>();
    auto answered = std::make_shared<bool>(false);
    const auto answer = [decoder, done, answered](std::optional<QByteArray> bytes, QString error) {
        // Both finished and error lead here; the first one answers and later ones are ignored.
        if (*answered)
            return;
        *answered = true;
        // This runs inside one of the decoder's own signals, so the decoder must not be deleted on
        // the spot.
        decoder->deleteLater();
        done(std::move(bytes), std::move(error));
    };
    decoder->setAudioFormat(pcmFormat());
    decoder->setSourceDevice(file.get());
    QObject::connect(decoder, &QAudioDecoder::bufferReady, decoder, [decoder, pcm, file] {
        const QAudioBuffer buffer = decoder->read();
        pcm->append(buffer.constData<char>(), buffer.byteCount());
    });
    QObject::connect(decoder, &QAudioDecoder::finished, decoder, [answer, pcm, assetPath] {
        if (pcm->isEmpty())
            answer(std::nullopt, QStringLiteral("empty clip ") + assetPath);
        else
            answer(*pcm, QString());
    });
    QObject::connect(decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), decoder,
                     [answer, decoder](QAudioDecoder::Error) { answer(std::nullopt, decoder->errorString()); });
    decoder->start();
}

std::optional<QString> QtAudioOutput::setSource(const QStringList &assetPaths)
{
    // Raised before the old sink stops, so that sink's state change and a decode still running no
    // longer match and are ignored.
    ++_generation;
    if (_sink)
        _sink->stop();
    _playWhenReady = false;
    _pending = assetPaths;
    _pcm.clear();
    if (!_keepDecoded)
        _decoded.clear();
    setState(State::loading);
    decodeNext();
    return std::nullopt;
}

void QtAudioOutput::decodeNext()
{
    // Clips join in list order, always out of the cache. For a, b, a with nothing cached, a is
    // decoded and appended, then b is decoded, and b and the second a are appended without another
    // decode.
    while (!_pending.isEmpty() && _decoded.contains(_pending.first()))
        _pcm += _decoded.value(_pending.takeFirst());
    if (_pending.isEmpty()) {
        // A directly connected listener may call play() within this signal. startSink() then
        // clears _playWhenReady, so the check below does not start the sink twice.
        setState(State::ready);
        if (_playWhenReady)
            startSink();
        return;
    }
    const QString path = _pending.first();
    const int generation = _generation;
    decode(path, this, [this, path, generation](std::optional<QByteArray> pcm, QString error) {
        if (generation != _generation)
            return; // a newer source replaced this one
        if (!pcm) {
            setState(State::idle);
            Q_EMIT errorOccurred(error);
            return;
        }
        // Stored before the next round, because the loop in decodeNext() appends the clip from the
        // cache.
        _decoded.insert(path, *pcm);
        decodeNext();
    });
}

std::optional<QString> QtAudioOutput::play()
{
    if (state() == State::playing)
        return std::nullopt;
    if (state() == State::loading) {
        _playWhenReady = true;
        return std::nullopt;
    }
    // Idle and completed are both refused, so playing the same clips again needs a new
    // setSource().
    if (state() != State::ready)
        return QStringLiteral("no source loaded");
    startSink();
    // startSink() returns nothing; its outcome is read from the state it leaves.
    return state() == State::playing ? std::nullopt : std::optional<QString>(QStringLiteral("no audio device"));
}

void QtAudioOutput::startSink()
{
    _playWhenReady = false;
    if (_sink)
        _sink->stop();
    // The old sink is replaced before the old buffer below, so no sink is left pointing at a freed
    // buffer.
    _sink = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), pcmFormat());
    _sink->setVolume(_volume);
    _buffer = std::make_unique<QBuffer>();
    _buffer->setData(_pcm);
    _buffer->open(QIODevice::ReadOnly);
    const int generation = _generation;
    connect(_sink.get(), &QAudioSink::stateChanged, this, [this, generation](QAudio::State sinkState) {
        if (generation != _generation || !_sink)
            return;
        // A sink also goes idle when data merely runs short; only with the buffer read to its end
        // is the announcement over.
        if (sinkState == QAudio::IdleState && _buffer && _buffer->atEnd()) {
            _sink->stop();
            setState(State::completed);
        } else if (sinkState == QAudio::StoppedState && _sink->error() != QAudio::NoError) {
            setState(State::ready);
            Q_EMIT errorOccurred(QStringLiteral("audio device error %1").arg(int(_sink->error())));
        }
    });
    _sink->start(_buffer.get());
    if (_sink->state() == QAudio::StoppedState) {
        setState(State::ready);
        return;
    }
    setState(State::playing);
}

void QtAudioOutput::setVolume(double volume)
{
    _volume = volume;
    if (_sink)
        _sink->setVolume(volume);
}

#include "moc_qt_audio_output.cpp"
