/*
 * Passes each announcement on to one of two player singletons, both used through VoicePlayer. The
 * choice is made again on each call, so a changed switch applies from the next announcement on,
 * while one already handed over stays with its player.
 */
#include "module/voice_play/voice_play_handle.h"

#include "module/voice_play/voice_play_manager.h"
#include "module/voice_play/voice_play_win7_manager.h"

#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "pub/log/log_work.h"
#include "utils/device_info_util.h"

namespace {
VoicePlayer &player()
{
    if (VoicePlayHandle::usesWin7Player())
        return VoicePlayWin7Manager::instance();
    return VoicePlayManager::instance();
}
} // namespace

bool VoicePlayHandle::usesWin7Player()
{
    // Read before the system check, so the log entry is written whenever the switch is on, even
    // where the system alone would select that player.
    const bool win7Switch = SpManager::getBool(QString::fromLatin1(SpKeys::win7VoicePlaySwitch), false).value_or(false);
    if (win7Switch)
        LogWork::writeLog(QStringLiteral("已开启win7播报流程"), LogErrorType::voicePlay);
    return DeviceInfoUtil::instance().isWin7OrWin8OrUnKnowPC() || win7Switch;
}

void VoicePlayHandle::startPayVoicePlay(qint64 amount, VoicePlayPayType payType) { player().startPayVoicePlay(amount, payType); }
void VoicePlayHandle::orderVoicePlay(VoicePlayOrderType type) { player().orderVoicePlay(type); }
void VoicePlayHandle::mealPickupVoicePlay(const QString &callNumber) { player().mealPickupVoicePlay(callNumber); }
void VoicePlayHandle::reportFoodReadyVoicePlay(VoicePlayReportFoodReadyType type) { player().reportFoodReadyVoicePlay(type); }
