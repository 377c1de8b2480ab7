#pragma once

// The operation column of the fast-food screen (both modes): the quantity control of the selected
// line and the buttons for the line and the order. It keeps no state: every rule reads the cart,
// the checkout and the held orders, and every tap ends in an operation of
// QuickMealOperationPanelUtils. The option panels attach to this column's right edge.

#include "module/quick_meal/quick_meal_providers.h"
#include "module/staff_permission/model/staff_permission_type.h"
#include "pub/entity/cart/goods_info.h"
#include "pub/entity/goods/goods_spu_entity.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include <functional>
#include <optional>

// `canOpenSpecAndPracticeProvider`: the selected line (or its selected set-meal item) has
// SKU choices or practices to choose.
class QuickMealOperationPanelCanOpenSpecPracticeNotifier : public QuickMealNotifier {
    Q_OBJECT
public:
    static QuickMealOperationPanelCanOpenSpecPracticeNotifier &instance();
    bool state() const { return _state; }
    static bool compute(const GoodsInfo *line, const GoodsSpuEntityDetail *detail, std::optional<int> item);
    void recompute();

private:
    QuickMealOperationPanelCanOpenSpecPracticeNotifier();
    bool _state = false;
};

// `canOpenAttachProvider`: the selected line (or its selected set-meal item) has add-ons.
class QuickMealOperationPanelIsAttachNotifier : public QuickMealNotifier {
    Q_OBJECT
public:
    static QuickMealOperationPanelIsAttachNotifier &instance();
    bool state() const { return _state; }
    static bool compute(const GoodsInfo *line, const GoodsSpuEntityDetail *detail, std::optional<int> item);
    void recompute();

private:
    QuickMealOperationPanelIsAttachNotifier();
    bool _state = false;
};

// `discountNameNotifierProvider`: the translation key of the discount button's label.
class QuickMealOperationPanelDiscountNameNotifier : public QuickMealNotifier {
    Q_OBJECT
public:
    static QuickMealOperationPanelDiscountNameNotifier &instance();
    QString state() const { return _key; }
    static QString compute(const GoodsInfo *line);
    void recompute();

private:
    QuickMealOperationPanelDiscountNameNotifier();
    QString _key = QStringLiteral("discountReduction");
};

// The dialogs the column opens; a test puts its own answers in.
struct QuickMealPanelDialogs {
    // The price dialog (name, price, SKU id, SPU id): the new price in whole fen, stored on the
    // server by the dialog; none when cancelled.
    std::function<QCoro::Task<std::optional<QString>>(QString, QString, QString, QString)> editPrice;
    // The quantity dialog for a line: the new number; none when cancelled.
    std::function<QCoro::Task<std::optional<qint64>>(GoodsInfo)> updateDishes;
};

class QuickMealOperationPanelMainLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // --- quantity control ---
    Q_PROPERTY(QString goodsNumText READ goodsNumText NOTIFY updated)
    Q_PROPERTY(bool countKeysEnabled READ countKeysEnabled NOTIFY updated)
    Q_PROPERTY(bool countBoxEnabled READ countBoxEnabled NOTIFY updated)
    // --- buttons ---
    Q_PROPERTY(bool specEnabled READ specEnabled NOTIFY updated)
    Q_PROPERTY(bool attachEnabled READ attachEnabled NOTIFY updated)
    Q_PROPERTY(bool discountEnabled READ discountEnabled NOTIFY updated)
    Q_PROPERTY(QString discountCaption READ discountCaption NOTIFY updated)
    Q_PROPERTY(bool giftEnabled READ giftEnabled NOTIFY updated)
    Q_PROPERTY(QString giftCaption READ giftCaption NOTIFY updated)
    Q_PROPERTY(bool packEnabled READ packEnabled NOTIFY updated)
    Q_PROPERTY(QString packCaption READ packCaption NOTIFY updated)
    Q_PROPERTY(bool deleteEnabled READ deleteEnabled NOTIFY updated)
    Q_PROPERTY(bool saveOrderEnabled READ saveOrderEnabled NOTIFY updated)
    Q_PROPERTY(bool retrieveEnabled READ retrieveEnabled NOTIFY updated)
    Q_PROPERTY(int heldCount READ heldCount NOTIFY updated)
    Q_PROPERTY(bool showGroupPurchase READ showGroupPurchase NOTIFY updated)
    Q_PROPERTY(bool editPriceEnabled READ editPriceEnabled NOTIFY updated)
    Q_PROPERTY(QQuickItem *panelContext READ panelContext WRITE setPanelContext NOTIFY panelContextChanged)
public:
    explicit QuickMealOperationPanelMainLogic(QObject *parent = nullptr);

    static void setDialogsForTest(QuickMealPanelDialogs dialogs);

    QQuickItem *panelContext() const { return _panelContext; }
    // Records the column as the anchor of the attached option panels.
    void setPanelContext(QQuickItem *item);

    // No payment other than group-buy vouchers and no deposit on the order.
    static bool editingAllowed();
    // The pay list holds rows and each is a group-buy voucher row.
    static bool onlyCouponPayInPayList();

    QString goodsNumText() const;
    bool countKeysEnabled() const;
    bool countBoxEnabled() const;
    bool specEnabled() const;
    bool attachEnabled() const;
    bool discountEnabled() const;
    QString discountCaption() const;
    bool giftEnabled() const;
    QString giftCaption() const;
    bool packEnabled() const;
    QString packCaption() const;
    bool deleteEnabled() const;
    bool saveOrderEnabled() const;
    bool retrieveEnabled() const;
    int heldCount() const;
    bool showGroupPurchase() const;
    bool editPriceEnabled() const;

    // --- taps (each checks its own enable rule first) ---
    Q_INVOKABLE void minusTapped();
    Q_INVOKABLE void plusTapped();
    Q_INVOKABLE void countBoxTapped() { _countBoxTapped(); }
    Q_INVOKABLE void specTapped();
    Q_INVOKABLE void attachTapped();
    Q_INVOKABLE void discountTapped() { _lineDiscountTapped(false); }
    Q_INVOKABLE void giftTapped() { _lineDiscountTapped(true); }
    Q_INVOKABLE void packTapped();
    Q_INVOKABLE void remarkTapped();
    Q_INVOKABLE void deleteTapped();
    Q_INVOKABLE void saveOrderTapped() { _saveOrderTapped(); }
    Q_INVOKABLE void retrieveTapped() { _retrieveTapped(); }
    Q_INVOKABLE void editPriceTapped() { _editPriceTapped(); }

    // The taps that wait; tests await them.
    QCoro::Task<> _countBoxTapped();
    QCoro::Task<> _lineDiscountTapped(bool gift);
    QCoro::Task<> _saveOrderTapped();
    QCoro::Task<> _retrieveTapped();
    QCoro::Task<> _editPriceTapped();

Q_SIGNALS:
    void updated();
    void panelContextChanged();

private:
    // Line L: the selected line, the last line when the selection lies beyond the cart.
    static const GoodsInfo *_lineL();
    static const GoodsInfo *_selected();
    static bool _pending();
    static bool _itemSelected();
    static bool _empty();
    static QString _typeOf(const GoodsInfo *line);
    static bool _isVoucherSetMeal(const GoodsInfo *line);
    static bool _locked(const GoodsInfo *line);

    QPointer<QQuickItem> _panelContext;
};
