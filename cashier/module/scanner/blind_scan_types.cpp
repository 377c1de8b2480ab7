#include "module/scanner/blind_scan_types.h"

#include <QStringList>

#include <array>

namespace {
constexpr std::array<const char *, 9> blindScanTypeNames{
    "none",         "takeoutReport", "paymentCode",   "memberLogin",   "groupMeituan",
    "groupDouyin",  "groupKuaishou", "groupTaobao",   "productBarcode"};
constexpr std::array<const char *, 3> pauseReasonNames{"scanPayDialog", "memberInquiryDialog", "groupVerifyDialog"};
} // namespace

QString blindScanTypeName(BlindScanType type)
{
    return QString::fromLatin1(blindScanTypeNames.at(static_cast<std::size_t>(type)));
}

QString blindScanTypeText(BlindScanType type) { return QStringLiteral("BlindScanType.") + blindScanTypeName(type); }

bool BlindScanContext::isOrderPage() const
{
    static const QStringList sellingPages{QStringLiteral("AccountCashier"), QStringLiteral("QuickMealMain"),
                                          QStringLiteral("AfterOrderMeal"), QStringLiteral("AfterAccountCashier")};
    return sellingPages.contains(pageName) && orderPage;
}

QString blindScanPauseReasonName(BlindScanPauseReason reason)
{
    return QString::fromLatin1(pauseReasonNames.at(static_cast<std::size_t>(reason)));
}

QString blindScanPauseReasonText(BlindScanPauseReason reason)
{
    return QStringLiteral("BlindScanPauseReason.") + blindScanPauseReasonName(reason);
}

std::optional<BlindScanPauseReason> blindScanPauseReasonFrom(const QString &text)
{
    QString name = text;
    if (name.startsWith(QLatin1String("BlindScanPauseReason.")))
        name = name.mid(int(sizeof("BlindScanPauseReason.") - 1));
    for (std::size_t i = 0; i < pauseReasonNames.size(); ++i)
        if (name == QLatin1String(pauseReasonNames[i]))
            return static_cast<BlindScanPauseReason>(i);
    return std::nullopt;
}
