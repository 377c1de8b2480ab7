#pragma once

#include "pub/entity/codes/voice_play_order_type.h"
#include "pub/entity/codes/voice_play_pay_type.h"
#include "pub/entity/codes/voice_play_report_food_ready_type.h"

#include <QHash>
#include <QString>
#include <QStringList>

// Turns an announcement into the clips the players play, in two steps: a request becomes sound
// keys (the spoken words: digits, units, phrases), the keys become sound names (the stems of the
// clip files). It also holds the voice pack, the clip files that exist.
class VoicePlaySoundConvert {
public:
    static VoicePlaySoundConvert &instance();

    // The keys of a payment: the pay-type phrase, the amount (fen, 0 to 9999999999, checked by the
    // caller) read as a Chinese number, and "元".
    QStringList amountToSoundKeyText(qint64 amount, VoicePlayPayType payType) const;
    // Exactly one key.
    QStringList orderToSoundKeyText(VoicePlayOrderType type) const;
    // "请", every character of the number, "号取餐".
    QStringList mealPickupNumToSoundKeyText(const QString &callNumber) const;
    // Exactly one key.
    QStringList reportFoodReadyToSoundKeyText(VoicePlayReportFoodReadyType type) const;
    // One sound name per key; a key outside the table is its own name.
    QStringList soundKeyTextToSoundName(const QStringList &keys) const;

    // The clip files that exist ("0.mp3", ...), in their fixed order.
    static const QStringList &voicePack();
    // True when every name, with ".mp3" appended, is in the voice pack (an empty list passes).
    static bool inVoicePack(const QStringList &soundNames);
    // The key table: sound key to sound name.
    const QHash<QString, QString> &keyTable() const { return _keyTable; }
    // The phrase key of a pay type.
    static QString payTypeKey(VoicePlayPayType payType);

private:
    VoicePlaySoundConvert() { _internal(); }
    void _internal();
    static void _processIntegerPart(qint64 yuan, QStringList &out);
    static void _processSingleSection(int section, QStringList &out);
    static void _processDecimalPart(qint64 amount, QStringList &out);

    QHash<QString, QString> _keyTable;
};
