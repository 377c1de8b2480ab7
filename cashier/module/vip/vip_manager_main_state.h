#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QCoro/QCoroTask>

// The VIP page's own state: the tab shown. The member list opens at once; the transactions and the
// points records open only when the permission gate grants them, asked again on every tap.
class VipManagerMainState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentTab READ currentTab NOTIFY currentTabChanged)
public:
    static constexpr int tabCount = 3;

    explicit VipManagerMainState(QObject *parent = nullptr);

    int currentTab() const { return _currentTab; }
    // A tap on tab `index`: the strip stays on the shown tab until the gate has answered.
    Q_INVOKABLE void tapTab(int index);
    QCoro::Task<> runTapTab(int index);

Q_SIGNALS:
    void currentTabChanged();

private:
    void _show(int index);

    int _currentTab = 0;
};
