#pragma once

#include "module/account_manager/account_state.h"
#include "pub/widget/dialog/select_date_result.h"

#include <QObject>

// The filter of one credit bill list, changed in place; every change tells the watchers, so that
// the list's time box always shows the range in effect.
class AccountFilterProvider : public QObject {
    Q_OBJECT
public:
    const AccountState &state() const { return _state; }
    // The range and the quick-range choice the picker returned.
    void changeSelectTime(const SelectDateResult &result);

Q_SIGNALS:
    void stateChanged();

protected:
    AccountFilterProvider() = default;
    AccountState _state;
};
