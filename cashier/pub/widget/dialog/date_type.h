#pragma once

#include <QObject>
#include <QQmlEngine>

// What a date picker shows and edits: the date alone, or date and time.
class DateType : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("enum only")
public:
    enum Type { yymmdd, yymmddhhmmss };
    Q_ENUM(Type)
};
