#pragma once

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
// Runs a step started from a view, which does not wait for it.
void detach(QCoro::Task<> task);
} // namespace VipRows
