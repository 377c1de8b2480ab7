/*
 * Builds the detail pane of the takeaway page as one map, from the detail controller's order and
 * the row selected in the list controller. TakeAwayOrderDetailText does the mapping from plain
 * arguments. The state object finds both controllers when it is built, listens to their updated
 * signals and maps again on either one. It announces a change only if the resulting map differs. A
 * detail controller that it had to register itself is released again with the pane.
 */
#include "module/takeaway/take_away_order_detail_state.h"

#include "intl/messages.h"
#include "module/order_detail/order_detail_dialog_args.h"
#include "module/takeaway/take_away_list_tab_state.h"
#include "pub/entity/codes/delivery_platform.h"
#include "pub/entity/codes/takeaway_order_status.h"
#include "pub/entity/takeaway/take_away_detail_list.h"
#include "pub/ext/int_formating.h"
#include "pub/widget/navigation/controller_registry.h"
#include "utils/common_utils.h"

namespace {

using namespace TakeawayOrderStatus;

const QString kPaneDash = QStringLiteral("--");

// Absent and empty texts both read "--", so the view needs no placeholder of its own.
QString paneDash(const std::optional<QString> &text) { return text && !text->isEmpty() ? *text : kPaneDash; }

bool paneIs(const std::optional<QString> &field, QLatin1StringView code) { return field.value_or(QString()) == code; }

// The owners of the detail controllers that panes register themselves (never a route's id).
int nextPaneOwner()
{
    // Counts down before returning, so the first owner is -600001 and each later pane gets a
    // number of its own. None of them is 0, which the destructor reads as "nothing registered by
    // this pane".
    static int next = -600000;
    return --next;
}

QVariantList breakdown(const std::optional<QList<DetailItemInfo>> &rows)
{
    // An absent list gives an empty one, which amountRow() turns into a row that does not open.
    QVariantList out;
    for (const DetailItemInfo &row : rows.value_or(QList<DetailItemInfo>()))
        out << OrderDetailDialogArgs::variantOf(row.toJson());
    return out;
}

// The test is for presence, not value: an amount of 0 is still formatted, and only an absent one
// gives the empty text. `minus` is passed on as a flag; the amount's own sign is not changed here.
QVariantMap amountRow(const char *id, const char *titleKey, std::optional<qint64> amount, QVariantList list, bool minus)
{
    return {{QStringLiteral("id"), QString::fromLatin1(id)},
            {QStringLiteral("title"), Messages::text(titleKey)},
            // Empty: the row reads "--".
            {QStringLiteral("amount"), amount ? IntFormating::currencyFormatWithDef(amount) : QString()},
            // An empty list: no arrow, the row does not open.
            {QStringLiteral("list"), list},
            {QStringLiteral("minus"), minus}};
}

QVariantMap textRow(const char *labelKey, const QString &value)
{
    return {{QStringLiteral("label"), Messages::text(labelKey)}, {QStringLiteral("value"), value}};
}

} // namespace

namespace TakeAwayOrderDetailText {

// Works without a detail as well: the refund filter then gives the picture of a refund being
// handled, and any other filter the last one below.
QString stampIcon(const OrderDetail::Detail *detail, const QString &statusFilter)
{
    const std::optional<QString> state = detail ? detail->deliveryStatus : std::nullopt;
    // As on the cards, the refund filter wins over the order's own state. The fallback differs,
    // though: a refund that is neither refunded nor refused is shown as being handled.
    if (paneIs(state, refund) || statusFilter == refund) {
        const std::optional<QString> refundState = detail ? detail->refundStatus : std::nullopt;
        if (paneIs(refundState, TakeawayRefundStatus::refunded))
            return QStringLiteral("order_refunded_label_icon.png");
        if (paneIs(refundState, TakeawayRefundStatus::refused))
            return QStringLiteral("yijujue_status_icon.png");
        return QStringLiteral("daichuli_status_icon.png");
    }
    if (paneIs(state, toBeServed))
        return QStringLiteral("daichucan_status_icon.png");
    // This stage has its own picture here, unlike on the list cards.
    if (paneIs(state, served))
        return QStringLiteral("peicanzhong_status_icon.png");
    if (paneIs(state, toDeliver))
        return QStringLiteral("daipeisong_status_icon.png");
    if (paneIs(state, delivering))
        return QStringLiteral("peisongzhong_status_icon.png");
    if (paneIs(state, delivered) || paneIs(state, finished))
        return QStringLiteral("yiwancheng_status_icon.png");
    if (paneIs(state, cancelled))
        return QStringLiteral("order_cancelled_label_icon.png");
    return QStringLiteral("daijiedan_status_icon.png");
}

// `detail` may be null while a row is selected, for instance before its detail has arrived;
// `selected` alone decides whether the pane is empty.
QVariantMap pane(const OrderDetail::Detail *detail, const TakeAwayInfo *selected, const QString &statusFilter)
{
    // This map holds no other key, so a reader has to look at "empty" before anything else.
    if (!selected)
        return {{QStringLiteral("empty"), true}};
    // A blank detail stands in for a missing one, so the code below needs no null tests and its
    // absent fields turn into "--". Being static, it can be bound by reference without a copy.
    static const OrderDetail::Detail none;
    const OrderDetail::Detail &d = detail ? *detail : none;

    const QString title = Messages::text(TakeAwayCardText::platformNameKey(d.deliveryType)) + QStringLiteral("   #")
        + paneDash(d.daySeq);
    // The platforms whose refund and revenue come with their breakdown.
    const bool itemised = paneIs(d.deliveryType, DeliveryPlatform::meituan) || paneIs(d.deliveryType, DeliveryPlatform::taobao);
    // `minus` is set on the three rows that take money off: the order discount, the payment
    // discount and the refund. For a platform that is not itemised, the refund and income rows
    // keep their amounts but get an empty list and do not open.
    const QVariantList amounts{
        amountRow("orderAmount", "totalOrderAmount", d.orderAmount, breakdown(d.feeList), false),
        amountRow("discount", "orderDiscountAmount", d.orderDiscountAmount, breakdown(d.discountList), true),
        amountRow("payable", "customerPayableAmount", d.totalAmount, {}, false),
        amountRow("payDiscount", "paymentDiscountAmount", d.payDiscountAmount, breakdown(d.payDiscountList), true),
        amountRow("paid", "customerActualPaymentAmount", d.totalAmount, breakdown(d.payAmountList), false),
        amountRow("refund", "refundAmount", d.refundAmount, itemised ? breakdown(d.refundList) : QVariantList(), true),
        amountRow("income", "orderRevenue", d.orderIncome, itemised ? breakdown(d.orderIncomeList) : QVariantList(), false),
    };

    // The customer rows are present even without customer data, each reading "--". The rider and
    // refund rows below are left out instead.
    const OrderDetail::UserDeliveryVO user = d.userDeliveryVO.value_or(OrderDetail::UserDeliveryVO{});
    const QVariantList customer{
        textRow("customerName", paneDash(user.userName)),
        textRow("contactNumber", paneDash(user.userPhone)),
        textRow("deliveryAddress", paneDash(user.address)),
    };

    QVariantList rider;
    // A pending order shows no rider even if the detail already carries one; the empty list stands
    // for "no such section".
    if (d.deliverVO && !paneIs(d.deliveryStatus, pending))
        rider = {textRow("hc_config_del_ce_wu", paneDash(d.deliverVO->deliverService)),
                 textRow("hc_text_shou_dian_hua", paneDash(d.deliverVO->deliverPhone)),
                 textRow("hc_text_shou_ming_text", paneDash(d.deliverVO->deliverName))};
    QVariantList refundRows;
    if (d.deliverRefundVO)
        refundRows = {textRow("hc_text_pleas__text", paneDash(d.deliverRefundVO->reason)),
                      textRow("hc_text_please_time", paneDash(d.deliverRefundVO->time)),
                      textRow("hc_text_under__text", paneDash(d.deliverRefundVO->result))};

    // The two fallbacks to the list row apply only when the field is absent from the detail.
    return {
        {QStringLiteral("empty"), false},
        {QStringLiteral("title"), title},
        {QStringLiteral("platformOrderId"), paneDash(d.deliveryOrderId)},
        // Without a detail the list row still knows the shop's number and the order time.
        {QStringLiteral("shopOrderId"), paneDash(d.busiOrderId ? d.busiOrderId : selected->busiOrderId)},
        {QStringLiteral("orderTime"), paneDash(d.orderTime ? d.orderTime : selected->orderTime)},
        {QStringLiteral("deliveryTime"), paneDash(d.deliveryTime)},
        {QStringLiteral("businessTime"), paneDash(d.businessTime)},
        {QStringLiteral("stamp"), stampIcon(detail, statusFilter)},
        {QStringLiteral("amounts"), amounts},
        {QStringLiteral("customer"), customer},
        {QStringLiteral("remark"), paneDash(d.remark)},
        {QStringLiteral("rider"), rider},
        {QStringLiteral("refund"), refundRows},
    };
}

} // namespace TakeAwayOrderDetailText

TakeAwayOrderDetailState::TakeAwayOrderDetailState(QObject *parent)
    : QObject(parent)
    , _stacked(CommonUtils::isTable())
{
    // Has to come before put(), which is given nothing but the type's name to create the
    // controller from.
    TakeAwayDetailLogic::registerType();
    ControllerRegistry &registry = ControllerRegistry::instance();
    const QString type = QString::fromLatin1(TakeAwayDetailLogic::typeName);
    // A pane shown while no detail controller is registered brings its own and takes it away again.
    if (!registry.contains(type)) {
        // The owner number is kept only in this branch. A pane that finds a controller already
        // registered shares it and must not release it.
        _owner = nextPaneOwner();
        registry.put(type, QString(), _owner);
    }
    // The cast gives null if the lookup finds nothing of this type; the connection below and
    // _rebuild() both allow for that.
    _logic = qobject_cast<TakeAwayDetailLogic *>(registry.find(type));
    _list = TakeAwayListLogic::to();
    if (_logic)
        connect(_logic, &TakeAwayDetailLogic::updated, this, &TakeAwayOrderDetailState::_rebuild);
    if (_list)
        connect(_list, &TakeAwayListLogic::updated, this, &TakeAwayOrderDetailState::_rebuild);
    // Fills the pane at once, since the controllers may already hold a selection and a detail and
    // need not signal again.
    _rebuild();
}

TakeAwayOrderDetailState::~TakeAwayOrderDetailState()
{
    if (_owner != 0)
        ControllerRegistry::instance().releaseOwner(_owner);
}

void TakeAwayOrderDetailState::_rebuild()
{
    // Points at the optional inside the list controller; the first dereference below reaches the
    // optional, the second the order in it. Neither pointer may be kept beyond this call, as the
    // next selection or reload can change what they point at. pane() copies what it needs.
    const std::optional<TakeAwayInfo> *selected = _list ? &_list->selectedOrder() : nullptr;
    const TakeAwayInfo *row = selected && *selected ? &**selected : nullptr;
    QVariantMap next = TakeAwayOrderDetailText::pane(_logic ? _logic->detail() : nullptr, row,
                                                    _list ? _list->status() : QString());
    // The controllers also signal for things the pane does not show, such as new tab counts.
    // Comparing the whole map keeps those from redrawing the pane.
    if (next == _pane)
        return;
    _pane = std::move(next);
    Q_EMIT paneChanged();
}

#include "moc_take_away_order_detail_state.cpp"
