#pragma once

#include <QDateTime>
#include <QString>

namespace DateStr {
// "MM-dd-yyyy HH:mm:ss" when the interface language is English ("en"), otherwise
// "yyyy-MM-dd HH:mm:ss". The language defaults to that of the default QLocale, which the
// language switch sets.
QString curTimeStr(const QDateTime &time);
QString curTimeStr(const QDateTime &time, const QString &languageCode);
} // namespace DateStr
