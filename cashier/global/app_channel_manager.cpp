/*
 * Settles the interface language at start and on a channel change. Both paths can end in
 * switchLanguage, which hands the codes to the installed switch or, with none installed, writes
 * them to ShellSettings. The switch is shared by the whole process, while the channel belongs to
 * each object.
 */
#include "global/app_channel_manager.h"

#include "global/shell_settings.h"

#include <QCoreApplication>

namespace {
AppChannelManager::LanguageSwitch &languageSwitch()
{
    static AppChannelManager::LanguageSwitch s;
    return s;
}
} // namespace

void AppChannelManager::setLanguageSwitch(LanguageSwitch s) { languageSwitch() = std::move(s); }

QString AppChannelManager::getAppName() { return qtTrId("cashier"); }

QCoro::Task<> AppChannelManager::switchLanguage(QString languageCode, QString countryCode)
{
    // An installed switch replaces the storing below entirely, so it has to store the codes
    // itself.
    if (languageSwitch()) {
        co_await languageSwitch()(languageCode, countryCode);
        co_return;
    }
    ShellSettings &settings = ShellSettings::instance();
    co_await settings.putString(QString::fromLatin1(ShellKeys::languageCode), languageCode);
    co_await settings.putString(QString::fromLatin1(ShellKeys::countryCode), countryCode);
}

QCoro::Task<> AppChannelManager::setDefaultChannelLanguage()
{
    ShellSettings &settings = ShellSettings::instance();
    const QString language = settings.getString(QString::fromLatin1(ShellKeys::languageCode));
    const QString country = settings.getString(QString::fromLatin1(ShellKeys::countryCode));
    // Both codes are needed: "en" with an empty country ends as zh and CN. A complete pair is
    // written back without calling the switch.
    if (!language.isEmpty() && !country.isEmpty()) {
        co_await settings.putString(QString::fromLatin1(ShellKeys::languageCode), language);
        co_await settings.putString(QString::fromLatin1(ShellKeys::countryCode), country);
        co_return;
    }
    co_await switchLanguage(QStringLiteral("zh"), QStringLiteral("CN"));
}

QCoro::Task<> AppChannelManager::changeChannel(QString channel)
{
    _channel = channel;
    // Stored without waiting; nothing reads it back.
    [](QString value) -> QCoro::Task<> {
        // The value comes in as a parameter because the coroutine's frame keeps parameters, while
        // captures would go with the temporary lambda.
        co_await ShellSettings::instance().putString(QString::fromLatin1(ShellKeys::channel), value);
    }(channel);
    // The match is exact, so even the channel "HK" gets country CN.
    if (channel == QStringLiteral("ZelmarShopPOS"))
        co_await switchLanguage(QStringLiteral("zh"), QStringLiteral("HK"));
    else
        co_await switchLanguage(QStringLiteral("zh"), QStringLiteral("CN"));
}

SeamEntries AppChannelManager::seamEntries()
{
    return {{QStringLiteral("AppChannelManager.languageSwitch"), bool(languageSwitch())}};
}
