#pragma once

#include "module/staff_permission/model/staff_permission_type.h"
#include "pub/entity/order/order_detail.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QCoro/QCoroTask>

#include <optional>

// The controller of the takeaway order detail pane: the detail of the order the list selected,
// the action buttons that order offers and every action on it (accept or reject, meal ready,
// delivery, refunds, reprint). Each action asks its staff permission first, then opens its dialog
// or calls the server and, after a moment, reloads the list, which reloads this detail.
class TakeAwayDetailLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("put by the takeaway screens")
    Q_PROPERTY(bool hasDetail READ hasDetail NOTIFY updated)
    Q_PROPERTY(QStringList buttonTitles READ buttonTitles NOTIFY updated)
    // The loaded detail record as the views read it (empty without one).
    Q_PROPERTY(QVariantMap detailData READ detailData NOTIFY updated)
    Q_PROPERTY(bool isPrintRefundTicket READ isPrintRefundTicket WRITE changePrintRefundTicket NOTIFY updated)
    Q_PROPERTY(bool isPrintDishRefundTicket READ isPrintDishRefundTicket WRITE changePrintDishRefundTicket NOTIFY updated)
    // An action is under way, from its press (its gate and dialog included) to the server's
    // answer: the buttons take no press meanwhile.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    static constexpr const char *typeName = "TakeAwayDetailLogic";
    // The list is reloaded this long after an action.
    static constexpr int reloadDelayMs = 2000;

    // What a button does.
    enum class Action {
        none,
        rejectRefund,
        agreeRefund,
        rejectOrder,
        acceptOrder,
        mealCompleted,
        refund,
        jdRefund,
        reprint,
        sendDelivery,
        deliveredDouyin,
        deliveredJd,
    };
    struct Step {
        Action action = Action::none;
        // No gate: the action runs at once.
        std::optional<StaffPermissionType> gate;
    };

    explicit TakeAwayDetailLogic(QObject *parent = nullptr);
    static void registerType();
    // The registered controller; one is registered (which loads the selected order) when none is.
    static TakeAwayDetailLogic *to();

    // Both print switches off, then the selected order's detail.
    void onInit();

    const std::optional<OrderDetail> &orderDetail() const { return _orderDetail; }
    const OrderDetail::Detail *detail() const;
    bool hasDetail() const { return detail() != nullptr; }
    QVariantMap detailData() const;
    QStringList buttonTitles() const { return _buttonTitles; }
    bool isPrintRefundTicket() const { return _isPrintRefundTicket; }
    bool isPrintDishRefundTicket() const { return _isPrintDishRefundTicket; }
    bool busy() const { return _acting || _committing; }
    const std::optional<int> &clickIndex() const { return _clickIndex; }
    const std::optional<QString> &reason() const { return _reason; }
    // The reason dialog's confirmed reason.
    Q_INVOKABLE void setReason(const QString &reason) { _reason = reason; }

    // Loads the detail of the list's selected order; without a selection only the views rebuild.
    Q_INVOKABLE void fetchApi();
    QCoro::Task<> fetchTask();

    // The button row (1 to 12) the loaded detail falls in, the first whose condition holds.
    int buttonRow() const;
    // The labels' keys of a row, left to right.
    static QStringList buttonKeys(int row);
    // What the button at `position` of `row` does and the permission it asks.
    static Step stepOf(int row, int position);
    // Sets buttonTitles for the loaded detail; true.
    Q_INVOKABLE bool showBottomBtn();

    // The press of the button at `position`; `context` is the pane (the dialogs open on it).
    Q_INVOKABLE void jumpAction(QQuickItem *context, int position);
    // Ends when the gate and the first step have run (a dialog has been opened and closed).
    QCoro::Task<> jumpActionTask(QPointer<QQuickItem> context, int position);
    // The reason dialog's confirmation: the call of the pressed button, for the order the dialog was
    // opened for; the switches only for a refund dialog. True once the call has been made.
    QCoro::Task<bool> operationClick(std::optional<bool> isPrintRefundTicket = std::nullopt,
                                     std::optional<bool> isPrintDishRefundTicket = std::nullopt);
    Q_INVOKABLE void confirmDialog(const QVariant &isPrintRefundTicket, const QVariant &isPrintDishRefundTicket);
    // The reason dialog's confirm button: a refund with both switches off is refused with a toast
    // (false: the dialog stays). Otherwise the reason becomes the typed text, else the chosen chip,
    // when the dialog offered reasons; then the action's call; true: the dialog closes.
    Q_INVOKABLE bool confirmReasonDialog(bool isRefund, bool hasReasons, const QString &typed, const QString &chosen);
    // The order's printed tickets to print again; a toast when it has none.
    QCoro::Task<> selectPrint(QString orderId, QPointer<QQuickItem> context = {});
    // The list's first page again, reloadDelayMs later.
    void durationFetchApi();
    Q_INVOKABLE void changePrintRefundTicket(bool on);
    Q_INVOKABLE void changePrintDishRefundTicket(bool on);

Q_SIGNALS:
    void updated();
    void busyChanged();

private:
    // The order an action works on, taken when its button was pressed.
    struct Target {
        int row = 12;
        int position = 0;
        QString rowId;
        QString rowPlatform;
        QString detailId;
        QString detailPlatform;
    };
    Target _currentTarget(int position) const;
    QCoro::Task<> _openReasonDialog(QPointer<QQuickItem> context, Action action);
    void _reload();
    static QStringList _ticketKinds(std::optional<bool> refundTicket, std::optional<bool> dishTicket);

    std::optional<OrderDetail> _orderDetail;
    // The selected row's id the loaded detail (or its failed load) belongs to.
    QString _detailFor;
    std::optional<int> _clickIndex;
    std::optional<QString> _reason;
    bool _isPrintRefundTicket = false;
    bool _isPrintDishRefundTicket = false;
    QStringList _buttonTitles;
    // The order the open reason dialog was opened for; its confirm acts on it and on nothing else.
    std::optional<Target> _pending;
    // A press is being handled (gate, dialog, or the call); a reason dialog's call is on its way.
    bool _acting = false;
    bool _committing = false;
    // Sets one of the two and tells when busy() changed.
    void _setBusyFlag(bool TakeAwayDetailLogic::*flag, bool on);
    // Only the latest load's reply lands.
    quint64 _generation = 0;
};
