#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QCoro/QCoroTask>

// The network printer dialog: its step (0 cabling guide, 1 address, 2 settings, 3 stalls), the
// checks between the steps, and the saving, testing, switching and deleting of the printer whose
// values the app-wide printer form holds. The dialog opens at step 2 when a printer is edited.
class AddNetworkPrinterState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int step READ step NOTIFY stepChanged)
    Q_PROPERTY(bool isEdit READ isEdit CONSTANT)
    // An item of the dialog, by which the state closes it.
    Q_PROPERTY(QQuickItem *dialog READ dialog WRITE setDialog NOTIFY dialogChanged)
public:
    static constexpr int lastStep = 3;

    explicit AddNetworkPrinterState(QObject *parent = nullptr);

    int step() const { return _step; }
    bool isEdit() const { return _isEdit; }
    QQuickItem *dialog() const { return _dialog; }
    void setDialog(QQuickItem *dialog);

    // Asks for the shop's stalls; the reply is kept only while the dialog is open.
    Q_INVOKABLE void initState();
    Q_INVOKABLE void nextPage();
    Q_INVOKABLE void previousPage();
    // Step 1's next: only with a valid address.
    Q_INVOKABLE void nextFromIp();
    // Step 2's next: only with a name.
    Q_INVOKABLE void nextFromBaseSet();
    // The close button: closes the dialog, then empties the form.
    Q_INVOKABLE void close();
    // The guide's back arrow: back to the kind choice, the form kept.
    Q_INVOKABLE void backToKindChoice();
    Q_INVOKABLE void finish();
    Q_INVOKABLE void testPrint();
    Q_INVOKABLE void changeStatus();
    Q_INVOKABLE void deletePrinter();

    QCoro::Task<> handlerAddFinished();
    QCoro::Task<> fetchListStall();

Q_SIGNALS:
    void stepChanged();
    void dialogChanged();

private:
    QCoro::Task<> _testPrint();
    QCoro::Task<> _changeStatus();
    QCoro::Task<> _deletePrinter();
    void _closeDialog();

    int _step = 0;
    bool _isEdit = false;
    QPointer<QQuickItem> _dialog;
};
