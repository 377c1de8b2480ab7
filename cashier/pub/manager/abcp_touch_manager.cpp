/*
 * Answers a tap-to-pay start with one log line and ignores both shop arguments; nothing here turns
 * enabled() on.
 */
#include "pub/manager/abcp_touch_manager.h"

#include "pub/log/log_work.h"

AbcpTouchManager &AbcpTouchManager::instance()
{
    static AbcpTouchManager manager;
    return manager;
}

QCoro::Task<> AbcpTouchManager::init(QString shopId, QString shopName)
{
    Q_UNUSED(shopId);
    Q_UNUSED(shopName);
    LogWork::writeLog(QStringLiteral("支付宝小指令：当前平台不支持ABCP碰一下支付"), LogErrorType::alipayNfcTag);
    co_return;
}
