#pragma once

#include "pub/widget/dialog/select_date_result.h"

#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>

#include <optional>

// The filter of a credit bill list: the time range, the customer and the transaction type. Each
// credit list keeps one of its own.
struct AccountState {
    std::optional<QString> startTime; // "yyyy-MM-dd HH:mm:ss"
    std::optional<QString> endTime;
    std::optional<QString> creditUserId;
    std::optional<QString> type;   // "1", "2", "3"; none for all types
    std::optional<QString> status; // no screen sets it
    // The quick range the date picker last returned, handed back to it.
    int dayIndex = 0;

    // "start ～ end", or the "select_time" text while no full range is set.
    QString getSelectTime() const;
    // The range to the minute with "/" for "-" ("2024/05/01 00:00～2024/05/31 23:59"), or
    // "select_time" while no full range is set.
    QString getShortSelectTime() const;
};

// Shared by the credit lists.
namespace AccountTexts {
// The currency symbol and the amount of fen (none reads as zero).
QString money(std::optional<qint64> fen);
// A repayment's money: "- " before an amount of at least one fen.
QString repaid(std::optional<qint64> fen);
// The text of a transaction type ("1", "2", "3"); empty for any other.
QString creditType(const std::optional<QString> &type);
} // namespace AccountTexts

// The date-time range picker preset to the filter's range, the keyboard put away first; none when
// it is dismissed.
QCoro::Task<std::optional<SelectDateResult>> pickAccountRange(AccountState filter);
