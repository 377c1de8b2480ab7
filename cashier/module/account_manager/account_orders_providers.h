#pragma once

// The credit orders list's state, kept for the whole run: the filter (accountManagerSelectProvider)
// and the bills of every customer loaded so far (accountManagerDetailListProvider).

#include "module/account_manager/account_filter_provider.h"
#include "module/account_manager/credit_bill_list_provider.h"

#include <QCoro/QCoroTask>

#include <optional>

// The orders list's filter: the time range and the transaction type.
class AccountManagerSelectProvider : public AccountFilterProvider {
    Q_OBJECT
public:
    static AccountManagerSelectProvider &instance();

    // No range, customer, type or status; the picker starts on today.
    void initData();
    // The type of the next search ("1", "2", "3"; none for all); nothing reloads.
    void changeSelectType(std::optional<QString> type);

private:
    AccountManagerSelectProvider() = default;
};

// Every customer's bills over the orders list's filter, with the text searched for.
class AccountManagerDetailListProvider : public CreditBillListProvider {
    Q_OBJECT
public:
    static AccountManagerDetailListProvider &instance();

    // One page with the filter as it stands and `nameOrMobile` (left out when empty).
    QCoro::Task<> getList(bool refresh, QString nameOrMobile);
    // Asks where to save and downloads the spreadsheet of the bills the filter as last set and
    // `nameOrMobile` give, whether or not the list was reloaded with them.
    QCoro::Task<> exportListCashierOrder(QString nameOrMobile);
    // The proposed file name: the "debtor_detail" text and the local time to the second.
    static QString exportFileName();

protected:
    Query query() const override;

private:
    AccountManagerDetailListProvider() = default;
    QString _nameOrMobile;
};

AccountManagerSelectProvider &accountManagerSelectProvider();
AccountManagerDetailListProvider &accountManagerDetailListProvider();
