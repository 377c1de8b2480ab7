#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// One ticket of the reprint dialog: a printed ticket of the order, picked or not.
struct RemarkReprint {
    bool isSelected = false;
    QString ticketName;
    QString ticketType;
};

// The reprint dialog of an order: its printed tickets (as the server lists them) to pick from, and
// the request that has the server print the picked kinds again for this till. A refusal that
// names kinds unpicks them; the dialog stays open for another try.
class OrderDetailReprintDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Each ticket as {name, selected}, in list order.
    Q_PROPERTY(QVariantList entries READ entryRows NOTIFY changed)
public:
    explicit OrderDetailReprintDialogState(QObject *parent = nullptr);

    // From the view when it is made: the view, the order id and the printed-ticket list (the JSON
    // form of a ListPrintedFlow).
    Q_INVOKABLE void start(QQuickItem *view, const QString &busiOrderId, const QVariant &listPrintedFlow);

    const QList<RemarkReprint> &wholeRemark() const { return _wholeRemark; }
    QVariantList entryRows() const;
    // The picked tickets' type codes, in entry order.
    QStringList pickedTypes() const;

    Q_INVOKABLE void toggle(int index);
    Q_INVOKABLE void determineTapped() { determine(); }
    // One request at a time.
    QCoro::Task<> determine();
    Q_INVOKABLE void closeTapped();

Q_SIGNALS:
    void changed();

private:
    QPointer<QQuickItem> _view;
    QString _busiOrderId;
    QList<RemarkReprint> _wholeRemark;
    bool _sending = false;
};
