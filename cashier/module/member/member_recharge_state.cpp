/*
 * Carries a member recharge from the opening of the dialog to the refreshed member data. confirm
 * starts submit, where settleCharge turns the form into amount, rule and type; cash then goes
 * straight to sendRecharge, other methods through the scan dialog first. A scan payment the server
 * still waits for is polled by queryOrder until it is paid, has failed or the queries run out.
 * _busy and _polling keep a second submission out, and since the dialog can vanish during an
 * await, the coroutines test a QPointer before touching it again.
 */
#include "module/member/member_recharge_state.h"

#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/member/member_details_state.h"
#include "module/member/member_information_logic.h"
#include "module/member/member_list_reload.h"
#include "module/member/member_rechange_logic.h"
#include "net/repository/pay_first_order_api.h"
#include "net/repository/member_api.h"
#include "pub/constants/payment_kinds.h"
#include "pub/entity/codes/member_card_type.h"
#include "pub/entity/codes/member_recharge_type.h"
#include "pub/entity/codes/pay_status.h"
#include "pub/entity/order/order_detail_entity.h"
#include "pub/ext/int_formating.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/shop_manager.h"
#include "pub/provider/currency_symbol.h"
#include "module/payment_recovery/money_action_guard.h"
#include "pub/service/money_action_book.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "pub/widget/dialog/pay/points_and_scan_states.h"
#include "utils/app_toast.h"
#include "utils/decimal_utils.h"
#include "utils/number_input_limit.h"

#include <QPointer>

#include <utility>

namespace {

QString rechargeText(const char *key) { return Messages::text(key); }

// A decimal text times 100, truncated to whole fen.
qint64 hundredfold(const QString &text)
{
    // The product is formed on the decimal text because the result is truncated: as a double, 0.29
    // * 100 is 28.999..., which would be cut to 28. A third decimal is dropped, so "1.239" gives
    // 123.
    return static_cast<qint64>(multiplyDecStr(text, QStringLiteral("100")).toDouble());
}

QString raw(const std::optional<qint64> &value) { return value ? QString::number(*value) : QStringLiteral("null"); }

// The pay status of a recharge reply; empty when it carries none.
QString rechargeStatus(const std::optional<entity::Json> &reply)
{
    // No reply, an unreadable one and one without a status all come out as the same empty text.
    if (!reply)
        return QString();
    const std::expected<MemberRechargeEntity, entity::ReadError> recharge = MemberRechargeEntity::fromJson(*reply);
    return recharge && recharge->detail ? recharge->detail->payStatus.value_or(QString()) : QString();
}

} // namespace

MemberRechargeState::MemberRechargeState(QObject *parent)
    : QObject(parent)
{
    // Single shot, so that a new query is armed only after the last one was answered; a repeating
    // timer could let slow queries overlap.
    _queryTimer.setSingleShot(true);
    _queryTimer.setInterval(queryGapMs);
    connect(&_queryTimer, &AppTimer::timeout, this, [this] { queryOrder(); });
    // Either answer can change whether the custom form is in view: the member may prove to be
    // anonymous, and an empty rule list switches the tab. That is why both run customShown.
    connect(&_opening, &MemberRechargeOpening::memberLoaded, this, [this] {
        Q_EMIT changed();
        customShown();
    });
    connect(&_opening, &MemberRechargeOpening::rulesLoaded, this, [this] {
        Q_EMIT changed();
        customShown();
    });
    connect(MemberRechangeLogic::to(), &MemberRechangeLogic::changed, this, &MemberRechargeState::couponsChanged);
    connect(&MessagesController::instance(), &MessagesController::languageChanged, this, &MemberRechargeState::changed);
}

MemberRechargeState::~MemberRechargeState() { _queryTimer.stop(); }

void MemberRechargeState::_setPolling(bool polling)
{
    if (_polling == polling)
        return;
    _polling = polling;
    Q_EMIT changed();
}

void MemberRechargeState::componentComplete()
{
    // QML calls this once the initial properties are set, so _memberId is known here but not yet
    // in the constructor. The flag keeps a repeated call from sending the requests twice.
    if (_started)
        return;
    _started = true;
    _opening.start(_memberId);
    customShown();
}

QString MemberRechargeState::getGiveStr(const RechargeRule &rule)
{
    const QString give = rechargeText("vip_give");
    const QString symbol = CurrencySymbol::instance().symbol();
    // The clauses are joined the way the language separates them ("，" in Chinese, ", " in most).
    const auto joined = [](const QString &first, const QString &next) { return Messages::text("clauses_joined").arg(first, next); };
    QString coupons;
    // The word for giving stands only before the first coupon, and the rest are added with a plus:
    // coupons A and B with counts 2 and 1 read as that word followed by A*2+B*1.
    for (const RechargeRule::Coupons &coupon : rule.coupons.value_or(QList<RechargeRule::Coupons>())) {
        coupons += coupons.isEmpty() ? give : QStringLiteral("+");
        coupons += coupon.couponName.value_or(QString()) + QLatin1Char('*') + raw(coupon.count);
    }
    // Without coupons the gift money follows the charge directly ("充￥200送￥30").
    QString text = rechargeText("vip_charge") + symbol + IntFormating::currencyFormatWithDef(rule.rechargeActual);
    const QString giftMoney = give + symbol + IntFormating::currencyFormatWithDef(rule.rechargePresent);
    text = coupons.isEmpty() ? text + giftMoney : joined(joined(text, coupons), giftMoney);
    text = joined(text, give + raw(rule.scoreAttain) + rechargeText("vip_points"));
    return joined(text, give + raw(rule.growthAttain) + rechargeText("vip_growthValue"));
}

void MemberRechargeState::setTabIndex(int tab)
{
    if (tab == _opening.tabIndex)
        return;
    _opening.tabIndex = tab;
    Q_EMIT changed();
    customShown();
}

// The coupon choice starts empty every time the custom form comes into view.
void MemberRechargeState::customShown()
{
    // Acts only on the step from hidden to shown, which _wasCustom remembers, so repeated calls do
    // not wipe a choice in progress. Leaving the tab and coming back does reload the templates and
    // empty the choice.
    const bool shown = showCustom() && !anonymous();
    if (shown && !_wasCustom)
        MemberRechangeLogic::to()->featApi();
    _wasCustom = shown;
}

bool MemberRechargeState::anonymous() const
{
    // False as well while the member is still loading, so until then the custom form counts as
    // open to coupons.
    return hasMember() && _opening.memberEntity.data->cardType == MemberCardType::anonymous;
}

QVariantMap MemberRechargeState::summary() const { return memberInfoSummary(_opening.memberEntity); }

QVariantList MemberRechargeState::rules() const
{
    // Stopped rules stay in as deactivated rows, because tapRule uses the row number as an index
    // into ruleList.
    QVariantList out;
    for (const RechargeRule &rule : _opening.ruleList)
        out.append(QVariantMap{{QStringLiteral("label"), getGiveStr(rule)},
                               {QStringLiteral("deactivated"), rule.status == RechargeRuleStatus::stopped}});
    return out;
}

QVariantList MemberRechargeState::payMethods() const
{
    // A null method still gets a row with an empty name; leaving it out would shift the rows after
    // it, and tapPayment would pick the wrong method.
    QVariantList out;
    if (const CommonDataManager::PayTypeListPtr methods = CommonDataManager::instance().shopRechargeList())
        for (const std::shared_ptr<PayTypeInfo> &method : *methods)
            out.append(QVariantMap{
                {QStringLiteral("name"), method ? method->paymentName.value_or(QString()) : QString()},
                {QStringLiteral("scan"), method && method->paymentType == PaymentType::scan}});
    return out;
}

QVariantList MemberRechargeState::couponTemplates() const
{
    const MemberRechangeLogic *logic = MemberRechangeLogic::to();
    QVariantList out;
    for (const CouponList &coupon : logic->templates())
        out.append(QVariantMap{{QStringLiteral("name"), coupon.couponName.value_or(QString())},
                               {QStringLiteral("checked"),
                                logic->selectIdList().contains(coupon.couponTemplateId.value_or(QString()))}});
    return out;
}

QVariantList MemberRechargeState::getItem() const
{
    // The "first" mark is worked out before the row is appended, so it is true for the first row
    // alone.
    QVariantList out;
    for (const CouponList &coupon : MemberRechangeLogic::to()->selectCouponList())
        out.append(QVariantMap{{QStringLiteral("templateId"), coupon.couponTemplateId.value_or(QString())},
                               {QStringLiteral("name"), coupon.couponName.value_or(QString())},
                               {QStringLiteral("count"), coupon.count.value_or(QString())},
                               {QStringLiteral("first"), out.isEmpty()}});
    return out;
}

namespace {
CouponList chosenTemplate(const QString &templateId)
{
    // The rows hand back only a template id. That is enough, since deleteCoupon and edit in the
    // coupon controller compare nothing but the id.
    CouponList coupon;
    coupon.couponTemplateId = templateId;
    return coupon;
}
} // namespace

void MemberRechargeState::deleteCoupon(const QString &templateId)
{
    MemberRechangeLogic::to()->deleteCoupon(chosenTemplate(templateId));
}

void MemberRechargeState::editCoupon(const QString &templateId, const QString &count)
{
    MemberRechangeLogic::to()->edit(chosenTemplate(templateId), count);
}

void MemberRechargeState::tapTemplate(int index)
{
    MemberRechangeLogic *logic = MemberRechangeLogic::to();
    const QList<CouponList> templates = logic->templates();
    if (index >= 0 && index < templates.size())
        logic->click(templates.at(index));
}

QString MemberRechargeState::filterAmount(const QString &oldText, const QString &newText) const
{
    return NumberInputLimit::keptAmount(oldText, newText);
}

void MemberRechargeState::tapRule(int index)
{
    // A refused tap returns before anything is stored, so the rule chosen earlier, with its
    // amount, stays in force.
    if (index < 0 || index >= _opening.ruleList.size())
        return;
    const RechargeRule &rule = _opening.ruleList.at(index);
    if (rule.status == RechargeRuleStatus::stopped) {
        AppToast::showToast(rechargeText("tips_activity_stop"));
        return;
    }
    if (!rule.coupons.value_or(QList<RechargeRule::Coupons>()).isEmpty() && anonymous()) {
        AppToast::showToast(rechargeText("tips_anonymous_card_no_coupon"));
        return;
    }
    _ruleIndex = index;
    _chargeAmt = rule.rechargeActual.value_or(0);
    _ruleId = rule.rechargeRuleId.value_or(QString());
    Q_EMIT changed();
}

void MemberRechargeState::tapPayment(int index)
{
    // The list is fetched again at each tap and may differ from the one the row was drawn from,
    // hence the checks on range and null before the four payment fields are set together.
    const CommonDataManager::PayTypeListPtr methods = CommonDataManager::instance().shopRechargeList();
    if (!methods || index < 0 || index >= methods->size() || !methods->at(index))
        return;
    const PayTypeInfo &method = *methods->at(index);
    _opening.payIndex = index;
    _opening.paymentName = method.paymentName;
    _opening.paymentId = method.id;
    _opening.paymentType = method.paymentType.value_or(QString());
    Q_EMIT changed();
}

bool MemberRechargeState::settleCharge(bool toast)
{
    // On the activity side only the type is set here, as tapRule has already stored amount and
    // rule id. A false result means that nothing may be sent; the toast flag decides whether the
    // cashier is told why.
    if (!showCustom()) {
        if (_ruleId.isEmpty()) {
            if (toast)
                AppToast::showToast(rechargeText("tips_select_recharge_activity"));
            return false;
        }
        _rechargeType = MemberRechargeType::activityRule;
        return true;
    }
    if (amount.isEmpty()) {
        if (toast)
            AppToast::showToastCenter(rechargeText("vip_enterRechargeAmountToast"));
        return false;
    }
    // A lone "." (or any text that is not a number) is no amount.
    bool number = false;
    amount.toDouble(&number);
    if (!number || (!giftAmount.isEmpty() && (giftAmount.toDouble(&number), !number))) {
        if (toast)
            AppToast::showToastCenter(rechargeText("vip_amount_invalid"));
        return false;
    }
    _chargeAmt = hundredfold(amount);
    // Without a rule id, going back to the activity tab demands a new tap on a rule, so this
    // custom amount can never be sent under a rule chosen before.
    _ruleId.clear();
    _rechargeType = MemberRechargeType::customAmount;
    return true;
}

void MemberRechargeState::confirm() { submit(); }

QCoro::Task<> MemberRechargeState::submit()
{
    // _busy covers the awaits of this coroutine, and _polling the wait for a scan payment that
    // follows it; a press during either is ignored.
    if (_busy || _polling)
        co_return;
    QPointer<MemberRechargeState> self(this);
    _busy = true;
    const bool shiftOpen = co_await memberShiftOpen();
    if (!self)
        co_return;
    _busy = false;
    if (!shiftOpen || !settleCharge(true))
        co_return;
    // Whatever is not cash takes the scan path, including a method whose type is missing, which
    // tapPayment stores as an empty text.
    if (_opening.paymentType != PaymentType::cash) {
        co_await scannerPay(_chargeAmt);
        co_return;
    }
    _busy = true;
    const std::optional<Json> reply = co_await sendRecharge(false, QString());
    if (!self)
        co_return;
    _busy = false;
    if (reply)
        succeeded();
}

QCoro::Task<> MemberRechargeState::scannerPay(qint64 amount)
{
    QPointer<MemberRechargeState> self(this);
    PayDialogs::ScanInputs inputs;
    inputs.amount = amount;
    const std::optional<ScanResult> scan = co_await DialogUtils::open(PayDialogs::scanPay, std::move(inputs));
    const std::optional<QVariant> result = scan ? std::optional<QVariant>(scan->toVariant()) : std::nullopt;
    // Closed by the cashier (Esc, its close mark): no scan was made, so none failed.
    if (self && scan)
        co_await doAfterScannerPay(result);
}

QCoro::Task<> MemberRechargeState::doAfterScannerPay(std::optional<QVariant> result)
{
    const std::optional<ScanResult> scan = ScanResult::fromVariant(result);
    const QString code = scan ? scan->payCode.trimmed() : QString();
    if (code.isEmpty()) {
        AppToast::showToastCenter(rechargeText("vip_scanFailedToast"));
        co_return;
    }
    // The form is settled a second time, just before sending, since the scan dialog was awaited in
    // between; if it is refused now, no request goes out.
    if (!settleCharge(true))
        co_return;
    QPointer<MemberRechargeState> self(this);
    _busy = true;
    const std::optional<Json> reply = co_await sendRecharge(true, code);
    if (!self)
        co_return;
    _busy = false;
    // Not taken (the request has told the cashier why): the dialog stays open for another try.
    if (!reply)
        co_return;
    // The status decides the way on: waiting starts the polling with the dialog still open, paid
    // ends in succeeded, and a failed or closed payment shows the server's message, or a general
    // one when that is empty.
    const std::expected<MemberRechargeEntity, entity::ReadError> recharge = MemberRechargeEntity::fromJson(*reply);
    const std::optional<MemberRechargeDetail> detail = recharge ? recharge->detail : std::nullopt;
    const QString status = detail ? detail->payStatus.value_or(QString()) : QString();
    if (detail && PayStatus::isWaiting(status)) {
        startQueryOrder(detail->busiOrderId.value_or(QString()), detail->payId.value_or(QString()));
        co_return;
    }
    if (detail && status == PayStatus::paid) {
        succeeded();
        co_return;
    }
    const QString message = recharge && recharge->retMsg && !recharge->retMsg->isEmpty() ? *recharge->retMsg
                                                                                       : rechargeText("dialog_payFail");
    // The callback holds the QPointer and not this, because the dialog may be gone by the time the
    // toast runs it.
    AppToast::showToastCenter(message, std::nullopt, [self] {
        if (self)
            Q_EMIT self->closeRequested();
    });
}

QCoro::Task<std::optional<entity::Json>> MemberRechargeState::sendRecharge(bool scan, QString authCode)
{
    // Points into _opening and is read only before the first await. From there on the coroutine
    // works on local copies, so that it can finish the request and settle the kept entry even if
    // the dialog has been destroyed. Anything new needed after an await has to be copied up here
    // too.
    const MemberInfo *info = hasMember() ? &*_opening.memberEntity.data : nullptr;
    const bool custom = _rechargeType == MemberRechargeType::customAmount;
    // What the custom form gives goes only with a custom amount: an activity rule brings its own gifts.
    std::vector<Json> coupons;
    if (custom && !anonymous())
        for (const CouponList &coupon : MemberRechangeLogic::to()->selectCouponList())
            coupons.push_back(coupon.toJson());
    // The gift is sent as text in fen, "30" becoming "3000", and stays empty for an activity rule
    // or an unfilled field.
    const QString present = custom && !giftAmount.isEmpty() ? QString::number(hundredfold(giftAmount)) : QString();
    // Every argument named first: the awaited call gets no temporaries of its own.
    const ServerArea::Text code = scan ? ServerArea::Text(authCode) : ServerArea::Text();
    const qint64 cashierType = scan ? MemberRechargeCashierType::scan : MemberRechargeCashierType::cash;
    const ServerArea::Text dialCode = info ? info->countryDialCode : ServerArea::Text();
    const QString growthText = custom ? growth : QString();
    const QString scoreText = custom ? points : QString();
    const QString payType = scan ? QString() : QString(PaymentType::cash);
    const QString rechargeType = _rechargeType;
    const QString ruleId = _ruleId;
    const qint64 chargeAmt = _chargeAmt;
    const ServerArea::Text paymentName = _opening.paymentName;
    const ServerArea::Text paymentId = _opening.paymentId;
    const QString account = _opening.account;
    QPointer<MemberRechargeState> self(this);
    // Kept before it leaves: a program killed before the outcome is known tells the manager after
    // the next login what the server shows of this member.
    const MoneyAction kept = MoneyActionBook::action(MoneyAction::Kind::recharge, _memberId, chargeAmt);
    // When the guard refuses, the charge is never sent, and the caller gets the same empty result
    // as for a failed request.
    if (!co_await money_action_guard::begin(kept))
        co_return std::nullopt;
    const NetResult<Json> reply = co_await PayFirstOrderApi::instance().vipRecharge(
        cashierType, chargeAmt, dialCode, std::move(coupons), growthText, payType, paymentName, paymentId, present,
        rechargeType, ruleId, scoreText, account, code);
    // A scan recharge the server still waits for stays kept until the polling learns its outcome.
    const QString status = reply ? rechargeStatus(reply->optional()) : QString();
    const bool waiting = reply && scan && PayStatus::isWaiting(status);
    // A scan charge answers with its pay status: a success without one the program knows may
    // still have taken the money.
    const bool unknownStatus =
        reply && scan && status != PayStatus::paid && !waiting && !PayStatus::isFailedOrClosed(status);
    // Every outcome but waiting closes the kept entry through the guard. A waiting one stays open,
    // and its id is stored for forgetKept; if the dialog has already gone, nothing here clears the
    // entry.
    if (!waiting) {
        co_await money_action_guard::end(kept, moneyActionError(reply), unknownStatus);
        // The cashier has been told to look at the member first: no success and no failure.
        if (unknownStatus)
            co_return std::nullopt;
    } else if (self) {
        self->_keptActionId = kept.actionId;
    }
    co_return reply ? reply->optional() : std::nullopt;
}

void MemberRechargeState::succeeded()
{
    AppToast::showToastCenter(rechargeText("vip_rechargedSuccessfullyToast"));
    // Both values are copied before the signal, because its receiver may close and destroy the
    // dialog.
    const bool backOffice = _isBackOffice;
    const QString tableId = _tableId;
    Q_EMIT closeRequested();
    if (backOffice)
        reloadBackOfficeMemberList();
    else
        updateMember(tableId);
}

void MemberRechargeState::startQueryOrder(QString busiOrderId, QString payId)
{
    // Both ids are needed later: the order id for each query, and the two together for closePay.
    // The first query goes out after one timer gap, not at once.
    _busiOrderId = std::move(busiOrderId);
    _payId = std::move(payId);
    _queriesLeft = maxQueries;
    // The customer may take up to the whole of the queries to confirm: the dialog shows the wait.
    _setPolling(true);
    _queryTimer.start();
}

QCoro::Task<> MemberRechargeState::queryOrder()
{
    if (!_polling)
        co_return;
    // The count falls before each request, so unanswered queries use it up too. Were maxQueries 3,
    // the first three timeouts would ask the server and the fourth would give up.
    if (_queriesLeft <= 0) {
        co_await giveUp();
        co_return;
    }
    --_queriesLeft;
    QPointer<MemberRechargeState> self(this);
    const QString busiOrderId = _busiOrderId;
    const NetResult<OrderDetailEntity> reply = co_await PayFirstOrderApi::instance().orderDetail(busiOrderId);
    // The polling may have ended during the request; a late answer must then neither report
    // success nor start the timer again.
    if (!self || !_polling)
        co_return;
    const QString status = reply && reply->has_value() && (*reply)->detail
                               ? (*reply)->detail->payStatus.value_or(QString())
                               : QString();
    if (status == PayStatus::paid || status == PayStatus::failed)
        co_await forgetKept();
    // Tested again because forgetKept was awaited just above, and the dialog may have gone in the
    // meantime.
    if (!self)
        co_return;
    if (status == PayStatus::paid) {
        _setPolling(false);
        succeeded();
        co_return;
    }
    if (status == PayStatus::failed) {
        co_await giveUp();
        co_return;
    }
    // Reached by any other status and by a failed request alike: a lost connection costs one query
    // and does not end the wait.
    _queryTimer.start();
}

QCoro::Task<> MemberRechargeState::forgetKept()
{
    // The id is taken out before the await, so a second call finds it empty and does nothing. This
    // happens after a failed payment, where queryOrder forgets the entry and giveUp calls here
    // again.
    const QString actionId = std::exchange(_keptActionId, QString());
    if (!actionId.isEmpty())
        co_await MoneyActionBook::forget(actionId);
}

QCoro::Task<> MemberRechargeState::giveUp()
{
    // Polling ends before the server is asked to close the payment, so no further query can run
    // beside that request.
    _setPolling(false);
    _queryTimer.stop();
    QPointer<MemberRechargeState> self(this);
    const QString busiOrderId = _busiOrderId;
    const QString payId = _payId;
    const NetResult<Json> closed = co_await PayFirstOrderApi::instance().closePay(busiOrderId, payId);
    // A pay order the server has closed took no money; one it could not close may still be paid
    // and stays kept for the next login.
    if (self && closed)
        co_await self->forgetKept();
    // The dialog closes whether or not the server could close the payment, and the toast below
    // appears even when the dialog is already gone.
    if (self)
        Q_EMIT self->closeRequested();
    AppToast::showToastCenter(rechargeText("vip_paymentFailedToast"));
}

QCoro::Task<> MemberRechargeState::updateMember(QString tableId)
{
    // Reads no field of the dialog, only its parameter and app-wide objects, because it runs on
    // after the dialog was asked to close. Keep it so when changing it.
    MemberInformationLogic *members = MemberInformationLogic::to();
    const bool dineIn = ShopManager::instance()._shopBusinessModeType == ShopBusinessModeType::dinner;
    // The dine-in checkout hands over the table of its bill.
    const DetailInquiryEntity source = dineIn && !tableId.isEmpty()
                                           ? members->getDetailMemberEntityByTableId(tableId)
                                           : members->getDetailMemberEntity();
    const std::optional<QString> memberId = source.info() ? source.info()->memberId : std::nullopt;
    if (!memberId || memberId->isEmpty())
        co_return;
    const NetResult<DetailMemberEntity> reply = co_await MemberApi::instance().queryMember(*memberId);
    if (!reply || !reply->has_value() || !(*reply)->data)
        co_return;
    // Looked up again, since the controller found before the request may have been replaced while
    // it ran.
    members = MemberInformationLogic::to();
    DetailInquiryEntity fresh;
    fresh.entity = **reply;
    fresh.useMemberFlag = source.useMemberFlag;
    // Outside dine-in a current member is replaced directly. Otherwise the fresh record goes to
    // the table's entry, updated if there is one and added if not; without a table id it is
    // dropped. useMemberFlag is carried over from the old record, as the fresh one starts without
    // it.
    if (!dineIn && members->currentMember().entity) {
        members->setDetailMemberEntity(fresh);
        co_return;
    }
    if (tableId.isEmpty())
        co_return;
    if (members->contains(tableId))
        members->updateEntityList(fresh, tableId);
    else
        members->addEntityList(fresh, tableId);
}

#include "moc_member_recharge_state.cpp"
