/*
 * Four singletons hold the credit state, each built on its first use and passed through
 * keptForTheRun. A load of customers goes from getUserList through the pager, which supplies limit
 * and offset, to CreditApi, and takeCreditPage works the reply into the list. A deletion calls the
 * server first and then goes through the same getUserList, so its reload and a search compete
 * under one sequence number. Watchers hear of changes through stateChanged, and rows() builds the
 * view's texts from the stored entities.
 */
#include "module/account_manager/account_manager_providers.h"

#include "module/account_manager/credit_bill_list_provider.h"
#include "module/account_manager/kept_for_the_run.h"
#include "net/repository/credit_api.h"
#include "pub/constants/flag_codes.h"
#include "pub/ext/int_formating.h"
#include "pub/manager/shop_manager.h"
#include "pub/provider/currency_symbol.h"

#include <QPointer>
#include <QVariantMap>

namespace {

// A figure of the reply that is no whole number of fen shows "--" alone.
QString creditAmountText(const std::optional<QString> &fen)
{
    return IntFormating::withSymbol(CurrencySymbol::instance().symbol(), IntFormating::serverFenMoney(fen));
}
} // namespace

// ---- OpenCreditProvider ----

OpenCreditProvider &OpenCreditProvider::instance()
{
    static OpenCreditProvider *provider = new OpenCreditProvider;
    return keptForTheRun(provider);
}

void OpenCreditProvider::initData()
{
    const bool credit = ShopManager::instance().isCredit();
    // An unchanged setting emits nothing, so repeated page visits do not wake the watchers.
    if (credit == _state)
        return;
    _state = credit;
    Q_EMIT stateChanged();
}

void OpenCreditProvider::changeStatus()
{
    _state = true;
    Q_EMIT stateChanged();
}

// ---- AccountManagerShowProvider ----

AccountManagerShowProvider &AccountManagerShowProvider::instance()
{
    static AccountManagerShowProvider *provider = new AccountManagerShowProvider;
    return keptForTheRun(provider);
}

void AccountManagerShowProvider::setState(int state)
{
    if (state == _state)
        return;
    _state = state;
    Q_EMIT stateChanged();
}

// ---- AccountManagerUserListProvider ----

AccountManagerUserListProvider::AccountManagerUserListProvider()
    : _pager(new JRefresherControlHelp(this))
{
    _pager->setPageSize(pageSize);
}

AccountManagerUserListProvider &AccountManagerUserListProvider::instance()
{
    static AccountManagerUserListProvider *provider = new AccountManagerUserListProvider;
    return keptForTheRun(provider);
}

QVariantList AccountManagerUserListProvider::rows() const
{
    // Built anew on each read and in the order of _state, so a row's position is also its index
    // there; the page controller looks a customer up by that index.
    QVariantList out;
    out.reserve(_state.size());
    for (const CreditUserList &user : _state) {
        QVariantMap row;
        row[QStringLiteral("userName")] = user.userName.value_or(QString());
        row[QStringLiteral("mobile")] = user.mobile.value_or(QString());
        row[QStringLiteral("creditLimit")] = creditAmountText(user.creditLimit);
        row[QStringLiteral("creditLimitUsed")] = creditAmountText(user.creditLimitUsed);
        row[QStringLiteral("creditLimitAvailable")] = creditAmountText(user.creditLimitAvailable);
        row[QStringLiteral("needRepayment")] = user.needRepayment == Flag::yes;
        row[QStringLiteral("enableDeleted")] = user.enableDeleted == Flag::yes;
        out << row;
    }
    return out;
}

QCoro::Task<> AccountManagerUserListProvider::getUserList(bool refresh, std::optional<QString> nameOrMobile)
{
    // The object could go during either co_await, so this guard is tested after each before a
    // member is touched.
    QPointer<AccountManagerUserListProvider> self(this);
    // A first page starts a new list: every load still on its way belongs to the old one.
    if (refresh) {
        ++_sequence;
        _filter = nameOrMobile;
    }
    // Sequence and filter are copied into the coroutine: a refresh during the awaits changes both
    // members, while this load must go on with the values it began with.
    const quint64 sequence = _sequence;
    const ServerArea::Text filter = _filter;
    co_await _pager->requestData(refresh);
    if (!self)
        co_return;
    // Read only after requestData has finished, since that call is told whether a first or a next
    // page is wanted.
    const qint64 limit = _pager->pageSize();
    const qint64 offset = _pager->offset();
    auto reply = co_await CreditApi::instance().creditUserList(limit, filter, offset);
    if (!self)
        co_return;
    // A next page started under sequence 4 meets 5 here if a search began meanwhile; its rows
    // belong to the old list, so _state stays untouched and the pager is told to give the load up.
    if (sequence != _sequence) {
        _pager->abandonLoad();
        co_return;
    }
    if (takeCreditPage(_pager, _state, reply, refresh))
        Q_EMIT stateChanged();
}

// ---- AccountManagerDeleteProvider ----

AccountManagerDeleteProvider &AccountManagerDeleteProvider::instance()
{
    static AccountManagerDeleteProvider *provider = new AccountManagerDeleteProvider;
    return keptForTheRun(provider);
}

QCoro::Task<bool> AccountManagerDeleteProvider::deleteUser(QString creditUserId)
{
    const ServerArea::Text id = creditUserId;
    const bool deleted = co_await CreditApi::instance().deletedCreditUser(id);
    // The reload passes no filter, so a search in force is lifted. It is awaited, so the caller
    // gets its answer only after the reload; a refused deletion leaves the list as it is.
    if (deleted)
        co_await _list->getUserList(true);
    co_return deleted;
}

OpenCreditProvider &openCreditProvider() { return OpenCreditProvider::instance(); }
AccountManagerShowProvider &accountManagerShowProvider() { return AccountManagerShowProvider::instance(); }
AccountManagerUserListProvider &accountManagerUserListProvider() { return AccountManagerUserListProvider::instance(); }
AccountManagerDeleteProvider &accountManagerDeleteProvider() { return AccountManagerDeleteProvider::instance(); }

#include "moc_account_manager_providers.cpp"
