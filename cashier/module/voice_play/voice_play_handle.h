#pragma once

#include "pub/entity/codes/voice_play_order_type.h"
#include "pub/entity/codes/voice_play_pay_type.h"
#include "pub/entity/codes/voice_play_report_food_ready_type.h"

#include <QString>

// The one entry of the voice announcements. Each call returns at once; the announcement is
// queued behind the earlier ones. The callers decide whether a kind is wanted at all (edition,
// their switches); this entry only picks the player, anew for every request.
class VoicePlayHandle {
public:
    VoicePlayHandle() = delete;

    // The pay-type phrase, the amount in fen read as a Chinese number, "元".
    static void startPayVoicePlay(qint64 amount, VoicePlayPayType payType);
    static void orderVoicePlay(VoicePlayOrderType type);
    // "请", the number's characters, "号取餐".
    static void mealPickupVoicePlay(const QString &callNumber);
    static void reportFoodReadyVoicePlay(VoicePlayReportFoodReadyType type);

    // True when the clip-by-clip player speaks: the device switch is on, or the system is
    // Windows 7 or 8 or unknown.
    static bool usesWin7Player();
};
