#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// A locale of the interface as language and country codes ("zh" and "CN"); the country may be
// missing. Unlike QLocale it keeps a bare "zh" without guessing a country.
struct LocaleCode {
    QString languageCode;
    QString countryCode;

    // "zh_CN", "zh-Hant-TW", "en" ...: the first part is the language, the last two-letter or
    // three-digit part the country.
    static LocaleCode fromName(const QString &name);
    static LocaleCode fromQLocale(const QLocale &locale);
};

// Maps the interface locale to the codes the merchant server knows. The mapping goes by country,
// because the Spanish interface runs under en_ES.
class LocaleUtils {
public:
    // Short code for request bodies ("language", "printLanguage"): "cn", "en", "es", "tc", ...
    static QString getLanguage(const std::optional<LocaleCode> &locale);
    // Language tag for the "Accept-Language" header: "zh-CN", "en-US", "zh-Hant-TW", ...
    static QString getAcceptLanguage(const std::optional<LocaleCode> &locale);
};
