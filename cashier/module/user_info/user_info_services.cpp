/*
 * Holds the installed services and falls back to ones that only log when none are set.
 */
#include "module/user_info/user_info_services.h"

#include "pub/log/unset_seam_log.h"

namespace {
// Not owned, so the installed object must outlive its use; setting nullptr brings the fallback
// back.
UserInfoServices *installedUserInfoServices = nullptr;

class UnsetUserInfoServices final : public UserInfoServices {
public:
    QCoro::Task<> exitApp() override
    {
        UnsetSeamLog::once(QStringLiteral("UserInfoServices"));
        co_return;
    }
};
} // namespace

void UserInfoServices::setDefault(UserInfoServices *services) { installedUserInfoServices = services; }

UserInfoServices &UserInfoServices::current()
{
    static UnsetUserInfoServices unset;
    return installedUserInfoServices ? *installedUserInfoServices : unset;
}

SeamEntries UserInfoServices::seamEntries()
{
    return {{QStringLiteral("UserInfoServices"), installedUserInfoServices != nullptr}};
}
