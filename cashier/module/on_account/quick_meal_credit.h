#pragma once

// The fast-food checkout's credit customer, reached through its port. While the fast-food screen
// has not installed its port, each call logs once and answers "none".

#include "pub/entity/credit/credit_detail.h"
#include "pub/entity/credit/search_shop_credit_user_entity.h"
#include "pub/entity/shop_config/shop_payment_list.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace on_account {
std::optional<SearchShopCreditUserEntity> quickMealSearchReply();
std::optional<CreditDetail> quickMealSelectCreditDetail();
void quickMealChangeSelectCreditDetail(const std::optional<CreditDetail> &detail);
// QuickMealPayOnAccountUtils::searchShopCreditUser: false when the search failed or no port is there.
QCoro::Task<bool> quickMealSearchShopCreditUser(QString telTail);
void quickMealRestartOnAccountPay(const PayTypeInfo &method);
} // namespace on_account
