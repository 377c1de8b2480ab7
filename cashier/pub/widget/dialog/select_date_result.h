#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

// What the date-range picker hands back: the range as "yyyy-MM-dd HH:mm:ss" texts and the quick
// range it equals (0, 1, 7, 30; -1 for none).
struct SelectDateResult {
    Q_GADGET
    Q_PROPERTY(QString starTimeStr MEMBER starTimeStr)
    Q_PROPERTY(QString endTimeStr MEMBER endTimeStr)
    Q_PROPERTY(int dayIndex MEMBER dayIndex)
public:
    QString starTimeStr;
    QString endTimeStr;
    int dayIndex = -1;

    QString toString() const
    {
        return QStringLiteral("SelectDateResult{starTimeStr: ") + starTimeStr
            + QStringLiteral(", endTimeStr: ") + endTimeStr + QStringLiteral(", dayIndex: ")
            + QString::number(dayIndex) + QLatin1Char('}');
    }
    bool operator==(const SelectDateResult &) const = default;
};
Q_DECLARE_METATYPE(SelectDateResult)
