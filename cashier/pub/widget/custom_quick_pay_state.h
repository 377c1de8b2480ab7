#pragma once

#include "utils/seam_entry.h"

// The quick-pay panel under the carts of the pay-first counter and the fast-food screen: one
// button per quick method (a tap pays the whole cart with it, finishing the order by itself) and a
// last button, "more" (or "goToPay" without methods), that opens the full checkout. The settings
// page shows the same panel as a preview, without reactions.

#include "pub/entity/shop_config/shop_payment_list.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

// What a tap on the panel starts in the cart that hosts it. The pay-first counter and the fast-food
// screen each install their own; unset, taps that get past the goods check are logged once and go
// no further.
class QuickPayHost {
public:
    virtual ~QuickPayHost() = default;
    // The commission-staff question with the cart's pay list and deposit-payment list.
    virtual QCoro::Task<> selectCommission() = 0;
    // Fast food: the cart's verified vouchers enter the pay list (each once); pay-first has none.
    virtual void addCouponPay() {}
    // Pays the whole cart with the method.
    virtual void toPay(PayTypeInfo method) = 0;
    // Pay-first: calculate the bill and show the bill view; fast food: show its checkout.
    virtual void showCheckout() = 0;
    // The cart cannot be paid now (its total is being calculated or could not be calculated):
    // says why and answers true. A tap on a method then goes no further.
    virtual bool refusesPayment() const { return false; }

    // The host of the fast-food screen (`isQuickMeal`) or of the pay-first counter, or none.
    static QuickPayHost *installed(bool isQuickMeal);
    static void installPayFirst(QuickPayHost *host);
    static void installFastFood(QuickPayHost *host);
    // A line of the quick-pay log ("[快捷支付] " and the text, in the payment log).
    static void writeLog(const QString &text);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
};

// The goods check before paying (CheckGoodsUtils by default; tests replace it).
class QuickPayGoodsCheck {
public:
    virtual ~QuickPayGoodsCheck() = default;
    virtual bool check(bool isQuickMeal) = 0;
    static QuickPayGoodsCheck &current();
    static void install(QuickPayGoodsCheck *check);
};

class QuickPayItemRules {
public:
    // "assets/images/..." of the method's icon.
    static QString getLocalImager(const PayTypeInfo &method);
    // 0xAARRGGBB.
    static quint32 getLocalColor(const PayTypeInfo &method);
    // The built-in exact-cash method reads as the quick-pay settings name it ("现金(钱正好)" in
    // Chinese), in the interface language.
    static QString label(const PayTypeInfo &method);
};

// A cart's page declares its own: CustomQuickPayState { followsQuickPaymentList: true; enabled: ... }.
class CustomQuickPayState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY changed)
    Q_PROPERTY(bool isQuickMeal READ isQuickMeal WRITE setIsQuickMeal NOTIFY changed)
    Q_PROPERTY(bool showTips READ showTips WRITE setShowTips NOTIFY changed)
    Q_PROPERTY(qreal panelWidth READ panelWidth WRITE setPanelWidth NOTIFY changed)
    Q_PROPERTY(qreal itemHeight READ itemHeight WRITE setItemHeight NOTIFY changed)
    Q_PROPERTY(bool twoRows READ twoRows NOTIFY changed)
    // The hosts' panels show the quick methods the shop chose (the shared list until the first
    // save of a run) and follow every save.
    Q_PROPERTY(bool followsQuickPaymentList READ followsQuickPaymentList WRITE setFollowsQuickPaymentList NOTIFY changed)
public:
    explicit CustomQuickPayState(QObject *parent = nullptr);

    void setPayTypeList(QList<PayTypeInfo> list);
    const QList<PayTypeInfo> &payTypeList() const { return _list; }

    // Rows of cells; a cell is {"last", "index", "label", "icon", "color", "small"}; the last
    // button's cell has "label" the key "more" or "goToPay".
    QVariantList rows() const;
    bool twoRows() const { return _list.size() >= 4; }
    bool enabled() const { return _enabled; }
    void setEnabled(bool on);
    bool isQuickMeal() const { return _isQuickMeal; }
    void setIsQuickMeal(bool on);
    bool showTips() const { return _showTips; }
    void setShowTips(bool on);
    qreal panelWidth() const { return _panelWidth; }
    void setPanelWidth(qreal width);
    qreal itemHeight() const { return _itemHeight; }
    void setItemHeight(qreal height);
    bool followsQuickPaymentList() const { return _follows; }
    void setFollowsQuickPaymentList(bool on);

    Q_INVOKABLE void tapMethod(int index);
    Q_INVOKABLE void tapLast();

Q_SIGNALS:
    void changed();

private:
    static QCoro::Task<> _pay(bool isQuickMeal, PayTypeInfo method);

    QList<PayTypeInfo> _list;
    bool _enabled = false;
    bool _isQuickMeal = false;
    bool _showTips = false;
    qreal _panelWidth = 266;
    qreal _itemHeight = 56;
    bool _follows = false;
    QMetaObject::Connection _followConnection;
};
