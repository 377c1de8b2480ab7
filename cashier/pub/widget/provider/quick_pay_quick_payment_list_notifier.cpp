#include "pub/widget/provider/quick_pay_quick_payment_list_notifier.h"

#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "pub/manager/common_data_manager.h"

QuickPayQuickPaymentListNotifier &QuickPayQuickPaymentListNotifier::instance()
{
    static QuickPayQuickPaymentListNotifier notifier;
    return notifier;
}

QuickPayQuickPaymentListNotifier &quickPayQuickPaymentLisProvider() { return QuickPayQuickPaymentListNotifier::instance(); }

void QuickPayQuickPaymentListNotifier::saveQuickPaymentList(QList<PayTypeInfo> list)
{
    _state.clear();
    Q_EMIT stateChanged();
    _state = list;
    Q_EMIT stateChanged();
    CommonDataManager::PayTypeList shared;
    std::vector<SpManager::Json> stored;
    for (const PayTypeInfo &method : list) {
        shared.push_back(std::make_shared<PayTypeInfo>(method));
        stored.push_back(method.toJson());
    }
    CommonDataManager::instance().updateQuickPaymentList(shared);
    // Started, not awaited.
    SpManager::putObjectList(QString::fromLatin1(SpKeys::quickPaymentList), std::move(stored));
}

QList<PayTypeInfo> QuickPayQuickPaymentListNotifier::shownList()
{
    const QList<PayTypeInfo> &own = instance().state();
    if (!own.isEmpty())
        return own;
    QList<PayTypeInfo> out;
    if (const auto shared = CommonDataManager::instance().quickPaymentList())
        for (const auto &method : *shared)
            if (method)
                out.push_back(*method);
    return out;
}

#include "moc_quick_pay_quick_payment_list_notifier.cpp"
