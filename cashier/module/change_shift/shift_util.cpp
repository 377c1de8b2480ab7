/*
 * Turns shift codes, epoch milliseconds and number texts into what the shift screens show. The
 * methods keep no state; code lookups end in Messages::text, and an unmatched code falls back to a
 * dash or an empty text.
 */
#include "module/change_shift/shift_util.h"
#include "pub/entity/codes/shift_codes.h"
#include "pub/entity/codes/shift_statistics_codes.h"

#include "intl/messages.h"
#include "utils/app_clock.h"

#include <QDateTime>

namespace {
QString localTimeText(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
} // namespace

QString ShiftUtil::getHandoverModel(const std::optional<QString> &handoverModel)
{
    // An absent model equals neither code, since an empty optional never equals a value, and so
    // gives the dash too.
    if (handoverModel == HandoverModel::ming)
        return Messages::text("ming_shifts");
    if (handoverModel == HandoverModel::blind)
        return Messages::text("blind_shifts");
    return QStringLiteral("-");
}

// The end comes first and the start second; both have the same type, so swapped arguments still
// compile. An open shift ends at the clock's time of this call, so its text moves on between
// calls.
QString ShiftUtil::getHandoverTime(std::optional<qint64> handoverEndTime, std::optional<qint64> handoverStartTime)
{
    const QString start = handoverStartTime ? localTimeText(*handoverStartTime) : QString();
    const QString end = localTimeText(handoverEndTime.value_or(AppClock::currentMSecsSinceEpoch()));
    return start + QStringLiteral(" ~ ") + end;
}

QString ShiftUtil::getRefundType(const std::optional<QString> &refundType)
{
    if (refundType == ShiftRefundType::otherShift)
        return Messages::text("refund_orders_other_shifts");
    if (refundType == ShiftRefundType::thisShift)
        return Messages::text("order_refunded_this_shift");
    return {};
}

QString ShiftUtil::getStatisticsType(int statisticsType)
{
    const char *key = ShiftStatisticsCodes::keyOf(ShiftStatisticsCodes::discountKinds, statisticsType);
    return key ? Messages::text(key) : QString();
}

QString ShiftUtil::getStatisticsSubType(const QString &statisticsSubType)
{
    const char *key = ShiftStatisticsCodes::keyOf(ShiftStatisticsCodes::orderSubTypes, statisticsSubType);
    return key ? Messages::text(key) : QString();
}

qint64 ShiftUtil::getTotalAccount(const QStringList &values)
{
    qint64 total = 0;
    for (const QString &value : values) {
        bool ok = false;
        const qint64 number = value.toLongLong(&ok);
        // ok is false for empty, fractional or out-of-range text, and such entries are skipped:
        // 12, x, -5 and 1.5 give 7.
        if (ok)
            total += number;
    }
    return total;
}
