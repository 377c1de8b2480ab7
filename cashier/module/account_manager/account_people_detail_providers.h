#pragma once

// The credit customer detail's state, kept for the whole run: the customer of the card
// (accountPeopleDetailProvider), the bill filter (accountPeopleSelectProvider) and the bills
// loaded so far (accountDetailListProvider).

#include "module/account_manager/account_filter_provider.h"
#include "module/account_manager/account_state.h"
#include "module/account_manager/credit_bill_list_provider.h"
#include "pub/entity/credit/credit_detail.h"
#include "pub/entity/credit/credit_user_list_entity.h"
#include "pub/widget/dialog/select_date_result.h"

#include <QObject>
#include <QCoro/QCoroTask>

#include <optional>

// The customer shown in the card; none while it loads or when it could not be read.
class AccountPeopleDetailProvider : public QObject {
    Q_OBJECT
public:
    static AccountPeopleDetailProvider &instance();
    const std::optional<CreditUserInfo> &state() const { return _state; }

    // Shows the customer of a list row: the filter turns to it at once, the card is emptied and
    // filled once the customer is read. A reply for a customer opened earlier is dropped.
    QCoro::Task<> setCreditUserId(CreditUserList row);

Q_SIGNALS:
    void stateChanged();

private:
    AccountPeopleDetailProvider() = default;
    std::optional<CreditUserInfo> _state;
    quint64 _sequence = 0;
};

// The detail's bill filter: the customer and the time range.
class AccountPeopleSelectProvider : public AccountFilterProvider {
    Q_OBJECT
public:
    static AccountPeopleSelectProvider &instance();

    // No range; the customer becomes `creditUserId` when one is given.
    void initData(std::optional<QString> creditUserId = std::nullopt);

private:
    AccountPeopleSelectProvider() = default;
};

// The customer's bills of every type over the detail's time range.
class AccountDetailListProvider : public CreditBillListProvider {
    Q_OBJECT
public:
    static AccountDetailListProvider &instance();

protected:
    Query query() const override;

private:
    AccountDetailListProvider() = default;
};

AccountPeopleDetailProvider &accountPeopleDetailProvider();
AccountPeopleSelectProvider &accountPeopleSelectProvider();
AccountDetailListProvider &accountDetailListProvider();
