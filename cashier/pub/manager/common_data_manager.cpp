/*
 * Keeps the payment lists that screens share: most updates refill a held list in place, while the
 * repayment list has its pointer swapped.
 */
#include "pub/manager/common_data_manager.h"

#include <QCoreApplication>

// qtTrId runs at the first instance() call, so translations must be loaded before it; otherwise
// the name is the bare id.
CommonState::CommonState() : cashPayType(PayTypeInfo::exactCash(qtTrId("cashPayment"))) {}

CommonDataManager &CommonDataManager::instance()
{
    static CommonDataManager *instance = new CommonDataManager();
    return *instance;
}

void CommonDataManager::_refill(PayTypeList &held, const std::optional<PayTypeList> &list)
{
    // Copied first: the argument may be the held list itself.
    PayTypeList copy = list.value_or(PayTypeList());
    // Null was turned into an empty copy above, so it empties the held list just as an empty list
    // does.
    held.clear();
    held.append(copy);
}

void CommonDataManager::updateShopPaymentList(const std::optional<PayTypeList> &list)
{
    _refill(*_state.shopPaymentList, list);
}

void CommonDataManager::updateAaShopPaymentList(const std::optional<PayTypeList> &list)
{
    _refill(*_state.aaShopPaymentList, list);
}

void CommonDataManager::updateShopRechargeList(const std::optional<PayTypeList> &list)
{
    _refill(*_state.shopRechargeList, list);
}

void CommonDataManager::updateShopOrderPayList(const std::optional<PayTypeList> &list)
{
    _refill(*_state.shopOrderPayList, list);
}

void CommonDataManager::updateCouponList(const std::optional<PayTypeList> &list)
{
    _refill(*_state.couponList, list);
}

void CommonDataManager::updateQuickPaymentList(const PayTypeList &list) { _refill(*_state.quickPaymentList, list); }

void CommonDataManager::updateRePaymentList(PayTypeListPtr list)
{
    // Null becomes a new empty list, so the getter's result can be dereferenced; readers of the
    // previous list keep its old contents.
    _state.rePaymentList = list ? std::move(list) : std::make_shared<PayTypeList>();
}

CommonDataManager::PayTypeList CommonDataManager::share(const QList<PayTypeInfo> &records)
{
    PayTypeList out;
    out.reserve(records.size());
    for (const PayTypeInfo &record : records)
        out.push_back(std::make_shared<PayTypeInfo>(record));
    return out;
}
