#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>

// The deposits page's tab controller: receiving (0) and the deposit records (1). The records open
// only on a granted right, asked on every entry; while it is asked the records tab shows a
// placeholder, and a refusal returns to the tab the cashier came from and drops the rows shown
// before. Made by the page and disposed with it.
class EarnestMoneyMainState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    // The right is being asked.
    Q_PROPERTY(bool asking READ asking NOTIFY currentIndexChanged)
    // The records may be shown (granted at the last entry).
    Q_PROPERTY(bool recordsGranted READ recordsGranted NOTIFY currentIndexChanged)
    Q_PROPERTY(QString shopLogo READ shopLogo CONSTANT)
    // The records' view; empty while it is not part of the program.
    Q_PROPERTY(QUrl recordsViewUrl READ recordsViewUrl CONSTANT)
public:
    explicit EarnestMoneyMainState(QObject *parent = nullptr);

    int currentIndex() const { return _currentIndex; }
    bool asking() const { return _asking; }
    bool recordsGranted() const { return _recordsGranted; }
    QString shopLogo() const;
    QUrl recordsViewUrl() const;

    // A tap on a tab of the bar.
    Q_INVOKABLE void tapTab(int index);
    QCoro::Task<> tapTabTask(int index);
    // The back image: closes the page.
    Q_INVOKABLE static void leave();
    Q_INVOKABLE static void closeKeyBoard();

Q_SIGNALS:
    void currentIndexChanged();
    // A granted entry into the records: the records load their list afresh.
    void recordsRefreshRequested();

private:
    int _currentIndex = 0;
    bool _asking = false;
    bool _recordsGranted = false;
};
