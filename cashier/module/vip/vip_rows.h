#pragma once

#include <QString>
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
// Runs a step started from a view, which does not wait for it.
void detach(QCoro::Task<> task);
} // namespace VipRows
