/*
 * Builds the form's first record and derives each later one as a changed copy, so a record taken
 * earlier keeps its values.
 */
#include "module/earnest_money/receive/receive_earnest_money_state.h"

ReceiveEarnestMoneyState ReceiveEarnestMoneyState::initial(CountryVoList selectCountryVoList,
                                                           QList<PayTypeInfo> payTypeList)
{
    ReceiveEarnestMoneyState state;
    state.selectCountryVoList = std::move(selectCountryVoList);
    state.depositType = ReceiveEarnestDepositTypes::deposit;
    state.depositTypeList = QList<ReceiveEarnestDepositType>(ReceiveEarnestDepositTypes::all.begin(),
                                                             ReceiveEarnestDepositTypes::all.end());
    state.payTypeList = std::move(payTypeList);
    return state;
}

ReceiveEarnestMoneyState ReceiveEarnestMoneyState::copyWith(std::optional<ReceiveEarnestDepositType> newType,
                                                            std::optional<CountryVoList> newCountry) const
{
    // Copying the whole record first carries both lists over; with both arguments left out, the
    // result equals the old record.
    ReceiveEarnestMoneyState next = *this;
    if (newType)
        next.depositType = *newType;
    // `newCountry` is this call's own by-value copy, so moving from it leaves the caller's country
    // intact.
    if (newCountry)
        next.selectCountryVoList = std::move(*newCountry);
    return next;
}
