/*
 * Classifies the shop's payment methods, colours their tiles and maintains the stored quick
 * payment choice. Rows of the reply are sorted into one list per use, and the quick payment code
 * works from the resulting shop payments. The stored choice is a list of JSON texts, one per
 * method, written by storedTexts and checked by resolve against the methods the shop offers now.
 * The voucher table decides what counts as a voucher for both the lists and the coupon source.
 */
#include "pub/entity/shop_config/shop_payment_list.h"
#include "utils/json_guard.h"

#include "pub/constants/payment_kinds.h"
#include "pub/constants/payment_method_source.h"
#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"
#include "pub/log/log_work.h"

#include <algorithm>

using entity::RecordMeta;
using entity::Style;

// Makes an entry of cash kind that is known by its fixed id. It sets no source, so resolve has to
// ask isExactCash() besides the source.
PayTypeInfo PayTypeInfo::exactCash(const QString &name)
{
    PayTypeInfo method;
    method.paymentType = QStringLiteral("1");
    method.paymentName = name;
    method.id = QString::fromLatin1(exactCashId);
    return method;
}

PayTypeInfo PayTypeInfo::copyWith() const
{
    PayTypeInfo copy = *this;
    // Everything else is taken over; this mark is screen state and must not travel with the copy.
    copy.autoFinishOrder = false;
    return copy;
}

bool PayTypeInfo::isVoucherKind(const std::optional<QString> &paymentType)
{
    // Derived from the table below, so a kind added there becomes a voucher everywhere at once.
    return !voucherCouponSource(paymentType).isEmpty();
}

// Maps a voucher payment kind to its coupon source, for example "13" to "6". An absent kind or one
// outside the table gives an empty text, which isVoucherKind reads as no voucher.
QString PayTypeInfo::voucherCouponSource(const std::optional<QString> &paymentType)
{
    if (!paymentType)
        return QString();
    static const QList<std::pair<QString, QString>> sources{
        {"5", "1"}, {"6", "2"}, {"7", "3"}, {"13", "6"}, {"14", "7"}};
    for (const auto &[kind, source] : sources) {
        if (*paymentType == kind)
            return source;
    }
    return QString();
}

namespace {

std::uint32_t colorBySourceAndKind(const PayTypeInfo &m, bool withStoredKinds)
{
    // The source is tested before the kind, so a custom method of cash kind gets the custom
    // colour, not the cash one.
    if (m.source == PaymentMethodSource::custom)
        return 0xFF05CDAAu;
    const QString kind = m.paymentType.value_or(QString());
    if (kind == PaymentType::cash) return 0xFFEF4F39u;
    if (kind == PaymentType::scan) return 0xFF1990FFu;
    if (kind == PaymentType::memberBalance) return 0xFF977BF2u;
    if (kind == PaymentType::meituanVoucher) return 0xFFFFC12Eu;
    if (kind == PaymentType::douyinVoucher) return 0xFF000000u;
    if (kind == PaymentType::kuaishouVoucher) return 0xFFFF4906u;
    if (kind == PaymentType::onAccount) return 0xFFFFC12Eu;
    // The one difference between the two callers: these kinds are white on a tile and fall through
    // to the default colour for quick payment.
    if (withStoredKinds && (kind == PaymentType::deposit || kind == PaymentType::alipayVoucher))
        return 0xFFFFFFFFu;
    return 0xFF05CDAAu;
}

} // namespace

std::uint32_t PayTypeInfo::tileColor() const
{
    // A stored colour takes precedence over source and kind. An unreadable one gives a fixed
    // colour and does not fall back to them.
    if (color) {
        // Exactly six hexadecimal digits; anything else is no colour of ours.
        bool ok = color->size() == 6;
        // The length is checked before parsing because a short text such as "FFF" would parse too.
        // "1990FF" becomes 0xFF1990FF, the top byte making it opaque.
        const uint rgb = ok ? color->toUInt(&ok, 16) : 0;
        return ok ? (0xFF000000u | rgb) : 0xFFEE576Au;
    }
    return colorBySourceAndKind(*this, true);
}

std::uint32_t PayTypeInfo::quickPayColor() const
{
    // The method's own "color" is not consulted here, unlike in tileColor.
    return colorBySourceAndKind(*this, false);
}

CASHIER_RECORD_IMPL(PayTypeInfo)
{
    // The text form has its own list of labels and members, so a new member must be entered in
    // both. The orders differ: "cashBoxOpen" comes before "updateTime" in the text form and after
    // it in the fields.
    static const RecordMeta m = RecordMeta("PayTypeInfo", Style::handWritten, {
        CASHIER_FIELD(cashierShow), CASHIER_FIELD(cashierVipStored), CASHIER_FIELD(createTime),
        CASHIER_FIELD(createUser), CASHIER_FIELD(depositSupport), CASHIER_FIELD(id), CASHIER_FIELD(invoiceSupport),
        CASHIER_FIELD(merchId), CASHIER_FIELD(padShow), CASHIER_FIELD(padVipStored), CASHIER_FIELD(paymentName),
        CASHIER_FIELD(paymentType), CASHIER_FIELD(repaymentSupport), CASHIER_FIELD(revenueRule),
        CASHIER_FIELD(shopId), CASHIER_FIELD(status), CASHIER_FIELD(color), CASHIER_FIELD(source),
        CASHIER_FIELD(updateTime), CASHIER_FIELD(cashBoxOpen), CASHIER_FIELD(defaultPaymentAmount),
        // Screen state: in the text form only.
        CASHIER_FIELD(autoFinishOrder).readOnly().writeOnly(),
    }).withTextForm({{"_cashierShow", "cashierShow"}, {"_cashierVipStored", "cashierVipStored"},
                     {"_createTime", "createTime"}, {"_createUser", "createUser"},
                     {"_depositSupport", "depositSupport"}, {"_id", "id"}, {"_invoiceSupport", "invoiceSupport"},
                     {"_merchId", "merchId"}, {"_padShow", "padShow"}, {"_padVipStored", "padVipStored"},
                     {"_paymentName", "paymentName"}, {"_paymentType", "paymentType"},
                     {"_repaymentSupport", "repaymentSupport"}, {"_revenueRule", "revenueRule"},
                     {"_shopId", "shopId"}, {"_status", "status"}, {"_color", "color"}, {"_source", "source"},
                     {"_cashBoxOpen", "cashBoxOpen"}, {"_updateTime", "updateTime"},
                     {"_defaultPaymentAmount", "defaultPaymentAmount"}, {"autoFinishOrder", "autoFinishOrder"}});
    return m;
}

CASHIER_RECORD_IMPL(ShopPaymentList)
{
    static const RecordMeta m("ShopPaymentList", Style::handWritten, {
        CASHIER_FIELD(limit), CASHIER_FIELD(offset), CASHIER_FIELD(rows), CASHIER_FIELD(total),
    });
    return m;
}
CASHIER_FACTORY_ROW(ShopPaymentList);

namespace {

bool kindIs(const PayTypeInfo &m, const char *kind)
{
    // A method without a kind matches none.
    return m.paymentType == QLatin1String(kind);
}

// Natural order: runs of digits compare by their numeric value ("7" before "13"), the rest by
// character.
bool naturalLess(const QString &a, const QString &b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ei = i;
            qsizetype ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            // Compare the runs without leading zeros: longer is larger, then digit by digit.
            QStringView ra = QStringView(a).mid(i, ei - i);
            QStringView rb = QStringView(b).mid(j, ej - j);
            // Stops at one digit so that a run of zeros stays "0" and does not become empty.
            while (ra.size() > 1 && ra.front() == QLatin1Char('0'))
                ra = ra.mid(1);
            while (rb.size() > 1 && rb.front() == QLatin1Char('0'))
                rb = rb.mid(1);
            // Without leading zeros the longer run is the larger number: "7" against "13" is
            // decided here, with no conversion that could overflow.
            if (ra.size() != rb.size())
                return ra.size() < rb.size();
            if (const int c = ra.compare(rb); c != 0)
                return c < 0;
            // Equal runs can differ in length, as "07" and "7" do, so each index moves to the end
            // of its own run.
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j];
        ++i;
        ++j;
    }
    // One text is used up: the one with less left comes first, "7" before "7a". With nothing left
    // on either side the result is false, as a strict order requires.
    return a.size() - i < b.size() - j;
}

bool isSourceThreeCash(const PayTypeInfo &m)
{
    return m.isCash() && m.source == PaymentMethodSource::system;
}

} // namespace

// Puts each row into every list it qualifies for, keeping row order. A shown "5" goes to the
// vouchers, shop payments, order payments and member recharge, but not to bill splitting.
PaymentMethodLists PaymentMethodLists::fromRows(const std::optional<QList<PayTypeInfo>> &rows)
{
    PaymentMethodLists lists;
    if (!rows)
        return lists;
    for (const PayTypeInfo &m : *rows) {
        // Done before the visibility test, so vouchers also include methods that are not shown.
        if (PayTypeInfo::isVoucherKind(m.paymentType))
            lists.vouchers.append(m);
        if (!m.shows())
            continue;
        // A shown "9" is kept out of these three lists and reaches the bill splitting list alone.
        if (!kindIs(m, "9")) {
            lists.shopPayments.append(m);
            lists.orderPayments.append(m);
            if (!kindIs(m, "3"))
                lists.memberRecharge.append(m);
        }
        if (kindIs(m, "1") || kindIs(m, "2"))
            lists.creditRepayment.append(m);
        if (!PayTypeInfo::isVoucherKind(m.paymentType) && !kindIs(m, "3"))
            lists.splitBill.append(m);
    }
    // Numeric order gives 5, 6, 7, 13, 14, where a plain text sort would put 13 first. The stable
    // sort keeps row order among methods of the same kind.
    std::stable_sort(lists.vouchers.begin(), lists.vouchers.end(), [](const PayTypeInfo &a, const PayTypeInfo &b) {
        return naturalLess(a.paymentType.value_or(QString()), b.paymentType.value_or(QString()));
    });
    return lists;
}

bool PaymentMethodLists::hasSourceThreeCash() const
{
    return std::any_of(shopPayments.begin(), shopPayments.end(), isSourceThreeCash);
}

bool PaymentMethodLists::announces(const std::optional<QString> &paymentNameId) const
{
    // Without an id there is nothing to look up, and the answer is yes even if the shop has no
    // methods.
    if (!paymentNameId || paymentNameId->isEmpty())
        return true;
    return std::any_of(shopPayments.begin(), shopPayments.end(), [&](const PayTypeInfo &m) {
        return m.id == *paymentNameId && m.source == PaymentMethodSource::system;
    });
}

// Reads the stored entries, then keeps those the shop still offers. When no entry could be read or
// none was stored, the defaults are the system cash and kind "2" methods in shop order.
QuickPayment QuickPayment::resolve(const QStringList &stored, const PaymentMethodLists &lists)
{
    QList<PayTypeInfo> entries;
    for (const QString &text : stored) {
        const entity::Json decoded = JsonGuard::parseOrDiscarded(text);
        auto method = PayTypeInfo::fromJson(decoded);
        if (!method) {
            LogWork::writeLog(QStringLiteral("stored quick payment list cannot be read, using the defaults"),
                              LogErrorType::dataParserError);
            // One unreadable entry drops the whole list, including those already read, so the
            // result is never a partly read choice.
            entries.clear();
            break;
        }
        entries.append(std::move(*method));
    }

    QuickPayment quick;
    if (entries.isEmpty()) {
        for (const PayTypeInfo &m : lists.shopPayments) {
            if (isSourceThreeCash(m) || kindIs(m, "2"))
                quick.methods.append(m);
        }
        return quick;
    }
    const bool sourceThreeCash = lists.hasSourceThreeCash();
    for (const PayTypeInfo &entry : entries) {
        bool keep = false;
        // Cash entries of these two sorts are not matched by id; they stay as long as the shop
        // offers system cash at all.
        if (entry.isCash() && (entry.source == PaymentMethodSource::system || entry.isExactCash())) {
            keep = sourceThreeCash;
        } else {
            keep = std::any_of(lists.shopPayments.begin(), lists.shopPayments.end(),
                               [&](const PayTypeInfo &m) { return m.id == entry.id; });
        }
        // The stored entry is kept, not the shop's current row, so its name and colour are those
        // of the time it was stored.
        if (keep)
            quick.methods.append(entry);
    }
    // Five stored entries with four kept give true; the caller can then store the shortened list.
    quick.storeAgain = quick.methods.size() != entries.size();
    return quick;
}

QList<PayTypeInfo> QuickPayment::choices(const PaymentMethodLists &lists, const PayTypeInfo &exactCash)
{
    QList<PayTypeInfo> out;
    for (const PayTypeInfo &m : lists.shopPayments) {
        // Kinds "13" and "14" pass this test although isVoucherKind counts them as vouchers.
        if (!kindIs(m, "5") && !kindIs(m, "6") && !kindIs(m, "7") && !kindIs(m, "9"))
            out.append(m);
    }
    // Exact cash is offered, in first place, only alongside system cash, the same condition under
    // which resolve keeps it.
    if (std::any_of(out.begin(), out.end(), isSourceThreeCash))
        out.prepend(exactCash);
    return out;
}

QStringList QuickPayment::storedTexts(const QList<PayTypeInfo> &methods)
{
    QStringList texts;
    // The order of the methods is the order of the texts, and resolve reads them back in that
    // order.
    for (const PayTypeInfo &m : methods)
        texts.append(QString::fromStdString(m.toJson().dump()));
    return texts;
}
