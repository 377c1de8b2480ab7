#include "module/checkout_dialogs/marketing_campaigns_state.h"

#include "module/checkout_dialogs/checkout_dialogs_dialogs.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/discount_type.h"
#include "pub/widget/navigation/controller_registry.h"
#include "intl/messages.h"
#include "module/cart_dialogs/cart_dialog_support.h"
#include "pub/log/log_work.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/checkout_ports.h"

#include <QQuickItem>

namespace {
bool isCashierGoodsDiscount(const std::optional<QString> &kind)
{
    static const QStringList kinds = {QStringLiteral("h2"), QStringLiteral("h21"), QStringLiteral("h22"),
                                      QStringLiteral("h23")};
    return kind && kinds.contains(*kind);
}

// The member of a pay-first or fast-food bill goes (the member controller is another screen's;
// while it is absent there is no member to detach).
void detachBillMember()
{
    ControllerRegistry &registry = ControllerRegistry::instance();
    if (!registry.contains(QStringLiteral("MemberInformationLogic")))
        return;
    if (QObject *members = registry.find(QStringLiteral("MemberInformationLogic")))
        QMetaObject::invokeMethod(members, "setDetailMemberEntity");
}
} // namespace

void SwitchMarketingCampaignsState::setActId(const QString &id)
{
    const std::optional<QString> next = id.isEmpty() ? std::nullopt : std::optional<QString>(id);
    if (_actId == next)
        return;
    _actId = next;
    Q_EMIT changed();
}

void SwitchMarketingCampaignsState::setIsFromQuickMeal(bool fromQuickMeal)
{
    if (_isFromQuickMeal == fromQuickMeal)
        return;
    _isFromQuickMeal = fromQuickMeal;
    Q_EMIT changed();
}

CheckoutDialogCalls *SwitchMarketingCampaignsState::order() const
{
    if (_isFromQuickMeal)
        return CheckoutPorts::quickMealCheckout();
    return CheckoutPorts::payFirstDialogs();
}

void SwitchMarketingCampaignsState::onInit()
{
    // The pay-first counter offers no list of its own here: only clearing the activity is possible.
    CheckoutDialogCalls *calls = _isFromQuickMeal ? order() : nullptr;
    _activities = calls ? calls->cashierActivities() : QList<CashierActListEntityData>();
    _selected = -1;
    if (_actId) {
        for (int i = 0; i < _activities.size(); ++i) {
            const std::optional<QString> &id = _activities[i].activityId;
            if (id && !id->isEmpty() && *id == *_actId) {
                _selected = i;
                break;
            }
        }
    }
    Q_EMIT changed();
}

QVariantList SwitchMarketingCampaignsState::tiles() const
{
    QVariantList out;
    for (int i = 0; i < _activities.size(); ++i)
        out << QVariantMap{{QStringLiteral("name"), _activities[i].activityName.value_or(QString())},
                           {QStringLiteral("typeName"), _activities[i].activityTypeName.value_or(QString())},
                           {QStringLiteral("selected"), i == _selected}};
    return out;
}

void SwitchMarketingCampaignsState::toggle(int index)
{
    if (index < 0 || index >= _activities.size())
        return;
    _selected = _selected == index ? -1 : index;
    Q_EMIT changed();
}

ActivityConflicts SwitchMarketingCampaignsState::conflictsOf(const CashierActListEntityData &activity,
                                                            const CheckoutDialogCalls &order)
{
    ActivityConflicts c;
    if (activity.isUnionVip == Flag::no && order.memberPhone()) {
        c.names << Messages::text(QStringLiteral("dialog_vipDiscount"));
        c.removeMember = true;
    }
    if (activity.isUnionManual == Flag::no) {
        c.clearOrderDiscount = true;
        const std::optional<OrderDiscount> whole = order.orderDiscount();
        if (whole && (whole->discountType == DiscountType::orderRate || whole->discountType == DiscountType::orderReduction))
            c.names << Messages::text(QStringLiteral("dialog_cashierWholeDiscount"));
        for (const DiscountInfo &d : order.billDiscounts()) {
            if (!isCashierGoodsDiscount(d.discountType))
                continue;
            c.names << d.discountTypeDesc.value_or(QString());
            c.uniqueIds << d.uniqueId.value_or(QString());
        }
    }
    return c;
}

void SwitchMarketingCampaignsState::confirm(QQuickItem *view) { confirmTask(QPointer<QQuickItem>(view)); }

QCoro::Task<> SwitchMarketingCampaignsState::confirmTask(QPointer<QQuickItem> view)
{
    if (_busy)
        co_return;
    _busy = true;
    QPointer<SwitchMarketingCampaignsState> self(this);
    co_await apply();
    if (self)
        _busy = false;
    if (view)
        cart_dialogs::closeDialogOf(view);
}

QCoro::Task<> SwitchMarketingCampaignsState::apply()
{
    CheckoutDialogCalls *calls = order();
    if (!calls) {
        LogWork::writeLog(QStringLiteral("SwitchMarketingCampaignsDialog: no checkout is open"),
                          LogErrorType::exceptionError);
        co_return;
    }
    if (_selected < 0) {
        calls->updateActId(std::nullopt);
        co_return;
    }
    const CashierActListEntityData activity = _activities[_selected];
    const bool quickMeal = _isFromQuickMeal;
    if (activity.activityId == _actId)
        co_return;
    const ActivityConflicts conflicts = conflictsOf(activity, *calls);
    if (!conflicts.names.isEmpty()) {
        CheckoutDialogs::DiscountConflictInputs inputs;
        inputs.names = conflicts.names;
        const std::optional<bool> agreed = co_await DialogUtils::open(CheckoutDialogs::discountConflict, std::move(inputs));
        if (agreed != true)
            co_return;
        // The checkout may have closed while the question was open (and this state with it).
        QuickMealCheckoutPort *quick = quickMeal ? CheckoutPorts::quickMealCheckout() : nullptr;
        calls = quickMeal ? static_cast<CheckoutDialogCalls *>(quick) : CheckoutPorts::payFirstDialogs();
        if (!calls)
            co_return;
        if (conflicts.removeMember) {
            detachBillMember();
            // Without a recalculation of its own: the activity set below prices the bill once.
            if (quick)
                quick->voucherUpdateTel();
            else
                calls->clearMemberContact();
        }
        if (conflicts.clearOrderDiscount)
            calls->clearOrderDiscount();
        for (const QString &id : conflicts.uniqueIds)
            calls->removeFavourableByUniqueId(id);
    }
    calls->updateActId(activity.activityId);
}

QStringList DiscountConflictState::lines() const
{
    const QString suffix = Messages::text(QStringLiteral("loseEffectiveness"));
    QStringList out;
    for (const QString &name : _names)
        out << name + suffix;
    return out;
}

#include "moc_marketing_campaigns_state.cpp"
