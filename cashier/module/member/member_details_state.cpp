/*
 * Builds the texts that the member details dialog and the coupon rules dialog show, and runs the
 * four member operations. The builders are free functions over a member, level or coupon record:
 * they keep no state and look their labels up on each call, so re-reading a property after a
 * language change gives new texts. A loaded member goes into the dialog state and into the shared
 * benefits logic, whose changes come back as the dialog's own change signal. An operation passes a
 * permission check, for some an open-shift check too, then asks the dialog to close before the
 * next one opens.
 */
#include "module/member/member_details_state.h"

#include "module/member/member_dialogs.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/coupon_channel.h"
#include "pub/entity/codes/coupon_goods_range.h"
#include "pub/entity/codes/member_card_type.h"
#include "pub/entity/codes/member_level_discount_type.h"
#include "pub/entity/codes/member_sex.h"
#include "pub/entity/codes/member_status.h"
#include "pub/provider/currency_symbol.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/member/member_inquiry_dialog_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/repository/member_api.h"
#include "net/repository/shift_api.h"
#include "pub/entity/shift/query_open_shift_status.h"
#include "pub/ext/int_formating.h"
#include "pub/manager/shop_manager.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "utils/app_toast.h"

#include <QDateTime>
#include <QPointer>

namespace {

// An absent text becomes the empty text, so a missing field and an empty one look the same in the
// rows and cards.
QString detailsValue(const std::optional<QString> &s) { return s.value_or(QString()); }
// An absent amount is handed on as absent, so the formatter decides how a missing sum looks. Score
// and growth differ: they fall back to 0 here.
QString detailsMoney(std::optional<qint64> fen) { return IntFormating::currencyFormatWithDef(fen); }

// The symbol of the shop's currency ("￥" when none is set).
QString detailsSymbol() { return CurrencySymbol::instance().symbol(); }

QVariantMap detailsRow(const QString &label, const QString &value)
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}};
}

} // namespace

// ---- the member summary -----------------------------------------------------------------------

QVariantMap memberRealNameCells(const MemberInfo &info)
{
    // The anonymous cells are the base and the personal ones go on top. Inserting into a
    // QVariantMap replaces the value of an existing key, so the order decides which value wins.
    QVariantMap cells = memberAnonymousCells(info);
    // Stays empty when the sex is absent or is neither of the two codes.
    QString gender;
    if (info.sex == MemberSex::male)
        gender = Messages::text("vip_male");
    else if (info.sex == MemberSex::female)
        gender = Messages::text("vip_female");
    cells.insert(QStringLiteral("name"), detailsValue(info.name));
    cells.insert(QStringLiteral("tel"), detailsValue(info.tel));
    cells.insert(QStringLiteral("gender"), gender);
    cells.insert(QStringLiteral("birthday"), detailsValue(info.birthday));
    cells.insert(QStringLiteral("address"), detailsValue(info.address));
    return cells;
}

QVariantMap memberInfoSummary(const DetailMemberEntity &detail)
{
    // Before a member is loaded this is a default record, so the map has the same eight keys at
    // any time and the views can bind to them early.
    const MemberInfo info = detail.data.value_or(MemberInfo{});
    const bool realName = info.cardType == MemberCardType::realName;
    return {
        {QStringLiteral("realName"), realName},
        {QStringLiteral("cells"), realName ? memberRealNameCells(info) : memberAnonymousCells(info)},
        {QStringLiteral("balanceLabel"), Messages::text("label_unit").arg(Messages::text("balance"), detailsSymbol())},
        {QStringLiteral("balance"), detailsMoney(info.balanceSum)},
        {QStringLiteral("balanceActual"), detailsMoney(info.balanceActual)},
        {QStringLiteral("balancePresent"), detailsMoney(info.balancePresent)},
        {QStringLiteral("score"), QString::number(info.score.value_or(0))},
        {QStringLiteral("growth"), QString::number(info.growth.value_or(0))},
    };
}

// ---- the level benefits ---------------------------------------------------------------------------

namespace level_view {

QString getLimitStr(const MemberLevel &level)
{
    // Some languages glue the points to the word after them ("%sPoints for %s%s,") and end the
    // rule with the separator the cap brings along itself: the number gets its space before a
    // Latin word, and a trailing separator goes, so the line never reads "1,, up to".
    QString rule = Messages::text(QStringLiteral("integral_use_money"));
    const qsizetype at = rule.indexOf(QStringLiteral("%s"));
    // Only the first placeholder, the points, is looked at. The size check covers a rule that ends
    // right after "%s", where there is no next character to read. A Chinese character after it is
    // a letter too, but not of the Latin script, so it gets no space.
    if (at >= 0 && at + 2 < rule.size()) {
        const QChar next = rule.at(at + 2);
        if (next.isLetter() && next.script() == QChar::Script_Latin)
            rule.insert(at + 2, u' ');
    }
    // The space had to go in first, while "%s" still marked where the number ends. The values fill
    // the placeholders by position: points, currency symbol, amount.
    QString text = Messages::fill(rule, {QString::number(level.discountBalanceScore.value_or(0)), detailsSymbol(),
                                         detailsMoney(level.discountAmount)});
    // Strips one character per turn, so a mixed ending such as ", " goes completely: first the
    // space, then the comma. It must run before the cap is appended, because the cap text starts
    // with its own separator.
    while (!text.isEmpty() && (text.endsWith(u',') || text.endsWith(u'\uFF0C') || text.back().isSpace()))
        text.chop(1);
    if (level.upperLimit == Flag::yes)
        text += Messages::text(QStringLiteral("use_per_limit"), {detailsSymbol(), detailsMoney(level.upperLimitAmount)});
    return text;
}

QString discountText(const std::optional<MemberLevel> &level)
{
    // An empty benefit is the sign for "no discount", so a new case in benefitText must return a
    // non-empty text to show up here.
    const QString benefit = benefitText(level);
    return benefit.isEmpty() ? Messages::text("not_vip_discount") : benefit;
}

QString benefitText(const std::optional<MemberLevel> &level)
{
    // The discount type picks the branch, so a discount number stored on a member-price level is
    // ignored.
    if (level && level->discountType == MemberLevelDiscountType::memberPrice)
        return Messages::text("enjoy_vip_price");
    // An absent, zero or negative discount counts as no benefit and falls through to the empty
    // text. The check also makes the dereference below valid.
    if (level && level->discountType == MemberLevelDiscountType::levelDiscount && level->discount.value_or(0) > 0) {
        // Tenths, with one decimal and without a trailing ".0": 85 is 8.5, 90 is 9.
        const qint64 tenths = *level->discount;
        // Integer division and remainder avoid floating point: 88 gives 8 and 8, so "8.8"; 5 gives
        // 0 and 5, so "0.5"; 100 leaves no remainder and gives "10".
        const QString rate = tenths % 10 == 0 ? QString::number(tenths / 10)
                                              : QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
        return Messages::text("enjoy_vip_discount") + QStringLiteral("(") + rate + Messages::text("fracture") + QStringLiteral(")");
    }
    return QString();
}

QVariantList rows(const std::optional<MemberLevel> &level)
{
    // True only when a level is present, which is why the points row below may dereference the
    // level without another check.
    const bool attainable = level && level->attainable == Flag::yes;
    QVariantList out;
    // The first two rows are there for any level, even an absent one. The earning rule and the
    // deduction rule each depend on their own flag, so the list has two to four rows.
    out << detailsRow(Messages::text("vipDiscount"), discountText(level));
    out << detailsRow(Messages::text("vip_memberPoints"),
                      Messages::text(attainable ? "vip_can_earn_points" : "vip_cannot_earn_points"));
    if (attainable)
        out << detailsRow(Messages::text("vip_points_rules"),
                          Messages::text(QStringLiteral("use_get_integral"),
                                         {detailsSymbol(), detailsMoney(level->attainBalanceAmount),
                                          QString::number(level->attainScore.value_or(0))}));
    if (level && level->discountable == Flag::yes)
        out << detailsRow(Messages::text("vip_deduction_rules"), getLimitStr(*level));
    return out;
}

} // namespace level_view

// ---- the rules of one coupon ----------------------------------------------------------------------

namespace coupon_rules {

QString getTimeStr(const std::optional<QString> &text)
{
    const QString t = text.value_or(QString());
    // A text of 10 characters or fewer passes through whole, and an absent one gives the empty
    // text. The cut goes by length alone; the content is not parsed as a date.
    return t.size() >= 11 ? t.left(10) : t;
}

QString getWeekStr(const std::optional<QStringList> &days)
{
    // Indexed by day number minus one, so the order must stay Monday to Sunday.
    static const char *names[] = {"vip_monday", "vip_tuesday", "vip_wednesday", "vip_thursday",
                                  "vip_friday", "vip_saturday", "vip_sunday"};
    QStringList out;
    for (const QString &day : days.value_or(QStringList{})) {
        bool ok = false;
        const int n = day.toInt(&ok);
        // Comparing with the number written back accepts only the plain form: "01" parses as 1 but
        // is not "1", so it is skipped. The entries keep their incoming order, and duplicates are
        // repeated: "7", "01", "1" gives Sunday, then Monday.
        if (ok && n >= 1 && n <= 7 && day == QString::number(n))
            out << Messages::text(names[n - 1]);
    }
    return out.join(QStringLiteral("、"));
}

QString getApplicableTimeStr(const std::optional<QList<ApplicableTime>> &times)
{
    QStringList out;
    // A window with one end missing still shows its dash, for example "-18:00" without a start.
    for (const ApplicableTime &t : times.value_or(QList<ApplicableTime>{}))
        out << detailsValue(t.start) + QStringLiteral("-") + detailsValue(t.end);
    return out.join(QStringLiteral(","));
}

QString getLimitStr(const CouponEntity &coupon)
{
    // Only an explicit "no" means no limit. Any other value shows the threshold, with an absent
    // amount left to the money formatter.
    if (coupon.isThreshold == Flag::no)
        return Messages::text("vip_notLimit");
    return Messages::text(QStringLiteral("vip_fullUse"), {detailsMoney(coupon.lowerThreshold)});
}

QString getApplicableChannelStr(const std::optional<QStringList> &channels)
{
    QStringList out;
    for (const QString &c : channels.value_or(QStringList{})) {
        if (c == CouponChannel::scanCodeOrder)
            out << Messages::text("vip_scanCodeOrder");
        else if (c == CouponChannel::cashierOrder)
            out << Messages::text("vip_cashierOrder");
        else if (c == CouponChannel::inStoreTakeAway)
            out << Messages::text("vip_instoreTakeAway");
        else if (c == CouponChannel::inStoreDineIn)
            out << Messages::text("vip_instoreInself");
    }
    return out.join(QStringLiteral("、"));
}

QString getApplicablelabel(const CouponEntity &coupon)
{
    const QList<ApplicableGoodsLinkId> links = coupon.applicableGoodsLinkId.value_or(QList<ApplicableGoodsLinkId>{});
    // Only the first link decides between the goods and the class wording, and an empty list takes
    // the class wording. The label and getApplicableGoodsRangeStr form one row, so both must
    // branch on the same ranges.
    const bool firstIsGoods = !links.isEmpty() && links.first().skuName.has_value();
    const QString range = detailsValue(coupon.applicableGoodsRange);
    if (range == CouponGoodsRange::allGoods)
        return QStringLiteral("适用商品");
    if (range == CouponGoodsRange::listedGoods)
        return Messages::text(firstIsGoods ? "hc_text_use_m_oduct" : "hc_text_use_split_class");
    if (range == CouponGoodsRange::exceptListed)
        return Messages::text(firstIsGoods ? "hc_not_text_u_oduct" : "hc_not_text_u_class");
    return QString();
}

QString getApplicableGoodsRangeStr(const CouponEntity &coupon)
{
    const QString range = detailsValue(coupon.applicableGoodsRange);
    if (range == CouponGoodsRange::allGoods)
        return Messages::text("vip_allProductPart");
    if (range == CouponGoodsRange::listedGoods || range == CouponGoodsRange::exceptListed) {
        QStringList names;
        for (const ApplicableGoodsLinkId &link : coupon.applicableGoodsLinkId.value_or(QList<ApplicableGoodsLinkId>{}))
            names << (link.skuName ? *link.skuName : detailsValue(link.groupName));
        return names.join(QStringLiteral("、"));
    }
    // An unknown or absent range falls back to the name of the bound SKU, while the label for such
    // a range is empty.
    return detailsValue(coupon.couponBindSkuName);
}

QString validityStr(const CouponEntity &coupon)
{
    return getTimeStr(coupon.effectiveTimeStart) + QStringLiteral(" - ") + getTimeStr(coupon.effectiveTimeEnd);
}

QVariantList rows(const CouponEntity &coupon)
{
    // A cash coupon is named by its own title, any other by the goods it is bound to. cardOf makes
    // the same choice for the card's name.
    const QString content = coupon.isCashCoupon() ? detailsValue(coupon.couponName) : detailsValue(coupon.couponBindSkuName);
    return {
        detailsRow(Messages::text("vip_couponContent"), content),
        detailsRow(Messages::text("vip_couponValidity"), validityStr(coupon)),
        detailsRow(Messages::text("vip_couponWeek"), getWeekStr(coupon.applicableWeek)),
        detailsRow(Messages::text("vip_couponTime"), getApplicableTimeStr(coupon.applicableTime)),
        detailsRow(Messages::text("vip_couponUseThreshold"), getLimitStr(coupon)),
        detailsRow(Messages::text("vip_couponChannels"), getApplicableChannelStr(coupon.applicableChannel)),
        detailsRow(getApplicablelabel(coupon), getApplicableGoodsRangeStr(coupon)),
    };
}

QVariantMap cardOf(const CouponEntity &coupon)
{
    // Amount and limit are filled for cash coupons only; for the others the keys stay in the map
    // with empty texts.
    const bool cash = coupon.isCashCoupon();
    return {
        {QStringLiteral("id"), detailsValue(coupon.couponEntityId)},
        {QStringLiteral("cash"), cash},
        {QStringLiteral("amount"), cash ? detailsMoney(coupon.couponAmount) : QString()},
        {QStringLiteral("name"), cash ? detailsValue(coupon.couponName) : detailsValue(coupon.couponBindSkuName)},
        {QStringLiteral("limit"), cash ? getLimitStr(coupon) : QString()},
        {QStringLiteral("validity"), validityStr(coupon)},
        {QStringLiteral("usable"), coupon.isUsable()},
        {QStringLiteral("msg"), detailsValue(coupon.msg)},
    };
}

} // namespace coupon_rules

namespace {
// Carries the coupon from show() to the state object. The dialog kind takes no inputs and the
// state's constructor receives only a parent, so this single slot is the way in. Each show()
// overwrites it.
CouponEntity &pendingRulesCoupon()
{
    static CouponEntity coupon;
    return coupon;
}
} // namespace

void CouponRulesState::show(const CouponEntity &coupon)
{
    // Must be stored before the dialog is presented, because the state copies the slot while it is
    // being constructed.
    pendingRulesCoupon() = coupon;
    DialogUtils::present(MemberDialogs::couponRules, NoDialogInputs{});
}

// Takes its own copy, so a later show() does not change the coupon of a rules dialog that already
// exists.
CouponRulesState::CouponRulesState(QObject *parent) : QObject(parent), _coupon(pendingRulesCoupon())
{
    connect(&MessagesController::instance(), &MessagesController::languageChanged, this, &CouponRulesState::textsChanged);
}

// ---- the details dialog ---------------------------------------------------------------------------

MemberDetailsState::MemberDetailsState(QObject *parent) : QObject(parent)
{
    // The one signal serves the summary, the level rows and the loaded flag, so a change in the
    // benefits logic or of the language makes the views read them all again.
    connect(MemberBenefitsLogic::to(), &MemberBenefitsLogic::changed, this, &MemberDetailsState::changed);
    connect(&MessagesController::instance(), &MessagesController::languageChanged, this, &MemberDetailsState::changed);
}

QVariantList MemberDetailsState::levelRows() const
{
    return level_view::rows(_detail.data ? _detail.data->memberLevel : std::nullopt);
}

// Starts the query and returns without waiting. The member id must be set before this call, since
// loadMember reads it at once.
void MemberDetailsState::load() { loadMember(); }

QCoro::Task<> MemberDetailsState::loadMember()
{
    // The coroutine outlives the call that started it, so the pointer tells after the wait whether
    // this object still exists. It is tested first, before any member is touched.
    QPointer<MemberDetailsState> self(this);
    const NetResult<DetailMemberEntity> reply = co_await MemberApi::instance().queryMember(_memberId);
    // The dialog may have closed meanwhile; a reply without a member leaves it empty.
    if (!self || !reply || !reply->has_value() || !(*reply)->data)
        co_return;
    _detail = **reply;
    MemberBenefitsLogic *benefits = MemberBenefitsLogic::to();
    // The shared logic gets the new member and loses the previous coupon choice before its reset
    // and its own request, so that neither works with the last member's data.
    benefits->entity = _detail;
    benefits->selectCouponEntity = std::nullopt;
    benefits->reSet();
    Q_EMIT changed();
    // Comes after the signal, so the summary shows without waiting for this request. Nothing of
    // this object is used after the wait, so no further check of the pointer is needed.
    co_await benefits->featApi(true);
}

void MemberDetailsState::cancelMembership() { runOperation(Operation::cancelMembership); }
void MemberDetailsState::exchangePoints() { runOperation(Operation::exchangePoints); }
void MemberDetailsState::edit() { runOperation(Operation::edit); }
void MemberDetailsState::recharge() { runOperation(Operation::recharge); }

QCoro::Task<> MemberDetailsState::runOperation(Operation operation)
{
    struct Gate {
        const char *title;
        StaffPermissionType type;
        bool shift;
    };
    // Indexed by the Operation value, so the rows must keep the order of that enum: cancel,
    // points, edit, recharge. The last column asks for an open shift, which only the points
    // exchange does without.
    static const Gate gates[] = {
        {"account_authorization_vipDestroy", StaffPermissionType::vipDestroy, true},
        {"account_authorization_vipAdjustPoints", StaffPermissionType::vipAdjustPoints, false},
        {"account_authorization_vipUpdate", StaffPermissionType::vipUpdate, true},
        {"account_authorization_vipRecharge", StaffPermissionType::vipRecharge, true},
    };
    const Gate &gate = gates[int(operation)];
    QPointer<MemberDetailsState> self(this);
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(Messages::text(gate.title), gate.type);
    // Each wait may outlast the dialog, so the pointer is tested again after each one. A refusal
    // ends here with the dialog still open.
    if (!allowed || !self)
        co_return;
    if (gate.shift) {
        const bool open = co_await memberShiftOpen();
        if (!open || !self)
            co_return;
    }
    // Read before the dialog goes.
    const DetailMemberEntity detail = _detail;
    const MemberInfo info = detail.data.value_or(MemberInfo{});
    // Prefers the id from the loaded record. If no member has been loaded, the id the dialog was
    // opened with is used.
    const QString memberId = info.memberId.value_or(_memberId);
    Q_EMIT closeRequested();
    switch (operation) {
    case Operation::cancelMembership: {
        MemberDialogs::CancelInputs inputs;
        inputs.memberId = memberId;
        DialogUtils::open(MemberDialogs::memberCancel, std::move(inputs));
        break;
    }
    case Operation::exchangePoints: {
        MemberDialogs::EditScoreInputs inputs;
        inputs.memberId = memberId;
        // The points dialog receives the whole record as JSON text, because its input is a single
        // string.
        inputs.entity = QString::fromStdString(detail.toJson().dump());
        DialogUtils::open(MemberDialogs::editScore, std::move(inputs));
        break;
    }
    case Operation::edit: {
        MemberDialogs::AddMemberInputs inputs;
        inputs.tel = detailsValue(info.tel);
        inputs.memberId = memberId;
        inputs.name = info.name.value_or(QString());
        inputs.birthday = info.birthday.value_or(QString());
        inputs.address = info.address.value_or(QString());
        inputs.cardNo = info.cardNo.value_or(QString());
        inputs.remark = info.remark.value_or(QString());
        inputs.cardType = info.cardType.value_or(QString());
        // Set only when present: assigning an empty text would make the QVariant valid, and the
        // form could no longer tell "no level" from a level.
        if (info.levelId)
            inputs.levelId = *info.levelId;
        if (info.levelName)
            inputs.levelName = *info.levelName;
        inputs.isSetPwd = info.isSetPwd.value_or(QString());
        bool ok = false;
        // The flag stays false for an absent or non-numeric sex, and the form then keeps its
        // default of 1.
        const int sex = info.sex ? info.sex->toInt(&ok) : 0;
        if (ok)
            inputs.sex = sex;
        DialogUtils::open(MemberDialogs::addMember, std::move(inputs));
        break;
    }
    case Operation::recharge:
        // Tested after the close request, so for a deactivated member the dialog is asked to close
        // and only the toast appears.
        if (info.status == MemberStatus::deactivated) {
            AppToast::showToast(Messages::text("vip_memberHasBeenDeactivatedToast"));
            break;
        }
        {
            MemberDialogs::RechargeInputs inputs;
            inputs.memberId = memberId;
            inputs.rowIndex = _rowIndex;
            inputs.tableId = QString();
            // Marks the recharge as coming from the back office, which has no table; the row index
            // tells which row of the list the member is in.
            inputs.isBackOffice = true;
            DialogUtils::present(MemberDialogs::memberRecharge, inputs);
        }
        break;
    }
}

QCoro::Task<bool> memberShiftOpen()
{
    // Without shift handover no shift is needed, and the server is not asked.
    if (!ShopManager::instance().isHandoverShift())
        co_return true;
    const std::optional<QueryOpenShiftStatus> status = co_await ShiftApi::instance().queryOpenShiftStatus();
    // No answer counts as not open. This path shows no message of its own, unlike the one below,
    // where the server did answer.
    if (!status)
        co_return false;
    // An answer without the detail value is treated like a closed shift, so the cashier is told to
    // open one.
    if (status->detail.value_or(false))
        co_return true;
    AppToast::showToastCenter(Messages::text("please_open_shift_first"));
    co_return false;
}

#include "moc_member_details_state.cpp"
