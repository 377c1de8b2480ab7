/*
 * Takes a voucher code from entry to write-off for the platform chosen in the list. submitCode()
 * prepares the code with the server, stores the reply with a starting count and opens the confirm
 * view, whose texts confirmContent() derives from that stored state. confirmConsume() leads
 * through the debounce and _confirm() to fetchAppVouchesVerifyConsume(), which reads the same
 * stored prepare, so a prepare has to come first. Views learn of changes through refresh(), which
 * turns group names into signals. The coroutines hold a QPointer to the controller and test it
 * after a wait, because the controller may be destroyed meanwhile.
 */
#include "module/vouches_verify/vouches_verify_logic.h"

#include "intl/messages.h"
#include "module/config/coupon_verify_util.h"
#include "module/vouches_verify/vouches_verify_detail_logic.h"
#include "module/vouches_verify/vouches_verify_dialog_utils.h"
#include "net/repository/marketing_api.h"
#include "pub/entity/codes/group_purchase_type.h"
#include "pub/log/log_work.h"
#include "pub/manager/user_info_manager.h"
#include "net/local/local_repository.h"
#include "pub/entity/codes/voucher_consume_status.h"
#include "pub/entity/coupon/vouches_verify_consume.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/navigation/controller_registry.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"
#include "utils/decimal_utils.h"
#include "pub/widget/navigation/page_controller_lookup.h"

#include <QPointer>

namespace {

// Ties a platform to its group-purchase code, message keys and icon. The text members do not own
// their characters, so a row may refer only to text that outlives the table, as string literals
// do.
struct MerchRow {
    VouchesVerifyMerchType type;
    QLatin1StringView value;
    const char *nameKey;
    const char *icon;
    const char *unbindKey;
};

// clang-format off
const MerchRow kMerchRows[VouchesVerifyMerch::count] = {
    {VouchesVerifyMerchType::meituan, GroupPurchaseType::meituan, "vouchers_meituan",
     "assets/images/pay_type_meituan_icon.png", "vouchers_verify_bind_meituan"},
    {VouchesVerifyMerchType::douyin, GroupPurchaseType::douyin, "vouchers_douyin",
     "assets/images/pay_type_tiktok_icon.png", "vouchers_verify_bind_douyin"},
    {VouchesVerifyMerchType::kuaishou, GroupPurchaseType::kuaishou, "vouchers_kuaishou",
     "assets/images/pay_type_kuaishou_icon.png", "vouchers_verify_bind_kuaishou"},
    {VouchesVerifyMerchType::taobao, GroupPurchaseType::taobao, "vouchers_taobao",
     "assets/images/pay_type_taobao_icon.png", "vouchers_verify_bind_taobao"},
    {VouchesVerifyMerchType::zfb, GroupPurchaseType::zfb, "vouchers_zfb",
     "assets/images/pay_type_zfb_icon.png", "vouchers_verify_bind_zfb"},
};
// clang-format on

const MerchRow &rowOf(VouchesVerifyMerchType type)
{
    for (const MerchRow &row : kMerchRows)
        if (row.type == type)
            return row;
    // A type without a row borrows the first one, so the returned reference is valid for whatever
    // enum value comes in.
    return kMerchRows[0];
}

} // namespace

namespace VouchesVerifyMerch {
VouchesVerifyMerchType fromIndex(int index)
{
    // The range test also guards the array access below. Index 3 reads the Taobao row, while -1
    // and 5 end here. Because the table is read by position, its row order has to match the order
    // the platform list shows.
    if (index < 1 || index >= count)
        return VouchesVerifyMerchType::meituan;
    return kMerchRows[index].type;
}
QString value(VouchesVerifyMerchType type) { return QString(rowOf(type).value); }
QString nameKey(VouchesVerifyMerchType type) { return QString::fromLatin1(rowOf(type).nameKey); }
QString iconAsset(VouchesVerifyMerchType type) { return QString::fromLatin1(rowOf(type).icon); }
QString unbindKey(VouchesVerifyMerchType type) { return QString::fromLatin1(rowOf(type).unbindKey); }
} // namespace VouchesVerifyMerch

void VouchesVerifyLogic::registerType()
{
    ControllerRegistry::registerOnce<VouchesVerifyLogic>();
}

VouchesVerifyLogic *VouchesVerifyLogic::to() { return findPageController<VouchesVerifyLogic>(); }

VouchesVerifyLogic::VouchesVerifyLogic(QObject *parent)
    : QObject(parent)
{
    onInit();
}

VouchesVerifyLogic::~VouchesVerifyLogic() { onClose(); }

// Resets the selection, entry mode, prepare and count without emitting a signal. The binding list
// and the two flags stay as they are, so a second call does not make platformRowsBuilt() ask the
// server again.
void VouchesVerifyLogic::onInit()
{
    _selectedMerchIndex = 0;
    _verifyType = VouchesVerifyType::scan;
    _vouchesVerifyPrepare.reset();
    _verifyCount = 0;
}

void VouchesVerifyLogic::onClose()
{
    _merchStatusList.clear();
    _vouchesVerifyPrepare.reset();
}

// Rows leave in table order, so a row's position in this list is the index that selectMerch() and
// fromIndex() expect.
QVariantList VouchesVerifyLogic::merchRows() const
{
    QVariantList rows;
    for (const MerchRow &row : kMerchRows)
        rows.append(QVariantMap{{QStringLiteral("nameKey"), QString::fromLatin1(row.nameKey)},
                                {QStringLiteral("icon"), QString::fromLatin1(row.icon)}});
    return rows;
}

void VouchesVerifyLogic::platformRowsBuilt()
{
    // Every row's first build would ask the same question; one answer serves them all.
    if (_statusAsked)
        return;
    // Set before the request starts, so rows built while the reply is still on its way return
    // early too.
    _statusAsked = true;
    static_cast<void>(queryGroupPurchaseStatus());
}

QCoro::Task<> VouchesVerifyLogic::queryGroupPurchaseStatus()
{
    QPointer<VouchesVerifyLogic> self(this);
    QStringList types;
    for (const MerchRow &row : kMerchRows)
        types << QString(row.value);
    const std::optional<LoginResponseEntity> &login = UserInfoManager::instance().loginResponse();
    // Without a login, or with a login that has no shop id, the request goes out with an empty
    // one.
    const QString shopId = login ? login->shopId.value_or(QString()) : QString();
    const std::optional<VouchesVerifyMerchStatusList> reply =
        co_await MarketingApi::instance().queryGroupPurchaseStatus(std::move(types), shopId);
    // A failed call or a reply without rows keeps the list already held and emits nothing.
    if (!self || !reply || !reply->rows)
        co_return;
    _merchStatusList = *reply->rows;
    refresh({QString::fromLatin1(rightViewGroup)});
}

bool VouchesVerifyLogic::isCheckBindGroupVouches(VouchesVerifyMerchType type) const
{
    const QString code = VouchesVerifyMerch::value(type);
    // Needs a row that both carries the platform's code and reports itself bound. Until the first
    // reply arrives the list is empty, so each platform reads as unbound.
    for (const VouchesVerifyMerchStatusSingleModel &row : _merchStatusList)
        if (row.groupPurchaseType == code && row.isBound())
            return true;
    return false;
}

QString VouchesVerifyLogic::getMerchUnbindTips(VouchesVerifyMerchType type) const
{
    // Searches the table itself instead of using rowOf(), so a type without a row gives an empty
    // text rather than the first platform's message.
    for (const MerchRow &row : kMerchRows)
        if (row.type == type)
            return Messages::text(row.unbindKey);
    return QString();
}

void VouchesVerifyLogic::changeVouchesVerifyType(VouchesVerifyType type)
{
    if (type == _verifyType)
        return;
    _verifyType = type;
    refresh({QString::fromLatin1(rightViewGroup)});
}

void VouchesVerifyLogic::selectMerch(int index)
{
    // Tapping the selected row again must not reach the refresh below, since that would clear a
    // code being typed. The bounds keep the stored index within the table.
    if (index == _selectedMerchIndex || index < 0 || index >= VouchesVerifyMerch::count)
        return;
    _selectedMerchIndex = index;
    refresh({QString::fromLatin1(leftViewGroup), QString::fromLatin1(rightViewGroup), QString::fromLatin1(scanTextGroup),
             QString::fromLatin1(inputTextGroup)});
}

QCoro::Task<bool> VouchesVerifyLogic::fetchAppVouchesVerifyPrepare(QString code)
{
    QPointer<VouchesVerifyLogic> self(this);
    // Voucher codes are spendable: the log keeps only their ends.
    LogWork::writeLog(QStringLiteral("团购券核销vouchesCode:") + CouponVerifyUtil::maskCode(code), LogErrorType::scanCode);
    // The platform is read before the wait, so the request carries the one selected at the moment
    // of submitting.
    const QString source = VouchesVerifyMerch::value(VouchesVerifyMerch::fromIndex(_selectedMerchIndex));
    NetResult<VouchesVerifyPrepare> reply = co_await MarketingApi::instance().appVouchesVerifyPrepare(code, source);
    // Two layers can be empty: the call may fail, or it may succeed without a value. In both cases
    // the earlier prepare and count stay untouched.
    if (!self || !reply || !reply->has_value())
        co_return false;
    _vouchesVerifyPrepare = reply->take();
    // The count starts at the highest number of uses, not at one: a voucher good for 3 uses opens
    // with 3 chosen. A reply without data starts at 1.
    _verifyCount = _vouchesVerifyPrepare->data ? _vouchesVerifyPrepare->data->countOrOne() : 1;
    co_return true;
}

QCoro::Task<> VouchesVerifyLogic::submitCode(QString code)
{
    QPointer<VouchesVerifyLogic> self(this);
    const bool prepared = co_await fetchAppVouchesVerifyPrepare(code);
    if (!self || !prepared)
        co_return;
    // Emitted only after the prepare is stored, so a listener that reads confirmContent() gets the
    // new voucher's values.
    Q_EMIT confirmRequested(code);
    co_await VouchesVerifyDialogUtils::showVouchesVerifyConfirmView(this, code);
}

namespace {
// A missing amount is shown as zero rather than left blank.
QString amountText(std::optional<qint64> fen) { return CurrencySymbol::instance().symbol() + fenToYuanText(fen.value_or(0)); }
bool emptyText(const std::optional<QString> &text) { return !text || text->isEmpty(); }
} // namespace

QVariantMap VouchesVerifyLogic::confirmContent() const
{
    // Without a prepare an empty model stands in, so the view can read this property at any time
    // and gets an empty title, zero prices and the model's default bounds.
    const VouchesVerifyVoucheModel data =
        _vouchesVerifyPrepare && _vouchesVerifyPrepare->data ? *_vouchesVerifyPrepare->data : VouchesVerifyVoucheModel{};
    const qint64 highest = data.countOrOne();
    const QString unit = Messages::text("vouchers_verify_use_unit");
    const QString hint = Messages::text("clauses_joined")
                             .arg(Messages::text("vouchers_verify_use_count_min") + QString::number(data.minConsumeOrOne()) + unit,
                                  Messages::text("vouchers_verify_use_count_max") + QString::number(highest) + unit
                                      + Messages::text("vouchers_verify_use_unit_coupon"));
    // The icons mirror the limits of the two count methods: with a highest of 3, a count of 3
    // greys plus, a count of 1 greys minus, and 2 leaves both blue. A price of 1000 fen at a count
    // of 3 gives a deduction of 3000 fen, multiplied while still in fen so that no rounding
    // enters.
    return {
        {QStringLiteral("title"), data.title.value_or(QString())},
        {QStringLiteral("originPrice"), amountText(data.originPrice)},
        {QStringLiteral("salePrice"), amountText(data.salePrice)},
        {QStringLiteral("couponBuyPrice"), amountText(data.couponBuyPrice)},
        {QStringLiteral("hint"), hint},
        {QStringLiteral("count"), _verifyCount},
        {QStringLiteral("highest"), highest},
        {QStringLiteral("minusIcon"), _verifyCount > 1 ? QStringLiteral("assets/images/vouches_verify_reduce_blue_icon.png")
                                                       : QStringLiteral("assets/images/vouches_verify_reduce_gray_icon.png")},
        {QStringLiteral("plusIcon"), _verifyCount < highest ? QStringLiteral("assets/images/vouches_verify_add_blue_icon.png")
                                                            : QStringLiteral("assets/images/vouches_verify_add_gray_icon.png")},
        {QStringLiteral("deduction"), amountText(data.originPrice.value_or(0) * _verifyCount)},
    };
}

// Raises the controller's own count by one and stops at the limit the view passes in; at the limit
// no signal is emitted.
void VouchesVerifyLogic::verifyCountItemAdd(qint64 highest)
{
    if (_verifyCount >= highest)
        return;
    ++_verifyCount;
    refresh({QString::fromLatin1(confirmViewGroup)});
}

// Counts down from the value the view passes in, not from the stored one: 3 stores 2, while 1 or
// less changes nothing, so the count cannot drop below one here.
void VouchesVerifyLogic::verifyCountItemMinimize(qint64 current)
{
    if (current <= 1)
        return;
    _verifyCount = current - 1;
    refresh({QString::fromLatin1(confirmViewGroup)});
}

// Checks the prepared data first and sends only when the platform's required fields are there.
// Each early exit for a missing field shows its own toast and answers none, which _confirm() takes
// as nothing more to say.
QCoro::Task<std::optional<bool>> VouchesVerifyLogic::fetchAppVouchesVerifyConsume(QString code)
{
    QPointer<VouchesVerifyLogic> self(this);
    // A write-off on its way is not sent twice.
    if (_consuming)
        co_return std::nullopt;
    const VouchesVerifyMerchType merch = VouchesVerifyMerch::fromIndex(_selectedMerchIndex);
    // A copy held by the coroutine, so a prepare replaced or reset during the wait cannot pull the
    // data from under the call.
    const VouchesVerifyVoucheModel data =
        _vouchesVerifyPrepare && _vouchesVerifyPrepare->data ? *_vouchesVerifyPrepare->data : VouchesVerifyVoucheModel{};
    const auto missing = [](const char *name) {
        AppToast::showToastCenter(Messages::text(QStringLiteral("tips_empty_parameter"), {QString::fromLatin1(name)}));
    };
    QString couponId;
    // Taobao is the one platform that goes on without a coupon id; its couponId stays empty in the
    // request. The others stop here if theirs is missing.
    if (merch != VouchesVerifyMerchType::taobao) {
        if (emptyText(data.couponId)) {
            missing("couponId");
            co_return std::nullopt;
        }
        couponId = *data.couponId;
    }
    if (merch == VouchesVerifyMerchType::kuaishou && emptyText(data.ksOrderId)) {
        missing("ksOrderId");
        co_return std::nullopt;
    }
    if (merch == VouchesVerifyMerchType::douyin && (!data.couponCodeList || data.couponCodeList->isEmpty())) {
        missing("couponCodeList");
        co_return std::nullopt;
    }
    // Set only after the checks, so a missing field does not block the next attempt. Nothing
    // suspends between the test at the top and this line, so two calls cannot both pass.
    _consuming = true;
    const NetResult<VouchesVerifyConsume> reply = co_await MarketingApi::instance().appVouchesVerifyConsume(
        data.chnOpenId, code, data.couponCodeList, couponId, _verifyCount, LocalRepository::instance().getCashierId(),
        data.ksOrderId, VouchesVerifyMerch::value(merch));
    // Tested before any member is touched; if the controller is gone, the flag went with it.
    if (!self)
        co_return std::nullopt;
    // Cleared before the reply is judged, so every outcome below leaves the way open for another
    // write-off.
    _consuming = false;
    // A failed call or an empty reply counts as a refusal, and _confirm() shows the failure toast
    // for it. Only a reply that arrived without a status takes the unknown branch below.
    if (!reply || !reply->has_value())
        co_return false;
    const std::optional<VouchesVerifyConsumeModel> &result = (*reply)->data;
    if (!result || emptyText(result->status)) {
        // The server took the request but did not say whether the voucher is spent: the
        // cashier must look it up rather than try again blindly.
        AppToast::showToastCenter(Messages::text("vouchers_verify_result_unknown"));
        // The records controller may not exist, hence the test; when it does, its list is fetched
        // again so the outcome can be looked up there.
        if (VouchesVerifyDetailLogic *records = VouchesVerifyDetailLogic::to())
            static_cast<void>(records->fetchVouchesVerifyRecordList(true));
        co_return std::nullopt;
    }
    co_return result->succeeded();
}

void VouchesVerifyLogic::confirmConsume(const QString &code)
{
    QPointer<VouchesVerifyLogic> self(this);
    // The block may run after this method has returned, so it owns a copy of the code and a
    // guarded pointer instead of the reference and a bare this.
    CommonUtils::debounce([self, code] {
        if (self)
            static_cast<void>(self->_confirm(code));
    });
}

QCoro::Task<> VouchesVerifyLogic::_confirm(QString code)
{
    QPointer<VouchesVerifyLogic> self(this);
    const std::optional<bool> used = co_await fetchAppVouchesVerifyConsume(code);
    // None means there is no verdict to show: a toast was already given where one was due, and a
    // repeated press stays silent. The confirm view is not told to close.
    if (!self || !used)
        co_return;
    if (!*used) {
        AppToast::showToastCenter(Messages::text("vouchers_verify_fail"));
        co_return;
    }
    AppToast::showToastCenter(Messages::text("vouchers_verify_success"));
    // The code fields are refreshed before the signal that closes the confirm view. After a
    // refusal neither happens, so the view stays open with the code in place.
    refresh({QString::fromLatin1(inputTextGroup), QString::fromLatin1(scanTextGroup)});
    Q_EMIT consumeSucceeded();
}

void VouchesVerifyLogic::cancelConfirm() { refresh({QString::fromLatin1(inputTextGroup), QString::fromLatin1(scanTextGroup)}); }

// Emits one signal per listed name, in list order, and a name listed twice fires twice. Names
// outside the five groups are ignored without notice, so a new group needs a branch here as well
// as its constant.
void VouchesVerifyLogic::refresh(const QStringList &groups)
{
    for (const QString &group : groups) {
        if (group == QLatin1String(leftViewGroup))
            Q_EMIT leftViewRefreshed();
        else if (group == QLatin1String(rightViewGroup))
            Q_EMIT rightViewRefreshed();
        else if (group == QLatin1String(scanTextGroup))
            Q_EMIT scanTextRefreshed();
        else if (group == QLatin1String(inputTextGroup))
            Q_EMIT inputTextRefreshed();
        else if (group == QLatin1String(confirmViewGroup))
            Q_EMIT confirmViewRefreshed();
    }
}

#include "moc_vouches_verify_logic.cpp"
