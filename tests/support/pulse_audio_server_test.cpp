#include "event_wait.h"
#include "pulse_audio_server.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioDevice>
#include <QAudioSink>
#include <QAudioSource>
#include <QBuffer>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QUrl>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Half a second of a 440 Hz tone at a third of full scale: 16-bit mono PCM at 44.1 kHz in a WAV file.
QByteArray toneWav()
{
    constexpr int rate = 44100;
    constexpr int samples = rate / 2;
    QByteArray pcm(samples * 2, Qt::Uninitialized);
    for (int i = 0; i < samples; ++i)
        qToLittleEndian(qint16(11000 * std::sin(2 * std::numbers::pi * 440 * i / rate)), pcm.data() + 2 * i);
    QByteArray wav;
    const auto u32 = [&wav](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        wav.append(b, 4);
    };
    const auto u16 = [&wav](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        wav.append(b, 2);
    };
    wav += "RIFF";
    u32(quint32(36 + pcm.size()));
    wav += "WAVEfmt ";
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    wav += "data";
    u32(quint32(pcm.size()));
    return wav + pcm;
}

QAudioDevice deviceWithId(const QList<QAudioDevice> &devices, const QByteArray &id)
{
    for (const QAudioDevice &device : devices)
        if (device.id() == id)
            return device;
    return {};
}

// The loudest sample of 16-bit PCM.
int peakOf(const QByteArray &pcm)
{
    int peak = 0;
    for (qsizetype i = 0; i + 1 < pcm.size(); i += 2)
        peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(pcm.constData() + i))));
    return peak;
}

} // namespace

// The sound path of the voice engine on this platform: a tone file decoded by Qt Multimedia's
// decoder (GStreamer) and played by its audio sink reaches a sound server, here the test's own
// with a null sink, whose monitor hears the tone. Nothing plays on the machine's own sound.
TEST(PulseAudioServerTest, aDecodedTonePlaysThroughTheNullSinkAndItsMonitorHearsIt)
{
    PulseAudioServer server;
    ASSERT_TRUE(server.start()) << server.lastError().toStdString();
    // Before Qt Multimedia first asks for the devices of this process.
    qputenv("PULSE_SERVER", server.serverAddress().toLocal8Bit());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("tone.wav")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(toneWav());
    file.close();

    QAudioDecoder decoder;
    QByteArray pcm;
    QAudioFormat format;
    bool finished = false;
    QString error;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, [&] {
        const QAudioBuffer buffer = decoder.read();
        format = buffer.format();
        pcm.append(buffer.constData<char>(), buffer.byteCount());
    });
    QObject::connect(&decoder, &QAudioDecoder::finished, [&] { finished = true; });
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error),
                     [&](QAudioDecoder::Error) { error = decoder.errorString(); });
    decoder.setSource(QUrl::fromLocalFile(file.fileName()));
    decoder.start();
    ASSERT_TRUE(waitForEvents([&] { return finished || !error.isEmpty(); }, 20000));
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(format.sampleFormat(), QAudioFormat::Int16);
    EXPECT_EQ(format.sampleRate(), 44100);
    EXPECT_EQ(pcm.size(), 44100) << "half a second of 16-bit mono";
    EXPECT_GT(peakOf(pcm), 10000);

    const QAudioDevice output = deviceWithId(QMediaDevices::audioOutputs(), PulseAudioServer::sinkName());
    const QAudioDevice monitor = deviceWithId(QMediaDevices::audioInputs(), PulseAudioServer::monitorSourceName());
    ASSERT_FALSE(output.isNull()) << server.logText().toStdString();
    ASSERT_FALSE(monitor.isNull()) << server.logText().toStdString();

    // The monitor records first, so that it hears the tone from its start; before the tone it hears
    // the null sink's silence.
    QAudioSource recorder(monitor, format);
    QIODevice *recording = recorder.start();
    ASSERT_NE(recording, nullptr);
    QByteArray heard;
    QObject::connect(recording, &QIODevice::readyRead, [&] { heard += recording->readAll(); });

    QBuffer source(&pcm);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QAudioSink sink(output, format);
    sink.start(&source);
    ASSERT_EQ(sink.error(), QAudio::NoError);

    EXPECT_TRUE(waitForEvents([&] { return peakOf(heard) > 5000; }, 20000))
        << "peak heard " << peakOf(heard) << " in " << heard.size() << " bytes";
    sink.stop();
    recorder.stop();
}
