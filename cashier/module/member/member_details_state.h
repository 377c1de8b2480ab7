#pragma once

// The back office's member details dialog (the member summary, the member's coupons and level
// benefits, and the four member operations) and the rules dialog of one member coupon, with the
// texts their views show.

#include "pub/entity/member/coupon_entity.h"
#include "pub/entity/member/detail_member_entity.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <QVariantMap>

#include "module/member/member_benefits_logic.h"

// ---- the member summary and the level benefits ----

// The texts of a real-name member's cells: name, tel, cardNo, gender, levelName, registerSource,
// registerMethod, inviter, shopName, inviterTel, createTime, birthday, address, remark; a missing
// value is the empty text.
QVariantMap memberRealNameCells(const MemberInfo &info);

// What the member summary shows of a member: "realName" (card type "0"), "cells" (the real-name or
// the anonymous cells), "balanceLabel" (in the language of the moment it was made), "balance", "balanceActual",
// "balancePresent" (money texts), "score", "growth".
QVariantMap memberInfoSummary(const DetailMemberEntity &detail);

namespace level_view {
// The points payment rule: "integral_use_money" filled with the points, the currency symbol and the
// amount, then the cap ("use_per_limit") when the level has one.
QString getLimitStr(const MemberLevel &level);
// What the level gives: member price, the level discount ("9" for 90, "8.5" for 85), or an empty
// text when it gives neither.
QString benefitText(const std::optional<MemberLevel> &level);
// The discount text: the benefit, or "not_vip_discount" without one.
QString discountText(const std::optional<MemberLevel> &level);
// The rows of the level benefits, each {"label", "value"}; an absent level gives no discount and no
// points.
QVariantList rows(const std::optional<MemberLevel> &level);
} // namespace level_view

// ---- the rules of one coupon ----

namespace coupon_rules {
// The date of a date-and-time text (its first 10 characters when it has 11 or more).
QString getTimeStr(const std::optional<QString> &text);
// Week days "1" Monday .. "7" Sunday, joined with "、"; other entries are skipped.
QString getWeekStr(const std::optional<QStringList> &days);
// Each window as start-end, joined with ",".
QString getApplicableTimeStr(const std::optional<QList<ApplicableTime>> &times);
// "vip_notLimit" without a threshold, else "vip_fullUse" with the threshold as money.
QString getLimitStr(const CouponEntity &coupon);
// Order channels "1" to "4" by name, joined with "、"; other entries are skipped.
QString getApplicableChannelStr(const std::optional<QStringList> &channels);
// The label of the goods row, by the goods range and the first linked entry.
QString getApplicablelabel(const CouponEntity &coupon);
// The goods the coupon applies to (or does not apply to).
QString getApplicableGoodsRangeStr(const CouponEntity &coupon);
// The validity: the two dates joined with " - ".
QString validityStr(const CouponEntity &coupon);
// The seven rows of the rules dialog, each {"label", "value"}.
QVariantList rows(const CouponEntity &coupon);
// What a coupon card shows: id, cash, amount, name, limit, validity, usable, msg.
QVariantMap cardOf(const CouponEntity &coupon);
} // namespace coupon_rules

class CouponRulesState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Texts in the language of the moment: they follow a change of language.
    Q_PROPERTY(QVariantMap card READ card NOTIFY textsChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY textsChanged)
public:
    // Opens the rules dialog of the coupon.
    static void show(const CouponEntity &coupon);

    explicit CouponRulesState(QObject *parent = nullptr);

    QVariantMap card() const { return coupon_rules::cardOf(_coupon); }
    QVariantList rows() const { return coupon_rules::rows(_coupon); }

Q_SIGNALS:
    void textsChanged();

private:
    CouponEntity _coupon;
};

// ---- the details dialog ----

class MemberDetailsState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString memberId READ memberId WRITE setMemberId)
    Q_PROPERTY(int rowIndex MEMBER _rowIndex)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(QVariantMap summary READ summary NOTIFY changed)
    Q_PROPERTY(QVariantList levelRows READ levelRows NOTIFY changed)
    Q_PROPERTY(MemberBenefitsLogic *benefits READ benefits CONSTANT)
public:
    explicit MemberDetailsState(QObject *parent = nullptr);

    QString memberId() const { return _memberId; }
    void setMemberId(const QString &id) { _memberId = id; }
    bool loaded() const { return _detail.data.has_value(); }
    QVariantMap summary() const { return memberInfoSummary(_detail); }
    QVariantList levelRows() const;
    MemberBenefitsLogic *benefits() const { return MemberBenefitsLogic::to(); }
    const DetailMemberEntity &detail() const { return _detail; }

    // Queries the member; the reply fills the dialog while it is open.
    Q_INVOKABLE void load();
    Q_INVOKABLE void cancelMembership();
    Q_INVOKABLE void exchangePoints();
    Q_INVOKABLE void edit();
    Q_INVOKABLE void recharge();

    QCoro::Task<> loadMember();
    enum class Operation { cancelMembership, exchangePoints, edit, recharge };
    QCoro::Task<> runOperation(Operation operation);

Q_SIGNALS:
    void changed();
    void closeRequested();

private:
    QString _memberId;
    int _rowIndex = 0;
    DetailMemberEntity _detail;
};

// Whether the cashier may take money now: with shift handover on, this register needs an open
// shift (asked of the server; without one the cashier is told to open it first).
QCoro::Task<bool> memberShiftOpen();
