#pragma once

#include "utils/seam_entry.h"

#include "pub/constants/revoke_type.h"

#include <QDateTime>
#include <QString>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <vector>

struct NavEntry;

// Shared stateless helpers of the screens and controllers. The only state is the one timer slot
// of debounce().
class CommonUtils {
public:
    // The steps of the logout clean-up. Each layer that owns a step installs it; a step nobody
    // installed is skipped.
    struct ClearSteps {
        std::function<void()> showSubBannerPage;         // customer screen back to its banner
        std::function<void(bool)> saveIsLogin;           // logged-in flag
        std::function<QCoro::Task<>()> dismissAllDialogs; // every open dialog, awaited
        std::function<void()> disposeDeviceRegistration; // the registration manager (made first when missing)
        std::function<void()> clearGoodsCache;
    };
    static ClearSteps &clearSteps();
    // The logout clean-up, in order: customer banner, logged-in flag false, dialogs dismissed,
    // device registration disposed, goods cache cleared, then the log line.
    static QCoro::Task<> clear();

    // "yyyy-MM-dd" of today minus `days` calendar days (negative moves forward).
    static QString getDayStrByStep(int days);
    // "yyyy-MM-dd" of the same day `months` months back; a day the target month lacks gives the
    // first day of the month after it.
    static QString getBeforeMonthTime(int months);
    // Milliseconds of the first date-time text minus those of the second. An unreadable first
    // counts as 0; an unreadable second leaves the first's value.
    static qint64 twoDateStrGap(const QString &first, const QString &second);
    // Reads a date-time text: "yyyy-MM-dd HH:mm:ss", with or without seconds or milliseconds,
    // "yyyy/MM/dd ...", ISO 8601, or a bare date.
    static std::optional<QDateTime> parseDateTime(const QString &text);

    // The payment request id: cashier id, epoch milliseconds now and a random 0..999, unseparated;
    // ids asked for in the same millisecond differ.
    static QString requestPayId();
    // May the cashier take money now: true at once when the shop has no shift handover; otherwise
    // asks the server for an open shift, and opens the open-shift dialog when there is none.
    static QCoro::Task<bool> isOpenShift();
    // The open-shift dialog (installed at start; unset it logs once).
    static std::function<void()> &openShiftDialog();
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
    // The same for the members defined with the screens (global/common_utils_ui.cpp): the open-shift
    // dialog.
    static SeamEntries screenSeamEntries();

    static bool isNumeric(const std::optional<QString> &text);
    // Full-width forms U+FF01..U+FF5E and the ideographic space to their ASCII forms.
    static QString fullToHalf(const QString &text);
    // "UTC+08:00" for 480, "UTC-05:30" for -330.
    static QString formatUtcOffset(int minutes);
    // Hides the keyboard and opens the end drawer of the page around `context` (the nearest item
    // above it with an openEndDrawer() function); false, and nothing done, when that page has none.
    static bool openEndDrawer(QObject *context);
    // A date-time text as "MM/dd HH:mm"; an unreadable text comes back unchanged.
    static QString formatDateStr(const QString &text);
    // One process-wide 500 ms slot: a call cancels the pending action and schedules its own.
    static void debounce(std::function<void()> action);
    static constexpr int debounceMs = 500;

    // 13 digits: milliseconds since the epoch; 16 digits: microseconds; anything else: now.
    static QDateTime timestampToDate(qint64 timestamp);
    static QString timestampToDateStr(qint64 timestamp);

    // Translated description of a member registration code ("1", "2", "3"); empty otherwise.
    static QString getMemberRegisterTypeDesc(const std::optional<QString> &code);
    // Translated text of 0 to 3 print copies; empty for other numbers.
    static QString getDes(int copies);

    // Groups of discount-type codes.
    static bool isMemberDiscount(const QString &code);
    static bool isHandSingleGoodsDiscount(const QString &code);
    static bool isHandWholeOrderDiscount(const QString &code);
    static bool isManualZeroDiscount(const QString &code);
    static bool isMarketActivityDiscount(const QString &code);
    static bool isCouponDiscount(const QString &code);
    static bool isCanRevokeDiscount(const QString &code);
    static std::optional<RevokeType> revokeType(const QString &code);
    // Whether a goods line with these discount types may take a group-buy voucher directly.
    static bool goodsIsCanDirectVerify(const std::vector<std::optional<QString>> &discountTypes);
    template <typename Goods>
        requires requires(const Goods &g) { g.discountList; }
    static bool goodsIsCanDirectVerify(const Goods &goods)
    {
        std::vector<std::optional<QString>> types;
        const auto collect = [&types](const auto &list) {
            for (const auto &discount : list)
                types.emplace_back(discount.discountType);
        };
        if constexpr (requires { goods.discountList.has_value(); }) {
            if (goods.discountList)
                collect(*goods.discountList);
        } else {
            collect(goods.discountList);
        }
        return goodsIsCanDirectVerify(types);
    }

    // Input-method window flags of mobile platforms; nothing to do here.
    static QCoro::Task<bool> setIMWindowsFlag();
    static QCoro::Task<bool> cleanIMWindowsFlag();
    // The built-in terminal camera; no such terminal on this platform.
    static QCoro::Task<bool> useCamera();
    // True when the shortest side of the primary screen is at most 720 logical pixels.
    static bool isTable();

    // Questions about the screens, answered by the UI layer (global/common_utils_ui.cpp); only UI
    // code may ask them.
    // Whether the goods browser of the current business mode is registered: tag "advance" in
    // fast-food mode, "after" otherwise.
    static bool isRegisteredListGoodsSpuController();
    // The same for the goods group selector ("label_selector_advance" / "label_selector_after").
    static bool isRegisteredLabelSelectorLogic();
    // The top entry of the navigator (a route or a dialog) as a one-entry list; empty before the
    // first route. The stack is left as it is.
    static QList<NavEntry> getRoutes();

};
