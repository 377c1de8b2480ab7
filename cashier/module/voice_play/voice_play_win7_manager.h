#pragma once

#include "module/voice_play/audio_output.h"
#include "module/voice_play/voice_player.h"

#include <memory>

// The clip-by-clip player: each clip of an announcement is loaded anew, played to its end, and
// the next one follows.
class VoicePlayWin7Manager final : public VoicePlayer {
    Q_OBJECT
public:
    static VoicePlayWin7Manager &instance();

    void init();

protected:
    void _voicePlay(const QStringList &names, VoicePlayTaskQueue::FinishBack finishBack) override;

private:
    VoicePlayWin7Manager() { init(); }
    void playNext();
    void fail();
    void done();

    std::unique_ptr<AudioOutput> _engine;
    VoicePlayTaskQueue *_taskQueue = nullptr;
    QStringList _clips;
    bool _active = false;
};
