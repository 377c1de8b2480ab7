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

// Runs that read left to right whatever the language around them: amounts, dates and times, order
// and phone numbers, codes, and Latin or Chinese names put into a sentence. In a right-to-left
// interface language (ar_SA, ug_CN) the surrounding text is laid out from the right, and the
// bidirectional algorithm would move a minus sign, a currency symbol or the parts of a date to the
// other side ("-¥17.4" drawn "¥17.4 -"); a run wrapped in Unicode isolates keeps its written order.
// In a left-to-right language the texts stay as they are.
namespace TextRuns {
// True while the interface language (the default QLocale, which the language switch sets) is written
// from right to left.
bool rightToLeftInterface();
// `text` between LEFT-TO-RIGHT ISOLATE (U+2066) and POP DIRECTIONAL ISOLATE (U+2069) in a
// right-to-left interface: numbers, money, dates and codes.
QString leftToRight(const QString &text);
// `text` between FIRST STRONG ISOLATE (U+2068) and U+2069 in a right-to-left interface: an argument
// put into a sentence, which takes the direction of its own first letter (a Chinese goods name reads
// left to right, a Uyghur one right to left, an amount left to right).
QString isolated(const QString &text);
} // namespace TextRuns
