#pragma once

#include "utils/seam_entry.h"

#include "pub/entity/member/coupon_entity.h"
#include "pub/entity/member/detail_member_entity.h"
#include "pub/event/event_bus_util.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

// A member as attached to a bill. All fields empty: no member.
struct DetailInquiryEntity {
    std::optional<DetailMemberEntity> entity;
    std::optional<CouponEntity> couponEntity;
    // "1" the bill uses the member's benefits, "0" not, none: not decided (the server's default).
    std::optional<QString> useMemberFlag;
    std::optional<QString> cancelCoupon;

    bool isEmpty() const { return !entity && !couponEntity && !useMemberFlag && !cancelCoupon; }
    // The member record, or nullptr without one.
    const MemberInfo *info() const { return entity && entity->data ? &*entity->data : nullptr; }
    MemberInfo *info() { return entity && entity->data ? &*entity->data : nullptr; }
};

// One dine-in table's member.
struct DetailMemberEntityByTableId {
    DetailInquiryEntity inquiry;
    std::optional<CouponEntity> couponEntity;
    QString tableId;
    std::optional<QString> useMemberFlag;
    std::optional<QString> cancelCoupon;
};

// A member's data changed: `tel` is the member's phone, or empty when the current member changed.
class MemberInfoRefreshEvent : public Event {
public:
    MemberInfoRefreshEvent(QString tel, bool isRefresh = true) : tel(std::move(tel)), isRefresh(isRefresh) {}
    QString tel;
    bool isRefresh = true;
};

// Which member is attached to which bill: the current member of the pay-first counter and the
// fast-food screen, and one entry per dine-in table. App-wide and permanent.
class MemberInformationLogic : public QObject {
    Q_OBJECT
public:
    static constexpr const char *typeName = "MemberInformationLogic";
    static void registerType();
    // The registered controller (made for the app when missing).
    static MemberInformationLogic *to();

    // Shows a member on the customer screen: display name and level name (both none: no member).
    using VipInfoSender = std::function<void(const std::optional<QString> &name, const std::optional<QString> &level)>;
    static VipInfoSender &vipInfoSender();
    // Computes a dine-in table's amount again after its member, coupon or balance changed; the table
    // screen lies above the members and installs it at start, doing nothing while it is not open.
    using TableRecompute = std::function<void(const QString &tableId)>;
    static TableRecompute &tableRecompute();
    // Asks for the table's new amount; nothing for an empty id.
    static void recomputeTable(const QString &tableId);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();

    explicit MemberInformationLogic(QObject *parent = nullptr);

    const DetailInquiryEntity &currentMember() const { return _currentMember; }
    const QList<DetailMemberEntityByTableId> &tableMembers() const { return _tableMembers; }

    // ---- the current member (pay-first counter, fast food) ----
    void setDetailMemberEntity(std::optional<DetailInquiryEntity> entity, bool needFire = true);
    // Clears the current member (the table push's call).
    Q_INVOKABLE void setDetailMemberEntity() { setDetailMemberEntity(std::nullopt, true); }
    void updateMemberEntitySum(DetailInquiryEntity entity);
    // Reads the current member `memberId` again from the server and, when it answers with the
    // member, shows that in place of the current one (its use-member flag kept). The member's new
    // balance; none when the member could not be read.
    static QCoro::Task<std::optional<qint64>> reloadCurrentMember(QString memberId);
    // A revoked member-balance payment of `amount` fen goes back onto the current member's shown
    // balance (nothing without a current member).
    void giveBackToCurrentMember(qint64 amount);
    // Answers the current member and shows it on the customer screen.
    const DetailInquiryEntity &getDetailMemberEntity();
    // Forgets the current member and every table entry (logout).
    void clear();

    // ---- table members (dine-in) ----
    void addEntityList(DetailInquiryEntity inquiry, const QString &tableId,
                       std::optional<QString> cancelCoupon = std::nullopt);
    void updateEntityList(DetailInquiryEntity inquiry, const QString &tableId,
                          std::optional<QString> cancelCoupon = std::nullopt);
    void deleteMemberEntity(const std::optional<QString> &tableId);
    Q_INVOKABLE void deleteMemberEntity(const QString &tableId) { deleteMemberEntity(std::optional<QString>(tableId)); }
    bool contains(const QString &tableId) const;
    // The table's member with its coupon and flag; the current member for no id; an empty one
    // (not stored) for a table without a member.
    DetailInquiryEntity getDetailMemberEntityByTableId(const std::optional<QString> &tableId);
    // The table's member with its coupon, flag and cancel mark; none for no id or no member.
    std::optional<DetailInquiryEntity> getMemberEntityByTableId(const std::optional<QString> &tableId);
    // For callers that reach the controller by name: the member's id of the table's member, or an
    // invalid value when none is attached.
    Q_INVOKABLE QVariant getMemberEntityByTableId(const QString &tableId);
    void updateCouponEntityList(std::optional<CouponEntity> coupon, const QString &tableId);
    void updateMemberBalanceSum(const std::optional<QString> &tableId, qint64 balance);

Q_SIGNALS:
    // The listeners redraw.
    void changed();

private:
    DetailMemberEntityByTableId *_find(const QString &tableId);
    static DetailMemberEntityByTableId _entry(DetailInquiryEntity inquiry, const QString &tableId,
                                              std::optional<QString> cancelCoupon);
    static QString _tel(const DetailInquiryEntity &inquiry);

    DetailInquiryEntity _currentMember;
    QList<DetailMemberEntityByTableId> _tableMembers;
};
