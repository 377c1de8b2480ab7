#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

// The clock value the table tiles count their time from: the app-wide timer's minute value, which
// moves once a minute while "/table" is shown, so every tile's time is rebuilt at most once a minute.
class TableTimeNotifier : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TableTime)
    QML_SINGLETON
    Q_PROPERTY(qint64 clockValue READ clockValue NOTIFY clockValueChanged)
public:
    static TableTimeNotifier &instance();
    static TableTimeNotifier *create(QQmlEngine *, QJSEngine *);

    qint64 clockValue() const;
    // The time since `startMs` at the clock value, in the current language.
    Q_INVOKABLE QString text(qint64 startMs) const { return elapsedText(clockValue(), startMs); }
    // "howManyMinutes" up to 59 minutes (a start after the clock gives 0 or less), then
    // "fewHoursAndMinutes", or "forHours" on a whole hour.
    static QString elapsedText(qint64 clockMs, qint64 startMs);

Q_SIGNALS:
    void clockValueChanged();

private:
    TableTimeNotifier();
};
