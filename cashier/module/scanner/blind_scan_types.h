#pragma once

// The values the scan dispatcher exchanges with the blind-scan routing and the selling pages: the
// kind of a scanned code, the page in front, the routing's answer, and why a dialog paused blind
// scanning.

#include <QString>

#include <optional>

enum class BlindScanType {
    none,
    takeoutReport,
    paymentCode,
    memberLogin,
    groupDouyin,
    groupTaobao,
    groupKuaishou,
    groupMeituan,
    productBarcode,
};

// The local-life platforms whose group-buy vouchers the shop can take. Each has its code in the
// shop's binding list (also the source of a verification), the payment type of its voucher method
// and the translation key of its name.
enum class GroupBuyPlatform { meituan, douyin, kuaishou, taobao };

// "meituan", "douyin", "kuaishou", "taobao".
QString groupBuyPlatformName(GroupBuyPlatform platform);
std::optional<GroupBuyPlatform> groupBuyPlatformFrom(const QString &name);
// "1", "2", "3", "6".
QString groupBuyBindingCode(GroupBuyPlatform platform);
// "5", "6", "7", "13".
QString groupBuyPayType(GroupBuyPlatform platform);
// "meiTuan", "douyin", "kuaishou", "taobao".
QString groupBuyNameKey(GroupBuyPlatform platform);
// The platform of a group kind; none for the other kinds.
std::optional<GroupBuyPlatform> groupBuyPlatformOf(BlindScanType type);
// Whether `kind` names a group-buy voucher kind ("groupMeituan", "groupDouyin", "groupKuaishou",
// "groupTaobao"), as the selling pages are handed it.
bool isGroupBuyScanKind(const QString &kind);

// "memberLogin", "productBarcode"...
QString blindScanTypeName(BlindScanType type);
// "BlindScanType.memberLogin": the form of the log lines.
QString blindScanTypeText(BlindScanType type);

// The selling page in front: "AccountCashier", "QuickMealMain", "AfterOrderMeal" or
// "AfterAccountCashier", and whether it is in ordering mode.
struct BlindScanContext {
    QString pageName;
    bool orderPage = false;

    // The ordering flag on one of the four selling pages; false on any other page.
    bool isOrderPage() const;
    // "BlindScanContext(pageType: AccountCashier, isDishes: true)", for log lines.
    QString toString() const;
};

// What blind-scan routing made of a code: its kind, whether routing took it itself, and by kind the
// code it carries and the group-buy platform (its name, see groupBuyPlatformName).
struct BlindScanResult {
    BlindScanType type = BlindScanType::none;
    bool handled = false;
    QString code;
    QString memberCode;
    QString paymentCode;
    QString couponCode;
    QString productBarcode;
    QString platform;
};

enum class BlindScanPauseReason {
    scanPayDialog,
    memberInquiryDialog,
    groupVerifyDialog,
};

QString blindScanPauseReasonName(BlindScanPauseReason reason);
// "BlindScanPauseReason.memberInquiryDialog".
QString blindScanPauseReasonText(BlindScanPauseReason reason);
// Reads "memberInquiryDialog" or "BlindScanPauseReason.memberInquiryDialog".
std::optional<BlindScanPauseReason> blindScanPauseReasonFrom(const QString &text);
