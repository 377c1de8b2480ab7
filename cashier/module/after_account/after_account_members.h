#pragma once

// The dine-in checkout's part of the table's member entry, which the members' controllers keep
// (`MemberInformationLogic` the entries and the information panel, `MemberBenefitsLogic` the
// benefits).

#include "pub/entity/base/record_io.h"
#include "pub/entity/member/member_info.h"

#include <QString>

#include <optional>

namespace after_account_members {

// The member attached to a table, with the member coupon stored for it (its JSON form).
struct TableMember {
    MemberInfo member;
    std::optional<entity::Json> coupon;
};

// The member-use flag of the table's member entry (none without an entry).
std::optional<QString> memberUseFlag(const QString &tableId);
// The table's member entry.
std::optional<TableMember> memberEntity(const QString &tableId);
// Stores the table's entry again with that member-use flag and without a coupon; a table without
// an entry stays without one.
void updateEntityList(const QString &tableId, const std::optional<QString> &useMemberFlag);
// Detaches the member from the table.
void deleteMemberEntity(const QString &tableId);
// The member information panel reads the checkout's member again.
void refreshMemberInformation();
// The member benefits recompute the amount they apply to.
void setMemberBenefitsPayAmount();

} // namespace after_account_members
