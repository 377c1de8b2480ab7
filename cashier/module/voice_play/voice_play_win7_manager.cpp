/*
 * Plays an announcement as a chain of clips driven by the audio output's signals. _voicePlay
 * stores the clips and loads the first; the ready state starts playback and the completed state
 * loads the next. Both the end of the list and a failure go through done(), which reports to the
 * shared queue.
 */
#include "module/voice_play/voice_play_win7_manager.h"

#include "pub/log/log_work.h"

namespace {
void win7ExceptionLog(const QString &text) { LogWork::writeLog(text, LogErrorType::exceptionError); }
} // namespace

VoicePlayWin7Manager &VoicePlayWin7Manager::instance()
{
    static VoicePlayWin7Manager *manager = new VoicePlayWin7Manager(); // lives until the program ends
    return *manager;
}

void VoicePlayWin7Manager::init()
{
    _taskQueue = &VoicePlayTaskQueue::instance();
    _engine = AudioOutput::make();
    if (!_engine) {
        win7ExceptionLog(QStringLiteral("语音播报,_internal:no audio output"));
        return;
    }
    _engine->setKeepDecoded(false);
    // No platform audio session to configure here.
    connect(_engine.get(), &AudioOutput::stateChanged, this, [this](AudioOutput::State state) {
        // Signals that arrive when no announcement runs must not start or advance anything.
        if (!_active)
            return;
        // The playing() test keeps a repeated ready state from starting the same clip twice. A
        // true result from play() is handled as a failure.
        if (state == AudioOutput::State::ready && !_engine->playing()) {
            if (_engine->play())
                fail();
        } else if (state == AudioOutput::State::completed) {
            playNext();
        }
    });
    connect(_engine.get(), &AudioOutput::errorOccurred, this, [this](const QString &) {
        if (_active)
            fail();
    });
}

void VoicePlayWin7Manager::_voicePlay(const QStringList &names, VoicePlayTaskQueue::FinishBack finishBack)
{
    // Stored before the engine check, because fail() reports through it even when there is no
    // output.
    taskFinishBack = std::move(finishBack);
    if (!_engine) {
        fail();
        return;
    }
    _clips = names;
    _active = true;
    playNext();
}

void VoicePlayWin7Manager::playNext()
{
    if (_clips.isEmpty()) {
        done();
        return;
    }
    // Each clip is loaded anew; its end (its whole duration) lets the next one start.
    if (_engine->setSource({AudioOutput::assetPath(_clips.takeFirst())}))
        fail();
}

void VoicePlayWin7Manager::fail()
{
    win7ExceptionLog(QStringLiteral("语音播报,订单播报：_voicePlay 语音播放失败"));
    // A failure is also reported as finished: the queue ignores a false report and would stay on
    // this task.
    done();
}

void VoicePlayWin7Manager::done()
{
    // The state is cleared before the report, since the report can start the next announcement
    // before it returns; clearing later would wipe that one's clips.
    _active = false;
    _clips.clear();
    if (taskFinishBack)
        taskFinishBack(true);
}

#include "moc_voice_play_win7_manager.cpp"
