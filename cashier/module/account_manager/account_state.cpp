/*
 * Turns a credit filter, an amount or a transaction type into display text, and opens the range
 * picker from a filter. The texts are built afresh on each call and nothing is stored here; the
 * picker's result goes back to the caller, who must put it into the filter.
 */
#include "module/account_manager/account_state.h"

#include "intl/messages.h"
#include "pub/ext/int_formating.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/dialog/date_type.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "utils/key_board_utils.h"

namespace {
// Expects a time that ends in seconds: "2024-05-01 08:30:00" becomes "2024/05/01 08:30".
QString shortTime(QString time)
{
    // Without the seconds.
    time.chop(3);
    return time.replace(u'-', u'/');
}
} // namespace

QString AccountState::getSelectTime() const
{
    // A range with only one end set is treated as no range.
    if (!startTime || !endTime)
        return Messages::text("select_time");
    return *startTime + QStringLiteral(" ～ ") + *endTime;
}

QString AccountState::getShortSelectTime() const
{
    if (!startTime || !endTime)
        return Messages::text("select_time");
    return shortTime(*startTime) + QStringLiteral("～") + shortTime(*endTime);
}

QString AccountTexts::money(std::optional<qint64> fen)
{
    return CurrencySymbol::instance().symbol() + IntFormating::currencyFormatWithDef(fen);
}

QString AccountTexts::repaid(std::optional<qint64> fen)
{
    return (fen.value_or(0) >= 1 ? QStringLiteral("- ") : QStringLiteral(" ")) + money(fen);
}

QString AccountTexts::creditType(const std::optional<QString> &type)
{
    static const std::pair<QLatin1StringView, const char *> types[] = {
        {QLatin1StringView("1"), "pending_consumption"},
        {QLatin1StringView("2"), "pending_repayment"},
        {QLatin1StringView("3"), "debtor_refund"},
    };
    // A missing type equals none of the codes and falls through to the empty text.
    for (const auto &[code, key] : types)
        if (type == code)
            return Messages::text(key);
    return QString();
}

QCoro::Task<std::optional<SelectDateResult>> pickAccountRange(AccountState filter)
{
    KeyBoardUtils::closeKeyBoard();
    const int day = filter.dayIndex;
    const QString end = filter.endTime.value_or(QString());
    // An end that is not set reaches the picker as an empty string.
    const QString start = filter.startTime.value_or(QString());
    const int dateType = int(DateType::yymmddhhmmss);
    co_return co_await DialogUtils::showCustomDatePicker(day, end, start, dateType);
}
