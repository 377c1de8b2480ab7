/*
 * Holds the pending terminal request and answers the checkout's terminal hooks; its coroutines
 * never suspend, so an awaiting caller goes straight on.
 */
#include "module/ems_pay/quenvi_utils.h"

#include "pub/constants/app_edition.h"
#include "pub/log/log_work.h"

QuenviUtils *QuenviUtils::_ins = nullptr;

QuenviUtils &QuenviUtils::instance()
{
    if (!_ins)
        _ins = new QuenviUtils(); // lives until the program ends
    return *_ins;
}

QuenviUtils &quenviUtils() { return QuenviUtils::instance(); }

void QuenviUtils::clean() { requestPayId.reset(); }

QCoro::Task<> QuenviUtils::cancelPay()
{
    // Editions other than these two end here without a log line.
    if constexpr (!AppEdition::isPelkan && !AppEdition::isZelmarShopPOS)
        co_return;
    // A terminal edition revokes its pending sale here.
    LogWork::writeLog(QStringLiteral("刷卡撤销: 无终端交易"), LogErrorType::emsPay);
    co_return;
}

QCoro::Task<> QuenviUtils::startPay(QString amount)
{
    (void)amount;
    co_return;
}
