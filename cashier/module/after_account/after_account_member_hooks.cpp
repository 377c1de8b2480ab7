/*
 * Forwards the checkout's member calls to the functions held in one process-wide set of hooks.
 * Each free function looks its hook up at call time: one that is set gets the arguments unchanged,
 * while an empty one is reported through UnsetSeamLog and the call ends with no value or no
 * effect. The hooks must therefore be filled before the first call that is meant to reach a member
 * controller.
 */
#include "module/after_account/after_account_member_hooks.h"

#include "pub/log/unset_seam_log.h"

namespace {
void memberSeamUnset(const char *entry)
{
    UnsetSeamLog::once(QStringLiteral("AfterAccountMemberHooks.") + QString::fromLatin1(entry));
}
} // namespace

AfterAccountMemberHooks &AfterAccountMemberHooks::instance()
{
    static AfterAccountMemberHooks hooks;
    return hooks;
}

namespace after_account_members {

std::optional<QString> memberUseFlag(const QString &tableId)
{
    // The test is needed because calling an empty std::function throws std::bad_function_call.
    if (const auto &hook = AfterAccountMemberHooks::instance().memberUseFlag)
        return hook(tableId);
    memberSeamUnset("memberUseFlag");
    return std::nullopt;
}

std::optional<AfterAccountMemberHooks::TableMember> memberEntity(const QString &tableId)
{
    if (const auto &hook = AfterAccountMemberHooks::instance().memberEntity)
        return hook(tableId);
    memberSeamUnset("memberEntity");
    return std::nullopt;
}

void updateEntityList(const QString &tableId, const std::optional<QString> &useMemberFlag)
{
    if (const auto &hook = AfterAccountMemberHooks::instance().updateEntityList)
        hook(tableId, useMemberFlag);
    else
        memberSeamUnset("updateEntityList");
}

void deleteMemberEntity(const QString &tableId)
{
    if (const auto &hook = AfterAccountMemberHooks::instance().deleteMemberEntity)
        hook(tableId);
    else
        memberSeamUnset("deleteMemberEntity");
}

void refreshMemberInformation()
{
    if (const auto &hook = AfterAccountMemberHooks::instance().refreshMemberInformation)
        hook();
    else
        memberSeamUnset("refreshMemberInformation");
}

void setMemberBenefitsPayAmount()
{
    if (const auto &hook = AfterAccountMemberHooks::instance().setMemberBenefitsPayAmount)
        hook();
    else
        memberSeamUnset("setMemberBenefitsPayAmount");
}

} // namespace after_account_members

SeamEntries AfterAccountMemberHooks::entries() const
{
    // These names must match what memberSeamUnset builds from its prefix and entry, so that a log
    // line and the manifest name the same seam.
    return {{QStringLiteral("AfterAccountMemberHooks.memberUseFlag"), bool(memberUseFlag)},
            {QStringLiteral("AfterAccountMemberHooks.memberEntity"), bool(memberEntity)},
            {QStringLiteral("AfterAccountMemberHooks.updateEntityList"), bool(updateEntityList)},
            {QStringLiteral("AfterAccountMemberHooks.deleteMemberEntity"), bool(deleteMemberEntity)},
            {QStringLiteral("AfterAccountMemberHooks.refreshMemberInformation"), bool(refreshMemberInformation)},
            {QStringLiteral("AfterAccountMemberHooks.setMemberBenefitsPayAmount"), bool(setMemberBenefitsPayAmount)}};
}
