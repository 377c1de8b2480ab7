#include "pub/ext/date_str.h"

#include "utils/locale_utils.h"

#include <QLocale>

QString DateStr::curTimeStr(const QDateTime &time)
{
    return curTimeStr(time, QLocale().name().section(u'_', 0, 0));
}

QString DateStr::curTimeStr(const QDateTime &time, const QString &languageCode)
{
    // A date and time is one left-to-right run inside right-to-left text.
    if (languageCode == QStringLiteral("en"))
        return TextRuns::leftToRight(time.toString(QStringLiteral("MM-dd-yyyy HH:mm:ss")));
    return TextRuns::leftToRight(time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}
