#pragma once

#include "module/earnest_money/receive/receive_earnest_deposit_type.h"
#include "pub/entity/shop_config/shop_payment_list.h"
#include "pub/entity/store/list_available_countries_entity.h"

#include <QList>

#include <optional>

// What the receive-deposit form shows: the country of the customer's phone number, the kind of
// deposit chosen and offered, and the payment methods offered. A change makes a new record.
struct ReceiveEarnestMoneyState {
    CountryVoList selectCountryVoList;
    ReceiveEarnestDepositType depositType = ReceiveEarnestDepositTypes::deposit;
    QList<ReceiveEarnestDepositType> depositTypeList;
    QList<PayTypeInfo> payTypeList;

    // The kind `deposit` chosen and both kinds offered.
    static ReceiveEarnestMoneyState initial(CountryVoList selectCountryVoList, QList<PayTypeInfo> payTypeList);
    // A value left out keeps the old one; the lists stay.
    ReceiveEarnestMoneyState copyWith(std::optional<ReceiveEarnestDepositType> depositType = std::nullopt,
                                      std::optional<CountryVoList> selectCountryVoList = std::nullopt) const;
};
