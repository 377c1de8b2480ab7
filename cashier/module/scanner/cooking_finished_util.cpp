#include "module/scanner/cooking_finished_util.h"
#include "module/scanner/scan_event_bus.h"
#include "module/voice_play/voice_play_handle.h"

#include "net/repository/delivery_api.h"
#include "pub/constants/app_edition.h"
#include "pub/entity/codes/delivery_platform.h"
#include "pub/log/log_work.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/kit_dialogs.h"
#include "utils/common_utils.h"


namespace {
void cookingLog(const QString &text) { LogWork::writeLog(text, LogErrorType::scanCode); }

void cookingPlayVoice(VoicePlayReportFoodReadyType type) { VoicePlayHandle::reportFoodReadyVoicePlay(type); }

QCoro::Task<> cookingShowFailure(QString message) { co_await DialogUtils::showScanCodeFailDialog(std::move(message)); }
QCoro::Task<> cookingShowSuccess()
{
    NoDialogInputs inputs;
    co_await DialogUtils::open(KitDialogs::chuCanSuccess, std::move(inputs));
}
} // namespace

CookingFinishedUtil &cookingFinishedUtil()
{
    static CookingFinishedUtil *util = new CookingFinishedUtil();
    return *util;
}

bool CookingFinishedUtil::isCookingFinishedBarCode(const QString &code) const
{
    if (code.size() < 8 || !pattern.match(code).hasMatch())
        return false;
    return !(code.startsWith(QLatin1Char('E')) && code.contains(QLatin1String("ELE")));
}

QCoro::Task<> CookingFinishedUtil::cookingFinishedBarCode(QString code)
{
    if (!AppEdition::isPelkan && !AppEdition::isOMBRIX) {
        cookingLog(QStringLiteral("出餐码上报非Pelkan Ombrix 渠道"));
        co_return;
    }
    QString deliveryType;
    if (code.startsWith(QLatin1Char('M')))
        deliveryType = QStringLiteral("1");
    else if (code.startsWith(QLatin1Char('E'))) {
        // "E…ELE…" is a Taobao group-buy voucher, not a ticket code.
        if (code.contains(QLatin1String("ELE")))
            co_return;
        deliveryType = QStringLiteral("2");
    } else if (code.startsWith(QLatin1Char('D')))
        deliveryType = QStringLiteral("3");
    else
        co_return;
    const QString barCode = CommonUtils::fullToHalf(code);
    cookingLog(QStringLiteral("出餐码:") + maskScanCode(barCode) + QStringLiteral(" deliveryType:") + deliveryType);
    const NetResult<PlainBaseResult> reply =
        co_await DeliveryApi::instance().businessTrendCookingFinished(barCode, deliveryType);
    if (!reply) {
        const ErrorEntity error = reply.error();
        // The dialog closes itself or by tap; the voice does not wait for it.
        cookingShowFailure(error.retMsg);
        if (error.retCode == QLatin1String("INVALID_CODE"))
            _reportFoodReadyInvalidBarCode();
        co_return;
    }
    cookingShowSuccess();
    if (deliveryType == DeliveryPlatform::meituan)
        _reportFoodReady(DeliveryType::meiTuan);
    else if (deliveryType == DeliveryPlatform::taobao)
        _reportFoodReady(DeliveryType::elme);
    else
        _reportFoodReady(DeliveryType::douYin);
}

void CookingFinishedUtil::_reportFoodReady(DeliveryType type)
{
    switch (type) {
    case DeliveryType::meiTuan:
        cookingPlayVoice(VoicePlayReportFoodReadyType::meituan);
        break;
    case DeliveryType::elme:
        cookingPlayVoice(VoicePlayReportFoodReadyType::eleme);
        break;
    case DeliveryType::douYin:
        cookingPlayVoice(VoicePlayReportFoodReadyType::douyin);
        break;
    case DeliveryType::jd:
        cookingPlayVoice(VoicePlayReportFoodReadyType::jd);
        break;
    }
}

void CookingFinishedUtil::_reportFoodReadyInvalidBarCode() { cookingPlayVoice(VoicePlayReportFoodReadyType::fail); }
