/*
 * Fills the customer card and the bill filter of the detail, and builds the query that its bill
 * list is loaded with. Opening a row goes through setCreditUserId, which turns the filter to the
 * customer, empties the card and then waits for the credit API. The list copies nothing at that
 * moment: query() reads the filter each time it is called, so the filter must be set before bills
 * are asked for.
 */
#include "module/account_manager/account_people_detail_providers.h"

#include "module/account_manager/kept_for_the_run.h"
#include "net/repository/credit_api.h"
#include "pub/entity/credit/query_credit_user_info_entity.h"

#include <QPointer>
#include <QQmlEngine>

AccountPeopleDetailProvider &AccountPeopleDetailProvider::instance()
{
    static AccountPeopleDetailProvider *provider = new AccountPeopleDetailProvider;
    return keptForTheRun(provider);
}

QCoro::Task<> AccountPeopleDetailProvider::setCreditUserId(CreditUserList row)
{
    QPointer<AccountPeopleDetailProvider> self(this);
    const QString id = row.creditUserId.value_or(QString());
    // A row without an id passes an empty string, not none, so initData still replaces the earlier
    // customer.
    accountPeopleSelectProvider().initData(id);
    // The card never shows the customer of an earlier opening, not even for a moment.
    const quint64 sequence = ++_sequence;
    if (_state) {
        _state.reset();
        Q_EMIT stateChanged();
    }
    const ServerArea::Text userId = id;
    const std::optional<QueryCreditUserInfoEntity> reply = co_await CreditApi::instance().queryCreditUserInfo(userId);
    // Opening A takes sequence 1 and opening B takes 2, so a late reply for A finds 1 against 2
    // and is dropped.
    if (!self || sequence != _sequence)
        co_return;
    // A failed read leaves the card empty, and the signal still goes out.
    _state = reply ? reply->detail : std::nullopt;
    Q_EMIT stateChanged();
}

AccountPeopleSelectProvider &AccountPeopleSelectProvider::instance()
{
    static AccountPeopleSelectProvider *provider = new AccountPeopleSelectProvider;
    return keptForTheRun(provider);
}

void AccountPeopleSelectProvider::initData(std::optional<QString> creditUserId)
{
    _state.startTime.reset();
    _state.endTime.reset();
    // Called without an id, this clears only the time range and keeps the customer.
    if (creditUserId)
        _state.creditUserId = std::move(creditUserId);
    Q_EMIT stateChanged();
}

AccountDetailListProvider &AccountDetailListProvider::instance()
{
    static AccountDetailListProvider *provider = new AccountDetailListProvider;
    return keptForTheRun(provider);
}

CreditBillListProvider::Query AccountDetailListProvider::query() const
{
    Query next{accountPeopleSelectProvider().state(), {}};
    next.options.creditUserId = next.filter.creditUserId;
    return next;
}

AccountPeopleDetailProvider &accountPeopleDetailProvider() { return AccountPeopleDetailProvider::instance(); }
AccountPeopleSelectProvider &accountPeopleSelectProvider() { return AccountPeopleSelectProvider::instance(); }
AccountDetailListProvider &accountDetailListProvider() { return AccountDetailListProvider::instance(); }

#include "moc_account_people_detail_providers.cpp"
