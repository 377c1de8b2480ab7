#pragma once

#include "module/access/manager/access_manager_main_logic.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>

// The working range of the order list's time-range dialog: a copy of the manager's range, the
// highlighted preset, and which bound the wheel picker edits. Only a confirmed range that does
// not end before it starts goes back to the manager.
class AccessManagerDateSelectState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectDateType READ selectDateType NOTIFY changed)
    Q_PROPERTY(QString starTimeStr READ starTimeStr NOTIFY changed)
    Q_PROPERTY(QString endTimeStr READ endTimeStr NOTIFY changed)
    Q_PROPERTY(bool showDate READ showDate NOTIFY changed)
    Q_PROPERTY(bool showLeftDate READ showLeftDate NOTIFY changed)
    Q_PROPERTY(bool showRightDate READ showRightDate NOTIFY changed)
public:
    explicit AccessManagerDateSelectState(QObject *parent = nullptr);

    int selectDateType() const { return _selectDateType; }
    QString starTimeStr() const { return _starTimeStr; }
    QString endTimeStr() const { return _endTimeStr; }
    bool showDate() const { return _showDate; }
    bool showLeftDate() const { return _showLeftDate; }
    bool showRightDate() const { return _showRightDate; }

    // Starts from the manager's range.
    Q_INVOKABLE void open(AccessManagerMainLogic *manager);
    // A preset of `months` months back from today.
    Q_INVOKABLE void changeData(int months);
    Q_INVOKABLE void tapStart();
    Q_INVOKABLE void tapEnd();
    // A moment "yyyy-MM-dd HH:mm" picked on the wheel for the edited bound.
    Q_INVOKABLE void pick(const QString &moment);
    // False, with a toast, when the range ends before it starts; otherwise hands it to the manager.
    Q_INVOKABLE bool confirm();
    Q_INVOKABLE static QString dateTrasformDate(const QString &text);

Q_SIGNALS:
    void changed();

private:
    void _resetSelectDateType();

    QPointer<AccessManagerMainLogic> _manager;
    int _selectDateType = 6;
    QString _starTimeStr;
    QString _endTimeStr;
    bool _showDate = false;
    bool _showLeftDate = false;
    bool _showRightDate = false;
};
