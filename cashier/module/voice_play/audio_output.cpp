/*
 * Chooses the output that a player gets from make(): the installed factory's product, or a
 * QtAudioOutput while the factory is empty.
 */
#include "module/voice_play/audio_output.h"

#include "module/voice_play/qt_audio_output.h"

namespace {
AudioOutput::Factory &installedFactory()
{
    // Built on first use, so setFactory() works even during static initialisation.
    static AudioOutput::Factory factory;
    return factory;
}
} // namespace

void AudioOutput::setFactory(Factory factory) { installedFactory() = std::move(factory); }

std::unique_ptr<AudioOutput> AudioOutput::make()
{
    if (const Factory &factory = installedFactory())
        return factory();
    return std::make_unique<QtAudioOutput>();
}

QString AudioOutput::assetPath(const QString &soundName)
{
    return QStringLiteral("assets/sound/zh/") + soundName + QStringLiteral(".mp3");
}

#include "moc_audio_output.cpp"
