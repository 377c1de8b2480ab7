#include "module/login/login_services.h"

#include "pub/log/unset_seam_log.h"

#include <QCoreApplication>

namespace {

LoginServices *g_installed = nullptr;

// What the login page gets before the shell has installed the program's services: it refuses
// every step, so a tap does nothing worse than stay on the page, and nothing of the shop's data
// is touched.
class UnsetLoginServices final : public LoginServices {
public:
    QCoro::Task<std::optional<LoginResponseEntity>> login(LoginRequestEntity, bool) override { co_return std::nullopt; }
    QCoro::Task<bool> sendSmsCode(QString, QString) override { co_return false; }
    QCoro::Task<std::optional<ShopOrderDetail>> shopOrderDetail() override { co_return std::nullopt; }
    void shopOrderConfig(nlohmann::ordered_json) override {}

    QList<LoginRequestEntity> userList() override { return {}; }
    void removeUserInfoByIndex(int) override {}
    QCoro::Task<> saveUserInfo() override { co_return; }
    void userListClear() override {}
    void keepShopOrderDetail(const ShopOrderDetailInfo &) override {}
    QString cashierOrderWay() override { return {}; }
    void setCashierOrderWay(QString) override {}
    void setAddTemporarySpu(QString) override {}

    int showLoadingDialog(QString) override { return 0; }
    void closeLoadingDialog(int) override {}
    QCoro::Task<> showIKnowAlertDialog(QString, QString) override { co_return; }
    // Nothing asked is nothing confirmed: an unbinding stops before it removes anything.
    QCoro::Task<bool> showAlertDialog(QString) override { co_return false; }

    // Leaving still works: the event loop ends, as the program's exit does without its handler.
    void exitApp() override { QCoreApplication::exit(0); }
    QCoro::Task<> cleanShopData() override { co_return; }
};

} // namespace

void LoginServices::setDefault(LoginServices *services) { g_installed = services; }

LoginServices &LoginServices::current()
{
    if (g_installed)
        return *g_installed;
    UnsetSeamLog::once(QStringLiteral("LoginServices"));
    static UnsetLoginServices unset;
    return unset;
}

SeamEntries LoginServices::seamEntries() { return {{QStringLiteral("LoginServices"), g_installed != nullptr}}; }
