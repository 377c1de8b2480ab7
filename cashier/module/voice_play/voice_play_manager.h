#pragma once

#include "module/voice_play/audio_output.h"
#include "module/voice_play/voice_player.h"

#include <memory>

// The normal player: an announcement's clips play as one gapless source.
class VoicePlayManager final : public VoicePlayer {
    Q_OBJECT
public:
    static VoicePlayManager &instance();

    // Asks the platform for a spoken-audio session; this platform has none, so it does nothing.
    void setupAudioSession();
    void setVolume(double volume);
    // Starts playback; a failure is logged and the announcement waits for the recovery.
    void playerPlay();
    // An announcement loaded but not playing was interrupted: the queue starts it again.
    void restartLoop();

    AudioOutput *output() const { return _audioPlayer.get(); }

protected:
    void beforeQueue() override { restartLoop(); }
    void _voicePlay(const QStringList &names, VoicePlayTaskQueue::FinishBack finishBack) override;

private:
    VoicePlayManager() { _internal(); }
    void _internal();
    void finishTask();

    std::unique_ptr<AudioOutput> _audioPlayer;
    VoicePlayTaskQueue *_taskQueue = nullptr;
};
