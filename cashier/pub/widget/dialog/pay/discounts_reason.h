#pragma once

#include <QString>

// One reason offered by a refund reason panel and whether it is ticked.
struct DiscountsReason {
    QString title;
    bool isSelect = false;

    // "DiscountsReason{title: <title>, isSelect: true|false}".
    QString toString() const
    {
        return QStringLiteral("DiscountsReason{title: ") + title + QStringLiteral(", isSelect: ") +
               (isSelect ? QStringLiteral("true") : QStringLiteral("false")) + QLatin1Char('}');
    }
    bool operator==(const DiscountsReason &) const = default;
};
