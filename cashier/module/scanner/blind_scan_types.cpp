#include "module/scanner/blind_scan_types.h"

#include <QStringList>

#include <array>

namespace {
constexpr std::array<const char *, 9> blindScanTypeNames{
    "none",        "takeoutReport", "paymentCode",  "memberLogin",   "groupDouyin",
    "groupTaobao", "groupKuaishou", "groupMeituan", "productBarcode"};
struct PlatformCodes {
    const char *name;
    const char *binding;
    const char *payType;
    const char *nameKey;
};
// In the order of GroupBuyPlatform.
constexpr std::array<PlatformCodes, 4> platformCodes{{{"meituan", "1", "5", "meiTuan"},
                                                      {"douyin", "2", "6", "douyin"},
                                                      {"kuaishou", "3", "7", "kuaishou"},
                                                      {"taobao", "6", "13", "taobao"}}};
const PlatformCodes &codesOf(GroupBuyPlatform platform) { return platformCodes.at(static_cast<std::size_t>(platform)); }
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

QString BlindScanContext::toString() const
{
    return QStringLiteral("BlindScanContext(pageType: ") + pageName + QStringLiteral(", isDishes: ")
           + (orderPage ? QStringLiteral("true") : QStringLiteral("false")) + QLatin1Char(')');
}

QString groupBuyPlatformName(GroupBuyPlatform platform) { return QString::fromLatin1(codesOf(platform).name); }

std::optional<GroupBuyPlatform> groupBuyPlatformFrom(const QString &name)
{
    for (std::size_t i = 0; i < platformCodes.size(); ++i)
        if (name == QLatin1String(platformCodes[i].name))
            return static_cast<GroupBuyPlatform>(i);
    return std::nullopt;
}

QString groupBuyBindingCode(GroupBuyPlatform platform) { return QString::fromLatin1(codesOf(platform).binding); }
QString groupBuyPayType(GroupBuyPlatform platform) { return QString::fromLatin1(codesOf(platform).payType); }
QString groupBuyNameKey(GroupBuyPlatform platform) { return QString::fromLatin1(codesOf(platform).nameKey); }

std::optional<GroupBuyPlatform> groupBuyPlatformOf(BlindScanType type)
{
    switch (type) {
    case BlindScanType::groupMeituan:
        return GroupBuyPlatform::meituan;
    case BlindScanType::groupDouyin:
        return GroupBuyPlatform::douyin;
    case BlindScanType::groupKuaishou:
        return GroupBuyPlatform::kuaishou;
    case BlindScanType::groupTaobao:
        return GroupBuyPlatform::taobao;
    default:
        return std::nullopt;
    }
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

bool isGroupBuyScanKind(const QString &kind)
{
    for (std::size_t i = 0; i < blindScanTypeNames.size(); ++i) {
        const auto type = static_cast<BlindScanType>(i);
        if (groupBuyPlatformOf(type) && kind == QLatin1String(blindScanTypeNames.at(i)))
            return true;
    }
    return false;
}
