#pragma once

#include "pub/constants/flag_codes.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The yes/no flags for views that compare a record's or a setting's flag: Flags.yes, Flags.no.
class FlagCodesQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Flags)
    QML_SINGLETON
    Q_PROPERTY(QString yes READ yes CONSTANT)
    Q_PROPERTY(QString no READ no CONSTANT)
public:
    explicit FlagCodesQml(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
    static QString yes() { return Flag::yes; }
    static QString no() { return Flag::no; }
};
