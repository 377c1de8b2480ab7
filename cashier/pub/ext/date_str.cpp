#include "pub/ext/date_str.h"

#include <QLocale>

QString DateStr::curTimeStr(const QDateTime &time)
{
    return curTimeStr(time, QLocale().name().section(u'_', 0, 0));
}

QString DateStr::curTimeStr(const QDateTime &time, const QString &languageCode)
{
    if (languageCode == QStringLiteral("en"))
        return time.toString(QStringLiteral("MM-dd-yyyy HH:mm:ss"));
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
