/*
 * Takes the four kinds of request through one path: beforeQueue, conversion to keys, then queue(),
 * which maps them to clip names and adds a task. An idle queue runs the task at once; otherwise it
 * runs after the preceding tasks have finished. Only then is the subclass's _voicePlay called.
 */
#include "module/voice_play/voice_player.h"

#include "module/voice_play/voice_play_sound_convert.h"

#include "pub/log/log_work.h"

#include <QPointer>

namespace {
void voiceLog(const QString &text) { LogWork::writeLog(text, LogErrorType::voicePlay); }
} // namespace

bool VoicePlayer::checkVoiceBag(const QStringList &soundNames) const { return VoicePlaySoundConvert::inVoicePack(soundNames); }

void VoicePlayer::startPayVoicePlay(qint64 amount, VoicePlayPayType payType)
{
    voiceLog(QStringLiteral("已执行startPayVoicePlay()"));
    // Rejected before beforeQueue, so a refused amount leaves the player and the queue alone. The
    // upper limit also keeps the yuan within the eight digits the converter can read.
    if (amount < 0 || amount > maxAmount) {
        voiceLog(QStringLiteral("语音播报,startPayVoicePlay:金额超出范围: ") + QString::number(amount));
        return;
    }
    beforeQueue();
    queue(VoicePlaySoundConvert::instance().amountToSoundKeyText(amount, payType));
}

void VoicePlayer::orderVoicePlay(VoicePlayOrderType type)
{
    voiceLog(QStringLiteral("已执行orderVoicePlay()"));
    beforeQueue();
    queue(VoicePlaySoundConvert::instance().orderToSoundKeyText(type));
}

void VoicePlayer::mealPickupVoicePlay(const QString &callNumber)
{
    voiceLog(QStringLiteral("已执行mealPickupVoicePlay()"));
    beforeQueue();
    queue(VoicePlaySoundConvert::instance().mealPickupNumToSoundKeyText(callNumber));
}

void VoicePlayer::reportFoodReadyVoicePlay(VoicePlayReportFoodReadyType type)
{
    voiceLog(QStringLiteral("已执行reportFoodReadyVoicePlay()"));
    beforeQueue();
    queue(VoicePlaySoundConvert::instance().reportFoodReadyToSoundKeyText(type));
}

void VoicePlayer::queue(const QStringList &keys)
{
    const QStringList names = VoicePlaySoundConvert::instance().soundKeyTextToSoundName(keys);
    // The check covers the whole announcement: call number A12 has no clip for A, so not even its
    // digits are played.
    if (!checkVoiceBag(names))
        return; // a clip that does not exist (a letter in a call number): not announced, not logged
    // The task may wait in the queue longer than the player exists; the guarded pointer turns null
    // when the player is destroyed.
    QPointer<VoicePlayer> self(this);
    VoicePlayTaskQueue &tasks = VoicePlayTaskQueue::instance();
    tasks.add(
        [self](const QStringList &list, VoicePlayTaskQueue::FinishBack finishBack) {
            // Without a player the task still reports true, or the tasks behind it would never
            // start.
            if (self)
                self->_voicePlay(list, std::move(finishBack));
            else
                finishBack(true);
        },
        names);
    // Does nothing while another task runs; that task's finish report starts the next one.
    tasks.startLoop();
}

#include "moc_voice_player.cpp"
