#pragma once

#include "module/earnest_money/detail/earnest_money_detail_view_model.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>

#include <QPointer>

// The working range of the deposit records' date dialog: a copy of the records' range, which box
// the wheel picker edits, and the quick range equal to the range (matched as text after every
// change). Only a confirmed range that does not end before it starts goes back to the records.
class EarnestMoneyDetailDateViewState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The records that a confirmed range goes to.
    Q_PROPERTY(EarnestMoneyDetailViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY changed)
    Q_PROPERTY(QString startTime READ startTime NOTIFY changed)
    Q_PROPERTY(QString endTime READ endTime NOTIFY changed)
    Q_PROPERTY(QString startBoxText READ startBoxText NOTIFY changed)
    Q_PROPERTY(QString endBoxText READ endBoxText NOTIFY changed)
    Q_PROPERTY(bool isStartSelected READ isStartSelected NOTIFY changed)
    Q_PROPERTY(bool isEndSelected READ isEndSelected NOTIFY changed)
    // The index of the current quick range in dateTypeKeys; -1 for a custom range.
    Q_PROPERTY(int currentDateType READ currentDateType NOTIFY changed)
    // The title keys of the quick ranges, in the order they are offered.
    Q_PROPERTY(QStringList dateTypeKeys READ dateTypeKeys CONSTANT)
    // The text the picker starts from: the active box's.
    Q_PROPERTY(QString pickerTime READ pickerTime NOTIFY changed)
public:
    explicit EarnestMoneyDetailDateViewState(QObject *parent = nullptr);

    EarnestMoneyDetailViewModel *viewModel() const { return _viewModel; }
    void setViewModel(EarnestMoneyDetailViewModel *viewModel);
    QString startTime() const { return _startTime; }
    QString endTime() const { return _endTime; }
    QString startBoxText() const { return boxText(_startTime); }
    QString endBoxText() const { return boxText(_endTime); }
    bool isStartSelected() const { return _isStartSelected; }
    bool isEndSelected() const { return _isEndSelected; }
    int currentDateType() const { return _currentDateType; }
    QStringList dateTypeKeys() const;
    QString pickerTime() const { return _isStartSelected ? _startTime : _endTime; }

    // The range the dialog opens with; either text empty gives the last 7 days.
    Q_INVOKABLE void open(const QString &startTime, const QString &endTime);
    // A quick range button, by its index in dateTypeKeys.
    Q_INVOKABLE void chooseDateType(int index);
    Q_INVOKABLE void tapStart();
    Q_INVOKABLE void tapEnd();
    // A moment "yyyy-MM-dd HH:mm" from the wheel picker for the active box.
    Q_INVOKABLE void pick(const QString &moment);
    // False, with a toast, when the range ends before it starts; otherwise hands the range to
    // the records (no query) and returns true.
    Q_INVOKABLE bool confirm();

    // The box's text: the first 16 characters, every "-" as "/".
    static QString boxText(const QString &time);

Q_SIGNALS:
    void changed();

private:
    void _match();

    QString _startTime;
    QString _endTime;
    bool _isStartSelected = false;
    bool _isEndSelected = false;
    int _currentDateType = -1;
    QPointer<EarnestMoneyDetailViewModel> _viewModel;
};
