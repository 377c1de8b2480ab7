/*
 * Lets the personal centre end the program: its exit request goes to Global, and the caller waits
 * for it.
 */
#include "global/user_info_app_services.h"

#include "global/global.h"
#include "module/user_info/user_info_services.h"

namespace {
class AppUserInfoServices final : public UserInfoServices {
public:
    QCoro::Task<> exitApp() override { co_await Global::instance().exitApp(); }
};
} // namespace

UserInfoServices &appUserInfoServices()
{
    static AppUserInfoServices services;
    return services;
}
