/*
 * Plays one announcement at a time as a single source. _voicePlay() keeps the finish callback,
 * loads the clips and asks for playback; from there the output's signals take over: ready starts
 * playback, while completed or an error runs the callback.
 */
#include "module/voice_play/voice_play_manager.h"

#include "pub/log/log_work.h"

#include <exception>

namespace {
void playerExceptionLog(const QString &text) { LogWork::writeLog(text, LogErrorType::exceptionError); }
} // namespace

VoicePlayManager &VoicePlayManager::instance()
{
    static VoicePlayManager *manager = new VoicePlayManager(); // lives until the program ends
    return *manager;
}

void VoicePlayManager::_internal()
{
    try {
        _audioPlayer = AudioOutput::make();
        if (!_audioPlayer)
            throw std::runtime_error("no audio output");
        setVolume(1.0);
        _taskQueue = &VoicePlayTaskQueue::instance();
        setupAudioSession();
    } catch (const std::exception &e) {
        playerExceptionLog(QStringLiteral("语音播报,_internal:") + QString::fromUtf8(e.what()));
        // Set here too, since the failure may have come before the assignment above. If there is
        // no output, _voicePlay() finishes each announcement at once instead of leaving its
        // callback waiting.
        _taskQueue = &VoicePlayTaskQueue::instance();
        return;
    }
    connect(_audioPlayer.get(), &AudioOutput::stateChanged, this, [this](AudioOutput::State state) {
        if (state == AudioOutput::State::completed)
            finishTask();
        else if (state == AudioOutput::State::ready && !_audioPlayer->playing())
            playerPlay();
    });
    connect(_audioPlayer.get(), &AudioOutput::errorOccurred, this, [this](const QString &error) {
        finishTask();
        playerExceptionLog(QStringLiteral("语音播报，播放失败,playerStateStream:") + error);
    });
}

void VoicePlayManager::finishTask()
{
    if (taskFinishBack)
        taskFinishBack(true);
}

void VoicePlayManager::setupAudioSession()
{
    // No platform audio session to configure here: the default output plays speech as is.
}

void VoicePlayManager::setVolume(double volume)
{
    if (_audioPlayer)
        _audioPlayer->setVolume(volume);
}

void VoicePlayManager::playerPlay()
{
    if (!_audioPlayer)
        return;
    if (const std::optional<QString> error = _audioPlayer->play())
        playerExceptionLog(QStringLiteral("语音播报,Error playing audio:") + *error);
}

void VoicePlayManager::restartLoop()
{
    // Ready means loaded but not started. While the output is loading, playing, completed or idle,
    // the queue is left alone.
    if (_audioPlayer && !_audioPlayer->playing() && _audioPlayer->state() == AudioOutput::State::ready)
        _taskQueue->restartLoop();
}

void VoicePlayManager::_voicePlay(const QStringList &names, VoicePlayTaskQueue::FinishBack finishBack)
{
    // Stored before the output is touched: with all clips cached, setSource() reports ready before
    // it returns, and playback then starts within that call.
    taskFinishBack = std::move(finishBack);
    if (!_audioPlayer) {
        finishTask();
        playerExceptionLog(QStringLiteral("语音播报,voicePlay:no audio output"));
        return;
    }
    QStringList paths;
    for (const QString &name : names)
        paths << AudioOutput::assetPath(name);
    if (const std::optional<QString> error = _audioPlayer->setSource(paths))
        playerExceptionLog(QStringLiteral("语音播报,setAudioSource:") + *error);
    // With QtAudioOutput this covers both cases: during loading it marks the source to start when
    // ready, and if the ready signal has already started it, play() returns without doing
    // anything.
    playerPlay();
}

#include "moc_voice_play_manager.cpp"
