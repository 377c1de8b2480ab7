#include "pub/constants/price_display_codes.h"

#include <QByteArray>

#include <optional>

const QHash<QString, quint8> &PriceDisplayCodes::xy()
{
    static const QHash<QString, quint8> table = [] {
        QHash<QString, quint8> t;
        for (char c = '0'; c <= '9'; ++c)
            t.insert(QString(QChar(c)), static_cast<quint8>(c));
        t.insert(QStringLiteral("."), 46);
        return t;
    }();
    return table;
}

std::optional<QByteArray> PriceDisplayCodes::encode(const QString &amount)
{
    QByteArray bytes;
    const auto &table = xy();
    for (const QChar ch : amount) {
        const auto it = table.constFind(QString(ch));
        if (it == table.constEnd())
            return std::nullopt;
        bytes.append(static_cast<char>(it.value()));
    }
    return bytes;
}
