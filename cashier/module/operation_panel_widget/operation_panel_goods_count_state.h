#pragma once

#include "utils/seam_entry.h"

// The number stepper of the pay-first counter's operation panel: minus, the count of the line the
// cart works on, plus. It reaches the pay-first cart through CounterCartPort, which that cart
// installs while it exists; with none installed the stepper shows nothing.

#include "pub/entity/cart/goods_info.h"

#include <QObject>
#include <QQmlEngine>

#include <QCoro/QCoroTask>

// The pay-first cart as the stepper sees it.
class CounterCartPort {
public:
    virtual ~CounterCartPort() = default;
    virtual QList<GoodsInfo> lines() const = 0;
    virtual int selectedIndex() const = 0;
    // A set-meal item is selected.
    virtual bool hasSelectedItem() const = 0;
    // The bill already holds payments.
    virtual bool hasPayments() const = 0;
    virtual void decreasedNum() = 0;
    virtual void increasedNum() = 0;
    // 0 removes the line.
    virtual void modifyGoodsNum(qint64 count, const GoodsInfo &line) = 0;

    static CounterCartPort *installed();
    static void install(CounterCartPort *cart);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
    static void uninstall(CounterCartPort *cart);
};

class OperationPanelGoodsCountState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    Q_PROPERTY(bool stepLocked READ stepLocked NOTIFY changed)
public:
    explicit OperationPanelGoodsCountState(QObject *parent = nullptr);

    bool shown() const;
    QString countText() const;
    // Minus and plus are off: weighed, an N-th-item discount, a set-meal voucher line, or a
    // selected set-meal item.
    bool stepLocked() const;

    Q_INVOKABLE void minus();
    Q_INVOKABLE void plus();
    // A tap on the number box.
    Q_INVOKABLE void countTapped();
    // The cart changed: the views redraw.
    Q_INVOKABLE void refresh() { Q_EMIT changed(); }

    // The change-quantity dialog; the program's opens the dialog kind "showUpdateDishesDialog".
    using AskCount = std::function<QCoro::Task<std::optional<qint64>>(GoodsInfo)>;
    static void setAskCountForTest(AskCount ask);

Q_SIGNALS:
    void changed();

private:
    std::optional<GoodsInfo> _line() const;
    QCoro::Task<> _askAndModify(GoodsInfo line);
};
