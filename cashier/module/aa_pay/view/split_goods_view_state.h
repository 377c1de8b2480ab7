#pragma once

// The split editor (route "/splitGoodsView"): the goods still to be put on a bill, the bill cards
// and the edits. It owns no split data: it draws the split-bill providers and calls the split
// operations of AaPaySplitOptionalNotifier, which replace them from each reply.

#include "pub/entity/order/return_preview_order_info_entity.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QList>
#include <QVariantList>
#include <QVariantMap>

class SplitGoodsViewState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Null until the split preview arrived: the goods pane stays blank.
    Q_PROPERTY(bool goodsLoaded READ goodsLoaded NOTIFY changed)
    Q_PROPERTY(bool allAssigned READ allAssigned NOTIFY changed)
    Q_PROPERTY(QVariantList goodsRows READ goodsRows NOTIFY changed)
    Q_PROPERTY(QString addText READ addText NOTIFY changed)
    Q_PROPERTY(bool addEnabled READ addEnabled NOTIFY changed)
    Q_PROPERTY(QVariantList bills READ bills NOTIFY changed)
    // One number per bill card that changes only when that card does: a view takes a card anew
    // (billAt) when its number changes, and keeps the others as they are.
    Q_PROPERTY(QList<int> billRevisions READ billRevisions NOTIFY changed)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY changed)
public:
    explicit SplitGoodsViewState(QObject *parent = nullptr);

    bool goodsLoaded() const;
    bool allAssigned() const;
    QVariantList goodsRows() const;
    QString addText() const;
    bool addEnabled() const;
    QVariantList bills() const;
    QList<int> billRevisions() const;
    // The card of the bill at `index` as bills() holds it; empty outside the list.
    Q_INVOKABLE QVariantMap billAt(int index) const;
    int currentIndex() const;

    // At least two bills hold goods (BillItemView::limitBillMin2).
    static bool limitBillMin2();
    // Names and ids of the bills without goods (a missing one as an empty text).
    static QStringList billListIsHasEmpty();
    static QStringList getListBillIdIsHasEmpty();
    // A quantity as the editor shows it: the weight of weighed goods, else the count.
    static QString quantityText(const GoodsInfo &line);

    // After the first frame: loads the split (not awaited) and shows the first bill.
    Q_INVOKABLE void start();
    Q_INVOKABLE void toggleGoods(int row);
    Q_INVOKABLE void addToBill();
    // A goods row of card `card`: acts only on the current, unpaid card.
    Q_INVOKABLE void removeGoods(int card, int line);
    Q_INVOKABLE void addBill();
    Q_INVOKABLE void deleteBill(int card);
    // A tap on a card: false (nothing happens) for a paid bill, else it becomes current.
    Q_INVOKABLE bool selectCard(int card);
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void back();

    QCoro::Task<> confirmAsync();
    QCoro::Task<> backAsync();

Q_SIGNALS:
    void changed();

private:
    static void _closePage();
    // Makes the cards anew after a change of the split data, numbering those that differ.
    void _refreshBills() const;
    // The bill cards as last made, until the split data changes, and their numbers.
    mutable bool _billsFresh = false;
    mutable QVariantList _bills;
    mutable QList<int> _billRevisions;
    mutable int _lastRevision = 0;
};
