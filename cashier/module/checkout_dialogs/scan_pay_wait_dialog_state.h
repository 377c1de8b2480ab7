#pragma once

// The scan-pay wait dialog's rules: its three phases (loading, waiting, time-out), the 75-second
// guard of the loading phase, the counter of the waiting phase and the seconds at which it asks
// its owner to query the payment. The dialog makes no server call: the owner feeds it through
// WaitScanPayDialogEvent and is called back to query or cancel the pending row.

#include "pub/entity/order/pay_rows_info.h"
#include "pub/event/event_bus_util.h"
#include "pub/event/wait_scan_pay_dialog_event.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <functional>
#include <memory>
#include <optional>

class AppTimer;

// The wait dialog's phases and state (kept apart from the program-wide list of shared enums, which
// does not mix with the headers that own some of its types).
namespace wait_pay {

enum class DialogStatus { loading, waiting, timeout };
// "loading", "waiting" or "timeout": the content a wait dialog shows for it.
QString contentOf(DialogStatus status);


// What the dialog shows: the phase, when the current period started and the pending row.
struct DialogState {
    DialogStatus dialogStatus = DialogStatus::loading;
    QDateTime loadingStartTime;
    std::optional<PayRowsInfo> payRowsInfo;

    DialogState() = default;
    // The paying flows' states, e.g. (waiting, no start time, the pending row).
    DialogState(DialogStatus status, QDateTime startTime, std::optional<PayRowsInfo> row)
        : dialogStatus(status)
        , loadingStartTime(std::move(startTime))
        , payRowsInfo(std::move(row))
    {
    }

    // Loading, started now, no row.
    static DialogState initial();
    // The new status; the start time and the row only when given.
    DialogState copyWith(DialogStatus status, std::optional<QDateTime> startTime = std::nullopt,
                         std::optional<PayRowsInfo> row = std::nullopt) const;
    // While waiting from a known start: the whole seconds since it; 1 otherwise, and never 0 (the
    // count a waiting period's counter starts at).
    int getTotalSeconds() const;
};

} // namespace wait_pay

// A second counter: starts at `initialSeconds` and, once a second, steps by one and reports the
// value it had before the step.
class TextNumTimer : public QObject {
    Q_OBJECT
public:
    TextNumTimer(int initialSeconds, std::function<void(int)> onTick, QObject *parent = nullptr);
    ~TextNumTimer() override;
    int count() const { return _count; }
    // "12s".
    QString text() const { return QString::number(_count) + QLatin1Char('s'); }
    // No more steps (the counter's view goes away).
    void stop();
    // Stops `counter`, cuts it from `listener` and deletes it later; `counter` is then null.
    static void drop(QPointer<TextNumTimer> &counter, QObject *listener);

Q_SIGNALS:
    void countChanged();

private:
    void _tick();
    int _count;
    bool _stopped = false;
    std::function<void(int)> _onTick;
    AppTimer *_timer;
};

class ScanPayWaitDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by ScanPayWaitDialog::show")
    // "loading", "waiting", "timeout" (with a row) or "orphanTimeout" (without one).
    Q_PROPERTY(QString content READ content NOTIFY changed)
    Q_PROPERTY(QString counterText READ counterText NOTIFY counterChanged)
    Q_PROPERTY(int counterKey READ counterKey NOTIFY changed)
    // The payment's reply was lost and its result is being checked.
    Q_PROPERTY(bool checking READ checking NOTIFY changed)
    // A pending payment kept unresolved: the cashier may close the dialog (after a warning).
    Q_PROPERTY(bool closable READ closable NOTIFY changed)
public:
    using DialogState = wait_pay::DialogState;
    using DialogStatus = wait_pay::DialogStatus;
    using RowCallback = std::function<void(std::optional<PayRowsInfo>)>;
    // Seconds the loading phase may last before the dialog offers only to close.
    static constexpr int loadingTimeoutMs = 75000;
    // Past this count the waiting phase gives up.
    static constexpr int waitingSeconds = 45;

    ScanPayWaitDialogState(RowCallback onCancel, RowCallback onQueryStatus, QObject *parent = nullptr);
    ~ScanPayWaitDialogState() override;

    // Opened: loading from now, blind scanning paused, the guard started, the events followed.
    void open();
    // Closed (by whoever): the guard stopped, blind scanning resumed, the events no longer
    // followed. Twice is harmless.
    void close();
    bool isOpen() const { return _open; }
    // How the dialog is closed by its own button (the orphan time-out).
    std::function<void()> closeDialog;
    // Run once the orphan time-out is closed: the payment may have reached the server unseen.
    std::function<void()> orphanClosed;

    const DialogState &state() const { return _state; }
    QString content() const;
    QString counterText() const;
    int counter() const;
    bool checking() const { return _checking; }
    bool closable() const;
    // Changes with each new waiting period, so that the view starts a fresh counter.
    int counterKey() const;

    Q_INVOKABLE void checkPaymentResultTapped();
    Q_INVOKABLE void cancelTapped();
    Q_INVOKABLE void iKnowTapped();
    // The close mark of a pending payment: after the cashier confirms a warning the dialog closes,
    // while the payment stays unresolved in PendingPaymentBook (no new payment of the bill until
    // its outcome is known) and is asked about again when its checkout opens.
    Q_INVOKABLE void closeTapped();

    // The waiting phase's rule for the value `c` before a step of the counter.
    enum class Step { nothing, query, timeout };
    static Step stepFor(int c);

Q_SIGNALS:
    void changed();
    void counterChanged();

private:
    void _onEvent(const WaitScanPayDialogEvent &event);
    void _onLoadingTimeout();
    void _onTick(int c);
    void _setState(DialogState next);
    void _query();
    void _dropCounter();
    QCoro::Task<> _confirmClose();

    RowCallback _onCancel;
    RowCallback _onQueryStatus;
    DialogState _state;
    AppTimer *_loadTimer = nullptr;
    EventSubscription _subscription;
    QPointer<TextNumTimer> _counter;
    int _counterKeyOfTimer = -1;
    bool _open = false;
    bool _checking = false;
    bool _closeAsked = false;
};
