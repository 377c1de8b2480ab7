/*
 * Turns optional values into display text with a fixed fallback for absent ones, and starts
 * coroutines whose caller does not await them.
 */
#include "module/vip/vip_rows.h"

#include "pub/ext/string_ext.h"
#include "pub/log/log_work.h"

#include <QDateTime>

QString VipRows::maskedPhone(const std::optional<QString> &countryDialCode, const std::optional<QString> &tel)
{
    if (!tel || tel->isEmpty())
        return QStringLiteral("-");
    // A dial code of "86" gives "+86 " before the masked number; an absent one leaves "+ ".
    return QStringLiteral("+") + countryDialCode.value_or(QString()) + QStringLiteral(" ") + StringExt::telAsterisk(tel);
}

QString VipRows::orDash(const std::optional<QString> &text)
{
    return text && !text->isEmpty() ? *text : QStringLiteral("-");
}

QString VipRows::localTime(std::optional<qint64> msecs)
{
    if (!msecs)
        return {};
    return QDateTime::fromMSecsSinceEpoch(*msecs).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void VipRows::logPageWithoutRows(const QString &operation)
{
    LogWork::writeLog(QStringLiteral("分页回复没有数据行, 该页不显示: ") + operation, LogErrorType::dataParserError);
}

void VipRows::detach(QCoro::Task<> task)
{
    // The task is a parameter, not a capture: parameters live in the coroutine frame, while a
    // capture would die with the lambda at the end of this statement.
    [](QCoro::Task<> t) -> QCoro::Task<> { co_await std::move(t); }(std::move(task));
}
