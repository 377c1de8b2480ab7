/*
 * Turns filter choices and row selections into server requests and puts the answers into one state
 * value, replaced through _set so that the changed signal makes the views read it again. A filter
 * change stores the filter and starts a first-page load; that load selects the first row and
 * starts the detail query, whose result supplies the balance, the refund routes and the record
 * kept of a refund or transfer. The requests are coroutines that can outlive their callers, so
 * after a wait they check that the object still exists and, for list and detail, that the answer
 * is still wanted.
 */
#include "module/earnest_money/detail/earnest_money_detail_view_model.h"

#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/earnest_money/earnest_money_consumption_utils.h"
#include "net/repository/login_api.h"
#include "net/repository/deposit_api.h"
#include "pub/entity/codes/earnest_money_pay_type.h"
#include "pub/ext/int_formating.h"
#include "pub/provider/currency_symbol.h"
#include "module/payment_recovery/money_action_guard.h"
#include "pub/service/money_action_book.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "pub/widget/refresher/j_refresher_control_help.h"
#include "pub/widget/refresher/page_total.h"

#include <QPointer>

namespace {

using Rows = EarnestMoneyListDepositModel::Rows;

constexpr int pageSize = JRefresherControlHelp::defaultPageSize;

// A label or "--" for a code of no label.
QString labelOr(const char *key)
{
    return key ? Messages::text(key) : QStringLiteral("--");
}

// The creator filter's first option, "all creators", made here without a staff id: its name is
// the one of the language it was made in, so it is told by its place, not by its name.
bool isAllCreators(const EarnestMoneyDetailState &state, const StaffInfo &staff)
{
    // An option with a staff id is a real creator, even if the name equals the title of the
    // all-creators entry.
    if (staff.staffId)
        return false;
    const auto &options = state.staffInfoList;
    // Two names can match: the title in the present language, or the name the first option was
    // made with. After a language switch the stored option still has its old title, so only the
    // second comparison recognises it.
    return staff.staffName == Messages::text("earnest_money_detail_search_staff_all_title")
           || (options && !options->isEmpty() && !options->first().staffId && staff.staffName == options->first().staffName);
}

// A missing amount is shown as zero money, not as "--".
QString moneyText(std::optional<qint64> fen)
{
    return CurrencySymbol::instance().symbol() + IntFormating::currencyFormatWithDef(fen.value_or(0));
}

} // namespace

void EarnestMoneyDetailViewModel::registerType() { ControllerRegistry::registerOnce<EarnestMoneyDetailViewModel>(); }

EarnestMoneyDetailViewModel *EarnestMoneyDetailViewModel::to() { return findPageController<EarnestMoneyDetailViewModel>(); }

// _refresher is declared before _state in the class, so it exists when build() hands it to the
// initial state. Swapping the two members would pass on a pointer not yet set.
EarnestMoneyDetailViewModel::EarnestMoneyDetailViewModel(QObject *parent)
    : QObject(parent)
    , _refresher(new JRefresherControlHelp(this))
    , _state(build())
{
    // The labels of the lists, filters and details are built when they are read, by the views
    // that follow this model: a new interface language only has to be drawn again.
    connect(&MessagesController::instance(), &MessagesController::languageChanged, this, &EarnestMoneyDetailViewModel::changed);
}

EarnestMoneyDetailViewModel::~EarnestMoneyDetailViewModel() = default;

EarnestMoneyDetailState EarnestMoneyDetailViewModel::build() { return EarnestMoneyDetailState::initial(_refresher); }

// After construction _state is replaced only here, so no change of it goes unannounced. The
// properties share one signal: a change of one filter makes the views read the lists again too.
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
    // The page may be released while the request waits. The QPointer turns null then, whereas a
    // plain this would dangle.
    QPointer<EarnestMoneyDetailViewModel> self(this);
    const std::optional<StaffListEntity> reply = co_await LoginApi::instance().getallStaffList();
    if (!self || !reply || !reply->rows || reply->rows->isEmpty())
        co_return;
    // Three staff members give four options, with all creators at index 0; isAllCreators relies on
    // that place. The creator already selected is left as it is.
    QList<StaffInfo> options{StaffInfo(_allCreatorsName())};
    options.append(*reply->rows);
    EarnestMoneyDetailState::Changes changes;
    changes.staffInfoList = std::move(options);
    _set(_state.copyWith(std::move(changes)));
}

// The text is stored before refresh(), because the load takes its filters from _state and not from
// arguments.
void EarnestMoneyDetailViewModel::changeSearchText(const QString &text)
{
    EarnestMoneyDetailState::Changes changes;
    changes.searchText = text;
    _set(_state.copyWith(std::move(changes)));
    refresh();
}

void EarnestMoneyDetailViewModel::changeSelectedStaffInfo(const StaffInfo &staff)
{
    EarnestMoneyDetailState::Changes changes;
    changes.selectedStaffInfo = staff;
    _set(_state.copyWith(std::move(changes)));
    refresh();
}

void EarnestMoneyDetailViewModel::changeSearchStatus(const EarnestMoneyDetailStatus &status)
{
    EarnestMoneyDetailState::Changes changes;
    changes.selectedStatus = status;
    _set(_state.copyWith(std::move(changes)));
    refresh();
}

// The value waits in the state until a load reads it, so both ends of the range can be set first
// and then loaded with one refresh().
void EarnestMoneyDetailViewModel::changeSearchStartTime(const QString &text)
{
    EarnestMoneyDetailState::Changes changes;
    changes.searchStartTime = text;
    _set(_state.copyWith(std::move(changes)));
}

void EarnestMoneyDetailViewModel::changeSearchEndTime(const QString &text)
{
    EarnestMoneyDetailState::Changes changes;
    changes.searchEndTime = text;
    _set(_state.copyWith(std::move(changes)));
}

// The filters go in with one _set and one refresh(); calling the change methods in turn would
// start several loads. Search text and creator need the ToNull flags, since a value left out of
// the changes means "keep the present one".
void EarnestMoneyDetailViewModel::resetSearch()
{
    EarnestMoneyDetailState::Changes changes;
    changes.searchStartTime = EarnestMoneyDetailDateTypes::startTimeOf(EarnestMoneyDetailDateTypes::weekly);
    changes.searchEndTime = EarnestMoneyDetailDateTypes::endTimeOf(EarnestMoneyDetailDateTypes::weekly);
    changes.selectedStatus = EarnestMoneyDetailStatuses::all;
    changes.searchTextToNull = true;
    changes.selectedStaffInfoToNull = true;
    _set(_state.copyWith(std::move(changes)));
    refresh();
}

QCoro::Task<> EarnestMoneyDetailViewModel::fetchEarnestMoneyDetailList(bool isRefresh)
{
    QPointer<EarnestMoneyDetailViewModel> self(this);
    // Each load takes the next number, and a refresh also records its number as the lowest one
    // still valid. If a next-page load is 4 and a refresh then is 5, answer 4 is dropped because 4
    // < 5, while 5 itself and a next-page load 6 pass the test.
    const quint64 generation = ++_loadGeneration;
    if (isRefresh)
        _lastRefreshGeneration = generation;
    JRefresherControlHelp *paging = _refresher;
    // The page size is set before the helper prepares the load; limit and offset are read after
    // that wait, so the request uses what the helper holds by then.
    paging->setPageSize(pageSize);
    co_await paging->requestData(isRefresh);
    if (!self)
        co_return;
    // The filters as they are now: a change made while the helper worked is included. Every
    // argument of the awaited call is a named local (no temporaries in a coroutine's call).
    const ServerArea::Text queryParam = _state.searchText;
    const ServerArea::Text startTime = _state.searchStartTime;
    const ServerArea::Text endTime = _state.searchEndTime;
    const qint64 limit = paging->pageSize();
    const qint64 offset = paging->offset();
    // Stays unset for a status option without a value, so the request then carries no status.
    ServerArea::Text status;
    if (_state.selectedStatus.value)
        status = QString(*_state.selectedStatus.value);
    ServerArea::Text createUser;
    if (_state.selectedStaffInfo) {
        // The creator is sent by name, not by staff id. The all-creators entry must leave the
        // parameter unset: its title is only a label and would otherwise be sent as a creator's
        // name.
        if (!isAllCreators(_state, *_state.selectedStaffInfo))
            createUser = _state.selectedStaffInfo->staffName.value_or(QString());
    }
    const std::optional<ServerArea::Json> reply = co_await DepositApi::instance().listDeposit(
        createUser, endTime, limit, offset, queryParam, startTime, status);
    // Comes before the next test, which already reads members of this object.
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
    // An answer that cannot be read or has no rows field is a failure and leaves the list alone. A
    // rows field that is present but empty is a valid answer and goes on below.
    if (!page || !page->rows) {
        paging->requestDataFail();
        co_return;
    }
    const QList<Rows> &rows = *page->rows;
    if (isRefresh) {
        EarnestMoneyDetailState::Changes changes;
        changes.list = rows;
        // An empty first page also clears the selection, which would otherwise point at a row no
        // longer listed. The query below then finds no id and clears the detail.
        if (rows.isEmpty())
            changes.selectedDetailListModelToNull = true;
        else
            changes.selectedDetailListModel = rows.first();
        _set(_state.copyWith(std::move(changes)));
        // Not awaited, so the list load finishes without the detail. It has to follow _set,
        // because it reads the selected id from the state.
        queryDepositDetail();
    } else if (!rows.isEmpty()) {
        // Only the list grows: 40 rows held and 15 received give 55, with selection and detail
        // unchanged.
        EarnestMoneyDetailState::Changes changes;
        changes.list = _state.list + rows;
        _set(_state.copyWith(std::move(changes)));
    }
    // Also reached for an empty next page. While this object lives, each way out of the load tells
    // the helper how it ended: abandonLoad, requestDataFail or requestDataSuccess.
    paging->requestDataSuccess(isRefresh, PageTotal::of(page->total));
}

// The row may be a reference into _state.list, as it is from selectRow, so it is copied into the
// changes before _set replaces the state and is not read afterwards.
void EarnestMoneyDetailViewModel::changeSelectedDetailListModel(const Rows &row)
{
    EarnestMoneyDetailState::Changes changes;
    changes.selectedDetailListModel = row;
    _set(_state.copyWith(std::move(changes)));
    queryDepositDetail();
}

// Empty without a selection and also for a row without an id; queryDepositDetail treats both as
// nothing to show.
QString EarnestMoneyDetailViewModel::selectedDepositId() const
{
    return _state.selectedDetailListModel ? _state.selectedDetailListModel->depositId.value_or(QString()) : QString();
}

QCoro::Task<> EarnestMoneyDetailViewModel::queryDepositDetail()
{
    QPointer<EarnestMoneyDetailViewModel> self(this);
    const QString depositId = selectedDepositId();
    if (depositId.isEmpty()) {
        EarnestMoneyDetailState::Changes changes;
        // Enough to make shownDepositId() empty as well, although _shownDepositId keeps its last
        // value.
        changes.detailModelToNull = true;
        _set(_state.copyWith(std::move(changes)));
        co_return;
    }
    const ServerArea::Text requested = depositId;
    const std::optional<ServerArea::Json> reply = co_await DepositApi::instance().queryDepositDetail(requested);
    // Only the detail of the deposit shown is applied, so refund and transfer act on what the
    // cashier sees.
    if (!self || !reply || selectedDepositId() != depositId)
        co_return;
    auto read = EarnestMoneyDepositDetailModel::fromJson(*reply);
    if (!read)
        co_return;
    EarnestMoneyDetailState::Changes changes;
    changes.detailModel = std::move(*read);
    // Set before _set, whose signal lets views read shownDepositId() at once; id and detail have
    // to match by then.
    _shownDepositId = depositId;
    _set(_state.copyWith(std::move(changes)));
}

// The strings are taken by value because the coroutine outlives the call: references to a dialog's
// strings could dangle during the wait.
QCoro::Task<bool> EarnestMoneyDetailViewModel::refundDeposit(QString depositId, QString refundAll,
                                                             std::optional<qint64> refundAmount, QString refundReason,
                                                             QString refundType)
{
    if (_changingBalance)
        co_return false;
    // No wait lies between the test above and this line, so a second call on the same thread finds
    // the flag already set.
    _setChangingBalance(true);
    QPointer<EarnestMoneyDetailViewModel> self(this);
    // These locals stay in the coroutine's frame until the answer comes, which lets the request
    // lambda capture them by reference. From here on id is the one to use, as depositId has been
    // moved from.
    const ServerArea::Text id = std::move(depositId);
    const ServerArea::Text all = std::move(refundAll);
    const ServerArea::Text reason = std::move(refundReason);
    const ServerArea::Text route = std::move(refundType);
    // Kept before it leaves: a program killed before the answer tells the manager after the next
    // login what the server shows of this deposit. A whole refund takes the balance shown.
    const NetResult<ServerArea::Json> result = co_await money_action_guard::send(
        _keptBalanceChange(MoneyAction::Kind::depositRefund, id.value_or(QString()), refundAmount),
        [&] { return DepositApi::instance().refundDeposit(id, all, refundAmount, reason, route); });
    // Cleared after success and failure alike, or no further refund or transfer could start. The
    // result is returned even if the page is gone.
    if (self)
        self->_setChangingBalance(false);
    co_return result.has_value();
}

QCoro::Task<bool> EarnestMoneyDetailViewModel::transferDeposit(QString depositId)
{
    // The flag belongs to the model, not to one deposit: a running refund also holds back the
    // transfer of another deposit.
    if (_changingBalance)
        co_return false;
    _setChangingBalance(true);
    QPointer<EarnestMoneyDetailViewModel> self(this);
    const ServerArea::Text id = std::move(depositId);
    // Kept before it leaves, as a refund is; a transfer carries the whole balance over.
    const NetResult<ServerArea::Json> result = co_await money_action_guard::send(
        _keptBalanceChange(MoneyAction::Kind::depositTransfer, id.value_or(QString()), std::nullopt),
        [&] { return DepositApi::instance().transferDeposit(id); });
    if (self)
        self->_setChangingBalance(false);
    co_return result.has_value();
}

MoneyAction EarnestMoneyDetailViewModel::_keptBalanceChange(MoneyAction::Kind kind, const QString &depositId,
                                                            std::optional<qint64> amount) const
{
    // The number and balance are those of the deposit shown, which is the one acted on.
    const bool shown = depositId == shownDepositId();
    // A given amount wins, even 0. With 5000 fen shown, a partial refund of 300 is kept as 300 and
    // a full one as 5000. For a deposit other than the one shown the balance is unknown here, so 0
    // is kept and no label is set.
    MoneyAction action = MoneyActionBook::action(kind, depositId, amount.value_or(shown ? balance() : 0));
    if (shown)
        action.label = depositNo();
    return action;
}

// The flag lies outside _state, so _set does not cover it and changed is emitted here.
void EarnestMoneyDetailViewModel::_setChangingBalance(bool changing)
{
    _changingBalance = changing;
    Q_EMIT changed();
}

void EarnestMoneyDetailViewModel::changeRefundType(const EarnestMoneyDetailRefundType &type)
{
    // Choosing the present type again emits nothing. A refund choice does not filter the list, so
    // no load follows a real change either.
    if (type == _state.refundType)
        return;
    EarnestMoneyDetailState::Changes changes;
    changes.refundType = type;
    _set(_state.copyWith(std::move(changes)));
}

void EarnestMoneyDetailViewModel::changeRefundMethod(const EarnestMoneyDetailRefundMethod &method)
{
    if (method == _state.refundMethod)
        return;
    EarnestMoneyDetailState::Changes changes;
    changes.refundMethod = method;
    _set(_state.copyWith(std::move(changes)));
}

void EarnestMoneyDetailViewModel::changeRefundMethodList(const QList<EarnestMoneyDetailRefundMethod> &list)
{
    if (list == _state.refundMethodList)
        return;
    EarnestMoneyDetailState::Changes changes;
    changes.refundMethodList = list;
    _set(_state.copyWith(std::move(changes)));
}

void EarnestMoneyDetailViewModel::dispose()
{
    // Nothing here sets the flag back, so list loads started later on this object are abandoned
    // too. Detail queries, refunds and transfers do not look at it.
    _disposed = true;
}

std::optional<EarnestMoneyDepositDetailModel::DepositDetailList> EarnestMoneyDetailViewModel::paymentEntry() const
{
    if (!_state.detailModel || !_state.detailModel->depositDetailList)
        return std::nullopt;
    // The first received entry in the server's order wins; the entry is returned as a copy, so it
    // stays valid when the state is replaced.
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
        // Also taken when there is no detail or no payment entry. The list is set before the
        // choice, so views told of the choice find it among the routes offered.
        changeRefundMethodList({EarnestMoneyDetailRefundMethods::scan, EarnestMoneyDetailRefundMethods::cash});
        changeRefundMethod(EarnestMoneyDetailRefundMethods::scan);
    }
    return entry ? entry->method.value_or(QString()) : QString();
}

QVariantList EarnestMoneyDetailViewModel::rows() const
{
    QVariantList out;
    for (const Rows &row : _state.list) {
        // An absent status becomes an empty code, which is looked up for its label like the
        // others.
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

// Finds the row by equality of its value, not by a stored position, so it stays right when pages
// are appended. A selected row that is not in the list gives -1 as well.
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
    // An option without an id counts as an empty id here, so id alone cannot tell such options
    // apart; the name is compared too.
    const QString chosenId = _state.selectedStaffInfo ? _state.selectedStaffInfo->staffId.value_or(QString()) : QString();
    // Guards the read of selectedStaffInfo below. Without a selection no option is chosen, not
    // even the all-creators entry.
    const bool anyChosen = _state.selectedStaffInfo.has_value();
    for (const StaffInfo &staff : _state.staffInfoList.value_or(QList<StaffInfo>{}))
        out << QVariantMap{{QStringLiteral("label"), isAllCreators(_state, staff) ? _allCreatorsName() : staff.staffName.value_or(QString())},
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

// Anything but the earnest kind, including no detail yet, gets the deposit title.
QString EarnestMoneyDetailViewModel::kindName() const
{
    const bool earnest = _state.detailModel && _state.detailModel->baseInfo
        && _state.detailModel->baseInfo->type == QString(DepositKind::earnest);
    return Messages::text(earnest ? "earnest_money_earnest_title" : "earnest_money_deposit_title");
}

// In fen; 0 also stands for no detail, no base info or no amount, so hasDetail() is needed to tell
// an empty balance from an unknown one.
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
    // The name is passed three times to serve a text with up to three places for it.
    return Messages::fill(Messages::text(key), {name, name, name});
}

// The returned task is dropped and the load runs on by itself; callers see its outcome through
// changed and the refresher.
void EarnestMoneyDetailViewModel::refresh() { fetchEarnestMoneyDetailList(true); }

void EarnestMoneyDetailViewModel::loadMore() { fetchEarnestMoneyDetailList(false); }

void EarnestMoneyDetailViewModel::loadStaffList() { fetchStaffList(); }

// An index outside the list, such as -1, is ignored. Selecting the present row again repeats its
// detail query.
void EarnestMoneyDetailViewModel::selectRow(int index)
{
    if (index >= 0 && index < _state.list.size())
        changeSelectedDetailListModel(_state.list.at(index));
}

// The index counts in the order statusOptions() gives, as both walk statusList.
void EarnestMoneyDetailViewModel::chooseStatus(int index)
{
    if (index >= 0 && index < _state.statusList.size())
        changeSearchStatus(_state.statusList.at(index));
}

void EarnestMoneyDetailViewModel::chooseStaff(int index)
{
    // A local copy keeps the chosen option alive while the state is replaced; a list not loaded
    // yet counts as empty, so no index fits.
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
    // The routes are set while the argument is evaluated, so they are in the state before the
    // dialog opens.
    EarnestMoneyUtils::showRefundEarnestMoneyDialog(offerRefundRoutes(), this);
}

void EarnestMoneyDetailViewModel::openForwardDialog() { EarnestMoneyUtils::showForwardEarnestMoneyDialog(this); }

#include "moc_earnest_money_detail_view_model.cpp"
