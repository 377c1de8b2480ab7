/*
 * Holds the member of the current sale and a list of dine-in entries searched by table id, and
 * tells the rest of the app when they change. News goes out in three ways: the changed() signal, a
 * MemberInfoRefreshEvent on the event bus, and two replaceable functions for the customer screen
 * and the table amount. Methods differ in which of these they use, so check that before swapping
 * one for another. An entry keeps coupon, flag and cancel mark beside its inquiry, and the readers
 * copy them into the inquiry before answering.
 */
#include "module/member/member_information_logic.h"

#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "net/repository/member_api.h"
#include "pub/log/unset_seam_log.h"

void MemberInformationLogic::registerType()
{
    ControllerRegistry::registerFactory(QString::fromLatin1(typeName), [] { return new MemberInformationLogic(); });
}

MemberInformationLogic *MemberInformationLogic::to() { return findPageController<MemberInformationLogic>(); }

namespace {
// The customer-screen line's stand-in until the shell installs the sender.
void memberVipInfoUnset(const std::optional<QString> &, const std::optional<QString> &)
{
    UnsetSeamLog::once(QStringLiteral("MemberInformationLogic.vipInfoSender"));
}

// The table recompute's stand-in until the table screen's feature installs it.
void memberTableRecomputeUnset(const QString &)
{
    UnsetSeamLog::once(QStringLiteral("MemberInformationLogic.tableRecompute"));
}
} // namespace

MemberInformationLogic::VipInfoSender &MemberInformationLogic::vipInfoSender()
{
    static VipInfoSender sender = &memberVipInfoUnset;
    return sender;
}

MemberInformationLogic::TableRecompute &MemberInformationLogic::tableRecompute()
{
    static TableRecompute recompute = &memberTableRecomputeUnset;
    return recompute;
}

void MemberInformationLogic::recomputeTable(const QString &tableId)
{
    if (tableId.isEmpty())
        return;
    // An empty std::function is skipped, as calling one would throw.
    if (const TableRecompute &recompute = tableRecompute())
        recompute(tableId);
}

MemberInformationLogic::MemberInformationLogic(QObject *parent) : QObject(parent) {}

// None stores an empty member. `needFire` governs the bus event alone; changed() is emitted either
// way.
void MemberInformationLogic::setDetailMemberEntity(std::optional<DetailInquiryEntity> entity, bool needFire)
{
    _currentMember = entity ? std::move(*entity) : DetailInquiryEntity();
    if (needFire)
        EventBusUtil::fire(MemberInfoRefreshEvent(QString()));
    Q_EMIT changed();
}

// Announces the change on the bus only and does not emit changed().
void MemberInformationLogic::updateMemberEntitySum(DetailInquiryEntity entity)
{
    _currentMember = std::move(entity);
    EventBusUtil::fire(MemberInfoRefreshEvent(QString()));
}

// Reading has a side effect: each call sends the member to the customer screen. Use
// currentMember() to look without showing.
const DetailInquiryEntity &MemberInformationLogic::getDetailMemberEntity()
{
    std::optional<QString> name;
    std::optional<QString> level;
    if (const MemberInfo *info = _currentMember.info()) {
        // The phone stands in for a missing or empty name: name "" with phone "555" sends "555".
        name = info->name && !info->name->isEmpty() ? info->name : info->tel;
        level = info->levelName;
    }
    if (const VipInfoSender &send = vipInfoSender())
        send(name, level);
    return _currentMember;
}

void MemberInformationLogic::clear()
{
    _currentMember = DetailInquiryEntity();
    _tableMembers.clear();
    Q_EMIT changed();
}

DetailMemberEntityByTableId MemberInformationLogic::_entry(DetailInquiryEntity inquiry, const QString &tableId,
                                                           std::optional<QString> cancelCoupon)
{
    DetailMemberEntityByTableId entry;
    // Copied before the inquiry is moved on the next line. The entry's own coupon stays unset, and
    // since readers copy it over the inquiry's, a coupon inside `inquiry` does not come through
    // either.
    entry.useMemberFlag = inquiry.useMemberFlag;
    entry.inquiry = std::move(inquiry);
    entry.tableId = tableId;
    entry.cancelCoupon = std::move(cancelCoupon);
    return entry;
}

QString MemberInformationLogic::_tel(const DetailInquiryEntity &inquiry)
{
    const MemberInfo *info = inquiry.info();
    return info ? info->tel.value_or(QString()) : QString();
}

// The pointer goes into the list itself, so don't keep it across an append or a removal.
DetailMemberEntityByTableId *MemberInformationLogic::_find(const QString &tableId)
{
    for (DetailMemberEntityByTableId &entry : _tableMembers)
        if (entry.tableId == tableId)
            return &entry;
    return nullptr;
}

// Appends without looking for an existing entry, while _find() stops at the first match. Ask
// contains() first and call updateEntityList() for a table already listed.
void MemberInformationLogic::addEntityList(DetailInquiryEntity inquiry, const QString &tableId,
                                           std::optional<QString> cancelCoupon)
{
    _tableMembers.append(_entry(std::move(inquiry), tableId, std::move(cancelCoupon)));
    recomputeTable(tableId);
}

void MemberInformationLogic::updateEntityList(DetailInquiryEntity inquiry, const QString &tableId,
                                              std::optional<QString> cancelCoupon)
{
    DetailMemberEntityByTableId *entry = _find(tableId);
    // A table without an entry does not get one here; the listeners are merely told to redraw.
    if (!entry) {
        Q_EMIT changed();
        return;
    }
    // A coupon chosen earlier for the table goes with the old entry.
    *entry = _entry(std::move(inquiry), tableId, std::move(cancelCoupon));
    // The phone is read from the stored entry because `inquiry` has been moved from.
    EventBusUtil::fire(MemberInfoRefreshEvent(_tel(entry->inquiry)));
    recomputeTable(tableId);
    Q_EMIT changed();
}

void MemberInformationLogic::deleteMemberEntity(const std::optional<QString> &tableId)
{
    if (!tableId)
        return;
    for (qsizetype i = 0; i < _tableMembers.size(); ++i) {
        if (_tableMembers.at(i).tableId == *tableId) {
            _tableMembers.removeAt(i);
            // Comes after the removal, so the new amount is worked out with the entry gone.
            // Returning at once keeps `i` from being used on the shifted list.
            recomputeTable(*tableId);
            return;
        }
    }
}

bool MemberInformationLogic::contains(const QString &tableId) const
{
    return std::any_of(_tableMembers.cbegin(), _tableMembers.cend(),
                       [&](const DetailMemberEntityByTableId &e) { return e.tableId == tableId; });
}

DetailInquiryEntity MemberInformationLogic::getDetailMemberEntityByTableId(const std::optional<QString> &tableId)
{
    if (!tableId)
        return _currentMember;
    DetailMemberEntityByTableId *entry = _find(*tableId);
    if (!entry)
        return DetailInquiryEntity();
    // Writes the entry's own values into the stored inquiry and answers a copy, so changing the
    // result leaves the table alone. The cancel mark is not carried over here, unlike in
    // getMemberEntityByTableId().
    entry->inquiry.couponEntity = entry->couponEntity;
    entry->inquiry.useMemberFlag = entry->useMemberFlag;
    return entry->inquiry;
}

std::optional<DetailInquiryEntity> MemberInformationLogic::getMemberEntityByTableId(const std::optional<QString> &tableId)
{
    if (!tableId)
        return std::nullopt;
    DetailMemberEntityByTableId *entry = _find(*tableId);
    if (!entry)
        return std::nullopt;
    entry->inquiry.couponEntity = entry->couponEntity;
    entry->inquiry.useMemberFlag = entry->useMemberFlag;
    entry->inquiry.cancelCoupon = entry->cancelCoupon;
    return entry->inquiry;
}

QVariant MemberInformationLogic::getMemberEntityByTableId(const QString &tableId)
{
    // The explicit optional picks the other overload; a plain QString would call this method again
    // without end.
    const std::optional<DetailInquiryEntity> member = getMemberEntityByTableId(std::optional<QString>(tableId));
    if (!member)
        return QVariant();
    const MemberInfo *info = member->info();
    // A member without a record or an id gives an empty text, which is still a valid value and so
    // differs from no entry at all.
    return QVariant(info ? info->memberId.value_or(QString()) : QString());
}

// Stores the coupon and nothing more: no event, signal or new table amount follows from here.
void MemberInformationLogic::updateCouponEntityList(std::optional<CouponEntity> coupon, const QString &tableId)
{
    if (DetailMemberEntityByTableId *entry = _find(tableId))
        entry->couponEntity = std::move(coupon);
}

void MemberInformationLogic::updateMemberBalanceSum(const std::optional<QString> &tableId, qint64 balance)
{
    if (!tableId)
        return;
    DetailMemberEntityByTableId *entry = _find(*tableId);
    if (!entry)
        return;
    if (MemberInfo *info = entry->inquiry.info())
        info->balanceSum = balance;
    EventBusUtil::fire(MemberInfoRefreshEvent(_tel(entry->inquiry)));
}

SeamEntries MemberInformationLogic::seamEntries()
{
    return {{QStringLiteral("MemberInformationLogic.vipInfoSender"), seamSet(vipInfoSender(), &memberVipInfoUnset)},
            {QStringLiteral("MemberInformationLogic.tableRecompute"), seamSet(tableRecompute(), &memberTableRecomputeUnset)}};
}

QCoro::Task<std::optional<qint64>> MemberInformationLogic::reloadCurrentMember(QString memberId)
{
    const auto reply = co_await MemberApi::instance().queryMember(memberId);
    // Three cases end here: a failed call, an answer without a body, and a body without a member.
    if (!reply || !*reply || !(*reply)->data)
        co_return std::nullopt;
    MemberInformationLogic *members = to();
    // Taken after the wait, so a flag or coupon set meanwhile is kept; just the member record is
    // replaced.
    DetailInquiryEntity next = members->getDetailMemberEntity();
    next.entity = **reply;
    members->updateMemberEntitySum(next);
    co_return (*reply)->data->balanceSum.value_or(0);
}

// Changes a copy and stores it through updateMemberEntitySum(), which fires the refresh event. A
// missing balance counts as 0: giving back 500 makes it 500, and on 1000 it makes 1500.
void MemberInformationLogic::giveBackToCurrentMember(qint64 amount)
{
    DetailInquiryEntity member = getDetailMemberEntity();
    MemberInfo *info = member.info();
    if (!info)
        return;
    info->balanceSum = info->balanceSum.value_or(0) + amount;
    updateMemberEntitySum(member);
}

#include "moc_member_information_logic.cpp"
