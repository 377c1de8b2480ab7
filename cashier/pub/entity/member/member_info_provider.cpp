#include "pub/entity/member/member_info_provider.h"

MemberInfoProvider::MemberInfoProvider(QObject *parent)
    : QObject(parent), _state(std::make_shared<const MemberInfo>(build()))
{
}

MemberInfo MemberInfoProvider::build()
{
    return MemberInfo{};
}

void MemberInfoProvider::updateMemberInfo(const std::optional<MemberInfo> &member)
{
    auto next = std::make_shared<const MemberInfo>(MemberInfo{}.copyWith(member.value_or(MemberInfo{})));
    // A new object is never the held one: no equality test is made.
    _state = std::move(next);
    Q_EMIT stateChanged();
}

std::shared_ptr<MemberInfoProvider> MemberInfoProvider::memberInfoProvider()
{
    static std::weak_ptr<MemberInfoProvider> shared;
    if (auto existing = shared.lock())
        return existing;
    auto made = std::make_shared<MemberInfoProvider>();
    shared = made;
    return made;
}

#include "moc_member_info_provider.cpp"
