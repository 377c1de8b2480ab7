// The program's own login services: each step goes to the part of the program that owns it. Steps
// whose owner is not part of this build yet write a log line and go on.
#include "module/login/login_services.h"

#include "pub/log/log_work.h"
#include "utils/app_toast.h"

namespace {

void notInstalled(const char *step)
{
    LogWork::writeLog(QStringLiteral("login: no service for ") + QString::fromLatin1(step), LogErrorType::logic);
}

class AppLoginServices final : public LoginServices {
public:
    QCoro::Task<std::optional<LoginResponseEntity>> login(LoginRequestEntity, bool) override
    {
        notInstalled("login");
        co_return std::nullopt;
    }
    QCoro::Task<bool> sendSmsCode(QString, QString) override
    {
        notInstalled("sendSmsCode");
        co_return false;
    }
    QCoro::Task<std::optional<ShopOrderDetail>> shopOrderDetail() override
    {
        notInstalled("shopOrderDetail");
        co_return std::nullopt;
    }
    void shopOrderConfig(nlohmann::ordered_json) override { notInstalled("shopOrderConfig"); }

    QList<LoginRequestEntity> userList() override { return _users; }
    void removeUserInfoByIndex(int index) override
    {
        if (index >= 0 && index < _users.size())
            _users.removeAt(index);
    }
    QCoro::Task<> saveUserInfo() override { co_return; }
    void userListClear() override { _users.clear(); }
    void keepShopOrderDetail(const ShopOrderDetailInfo &) override {}
    QString cashierOrderWay() override { return _orderWay; }
    void setCashierOrderWay(QString orderWay) override { _orderWay = std::move(orderWay); }
    void setAddTemporarySpu(QString) override {}

    int showLoadingDialog(QString) override { return ++_handles; }
    void closeLoadingDialog(int) override {}
    QCoro::Task<> showIKnowAlertDialog(QString text, QString) override
    {
        AppToast::showToastCenter(text);
        co_return;
    }
    QCoro::Task<bool> showAlertDialog(QString) override
    {
        notInstalled("showAlertDialog");
        co_return false;
    }

private:
    QList<LoginRequestEntity> _users;
    QString _orderWay;
    int _handles = 0;
};

} // namespace

LoginServices *appLoginServices()
{
    static AppLoginServices *services = new AppLoginServices();
    return services;
}
