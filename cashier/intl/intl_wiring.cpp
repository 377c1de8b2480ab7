#include "intl/intl_wiring.h"

#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "net/request_identity.h"
#include "pub/event/event_bus_util.h"
#include "pub/log/log_work.h"
#include "pub/manager/shop_manager.h"
#include "utils/app_toast.h"
#include "utils/device_info_util.h"
#include "utils/locale_utils.h"

namespace {

std::optional<LocaleCode> intlInterfaceLocale()
{
    MessagesController &messages = MessagesController::instance();
    const QString language = messages.languageCode();
    if (language.isEmpty())
        return std::nullopt;
    return LocaleCode{language, messages.countryCode()};
}

// Version and build number of the build, the device's system version once the identity is read,
// and the language tag of the interface language (it follows a language switch).
class ProgramRequestIdentity final : public RequestIdentity {
public:
    QString osVersion() const override { return DeviceInfoUtil::instance().osVersion; }
    QString acceptLanguage() const override { return LocaleUtils::getAcceptLanguage(intlInterfaceLocale()); }
};

} // namespace

void IntlWiring::install()
{
    static ProgramRequestIdentity identity;
    RequestIdentity::install(&identity);
    ShopManager::setLocaleSource([] { return intlInterfaceLocale(); });
    // A settings write the disk refused: the cashier is told once that changes are not kept.
    static EventSubscription settingsNotSaved = EventBusUtil::listen<SettingsNotSaved>([](const SettingsNotSaved &) {
        static bool told = false;
        if (std::exchange(told, true))
            return;
        LogWork::writeLog(QStringLiteral("设置无法保存，已提示收银员"), LogErrorType::exceptionError);
        AppToast::showToastCenter(Messages::text("settings_not_saved"));
    });
    Q_UNUSED(settingsNotSaved)
}
