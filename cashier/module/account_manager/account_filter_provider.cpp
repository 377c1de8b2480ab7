#include "module/account_manager/account_filter_provider.h"

void AccountFilterProvider::changeSelectTime(const SelectDateResult &result)
{
    _state.dayIndex = result.dayIndex;
    _state.startTime = result.starTimeStr;
    _state.endTime = result.endTimeStr;
    Q_EMIT stateChanged();
}

#include "moc_account_filter_provider.cpp"
