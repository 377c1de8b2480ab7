/*
 * Takes a member search from the typed text to a member attached to a sale. listSimpleMember()
 * fills the matches; a single one goes straight on to queryMember(), while several open the
 * selection dialog, which comes back through changeSelect() and queryMember(). That reads the full
 * record and hands it to _attach(), which stores it under a dine-in table or as the current member
 * and may open the payment dialog. The matches, the selected index and the table id live between
 * these steps. After an await that is followed by use of its own members, the code checks a
 * QPointer first, since the controller may have been destroyed.
 */
#include "module/member/member_inquiry_dialog_logic.h"

#include "module/member/member_dialogs.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "intl/messages.h"
#include "module/member/member_benefits_logic.h"
#include "module/member/member_detail_pay_state.h"
#include "module/member/member_information_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/repository/member_api.h"
#include "pub/manager/shop_manager.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/checkout_ports.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"
#include "pub/entity/member/list_simple_member_entity.h"

#include <QDateTime>

#include <QPointer>
#include <QTimer>

namespace {


// Both parameters are taken by value because the coroutine goes on using them after the permission
// wait. When permission is refused, the alert stays open.
QCoro::Task<> registerAfterGate(DialogHandle alert, QString searched)
{
    if (!co_await StaffPermissionHelper::staffPermissionQuery(Messages::text("account_authorization_vipSave"),
                                                              StaffPermissionType::vipSave))
        co_return;
    alert.close();
    // On the next turn, once the alert is gone.
    QTimer::singleShot(0, [searched] {
        MemberDialogs::AddMemberInputs inputs;
        inputs.isLogin = true;
        inputs.tel = searched;
        DialogUtils::open(MemberDialogs::addMember, std::move(inputs));
    });
}

} // namespace

// The table holds message keys rather than texts, so the label is looked up at each call. "2"
// gives the text for "alipay_demo"; "9" or no code gives the empty text.
QString getRegisterResource(const std::optional<QString> &code)
{
    static const QHash<QString, const char *> labels{{QStringLiteral("1"), "wechat_demo"},
                                                     {QStringLiteral("2"), "alipay_demo"},
                                                     {QStringLiteral("3"), "merchant_cashier"},
                                                     {QStringLiteral("4"), "merchant_manager"}};
    const auto it = code ? labels.constFind(*code) : labels.constEnd();
    return it == labels.constEnd() ? QString() : Messages::text(it.value());
}

void MemberInquiryDialogLogic::registerType()
{
    ControllerRegistry::registerFactory(QString::fromLatin1(typeName), [] { return new MemberInquiryDialogLogic(); });
}

MemberInquiryDialogLogic *MemberInquiryDialogLogic::to() { return findPageController<MemberInquiryDialogLogic>(); }

void MemberInquiryDialogLogic::setMemberId(std::optional<QString> text)
{
    _searchText = std::move(text);
    Q_EMIT memberIdChanged();
}

// An index outside the matches is ignored and the earlier selection stays.
void MemberInquiryDialogLogic::changeSelect(int index)
{
    if (index < 0 || index >= _matches.size())
        return;
    _selected = index;
    Q_EMIT changed();
}

// Opens the alert from the event loop, after the running step has returned and the look-up has
// been asked to close. The lambda captures the searched text and not `this`, so it doesn't depend
// on the controller still existing.
void MemberInquiryDialogLogic::_showNotFoundAlert(const QString &searched)
{
    QTimer::singleShot(0, [searched] {
        DialogCustomAlertOptions options;
        options.negativeDes = Messages::text("cancel");
        DialogUtils::showCustomAlertDialog(
            Messages::text("notSearchMember"), QStringLiteral("assets/images/chaxun_empty_icon.png"),
            DialogAction([searched](const DialogHandle &handle) { registerAfterGate(handle, searched); }),
            Messages::text("newAddMember"), Messages::text("searchMember"), options);
    });
}

// True means the server answered with a list, even an empty one; false means the text was refused,
// the call failed or the controller went away.
QCoro::Task<bool> MemberInquiryDialogLogic::listSimpleMember(SearchArgs args)
{
    const QString text = _searchText.value_or(QString());
    if (text.isEmpty()) {
        AppToast::showToastCenter(Messages::text("inputVipCodeOrPhone"));
        co_return false;
    }
    // Counts the characters typed, so "138" is refused and "1380" is sent.
    if (text.size() < 4) {
        AppToast::showToastCenter(Messages::text("inputVipCodeOrPhoneMin4"));
        co_return false;
    }
    QPointer<MemberInquiryDialogLogic> self(this);
    const NetResult<ListSimpleMemberEntity> reply = co_await MemberApi::instance().listSimpleMember(text);
    if (!self)
        co_return false;
    // The search text is emptied whatever the answer was. The alert below therefore uses the local
    // copy `text`.
    setMemberId(std::nullopt);
    if (!reply) {
        // Without `showDialog` a failed search shows nothing, and the caller has just the false
        // result to go by.
        if (args.showDialog) {
            if (reply.error().retCode == QLatin1String("MEMBER_NOT_EXIST")) {
                if (args.closeLookup)
                    args.closeLookup();
                _showNotFoundAlert(text);
            } else {
                AppToast::showToast(reply.error().retMsg);
            }
        }
        co_return false;
    }
    // A missing body and a body without data both become an empty list, so they end in the same
    // "not found" message.
    const QList<ListSimpleMemberEntity::Data> data = reply->has_value()
        ? (*reply)->data.value_or(QList<ListSimpleMemberEntity::Data>())
        : QList<ListSimpleMemberEntity::Data>();
    if (data.isEmpty()) {
        AppToast::showToast(Messages::text("notSearchMember"));
        if (args.showDialog && args.closeLookup)
            args.closeLookup();
        co_return true;
    }
    _matches.clear();
    for (const ListSimpleMemberEntity::Data &d : data)
        _matches.append({d.memberId.value_or(QString()), d.name, d.tel, d.countryDialCode});
    // The first match is selected in advance, so queryMember() has an id even when nobody picks a
    // row.
    _selected = 0;
    Q_EMIT changed();
    if (args.showDialog && args.closeLookup)
        args.closeLookup();
    if (_matches.size() == 1) {
        // Filled by position, so this must follow the field order of QueryArgs. Swapping two
        // fields of the same type there would still compile and mix up the options.
        QueryArgs query{args.autoFinishOrder, args.isFromQuickMeal, args.fromExistingOrder, args.orderFastFoodPay,
                        args.showDialog};
        co_await queryMember(query);
    } else {
        MemberDialogs::SelectInputs dialog;
        dialog.autoFinishOrder = args.autoFinishOrder;
        dialog.isFromQuickMeal = args.isFromQuickMeal.value_or(false);
        DialogUtils::present(MemberDialogs::selectMember, dialog);
    }
    co_return true;
}

// Options not passed keep their defaults: not from an existing order, `orderFastFoodPay` without a
// value, and the payment dialog shown.
QCoro::Task<> MemberInquiryDialogLogic::queryMember(bool autoFinishOrder, std::optional<bool> isFromQuickMeal)
{
    QueryArgs args;
    args.autoFinishOrder = autoFinishOrder;
    args.isFromQuickMeal = isFromQuickMeal;
    co_await queryMember(args);
}

QCoro::Task<> MemberInquiryDialogLogic::queryMember(QueryArgs args)
{
    // The id is copied before the wait, so a later change of selection does not affect this query.
    // With nothing selected, for instance index -1, the request goes out without an id.
    const std::optional<QString> memberId =
        _selected >= 0 && _selected < _matches.size() ? std::optional<QString>(_matches.at(_selected).memberId)
                                                      : std::nullopt;
    QPointer<MemberInquiryDialogLogic> self(this);
    const NetResult<DetailMemberEntity> reply = co_await MemberApi::instance().queryMember(memberId);
    if (!self)
        co_return;
    if (!reply) {
        if (reply.error().retCode == QLatin1String("MEMBER_NOT_EXIST"))
            _showNotFoundAlert(memberId.value_or(QString()));
        else
            AppToast::showToast(reply.error().retMsg);
        co_return;
    }
    if (!reply->has_value() || !(*reply)->data) {
        AppToast::showToast(Messages::text("notSearchMember"));
        co_return;
    }
    co_await _attach(**reply, args);
}

// Works in two ways: a dine-in sale writes a table entry, any other sale replaces the current
// member and needs updateMember() to succeed. The benefits are reset before either one sets its
// new member.
QCoro::Task<> MemberInquiryDialogLogic::_attach(DetailMemberEntity reply, QueryArgs args)
{
    MemberBenefitsLogic *benefits = MemberBenefitsLogic::to();
    MemberInformationLogic *members = MemberInformationLogic::to();
    benefits->reSet();
    QPointer<MemberInquiryDialogLogic> self(this);
    const bool dineIn = ShopManager::instance()._shopBusinessModeType == ShopBusinessModeType::dinner;
    // `orderFastFoodPay` is tested for having a value, not for being true: an explicit false skips
    // the table branch just as true does.
    if (dineIn && !args.orderFastFoodPay) {
        AfterAccountCashierPort *checkout = CheckoutPorts::afterAccountCashier();
        // The open checkout's table takes the place of one set earlier and is remembered for later
        // calls.
        if (checkout)
            if (std::optional<QString> table = checkout->memberTableId())
                _tableId = table;
        const QString table = _tableId.value_or(QString());
        const bool attached = members->contains(table);
        DetailInquiryEntity inquiry;
        // A flag already decided for the table wins: an entry with "0" keeps "0" even when the
        // cart has lines. The login default is asked for only when there is no flag and the order
        // is not an existing one.
        inquiry.useMemberFlag = members->getDetailMemberEntityByTableId(table).useMemberFlag;
        if (!inquiry.useMemberFlag && !args.fromExistingOrder)
            inquiry.useMemberFlag = MemberBenefitsLogic::defaultUseMemberFlagOnLogin();
        inquiry.entity = reply;
        // Read before the entry is replaced, because a new entry starts without a coupon; the
        // checkout gets this one back below.
        const std::optional<CouponEntity> coupon = checkout ? checkout->selectCouponEntity() : std::nullopt;
        if (attached)
            members->updateEntityList(inquiry, table);
        else
            members->addEntityList(inquiry, table);
        benefits->entity = reply;
        benefits->tableId = table;
        // Looked up again instead of reusing `checkout`, as listeners have run during the member
        // update above.
        if (AfterAccountCashierPort *open = CheckoutPorts::afterAccountCashier())
            co_await open->setCouponEntity(coupon, std::nullopt, reply.data);
        if (!self)
            co_return;
        if (args.showDialog) {
            MemberDetailPayState::Opening opening;
            opening.tableId = table;
            opening.entity = reply;
            opening.autoFinishOrder = args.autoFinishOrder;
            opening.isFromQuickMeal = args.isFromQuickMeal;
            MemberDetailPayState::show(std::move(opening));
        }
        co_return;
    }
    DetailInquiryEntity inquiry;
    // For an existing order the current flag carries over, so it has to be read before the current
    // member is replaced below.
    inquiry.useMemberFlag = args.fromExistingOrder ? members->currentMember().useMemberFlag
                                                   : MemberBenefitsLogic::defaultUseMemberFlagOnLogin(args.isFromQuickMeal);
    inquiry.entity = reply;
    benefits->entity = reply;
    // Stored without the bus event because updateMember() can still turn the member down. The
    // event follows on success.
    members->setDetailMemberEntity(inquiry, false);
    const bool updated = co_await benefits->updateMember(reply, args.isFromQuickMeal, args.orderFastFoodPay);
    if (!self)
        co_return;
    if (!updated) {
        // A refusal leaves the sale with no member; the one attached before is not put back.
        members->setDetailMemberEntity();
        co_return;
    }
    members->setDetailMemberEntity(inquiry);
    // When an order is being paid later and its checkout is no longer there, the member stays
    // attached but no payment dialog opens.
    if (args.orderFastFoodPay.value_or(false) && !CheckoutPorts::orderPay())
        co_return;
    if (args.showDialog) {
        MemberDetailPayState::Opening opening;
        opening.tableId = _tableId.value_or(QString());
        opening.entity = reply;
        opening.autoFinishOrder = args.autoFinishOrder;
        opening.isFromQuickMeal = args.isFromQuickMeal;
        opening.orderFastFoodPay = args.orderFastFoodPay;
        MemberDetailPayState::show(std::move(opening));
    }
}

// `createTime` is in milliseconds since 1970: 0 reads "1970-01-01 00:00:00" on a device set to
// UTC, while no value gives an empty cell.
QVariantMap memberAnonymousCells(const MemberInfo &info)
{
    const auto text = [](const std::optional<QString> &s) { return s.value_or(QString()); };
    const QString created = info.createTime
        ? QDateTime::fromMSecsSinceEpoch(*info.createTime).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
        : QString();
    return {
        {QStringLiteral("cardNo"), text(info.cardNo)},
        {QStringLiteral("remark"), text(info.remark)},
        {QStringLiteral("levelName"), text(info.levelName)},
        {QStringLiteral("registerSource"), getRegisterResource(info.registerResource)},
        {QStringLiteral("registerMethod"), CommonUtils::getMemberRegisterTypeDesc(info.registerType)},
        {QStringLiteral("inviter"), text(info.inviter)},
        {QStringLiteral("shopName"), text(info.shopName)},
        {QStringLiteral("inviterTel"), text(info.inviterTel)},
        {QStringLiteral("createTime"), created},
    };
}

#include "moc_member_inquiry_dialog_logic.cpp"
