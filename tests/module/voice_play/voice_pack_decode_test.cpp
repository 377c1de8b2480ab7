// Every clip of the voice pack is in the program's resources and decodes through the real
// decoder into sound (no sound device is needed to decode).

#include "module/voice_play/qt_audio_output.h"
#include "module/voice_play/voice_play_sound_convert.h"

#include "event_wait.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(VoicePackDecodeTest, everyClipDecodesToSound)
{
    const QStringList &pack = VoicePlaySoundConvert::voicePack();
    ASSERT_FALSE(pack.isEmpty());
    QObject context;
    for (const QString &file : pack) {
        SCOPED_TRACE(file.toStdString());
        const QString name = file.chopped(4);
        ASSERT_TRUE(QFile::exists(QStringLiteral(":/Cashier/") + AudioOutput::assetPath(name)));
        bool done = false;
        std::optional<QByteArray> pcm;
        QString error;
        QtAudioOutput::decode(AudioOutput::assetPath(name), &context, [&](std::optional<QByteArray> bytes, QString text) {
            done = true;
            pcm = std::move(bytes);
            error = std::move(text);
        });
        ASSERT_TRUE(waitForEvents([&] { return done; }, 30000));
        ASSERT_TRUE(pcm.has_value()) << error.toStdString();
        // At least a tenth of a second of 16-bit mono at 22050 Hz.
        EXPECT_GT(pcm->size(), 4410);
    }
    // A clip that is not shipped answers with an error instead of sound.
    bool done = false;
    std::optional<QByteArray> pcm;
    QtAudioOutput::decode(AudioOutput::assetPath(QStringLiteral("A")), &context,
                          [&](std::optional<QByteArray> bytes, QString) { done = true, pcm = std::move(bytes); });
    ASSERT_TRUE(waitForEvents([&] { return done; }));
    EXPECT_FALSE(pcm.has_value());
}
