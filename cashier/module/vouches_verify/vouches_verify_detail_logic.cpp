/*
 * Keeps the filters of the verification records, requests matching pages from the marketing API
 * and turns the records into table texts. A filter setter stores its value, signals the change
 * and, except for the name/code choice, leads to `fetchVouchesVerifyRecordList`, at once or after
 * the search pause. That coroutine prepares the refresher, sends the request and fills
 * `_recordList` and `_recordTotal`, which `rows` and `reachedEnd` read. `listChanged` tells the
 * view to read the rows again. The constructor requests nothing; loading waits for a trigger of
 * the list or a filter change.
 */
#include "module/vouches_verify/vouches_verify_detail_logic.h"

#include "intl/messages.h"
#include "module/vouches_verify/vouches_verify_dialog_utils.h"
#include "net/repository/marketing_api.h"
#include "pub/entity/codes/group_purchase_type.h"
#include "pub/entity/codes/voucher_operation_type.h"
#include "pub/entity/codes/voucher_type.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "pub/widget/refresher/page_total.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"
#include "utils/decimal_utils.h"

#include <QPointer>

namespace {

// The platform tabs in order, with the "source" each sends (none for all).
struct TabRow {
    VouchersTabType type;
    const char *key;
    std::optional<QLatin1StringView> source;
};
// Row numbers must equal the `VouchersTabType` values, since `changeVouchersTabType` casts a tab
// index straight to the enum: index 2 is douyin in both. A new platform needs its row at the same
// place as its enumerator.
const TabRow kTabs[] = {
    {VouchersTabType::all, "vouchers_tab_all_type", std::nullopt},
    {VouchersTabType::meituan, "vouchers_tab_meituan", GroupPurchaseType::meituan},
    {VouchersTabType::douyin, "vouchers_tab_douyin", GroupPurchaseType::douyin},
    {VouchersTabType::kuaishou, "vouchers_tab_kuaishou", GroupPurchaseType::kuaishou},
    {VouchersTabType::taobao, "vouchers_tab_taobao", GroupPurchaseType::taobao},
    {VouchersTabType::zfb, "vouchers_tab_zfb", GroupPurchaseType::zfb},
};

// Only an absent text becomes a dash; a present but empty one stays empty.
QString textOr(const std::optional<QString> &text) { return text ? *text : QStringLiteral("-"); }
// Amounts are held in fen, and an absent one is shown as zero, not as a dash.
QString amount(const std::optional<qint64> &fen) { return fenToYuanText(fen.value_or(0)); }

} // namespace

void VouchesVerifyDetailLogic::registerType()
{
    ControllerRegistry::registerOnce<VouchesVerifyDetailLogic>();
}

VouchesVerifyDetailLogic *VouchesVerifyDetailLogic::to() { return findPageController<VouchesVerifyDetailLogic>(); }

// Item order matters: entries 1 and 2 are the choices that the `changeVouchers...` methods map by
// index, and entry 0 stands for no restriction.
VouchesVerifyDetailLogic::VouchesVerifyDetailLogic(QObject *parent)
    : QObject(parent)
    , _nameCodeMenuItems{Messages::text("all"), Messages::text("vouchers_search_name"), Messages::text("vouchers_search_code")}
    , _typeMenuItems{Messages::text("vouchers_search_all_type"), Messages::text("vouchers_search_voucher_package"),
                     Messages::text("vouchers_search_voucher_cash")}
    , _operationMenuItems{Messages::text("vouchers_search_all_operation_type"),
                          Messages::text("vouchers_search_all_operation_consume"),
                          Messages::text("vouchers_search_all_operation_cancel")}
{
    _searchWorker.setSingleShot(true);
    _searchWorker.setInterval(searchPauseMs);
    connect(&_searchWorker, &AppTimer::timeout, this, [this] { _reload(); });
    onInit();
}

void VouchesVerifyDetailLogic::_today()
{
    const QString today = CommonUtils::getDayStrByStep(0);
    _startTimeStr = today + QStringLiteral(" 00:00:00");
    _endTimeStr = today + QStringLiteral(" 23:59:59");
}

// Emits no signal and requests no list, which suits the constructor, where nothing is connected
// yet.
void VouchesVerifyDetailLogic::onInit()
{
    _searchText.clear();
    _today();
    _tabType = VouchersTabType::all;
    _nameCodeType.reset();
    _vouchersType.reset();
    _operationType.reset();
    _recordList.clear();
    _recordTotal = 0;
}

QStringList VouchesVerifyDetailLogic::tabKeys() const
{
    QStringList keys;
    for (const TabRow &row : kTabs)
        keys << QString::fromLatin1(row.key);
    return keys;
}

void VouchesVerifyDetailLogic::setRefreshHelp(JRefresherControlHelp *help)
{
    if (_viewHelp == help)
        return;
    _viewHelp = help;
    Q_EMIT refreshHelpChanged();
}

// Equal text returns early, so only a real change restarts the pause; three characters typed less
// than a second apart lead to one reload.
void VouchesVerifyDetailLogic::setSearchText(const QString &text)
{
    if (_searchText == text)
        return;
    _searchText = text;
    Q_EMIT searchTextChanged();
    _searchWorker.start();
}

// Equal start and end pass; only an end before the start toasts and stops the fetch.
bool VouchesVerifyDetailLogic::dataValidity() const
{
    if (CommonUtils::twoDateStrGap(_endTimeStr, _startTimeStr) < 0) {
        AppToast::showToast(Messages::text("endTimeCannotBeEarlierThanBeginTime"));
        return false;
    }
    return true;
}

QCoro::Task<> VouchesVerifyDetailLogic::fetchVouchesVerifyRecordList(bool refresh, bool showLoading)
{
    // The page can be destroyed while the coroutine is suspended, so after each `co_await` this
    // pointer is checked before a member is touched.
    QPointer<VouchesVerifyDetailLogic> self(this);
    if (!dataValidity())
        co_return;
    // Comes before the request, because the page number and size sent below are read from the
    // refresher afterwards.
    co_await refreshHelp()->requestData(refresh);
    if (!self)
        co_return;
    // The all tab has no source, so this stays unset there and the request names no platform.
    std::optional<QString> source;
    for (const TabRow &row : kTabs)
        if (row.type == _tabType && row.source)
            source = QString(*row.source);
    std::optional<QStringList> couponTypes;
    if (_vouchersType)
        couponTypes = QStringList{QString(*_vouchersType == VouchersType::package ? VoucherType::package : VoucherType::cash)};
    std::optional<QStringList> optionTypes;
    if (_operationType)
        optionTypes = QStringList{QString(*_operationType == VouchersOperationType::consume ? VoucherOperationType::consume
                                                                                            : VoucherOperationType::cancel)};
    const std::optional<VouchesVerifyRecordList> reply = co_await MarketingApi::instance().appVouchesVerifyList(
        couponTypes, _endTimeStr, optionTypes, refreshHelp()->pageNum(), refreshHelp()->pageSize(), _searchText, showLoading,
        source, _startTimeStr);
    if (!self)
        co_return;
    // Each optional layer is tested before it is opened. A reply with an empty item list still
    // counts as success; a missing list is a failure and leaves the rows loaded so far in place.
    const bool hasItems = reply && reply->data && reply->data->recordPage && reply->data->recordPage->items;
    if (!hasItems) {
        refreshHelp()->requestDataFail();
        Q_EMIT listChanged();
        co_return;
    }
    const vouches_verify::RecordPage &page = *reply->data->recordPage;
    // Old rows go only once the new page is here. The total is taken on a refresh alone; later
    // pages append and keep it, so with 45 records and pages of 20 the list grows 20, 40, 45
    // against the same 45.
    if (refresh) {
        _recordList.clear();
        _recordTotal = page.total.value_or(0);
    }
    _recordList.append(*page.items);
    refreshHelp()->requestDataSuccess(refresh, PageTotal::of(_recordTotal));
    Q_EMIT listChanged();
}

// The range is stored and shown unchecked; a reversed one is refused by `dataValidity` when the
// reload starts.
void VouchesVerifyDetailLogic::updateStarAndEndTime(const QString &start, const QString &end)
{
    _startTimeStr = start;
    _endTimeStr = end;
    Q_EMIT dateChanged();
    _reload();
}

void VouchesVerifyDetailLogic::changeVouchersTabType(int tab)
{
    // The bounds are tested before the cast, so no index outside the table becomes a tab. Choosing
    // the current tab again does not reload.
    if (tab < 0 || tab >= int(std::size(kTabs)) || VouchersTabType(tab) == _tabType)
        return;
    _tabType = VouchersTabType(tab);
    Q_EMIT tabTypeChanged();
    _reload();
}

// Index 1 is name, 2 is code and any other value clears the choice. Nothing is reloaded, since the
// choice picks the search hint and is not part of the request.
void VouchesVerifyDetailLogic::changeVouchersNameCodeType(int index)
{
    const std::optional<VouchersNameCodeType> chosen =
        index == 1 ? std::optional(VouchersNameCodeType::name)
                   : index == 2 ? std::optional(VouchersNameCodeType::code) : std::nullopt;
    if (chosen == _nameCodeType)
        return;
    _nameCodeType = chosen;
    Q_EMIT nameCodeTypeChanged();
}

// Index 1 gives package and 2 gives cash; anything else, such as 0 or -1, removes the filter. An
// unchanged choice sends no request.
void VouchesVerifyDetailLogic::changeVouchersType(int index)
{
    const std::optional<VouchersType> chosen =
        index == 1 ? std::optional(VouchersType::package) : index == 2 ? std::optional(VouchersType::cash) : std::nullopt;
    if (chosen == _vouchersType)
        return;
    _vouchersType = chosen;
    Q_EMIT typeChanged();
    _reload();
}

// Maps like `changeVouchersType`: 1 to consume, 2 to cancel, the rest to no filter.
void VouchesVerifyDetailLogic::changeVouchersOperationType(int index)
{
    const std::optional<VouchersOperationType> chosen =
        index == 1 ? std::optional(VouchersOperationType::consume)
                   : index == 2 ? std::optional(VouchersOperationType::cancel) : std::nullopt;
    if (chosen == _operationType)
        return;
    _operationType = chosen;
    Q_EMIT operationChanged();
    _reload();
}

// Keeps the platform tab; the other filters go back to their start values.
void VouchesVerifyDetailLogic::resetCondition()
{
    _nameCodeType.reset();
    Q_EMIT nameCodeTypeChanged();
    // Emptying a typed search also reloads a second later, as any change of it does.
    setSearchText(QString());
    _today();
    Q_EMIT dateChanged();
    _vouchersType.reset();
    _operationType.reset();
    Q_EMIT typeChanged();
    Q_EMIT operationChanged();
    _nameCodeMenu.reset();
    _typeMenu.reset();
    _operationMenu.reset();
    // Emptied before the reload, so no rows of the old filters are shown while the request runs.
    _recordList.clear();
    _recordTotal = 0;
    Q_EMIT listChanged();
    _reload();
}

QString VouchesVerifyDetailLogic::getVouchesVerifyDateTime() const
{
    // Sixteen characters of a `yyyy-MM-dd HH:mm:ss` text end after the minutes, so the seconds
    // drop out, and the dashes become slashes.
    const auto cut = [](const QString &text) { return text.left(16).replace(QLatin1Char('-'), QLatin1Char('/')); };
    return cut(_startTimeStr) + QLatin1Char('~') + cut(_endTimeStr);
}

QString VouchesVerifyDetailLogic::getVouchersNameCodeHint() const
{
    if (_nameCodeType == VouchersNameCodeType::name)
        return Messages::text("vouchers_search_name_hint");
    if (_nameCodeType == VouchersNameCodeType::code)
        return Messages::text("vouchers_input_hint");
    return Messages::text("vouchers_search_name_code_hint");
}

QString VouchesVerifyDetailLogic::getVouchersVerifyCouponTypeDesc(const std::optional<QString> &code)
{
    // An absent optional equals neither constant, so it ends at the dash like an unknown code.
    if (code == VoucherType::package)
        return Messages::text("vouchers_search_voucher_package");
    if (code == VoucherType::cash)
        return Messages::text("vouchers_search_voucher_cash");
    return QStringLiteral("-");
}

QString VouchesVerifyDetailLogic::getVouchersVerifyOperationTypeDesc(const std::optional<QString> &code)
{
    if (code == VoucherOperationType::consume)
        return Messages::text("vouchers_search_all_operation_consume");
    if (code == VoucherOperationType::cancel)
        return Messages::text("vouchers_search_all_operation_cancel");
    return QStringLiteral("-");
}

// Same order as the cells in `rows`; the two have to change together.
QStringList VouchesVerifyDetailLogic::columnTitles() const
{
    const QString symbol = QLatin1Char('(') + CurrencySymbol::instance().symbol() + QLatin1Char(')');
    const auto plain = [](const char *key) { return Messages::text(key); };
    const auto money = [&](const char *key) { return Messages::text(key) + symbol; };
    return {plain("vouchers_detail_list_title_name"),
            plain("vouchers_detail_list_title_code"),
            plain("vouchers_detail_list_title_operation_type"),
            plain("vouchers_detail_list_title_type"),
            money("vouchers_detail_list_title_group_price"),
            money("vouchers_detail_list_title_promotion_amount"),
            money("vouchers_detail_list_title_buy_price"),
            money("vouchers_detail_list_title_deduction_amount"),
            money("vouchers_detail_list_title_service_fee"),
            money("vouchers_detail_list_title_merch_income"),
            plain("vouchers_detail_list_title_operator"),
            plain("vouchers_detail_list_title_operation_time")};
}

QVariantList VouchesVerifyDetailLogic::rows() const
{
    // Holds one nested string list per record, rebuilt from the whole record list at each read.
    QVariantList out;
    for (const vouches_verify::Items &item : _recordList) {
        out.append(QStringList{textOr(item.couponName), textOr(item.couponCode),
                               getVouchersVerifyOperationTypeDesc(item.optionType),
                               getVouchersVerifyCouponTypeDesc(item.couponType), amount(item.couponSalePrice),
                               amount(item.couponBizCost), amount(item.couponBuyPrice), amount(item.couponDeduction),
                               amount(item.couponServiceFee), amount(item.couponShopDue), textOr(item.createUser),
                               item.createTime ? CommonUtils::timestampToDateStr(*item.createTime) : QStringLiteral("-")});
    }
    return out;
}

void VouchesVerifyDetailLogic::listShown() { static_cast<void>(fetchVouchesVerifyRecordList(true)); }

void VouchesVerifyDetailLogic::pullDown() { static_cast<void>(fetchVouchesVerifyRecordList(true)); }

void VouchesVerifyDetailLogic::pullUp() { static_cast<void>(fetchVouchesVerifyRecordList(false)); }

void VouchesVerifyDetailLogic::reachedEnd()
{
    // With 40 of 45 records held the next page is requested; with 45 of 45 nothing happens.
    if (_recordList.size() != _recordTotal)
        static_cast<void>(fetchVouchesVerifyRecordList(false, true));
}

void VouchesVerifyDetailLogic::query() { _reload(); }

void VouchesVerifyDetailLogic::openDateDialog() { static_cast<void>(VouchesVerifyDialogUtils::showVouchersListSelectDateDialog(this)); }

#include "moc_vouches_verify_detail_logic.cpp"
