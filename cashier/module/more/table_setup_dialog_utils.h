#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QCoro/QCoroTask>

// The table section's tips dialog: a modal dialog that a tap outside does not close.
class TableSetupDialogUtils : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;
    // Returns when the dialog closes; it gives no result.
    static QCoro::Task<> showTableSetupTipsDialog();
    Q_INVOKABLE void openTips();
};
