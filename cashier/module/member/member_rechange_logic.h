#pragma once

// The coupons a custom member recharge gives: the shop's coupon templates and the ones chosen,
// each the template's own record with its count.

#include "pub/entity/coupon/list_coupon_template_entity.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>

#include <optional>

class MemberRechangeLogic : public QObject {
    Q_OBJECT
public:
    static constexpr const char *typeName = "MemberRechangeLogic";
    static void registerType();
    // The registered controller; a new one is registered (and its templates loaded) when none is.
    static MemberRechangeLogic *to();

    explicit MemberRechangeLogic(QObject *parent = nullptr);

    void onInit() { featApi(); }
    // Reloads the templates and clears the choice; a failed load keeps the templates held.
    QCoro::Task<> featApi();
    // Ticks the template, with count "1", or unticks it when it is chosen.
    void click(const CouponList &coupon);
    // Drops the chosen template (by its id) and redraws. (`delete` itself is a C++ keyword.)
    void deleteCoupon(const CouponList &coupon);
    // A typed count: "0" drops the template, anything else becomes its count; neither redraws, so
    // the row being typed in keeps its text. A template no longer chosen is left alone.
    void edit(const CouponList &coupon, const QString &count);

    const QList<CouponList> &selectCouponList() const { return _selectCouponList; }
    const QStringList &selectIdList() const { return _selectIdList; }
    const std::optional<ListCouponTemplateEntity> &couponTemplateEntity() const { return _couponTemplateEntity; }
    // The templates as loaded (none before the first answer).
    QList<CouponList> templates() const;

Q_SIGNALS:
    void changed();

private:
    // Drops the template and its id from the choice, without redrawing.
    void drop(const QString &templateId);

    QList<CouponList> _selectCouponList;
    std::optional<ListCouponTemplateEntity> _couponTemplateEntity;
    QStringList _selectIdList;
};
