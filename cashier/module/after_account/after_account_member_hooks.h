#pragma once

#include "utils/seam_entry.h"

// What the dine-in checkout needs of the members' controllers (the table's member entries, the
// member information panel and the member benefits). The start-up installs them on
// `MemberInformationLogic` and `MemberBenefitsLogic` (AfterAccountWiring::install); an entry that is
// not installed logs the unset seam once and does nothing (answers none).

#include "pub/entity/base/record_io.h"
#include "pub/entity/member/member_info.h"

#include <QString>

#include <functional>
#include <optional>

struct AfterAccountMemberHooks {
    // The member attached to a table, with the member coupon stored for it (its JSON form).
    struct TableMember {
        MemberInfo member;
        std::optional<entity::Json> coupon;
    };

    // The member-use flag of the table's member entry (none without an entry).
    std::function<std::optional<QString>(const QString &tableId)> memberUseFlag;
    // The table's member entry.
    std::function<std::optional<TableMember>(const QString &tableId)> memberEntity;
    // Stores the table's entry again with that member-use flag and without a coupon; a table
    // without an entry stays without one.
    std::function<void(const QString &tableId, const std::optional<QString> &useMemberFlag)> updateEntityList;
    // Detaches the member from the table.
    std::function<void(const QString &tableId)> deleteMemberEntity;
    // The member information panel reads the checkout's member again.
    std::function<void()> refreshMemberInformation;
    // The member benefits recompute the amount they apply to.
    std::function<void()> setMemberBenefitsPayAmount;

    static AfterAccountMemberHooks &instance();
    // Each entry of this seam with whether it is set (for the seam manifest).
    SeamEntries entries() const;
};

namespace after_account_members {
std::optional<QString> memberUseFlag(const QString &tableId);
std::optional<AfterAccountMemberHooks::TableMember> memberEntity(const QString &tableId);
void updateEntityList(const QString &tableId, const std::optional<QString> &useMemberFlag);
void deleteMemberEntity(const QString &tableId);
void refreshMemberInformation();
void setMemberBenefitsPayAmount();
} // namespace after_account_members
