/*
 * Keeps the coupon choice of a custom recharge in two lists that must stay in step: the chosen
 * records with their counts, and their ids for quick tick tests. click, edit and deleteCoupon
 * change the choice, featApi empties it, and the recharge request reads it from here.
 */
#include "module/member/member_rechange_logic.h"

#include "net/repository/marketing_api.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"

#include <QPointer>

void MemberRechangeLogic::registerType()
{
    ControllerRegistry::registerOnce<MemberRechangeLogic, ControllerRegistry::Start::withOnInit>();
}

MemberRechangeLogic *MemberRechangeLogic::to() { return findPageController<MemberRechangeLogic>(); }

MemberRechangeLogic::MemberRechangeLogic(QObject *parent)
    : QObject(parent)
{
}

QList<CouponList> MemberRechangeLogic::templates() const
{
    if (!_couponTemplateEntity || !_couponTemplateEntity->data)
        return {};
    return _couponTemplateEntity->data->items.value_or(QList<CouponList>());
}

QCoro::Task<> MemberRechangeLogic::featApi()
{
    QPointer<MemberRechangeLogic> self(this);
    // The choice is emptied and announced before the request, so no old tick stays visible while
    // the templates load.
    _selectCouponList.clear();
    _selectIdList.clear();
    Q_EMIT changed();
    std::optional<ListCouponTemplateEntity> reply = co_await MarketingApi::instance().listCouponTemplate();
    if (!self)
        co_return;
    if (reply)
        _couponTemplateEntity = std::move(reply);
    Q_EMIT changed();
}

void MemberRechangeLogic::drop(const QString &templateId)
{
    // Both lists are cut together; an id left behind would show a tick for a coupon that is no
    // longer sent.
    _selectCouponList.removeIf([&templateId](const CouponList &c) { return c.couponTemplateId.value_or(QString()) == templateId; });
    _selectIdList.removeAll(templateId);
}

void MemberRechangeLogic::deleteCoupon(const CouponList &coupon)
{
    drop(coupon.couponTemplateId.value_or(QString()));
    Q_EMIT changed();
}

void MemberRechangeLogic::edit(const CouponList &coupon, const QString &count)
{
    // Only the exact text "0" drops the coupon: "10" and even an emptied field are stored as the
    // count.
    const QString id = coupon.couponTemplateId.value_or(QString());
    // A count of nought gives none of it: the template leaves the choice.
    if (const bool noneGiven = count.size() == 1 && count.front() == QLatin1Char('0'); noneGiven) {
        drop(id);
        return;
    }
    for (CouponList &chosen : _selectCouponList)
        if (chosen.couponTemplateId.value_or(QString()) == id)
            chosen.count = count;
}

void MemberRechangeLogic::click(const CouponList &coupon)
{
    const QString id = coupon.couponTemplateId.value_or(QString());
    if (_selectIdList.contains(id)) {
        drop(id);
    } else {
        // The count is set on a copy, so the loaded template keeps its own.
        CouponList chosen = coupon;
        chosen.count = QStringLiteral("1");
        _selectCouponList.append(chosen);
        _selectIdList.append(id);
    }
    Q_EMIT changed();
}

#include "moc_member_rechange_logic.cpp"
