/*
 * Formats an optional epoch time as a local clock or day text; only a missing time gives an empty
 * text, while 0 is formatted like any other.
 */
#include "module/change_shift/open_shift_data_view.h"

#include <QDateTime>

namespace {
QString localText(std::optional<qint64> msecs, const QString &format)
{
    if (!msecs)
        return {};
    return QDateTime::fromMSecsSinceEpoch(*msecs).toLocalTime().toString(format);
}
} // namespace

QString OpenShiftDataView::getTimeStr(std::optional<qint64> msecs) { return localText(msecs, QStringLiteral("HH:mm:ss")); }

QString OpenShiftDataView::getDayTimeStr(std::optional<qint64> msecs)
{
    return localText(msecs, QStringLiteral("yyyy年MM月dd日"));
}
