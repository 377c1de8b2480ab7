#include "module/earnest_money/detail/earnest_money_detail_view_model.h"

#include "intl/messages.h"
#include "module/earnest_money/earnest_money_consumption_utils.h"
#include "net/network_repository.h"
#include "pub/entity/codes/earnest_money_pay_type.h"
#include "pub/ext/int_formating.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "pub/widget/refresher/j_refresher_control_help.h"

#include <QPointer>

namespace {

using Rows = EarnestMoneyListDepositModel::Rows;

constexpr int pageSize = JRefresherControlHelp::defaultPageSize;

// A label or "--" for a code of no label.
QString labelOr(const char *key)
{
    return key ? Messages::text(key) : QStringLiteral("--");
}

QString moneyText(std::optional<qint64> fen)
{
    return CurrencySymbol::instance().symbol() + IntFormating::currencyFormatWithDef(fen.value_or(0));
}

} // namespace

void EarnestMoneyDetailViewModel::registerType() { ControllerRegistry::registerOnce<EarnestMoneyDetailViewModel>(); }

EarnestMoneyDetailViewModel *EarnestMoneyDetailViewModel::to() { return findPageController<EarnestMoneyDetailViewModel>(); }

EarnestMoneyDetailViewModel::EarnestMoneyDetailViewModel(QObject *parent)
    : QObject(parent)
    , _refresher(new JRefresherControlHelp(this))
    , _state(build())
{
}

EarnestMoneyDetailViewModel::~EarnestMoneyDetailViewModel() = default;

EarnestMoneyDetailState EarnestMoneyDetailViewModel::build() { return EarnestMoneyDetailState::initial(_refresher); }

void EarnestMoneyDetailViewModel::_set(EarnestMoneyDetailState state)
{
    _state = std::move(state);
    Q_EMIT changed();
}

QString EarnestMoneyDetailViewModel::_allCreatorsName() const
{
    return Messages::text("earnest_money_detail_search_staff_all_title");
}

QCoro::Task<> EarnestMoneyDetailViewModel::fetchStaffList()
{
    QPointer<EarnestMoneyDetailViewModel> self(this);
    const std::optional<StaffListEntity> reply = co_await NetworkRepository::instance().getallStaffList();
    if (!self || !reply || !reply->rows || reply->rows->isEmpty())
        co_return;
    QList<StaffInfo> options{StaffInfo(_allCreatorsName())};
    options.append(*reply->rows);
    _set(_state.copyWith({.staffInfoList = std::move(options)}));
}

void EarnestMoneyDetailViewModel::changeSearchText(const QString &text)
{
    _set(_state.copyWith({.searchText = text}));
    refresh();
}

void EarnestMoneyDetailViewModel::changeSelectedStaffInfo(const StaffInfo &staff)
{
    _set(_state.copyWith({.selectedStaffInfo = staff}));
    refresh();
}

void EarnestMoneyDetailViewModel::changeSearchStatus(const EarnestMoneyDetailStatus &status)
{
    _set(_state.copyWith({.selectedStatus = status}));
    refresh();
}

void EarnestMoneyDetailViewModel::changeSearchStartTime(const QString &text)
{
    _set(_state.copyWith({.searchStartTime = text}));
}

void EarnestMoneyDetailViewModel::changeSearchEndTime(const QString &text) { _set(_state.copyWith({.searchEndTime = text})); }

void EarnestMoneyDetailViewModel::resetSearch()
{
    _set(_state.copyWith({.searchStartTime = EarnestMoneyDetailDateTypes::startTimeOf(EarnestMoneyDetailDateTypes::weekly),
                          .searchEndTime = EarnestMoneyDetailDateTypes::endTimeOf(EarnestMoneyDetailDateTypes::weekly),
                          .selectedStatus = EarnestMoneyDetailStatuses::all,
                          .searchTextToNull = true,
                          .selectedStaffInfoToNull = true}));
    refresh();
}

QCoro::Task<> EarnestMoneyDetailViewModel::fetchEarnestMoneyDetailList(bool isRefresh)
{
    QPointer<EarnestMoneyDetailViewModel> self(this);
    const quint64 generation = ++_loadGeneration;
    if (isRefresh)
        _lastRefreshGeneration = generation;
    JRefresherControlHelp *paging = _refresher;
    paging->setPageSize(pageSize);
    co_await paging->requestData(isRefresh);
    if (!self)
        co_return;
    // The filters as they are now: a change made while the helper worked is included.
    const std::optional<QString> queryParam = _state.searchText;
    const QString startTime = _state.searchStartTime;
    const QString endTime = _state.searchEndTime;
    std::optional<QString> status;
    if (_state.selectedStatus.value)
        status = QString(*_state.selectedStatus.value);
    std::optional<QString> createUser;
    if (_state.selectedStaffInfo) {
        const QString name = _state.selectedStaffInfo->staffName.value_or(QString());
        if (name != _allCreatorsName())
            createUser = name;
    }
    const std::optional<NetworkRepository::Json> reply = co_await NetworkRepository::instance().listDeposit(
        createUser, endTime, paging->pageSize(), paging->offset(), queryParam, startTime, status);
    if (!self)
        co_return;
    if (_disposed || generation < _lastRefreshGeneration) {
        // A later refresh decides the list (or no list is shown any more).
        paging->abandonLoad();
        co_return;
    }
    std::optional<EarnestMoneyListDepositModel> page;
    if (reply) {
        if (auto read = EarnestMoneyListDepositModel::fromJson(*reply))
            page = std::move(*read);
    }
    if (!page || !page->rows) {
        paging->requestDataFail();
        co_return;
    }
    const QList<Rows> &rows = *page->rows;
    if (isRefresh) {
        if (rows.isEmpty())
            _set(_state.copyWith({.list = QList<Rows>{}, .selectedDetailListModelToNull = true}));
        else
            _set(_state.copyWith({.list = rows, .selectedDetailListModel = rows.first()}));
        queryDepositDetail();
    } else if (!rows.isEmpty()) {
        _set(_state.copyWith({.list = _state.list + rows}));
    }
    paging->requestDataSuccess(isRefresh, int(page->total.value_or(0)));
}

void EarnestMoneyDetailViewModel::changeSelectedDetailListModel(const Rows &row)
{
    _set(_state.copyWith({.selectedDetailListModel = row}));
    queryDepositDetail();
}

QString EarnestMoneyDetailViewModel::selectedDepositId() const
{
    return _state.selectedDetailListModel ? _state.selectedDetailListModel->depositId.value_or(QString()) : QString();
}

QCoro::Task<> EarnestMoneyDetailViewModel::queryDepositDetail()
{
    QPointer<EarnestMoneyDetailViewModel> self(this);
    const QString depositId = selectedDepositId();
    if (depositId.isEmpty()) {
        _set(_state.copyWith({.detailModelToNull = true}));
        co_return;
    }
    const std::optional<NetworkRepository::Json> reply = co_await NetworkRepository::instance().queryDepositDetail(depositId);
    // Only the detail of the deposit shown is applied, so refund and transfer act on what the
    // cashier sees.
    if (!self || !reply || selectedDepositId() != depositId)
        co_return;
    auto read = EarnestMoneyDepositDetailModel::fromJson(*reply);
    if (!read)
        co_return;
    _set(_state.copyWith({.detailModel = std::move(*read)}));
}

QCoro::Task<bool> EarnestMoneyDetailViewModel::refundDeposit(QString depositId, QString refundAll,
                                                             std::optional<qint64> refundAmount, QString refundReason,
                                                             QString refundType)
{
    co_return co_await NetworkRepository::instance().refundDeposit(depositId, refundAll, refundAmount, refundReason,
                                                                   refundType);
}

QCoro::Task<bool> EarnestMoneyDetailViewModel::transferDeposit(QString depositId)
{
    co_return co_await NetworkRepository::instance().transferDeposit(depositId);
}

void EarnestMoneyDetailViewModel::changeRefundType(const EarnestMoneyDetailRefundType &type)
{
    if (type == _state.refundType)
        return;
    _set(_state.copyWith({.refundType = type}));
}

void EarnestMoneyDetailViewModel::changeRefundMethod(const EarnestMoneyDetailRefundMethod &method)
{
    if (method == _state.refundMethod)
        return;
    _set(_state.copyWith({.refundMethod = method}));
}

void EarnestMoneyDetailViewModel::changeRefundMethodList(const QList<EarnestMoneyDetailRefundMethod> &list)
{
    if (list == _state.refundMethodList)
        return;
    _set(_state.copyWith({.refundMethodList = list}));
}

void EarnestMoneyDetailViewModel::dispose()
{
    _disposed = true;
}

std::optional<EarnestMoneyDepositDetailModel::DepositDetailList> EarnestMoneyDetailViewModel::paymentEntry() const
{
    if (!_state.detailModel || !_state.detailModel->depositDetailList)
        return std::nullopt;
    for (const auto &entry : *_state.detailModel->depositDetailList)
        if (entry.detailTypeCode == QString(DepositHistoryKind::received))
            return entry;
    return std::nullopt;
}

QString EarnestMoneyDetailViewModel::offerRefundRoutes()
{
    const auto entry = paymentEntry();
    // The method code alone decides, never the method's translated name.
    if (entry && entry->methodCode == QString(EarnestMoneyPayType::cash)) {
        changeRefundMethodList({EarnestMoneyDetailRefundMethods::cash});
        changeRefundMethod(EarnestMoneyDetailRefundMethods::cash);
    } else {
        changeRefundMethodList({EarnestMoneyDetailRefundMethods::scan, EarnestMoneyDetailRefundMethods::cash});
        changeRefundMethod(EarnestMoneyDetailRefundMethods::scan);
    }
    return entry ? entry->method.value_or(QString()) : QString();
}

QVariantList EarnestMoneyDetailViewModel::rows() const
{
    QVariantList out;
    for (const Rows &row : _state.list) {
        const QString status = row.status.value_or(QString());
        out << QVariantMap{{QStringLiteral("depositId"), row.depositId.value_or(QString())},
                           {QStringLiteral("depositNo"), row.depositNo.value_or(QString())},
                           {QStringLiteral("customerPhoneNo"), row.customerPhoneNo.value_or(QString())},
                           {QStringLiteral("customerName"), row.customerName.value_or(QString())},
                           {QStringLiteral("remainAmount"), row.remainAmount.value_or(0)},
                           {QStringLiteral("balanceText"), moneyText(row.remainAmount)},
                           {QStringLiteral("status"), status},
                           {QStringLiteral("statusText"), labelOr(DepositStatus::labelKey(status))}};
    }
    return out;
}

int EarnestMoneyDetailViewModel::selectedIndex() const
{
    if (!_state.selectedDetailListModel)
        return -1;
    return int(_state.list.indexOf(*_state.selectedDetailListModel));
}

QVariantList EarnestMoneyDetailViewModel::statusOptions() const
{
    QVariantList out;
    for (const EarnestMoneyDetailStatus &status : _state.statusList)
        out << QVariantMap{{QStringLiteral("label"), Messages::text(status.titleKey)},
                           {QStringLiteral("chosen"), status == _state.selectedStatus}};
    return out;
}

QVariantList EarnestMoneyDetailViewModel::staffOptions() const
{
    QVariantList out;
    const QString chosenId = _state.selectedStaffInfo ? _state.selectedStaffInfo->staffId.value_or(QString()) : QString();
    const bool anyChosen = _state.selectedStaffInfo.has_value();
    for (const StaffInfo &staff : _state.staffInfoList.value_or(QList<StaffInfo>{}))
        out << QVariantMap{{QStringLiteral("label"), staff.staffName.value_or(QString())},
                           {QStringLiteral("chosen"), anyChosen && staff.staffId.value_or(QString()) == chosenId
                                                          && staff.staffName == _state.selectedStaffInfo->staffName}};
    return out;
}

QVariantList EarnestMoneyDetailViewModel::refundTypes() const
{
    QVariantList out;
    for (const EarnestMoneyDetailRefundType &type : _state.refundTypeList)
        out << QVariantMap{{QStringLiteral("label"), Messages::text(type.titleKey)},
                           {QStringLiteral("chosen"), type == _state.refundType}};
    return out;
}

QString EarnestMoneyDetailViewModel::kindName() const
{
    const bool earnest = _state.detailModel && _state.detailModel->baseInfo
        && _state.detailModel->baseInfo->type == QString(DepositKind::earnest);
    return Messages::text(earnest ? "earnest_money_earnest_title" : "earnest_money_deposit_title");
}

qint64 EarnestMoneyDetailViewModel::balance() const
{
    if (!_state.detailModel || !_state.detailModel->baseInfo)
        return 0;
    return _state.detailModel->baseInfo->remainAmount.value_or(0);
}

QString EarnestMoneyDetailViewModel::balanceText() const { return moneyText(balance()); }

double EarnestMoneyDetailViewModel::balanceYuan() const { return IntFormating::currencyFormatWithDef(balance()).toDouble(); }

QString EarnestMoneyDetailViewModel::depositNo() const
{
    if (!_state.detailModel || !_state.detailModel->baseInfo)
        return QString();
    return _state.detailModel->baseInfo->depositNo.value_or(QString());
}

QString EarnestMoneyDetailViewModel::withKindName(const QString &key) const
{
    const QString name = kindName();
    return Messages::fill(Messages::text(key), {name, name, name});
}

void EarnestMoneyDetailViewModel::refresh() { fetchEarnestMoneyDetailList(true); }

void EarnestMoneyDetailViewModel::loadMore() { fetchEarnestMoneyDetailList(false); }

void EarnestMoneyDetailViewModel::loadStaffList() { fetchStaffList(); }

void EarnestMoneyDetailViewModel::selectRow(int index)
{
    if (index >= 0 && index < _state.list.size())
        changeSelectedDetailListModel(_state.list.at(index));
}

void EarnestMoneyDetailViewModel::chooseStatus(int index)
{
    if (index >= 0 && index < _state.statusList.size())
        changeSearchStatus(_state.statusList.at(index));
}

void EarnestMoneyDetailViewModel::chooseStaff(int index)
{
    const QList<StaffInfo> options = _state.staffInfoList.value_or(QList<StaffInfo>{});
    if (index >= 0 && index < options.size())
        changeSelectedStaffInfo(options.at(index));
}

void EarnestMoneyDetailViewModel::chooseRefundType(int index)
{
    if (index >= 0 && index < _state.refundTypeList.size())
        changeRefundType(_state.refundTypeList.at(index));
}

void EarnestMoneyDetailViewModel::openRefundDialog()
{
    EarnestMoneyUtils::showRefundEarnestMoneyDialog(offerRefundRoutes());
}

void EarnestMoneyDetailViewModel::openForwardDialog() { EarnestMoneyUtils::showForwardEarnestMoneyDialog(); }
