#pragma once

#include "module/voice_play/voice_play_task_queue.h"

#include "pub/entity/codes/voice_play_order_type.h"
#include "pub/entity/codes/voice_play_pay_type.h"
#include "pub/entity/codes/voice_play_report_food_ready_type.h"

#include <QObject>
#include <QStringList>

// What both players share: the four announcements, each converted to sound names, checked
// against the voice pack and queued on the shared queue behind the others.
class VoicePlayer : public QObject {
    Q_OBJECT
public:
    // Amounts outside 0 to 9999999999 fen are not announced.
    static constexpr qint64 maxAmount = 9999999999LL;

    void startPayVoicePlay(qint64 amount, VoicePlayPayType payType);
    void orderVoicePlay(VoicePlayOrderType type);
    void mealPickupVoicePlay(const QString &callNumber);
    void reportFoodReadyVoicePlay(VoicePlayReportFoodReadyType type);

    // True when every name is a clip of the voice pack; an empty list passes.
    bool checkVoiceBag(const QStringList &soundNames) const;

protected:
    explicit VoicePlayer(QObject *parent = nullptr) : QObject(parent) {}
    // Called before a request is queued (the normal player's recovery).
    virtual void beforeQueue() {}
    // The task: speaks the names and calls the finished-callback with true once done.
    virtual void _voicePlay(const QStringList &names, VoicePlayTaskQueue::FinishBack finishBack) = 0;

    VoicePlayTaskQueue::FinishBack taskFinishBack;

private:
    void queue(const QStringList &keys);
};
