#pragma once

#include "pub/widget/dialog/dialog_handle.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class AppTimer;

// The wait of an open order's payment whose outcome is not known: once a second the server is
// asked about it while more than 15 of the 45 ticks are left; a final status closes the dialog and
// reloads the order's pay list, and so does the end of the wait, which also tells the cashier that
// the outcome is unknown. Answers after the dialog's outcome only reload the pay list.
class QueryStatusDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int queryCount READ queryCount NOTIFY queryCountChanged)
public:
    static constexpr int kStartCount = 45;
    static constexpr int kLastQuietCount = 15;

    explicit QueryStatusDialogState(QObject *parent = nullptr);
    ~QueryStatusDialogState() override;

    // From the view: the view (whose dialog is closed), the order, the request pay id and the pay
    // id (undefined or null: none). Starts the poll.
    Q_INVOKABLE void start(QQuickItem *view, const QString &busiOrderId, const QString &requestPayId,
                           const QVariant &payId);
    // Stops the poll (the dialog is removed).
    Q_INVOKABLE void dispose();
    int queryCount() const { return _queryCount; }
    bool isPolling() const;

Q_SIGNALS:
    void queryCountChanged();

private:
    void _tick();
    QCoro::Task<> _query(int generation);
    void _finish();
    void _close();

    QPointer<QQuickItem> _view;
    QString _busiOrderId;
    QString _requestPayId;
    std::optional<QString> _payId;
    std::unique_ptr<AppTimer> _timer;
    int _queryCount = kStartCount;
    int _generation = 0;
};
