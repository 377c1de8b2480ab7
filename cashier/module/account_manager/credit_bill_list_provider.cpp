/*
 * Loads credit bills page by page and drops overtaken replies: a first page or an emptied list
 * raises `_sequence`, and getList compares its own copy with it once the reply is there.
 */
#include "module/account_manager/credit_bill_list_provider.h"
#include "net/repository/credit_api.h"

#include <QPointer>

CreditBillListProvider::CreditBillListProvider()
    : _pager(new JRefresherControlHelp(this))
{
    _pager->setPageSize(pageSize);
}

void CreditBillListProvider::restData()
{
    // Whatever is still on its way belongs to the list that was emptied.
    ++_sequence;
    _state.clear();
    Q_EMIT stateChanged();
}

QCoro::Task<> CreditBillListProvider::getList(bool refresh)
{
    // Tested after each wait, because the provider may be destroyed while one runs.
    QPointer<CreditBillListProvider> self(this);
    // A later page keeps the current number, so a first page started after it makes its reply
    // stale.
    if (refresh)
        ++_sequence;
    const quint64 sequence = _sequence;
    co_await _pager->requestData(refresh);
    if (!self)
        co_return;
    const Query next = query();
    const qint64 limit = _pager->pageSize();
    const qint64 offset = _pager->offset();
    auto reply = co_await CreditApi::instance().creditListList(next.filter.endTime, limit, offset,
                                                               next.filter.startTime, next.options);
    if (!self)
        co_return;
    if (sequence != _sequence) {
        _pager->abandonLoad();
        co_return;
    }
    if (takeCreditPage(_pager, _state, reply, refresh))
        Q_EMIT stateChanged();
}

#include "moc_credit_bill_list_provider.cpp"
