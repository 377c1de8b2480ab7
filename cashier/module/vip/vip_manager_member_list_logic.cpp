/*
 * Runs the VIP page's member list: it keeps the filters, loads pages from MemberApi and turns
 * members into cell maps for the view. Most filter changes are only stored and go out with the
 * next runFetch, while a new time range starts one itself. Adding, recharging and viewing a member
 * each pass the staff permission query before their dialog opens.
 */
#include "module/vip/vip_manager_member_list_logic.h"

#include "intl/messages.h"
#include "module/member/member_dialogs.h"
#include "module/vip/vip_rows.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/repository/member_api.h"
#include "pub/entity/codes/member_card_status.h"
#include "pub/entity/device/get_shop_config_entity.h"
#include "pub/ext/int_formating.h"
#include "pub/ext/string_ext.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/select_date_result.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "pub/widget/refresher/page_total.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"
#include "utils/key_board_utils.h"

#include <QDateTime>
#include <QPointer>

VipManagerMemberListLogic::VipManagerMemberListLogic(QObject *parent)
    : QObject(parent), _phoneNumberController(new TextEditingController(this)),
      _statusController(new SelectedMenuController(this)), _keyTypeController(new SelectedMenuController(this)),
      _controlHelp(new JRefresherControlHelp(this))
{
    // This has to precede the first fetch, because runFetch sends the size that _controlHelp
    // reports.
    _controlHelp->setPageSize(pageSize);
}

void VipManagerMemberListLogic::registerType()
{
    ControllerRegistry::registerOnce<VipManagerMemberListLogic, ControllerRegistry::Start::withOnInit>();
}

VipManagerMemberListLogic *VipManagerMemberListLogic::to() { return findPageController<VipManagerMemberListLogic>(); }

void VipManagerMemberListLogic::onInit()
{
    // The time range and the query type start afresh. The first page and the shop's record are
    // then requested without either waiting for the other.
    _starTimeStr.reset();
    _endTimeStr.reset();
    _queryType = all;
    fetchApi(true);
    VipRows::detach(runGetShop());
}

QCoro::Task<> VipManagerMemberListLogic::runGetShop()
{
    QPointer<VipManagerMemberListLogic> self(this);
    // The shop's record is not kept: its arrival only redraws the tab.
    const std::optional<GetShopConfigEntity> shop = co_await MemberApi::instance().getShop();
    if (self && shop)
        Q_EMIT updated();
}

QStringList VipManagerMemberListLogic::statusNames() const
{
    return {Messages::text("vip_normal"), Messages::text("vip_destroyCard")};
}

QStringList VipManagerMemberListLogic::queryTypeNames() const
{
    return {Messages::text("all"), Messages::text("phoneNumber"), Messages::text("vip_memberName"),
            Messages::text("vip_real_card_no")};
}

void VipManagerMemberListLogic::fetchApi(bool isRefresh) { VipRows::detach(runFetch(isRefresh)); }

QCoro::Task<> VipManagerMemberListLogic::runFetch(bool isRefresh)
{
    QPointer<VipManagerMemberListLogic> self(this);
    // The number is taken before the first wait, so loads are numbered in the order they were
    // started; landPage gets it back with the reply.
    const quint64 sequence = _pages.begin(isRefresh);
    co_await _controlHelp->requestData(isRefresh);
    if (!self)
        co_return;
    // The filters are read after the wait above, so the request carries what is set at this
    // moment, not at the call.
    const QString text = _phoneNumberController->text();
    // The text goes under the key of its kind; the other three are null.
    const auto keyed = [&](int kind) { return _queryType == kind ? ServerArea::Text(text) : std::nullopt; };
    // With the query type phone and the text "138", tel becomes "138" while searchParam, name and
    // cardNo stay null.
    const ServerArea::Text searchParam = keyed(all);
    const ServerArea::Text tel = keyed(phone);
    const ServerArea::Text name = keyed(memberName);
    const ServerArea::Text cardNo = keyed(cardNumber);
    const std::optional<qint64> deleteStatus = _statusIndex;
    const ServerArea::Text start = _starTimeStr;
    const ServerArea::Text end = _endTimeStr;
    // The page number is read only after requestData has finished.
    const qint64 pageNum = _controlHelp->pageNum();
    const qint64 size = _controlHelp->pageSize();
    // Arguments go by position, with the end time before the start time; several share one type,
    // so a swap would still compile.
    NetResult<SearchMemberPageEntity> reply = co_await MemberApi::instance().searchMemberPage(
        cardNo, deleteStatus, end, name, pageNum, size, searchParam, start, tel);
    // The take function below writes to members through this, so it must not run once the page is
    // gone.
    if (!self)
        co_return;
    qint64 unread = 0;
    // Stores one reply and returns its total, or nothing when the reply holds no list of members.
    const auto take = [this, isRefresh, &unread](const SearchMemberPageEntity &entity) -> std::optional<int> {
        const std::optional<SearchMemberPageData> &data = entity.data;
        unread = data && data->page ? data->page->unreadItems : 0;
        // The three counts are set before the list is checked, so a reply without members still
        // updates them; a missing count becomes 0.
        _chargeMemberCount = int(data ? data->chargeMember.value_or(0) : 0);
        _consumeMemberCount = int(data ? data->consumeMember.value_or(0) : 0);
        _newMemberCount = int(data ? data->newMember.value_or(0) : 0);
        if (!data || !data->page || !data->page->items)
            return std::nullopt;
        // Old rows go only once new ones are at hand. With 20 rows shown and 5 arriving, a refresh
        // leaves 5 and a further page makes 25.
        if (isRefresh)
            _memberList.clear();
        _memberList.append(*data->page->items);
        return PageTotal::of(data->page->total);
    };
    if (VipRows::landPage(_pages, sequence, isRefresh, reply, *_controlHelp, QStringLiteral("searchMemberPage"), take)) {
        // The members that could be read are shown; the cashier learns that the page lacks some.
        if (unread > 0)
            AppToast::showToastCenter(Messages::text(QStringLiteral("list_rows_unreadable"), {QString::number(unread)}));
        Q_EMIT updated();
    }
}

void VipManagerMemberListLogic::changeQueryType(int index)
{
    // A negative index becomes all, and one past the end becomes cardNumber. The choice only
    // changes the hint and the next request; nothing is loaded here.
    _queryType = std::clamp(index, int(all), int(cardNumber));
    Q_EMIT updated();
}

// runFetch sends this index unchanged as deleteStatus; storing it starts no load.
void VipManagerMemberListLogic::setStatusIndex(int index) { _statusIndex = index; }

void VipManagerMemberListLogic::resetCondition()
{
    // The query type and the time range stay as they are, and the list is not reloaded here.
    _statusIndex = 0;
    _phoneNumberController->clear();
    _statusController->reset();
    Q_EMIT updated();
}

void VipManagerMemberListLogic::updateEndTime(const QString &end)
{
    _endTimeStr = end;
    fetchApi(true);
    Q_EMIT updated();
}

void VipManagerMemberListLogic::pickTime() { VipRows::detach(runPickTime()); }

QCoro::Task<> VipManagerMemberListLogic::runPickTime()
{
    KeyBoardUtils::closeKeyBoard();
    QPointer<VipManagerMemberListLogic> self(this);
    // The picker opens on the present choice; a missing start or end is passed as an empty text.
    const int day = _dayIndex;
    const QString end = _endTimeStr.value_or(QString());
    const QString start = _starTimeStr.value_or(QString());
    const std::optional<SelectDateResult> picked = co_await DialogUtils::showCustomDatePicker(day, end, start);
    // Closing the picker without a choice leaves the range and the list untouched.
    if (!self || !picked)
        co_return;
    const SelectDateResult result = *picked;
    // The start must be stored before updateEndTime, which starts the load that reads both ends.
    _starTimeStr = result.starTimeStr;
    updateEndTime(result.endTimeStr);
    _dayIndex = result.dayIndex;
}

QString VipManagerMemberListLogic::getSelectTime() const
{
    if (!hasRange())
        return Messages::text("vip_please_start_end");
    // A text of the form "yyyy-MM-dd HH:mm:ss" becomes "yyyy/MM/dd HH:mm": the first 16 characters
    // end after the minutes.
    const auto cut = [](QString time) { return time.replace(u'-', u'/').left(16); };
    return cut(*_starTimeStr) + QStringLiteral("~") + cut(*_endTimeStr);
}

QString VipManagerMemberListLogic::getHintText() const
{
    switch (_queryType) {
    case phone:
        return Messages::text("phoneNumberHint");
    case memberName:
        return Messages::text("vip_memberNameHint");
    case cardNumber:
        return Messages::text("access_input") + Messages::text("vip_real_card_no");
    default:
        return Messages::text("vip_memberPhoneNumberHint");
    }
}

void VipManagerMemberListLogic::addMember() { VipRows::detach(runAddMember()); }

QCoro::Task<> VipManagerMemberListLogic::runAddMember()
{
    const QString title = Messages::text("account_authorization_vipSave");
    // Permission is asked first, then the open shift; either one refusing ends the call without a
    // dialog. No member is used after these waits, so no QPointer is needed.
    if (!co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::vipSave))
        co_return;
    if (!co_await CommonUtils::isOpenShift())
        co_return;
    MemberDialogs::AddMemberInputs inputs;
    inputs.tel = QString();
    DialogUtils::open(MemberDialogs::addMember, std::move(inputs));
}

QString VipManagerMemberListLogic::_memberIdAt(int row) const
{
    // A row out of range and a member without an id both give an empty text.
    return row >= 0 && row < _memberList.size() ? _memberList.at(row).memberId.value_or(QString()) : QString();
}

void VipManagerMemberListLogic::rechargeRow(int row)
{
    // The bounds are tested first, since at() must not be called with a row outside the list.
    if (row < 0 || row >= _memberList.size() || !offersActions(_memberList.at(row)))
        return;
    // The member is taken now: a reload while the gate is asked cannot turn it into another one.
    VipRows::detach(runRecharge(_memberIdAt(row)));
}

QCoro::Task<> VipManagerMemberListLogic::runRecharge(QString memberId)
{
    const QString id = memberId;
    const QString title = Messages::text("account_authorization_vipRecharge");
    // The same two gates as for adding a member: first the permission, then the open shift.
    if (!co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::vipRecharge))
        co_return;
    if (!co_await CommonUtils::isOpenShift())
        co_return;
    MemberDialogs::RechargeInputs inputs;
    inputs.memberId = id;
    inputs.tableId = QString();
    inputs.isBackOffice = true;
    DialogUtils::present(MemberDialogs::memberRecharge, inputs);
}

void VipManagerMemberListLogic::viewRow(int row)
{
    if (row < 0 || row >= _memberList.size() || !offersActions(_memberList.at(row)))
        return;
    VipRows::detach(runView(row, _memberIdAt(row)));
}

QCoro::Task<> VipManagerMemberListLogic::runView(int row, QString memberId)
{
    const int position = row;
    const QString id = memberId;
    const QString title = Messages::text("account_authorization_vipDetailQuery");
    // Viewing needs the permission only; no open shift is asked for.
    if (!co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::vipDetailQuery))
        co_return;
    // The dialog works on the member id it is given; the position only travels along.
    MemberDialogs::DetailsInputs inputs;
    inputs.memberId = id;
    inputs.rowIndex = position;
    DialogUtils::present(MemberDialogs::memberDetails, inputs);
}

bool VipManagerMemberListLogic::offersActions(const SearchMemberItems &item)
{
    return item.deleteStatus == MemberCardStatus::normal;
}

QVariantMap VipManagerMemberListLogic::cellsOf(const SearchMemberItems &item)
{
    const QString phoneText = VipRows::maskedPhone(item.countryDialCode, item.tel);
    const QString created = VipRows::localTime(item.createTime);
    // Only cancelled gets the destroyed-card text. Any other status reads as normal, yet
    // offersActions still demands exactly normal, so the status text does not decide the actions.
    const bool cancelled = item.deleteStatus == MemberCardStatus::cancelled;
    return {{QStringLiteral("phone"), phoneText},
            {QStringLiteral("cardNo"), VipRows::orDash(item.cardNo)},
            {QStringLiteral("name"), VipRows::orDash(item.name)},
            {QStringLiteral("grade"), item.levelName.value_or(QStringLiteral("-"))},
            {QStringLiteral("status"), Messages::text(cancelled ? "vip_destroyCard" : "vip_normal")},
            {QStringLiteral("balanceSum"), IntFormating::currencyFormatWithDef(item.balanceSum)},
            {QStringLiteral("balanceActual"), IntFormating::currencyFormatWithDef(item.balanceActual)},
            {QStringLiteral("balancePresent"), IntFormating::currencyFormatWithDef(item.balancePresent)},
            {QStringLiteral("createTime"), created},
            {QStringLiteral("actions"), offersActions(item)},
            {QStringLiteral("memberId"), item.memberId.value_or(QString())}};
}

QVariantList VipManagerMemberListLogic::rows() const
{
    // Built anew at each call in the order of _memberList, so a position here is the row that
    // rechargeRow and viewRow expect.
    QVariantList out;
    out.reserve(_memberList.size());
    for (const SearchMemberItems &item : _memberList)
        out << cellsOf(item);
    return out;
}

#include "moc_vip_manager_member_list_logic.cpp"
