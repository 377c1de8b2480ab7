#pragma once

#include "pub/constants/app_edition.h"
#include "utils/seam_entry.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>

// The edition of this build (Ombrix), its display name, the interface language settled at start
// and the sales-channel switch of the debug page.
class AppChannelManager {
public:
    static constexpr bool isOMBRIX = AppEdition::isOMBRIX;
    static constexpr bool isPelkan = AppEdition::isPelkan;
    static constexpr bool isZelmarShopPOS = AppEdition::isZelmarShopPOS;

    static inline const QStringList channels{QStringLiteral("HK"), QStringLiteral("PELKAN"),
                                             QStringLiteral("ZelmarShopPOS"), QStringLiteral("DorrelPOS"),
                                             QStringLiteral("OMBRIX")};

    explicit AppChannelManager(QString channel = QStringLiteral("OMBRIX"))
        : _channel(std::move(channel))
    {
    }
    QString channel() const { return _channel; }

    // The look-up of the key "cashier".
    static QString getAppName();
    // This edition has no default base URL of its own.
    static void setDefaultChannelBaseUrl() {}
    // Keeps a stored language choice (language and country both set); otherwise Simplified Chinese.
    static QCoro::Task<> setDefaultChannelLanguage();
    // Stores the channel and switches the language: Traditional Chinese for ZelmarShopPOS,
    // Simplified Chinese for every other channel.
    QCoro::Task<> changeChannel(QString channel);

    // The language switch of the translations (it stores both codes). Until it is installed the
    // codes are stored here.
    using LanguageSwitch = std::function<QCoro::Task<>(QString languageCode, QString countryCode)>;
    static void setLanguageSwitch(LanguageSwitch languageSwitch);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();

private:
    static QCoro::Task<> switchLanguage(QString languageCode, QString countryCode);
    QString _channel;
};
