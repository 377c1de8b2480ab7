#pragma once

#include "module/account_manager/account_state.h"
#include "net/repository/credit_api.h"
#include "pub/entity/credit/credit_list_list_entity.h"
#include "pub/widget/refresher/j_refresher_control_help.h"
#include "pub/widget/refresher/page_total.h"

#include <QList>
#include <QObject>
#include <QCoro/QCoroTask>


// Takes one page's reply into `rows` and its pager: a failed page steps the pager back and keeps
// the rows; a first page starts the rows over. True when the rows were taken.
template <class Row, class Reply>
bool takeCreditPage(JRefresherControlHelp *pager, QList<Row> &rows, const std::optional<Reply> &reply, bool refresh)
{
    if (!reply) {
        pager->requestDataFail();
        return false;
    }
    if (refresh)
        rows.clear();
    if (reply->rows && !reply->rows->isEmpty())
        rows.append(*reply->rows);
    pager->requestDataSuccess(refresh, PageTotal::of(reply->total));
    return true;
}

// Credit bills loaded page after page (twenty a page) with the pager of their pull-to-refresh
// list. Each list says what it asks for; a load overtaken by a newer first page or by an emptied
// list is dropped when its reply comes.
class CreditBillListProvider : public QObject {
    Q_OBJECT
public:
    static constexpr int pageSize = 20;

    const QList<CreditList> &state() const { return _state; }
    JRefresherControlHelp *pager() const { return _pager; }

    void restData();
    QCoro::Task<> getList(bool refresh);

Q_SIGNALS:
    void stateChanged();

protected:
    struct Query {
        AccountState filter;
        CreditApi::CreditListListOptions options;
    };
    CreditBillListProvider();
    // The filter and the keys of the next request, read when it is made.
    virtual Query query() const = 0;

private:
    JRefresherControlHelp *_pager;
    QList<CreditList> _state;
    quint64 _sequence = 0;
};
