#pragma once

#include "pub/entity/shop_config/remark_list_entity.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QCoro/QCoroTask>

#include <array>

// The shop's preset remarks and reasons, sorted into ten lists by remark type, and the built-in
// cancel and reverse-settlement reasons that the reason dialogs fall back on. App-wide; the lists
// change only through getRemark.
class LocalRemarkLogic : public QObject {
    Q_OBJECT
public:
    // The ten lists, in their order.
    enum class List {
        wholeRemarkList,
        goodsRemarkList,
        freeReasonList,
        discountReasonList,
        reduceReasonList,
        giftReasonList,
        returnReasonList,
        cancelReasonList,
        refundReasonList,
        reverseReasonList,
    };
    static constexpr int listCount = 10;
    struct ListInfo {
        List list;
        const char *name;
        const char *remarkTypeId;
    };
    static const std::array<ListInfo, listCount> &lists();

    explicit LocalRemarkLogic(QObject *parent = nullptr);

    // The registered controller; made and registered for good when there is none.
    static LocalRemarkLogic *to();
    static void registerType();

    // Reloads the ten lists from the server. A failed load leaves them all empty.
    QCoro::Task<> getRemark();

    const QList<ShopRemarks> &list(List list) const { return _lists[static_cast<int>(list)]; }
    const QList<ShopRemarks> &wholeRemarkList() const { return list(List::wholeRemarkList); }
    const QList<ShopRemarks> &goodsRemarkList() const { return list(List::goodsRemarkList); }
    const QList<ShopRemarks> &freeReasonList() const { return list(List::freeReasonList); }
    const QList<ShopRemarks> &discountReasonList() const { return list(List::discountReasonList); }
    const QList<ShopRemarks> &reduceReasonList() const { return list(List::reduceReasonList); }
    const QList<ShopRemarks> &giftReasonList() const { return list(List::giftReasonList); }
    const QList<ShopRemarks> &returnReasonList() const { return list(List::returnReasonList); }
    const QList<ShopRemarks> &cancelReasonList() const { return list(List::cancelReasonList); }
    const QList<ShopRemarks> &refundReasonList() const { return list(List::refundReasonList); }
    const QList<ShopRemarks> &reverseReasonList() const { return list(List::reverseReasonList); }

    // Translated in the language current when the controller was made.
    const QList<ShopRemarks> &builtInCancelReasons() const { return _builtInCancelReasons; }
    const QList<ShopRemarks> &builtInReverseReasons() const { return _builtInReverseReasons; }

Q_SIGNALS:
    // One per list after every load, by the list's name.
    void listChanged(const QString &name);

private:
    std::array<QList<ShopRemarks>, listCount> _lists;
    QList<ShopRemarks> _builtInCancelReasons;
    QList<ShopRemarks> _builtInReverseReasons;
};
