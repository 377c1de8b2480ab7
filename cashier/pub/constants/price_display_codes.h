#pragma once

#include <QHash>
#include <QByteArray>
#include <QString>

#include <optional>

// The byte the serial customer price display shows for each character of an amount text: the
// ASCII codes of "0" to "9" and ".". No other character is in the table.
namespace PriceDisplayCodes {
const QHash<QString, quint8> &xy();
// The bytes of an amount text; none when a character is not in the table.
std::optional<QByteArray> encode(const QString &amount);
} // namespace PriceDisplayCodes
