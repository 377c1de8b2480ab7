#pragma once

#include "pub/widget/refresher/j_refresher_control_help.h"

#include <QString>
#include <QtGlobal>
#include <QCoro/QCoroTask>

#include <optional>

// What the VIP tables and the drawer show alike.
namespace VipRows {
// "+", the dial code, a blank and the masked number; "-" without a number.
QString maskedPhone(const std::optional<QString> &countryDialCode, const std::optional<QString> &tel);
// The text, or "-" when it is empty or absent.
QString orDash(const std::optional<QString> &text);
// Milliseconds as local "yyyy-MM-dd HH:mm:ss"; empty for none.
QString localTime(std::optional<qint64> msecs);
// The numbering of a paged list's loads: a reply to a load older than the newest first page is
// stale, and the rows are that first page's to decide.
class PageSequence {
public:
    quint64 begin(bool isRefresh)
    {
        ++_last;
        if (isRefresh)
            _lastRefresh = _last;
        return _last;
    }
    bool stale(quint64 load) const { return load < _lastRefresh; }

private:
    quint64 _last = 0;
    quint64 _lastRefresh = 0;
};
// A successful reply of the list operation that held no rows, in the log.
void logPageWithoutRows(const QString &operation);
// How a page's reply lands on a paged list. A reply to a load older than the newest first page is
// dropped (false: nothing to redraw); a failed one ends the load as failed. Otherwise `take` reads
// the reply (emptying the rows first on a refresh) and answers the rows' total, or none when the
// reply held no rows: the rows shown and the total then stay, and the load ends as failed, so that
// a next page that did not come is asked for again rather than passed over.
template <class Reply, class Take>
bool landPage(const PageSequence &pages, quint64 load, bool isRefresh, const Reply &reply, JRefresherControlHelp &help,
              const QString &operation, Take &&take)
{
    if (pages.stale(load)) {
        help.abandonLoad();
        return false;
    }
    if (!reply || !reply->has_value()) {
        help.requestDataFail();
        return true;
    }
    const std::optional<int> total = take(**reply);
    if (!total) {
        logPageWithoutRows(operation);
        help.requestDataFail();
        return true;
    }
    help.requestDataSuccess(isRefresh, *total);
    return true;
}
// Runs a step started from a view, which does not wait for it.
void detach(QCoro::Task<> task);
} // namespace VipRows
