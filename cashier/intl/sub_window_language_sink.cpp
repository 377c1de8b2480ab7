/*
 * Sends a language change to the customer window as one "subLanguage" message with both codes;
 * while that window is closed the change is dropped, not queued.
 */
#include "intl/sub_window_language_sink.h"

#include "global/sub_window_manager.h"

void SubWindowLanguageSink::changeSubLanguage(const QString &languageCode, const QString &countryCode)
{
    SubWindowManager &sub = SubWindowManager::instance();
    if (!sub.isOpen())
        return;
    sub.send(QStringLiteral("subLanguage"),
             {{QStringLiteral("languageCode"), languageCode}, {QStringLiteral("countryCode"), countryCode}});
}
