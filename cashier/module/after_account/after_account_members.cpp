/*
 * Answers the checkout's member calls straight from the two member controllers and keeps no state
 * of its own. Reads look up the table's entry in MemberInformationLogic and reduce it to a flag or
 * to the member with the coupon as JSON, and writes go back to the same registry.
 */
#include "module/after_account/after_account_members.h"

#include "module/member/member_benefits_logic.h"
#include "module/member/member_information_logic.h"

namespace after_account_members {

std::optional<QString> memberUseFlag(const QString &tableId)
{
    return MemberInformationLogic::to()->getDetailMemberEntityByTableId(tableId).useMemberFlag;
}

std::optional<TableMember> memberEntity(const QString &tableId)
{
    const std::optional<DetailInquiryEntity> entry =
        MemberInformationLogic::to()->getMemberEntityByTableId(std::optional<QString>(tableId));
    // An entry without member info counts as no member, so a caller gets a complete member or
    // none; a missing coupon alone does not prevent an answer.
    if (!entry || !entry->info())
        return std::nullopt;
    TableMember member{*entry->info(), std::nullopt};
    if (entry->couponEntity)
        member.coupon = entry->couponEntity->toJson();
    return member;
}

void updateEntityList(const QString &tableId, const std::optional<QString> &useMemberFlag)
{
    MemberInformationLogic *registry = MemberInformationLogic::to();
    // The same member with the flag the bill was asked with; the stored coupon is dropped, and a
    // table without an entry stays without one.
    DetailInquiryEntity entry = registry->getDetailMemberEntityByTableId(tableId);
    entry.useMemberFlag = useMemberFlag;
    registry->updateEntityList(std::move(entry), tableId);
}

void deleteMemberEntity(const QString &tableId)
{
    MemberInformationLogic::to()->deleteMemberEntity(std::optional<QString>(tableId));
}

void refreshMemberInformation() { Q_EMIT MemberInformationLogic::to()->changed(); }

void setMemberBenefitsPayAmount() { MemberBenefitsLogic::to()->setPayAmount(); }

} // namespace after_account_members
