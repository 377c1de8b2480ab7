#pragma once

// What the order-mode cart pane of the fast-food screen shows and where its taps lead: the header
// (table, else plate, else the order-way hint; the plate-or-table dialog), the rows of the cart
// lines with their set-meal items, the footer (packing fee, service fees, tax, order remark), the
// activity strip, the whole-pack switch, the clear button and the totals. It keeps nothing of the
// order: every read goes to the app-wide cart state, and it redraws whenever that publishes.

#include "module/quick_meal/quick_meal_providers.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>

// `quickMealShopTrolleyTopCashierWayHintProvider`: the translation key of the hint the header
// shows while neither a table nor a plate is chosen. It follows the shop's order way.
class QuickMealShopTrolleyTopWayHint : public QuickMealNotifier {
    Q_OBJECT
public:
    // Made on first use with the hint of the order way UserInfoManager holds then.
    static QuickMealShopTrolleyTopWayHint &instance();

    // "1" plate, "2" table, "3"/"4" either; anything else has no hint (empty).
    static QString getCashierOrderWayStr(const QString &orderWay);
    // The key of the current hint; empty when there is none.
    QString state() const { return _key; }
    // The hint's text in the current language.
    QString text() const;
    // Sets the hint for `orderWay` when it differs from the current one.
    void changeDishesTableCodeValue(const QString &orderWay);

private:
    QuickMealShopTrolleyTopWayHint();
    QString _key;
};

class QuickMealShopTrolleyState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // --- header ---
    Q_PROPERTY(QString topText READ topText NOTIFY changed)
    // --- lines and footer ---
    // One map per line (cart_row_model::row) with "subs", the set-meal items numbered from 0.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY changed)
    Q_PROPERTY(int selectIndex READ selectIndex NOTIFY changed)
    Q_PROPERTY(QVariantList footerFeeRows READ footerFeeRows NOTIFY changed)
    Q_PROPERTY(QString taxText READ taxText NOTIFY changed)
    Q_PROPERTY(QString remarkText READ remarkText NOTIFY changed)
    // --- under the list ---
    Q_PROPERTY(bool showActivity READ showActivity NOTIFY changed)
    Q_PROPERTY(QString activityName READ activityName NOTIFY changed)
    Q_PROPERTY(QString activityButtonText READ activityButtonText NOTIFY changed)
    Q_PROPERTY(bool wholePack READ wholePack NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    Q_PROPERTY(QString payAmountText READ payAmountText NOTIFY changed)
    // Empty when it equals the amount to pay (then not shown).
    Q_PROPERTY(QString orderAmountText READ orderAmountText NOTIFY changed)
    Q_PROPERTY(QString includeTaxLine READ includeTaxLine NOTIFY changed)
    // --- the calculation: out for more than a moment, or failed with the error's text ---
    Q_PROPERTY(bool calculating READ calculating NOTIFY changed)
    Q_PROPERTY(bool calculationFailed READ calculationFailed NOTIFY changed)
    Q_PROPERTY(QString calculationFailureReason READ calculationFailureReason NOTIFY changed)
public:
    explicit QuickMealShopTrolleyState(QObject *parent = nullptr);

    QString topText() const;
    QVariantList rows() const;
    int lineCount() const;
    int selectIndex() const;
    QVariantList footerFeeRows() const;
    QString taxText() const;
    QString remarkText() const;
    bool showActivity() const;
    QString activityName() const;
    QString activityButtonText() const;
    bool wholePack() const;
    QString countText() const;
    QString payAmountText() const;
    QString orderAmountText() const;
    QString includeTaxLine() const;
    bool calculating() const;
    bool calculationFailed() const;
    QString calculationFailureReason() const;

    // What the vouchers of set-meal voucher lines take off the amount to pay.
    static qint64 voucherDeduction();
    // The amount to pay and the amount before discounts as the totals show them (fen).
    static qint64 payAmount();
    static qint64 shownOrderAmount();

    // A set meal is never scrolled to.
    Q_INVOKABLE bool isSetMeal(int index) const;
    Q_INVOKABLE void selectLine(int index);
    Q_INVOKABLE void selectItem(int index, int subIndex);
    Q_INVOKABLE void setWholePack(bool on);
    Q_INVOKABLE void clearTapped();
    Q_INVOKABLE void topTapped();
    Q_INVOKABLE void activityTapped();
    // Asks the server for the cart's total again.
    Q_INVOKABLE void retryCalculation();

Q_SIGNALS:
    void changed();
};

// The cart pane's own operations on the cart state.
class QuickMealShopTrolleyPaneUtils {
public:
    // The line at `index` becomes selected (its item selection cleared); the customer screen is told.
    static void shoppingTrolleyGoodsInfoSelect(int index);
    static void shoppingTrolleyPackageSubGoodsInfoSelect(int index, int subIndex);
    // Stores the flag, packs or unpacks every line and calculates.
    static void wholePackUpdateShoppingTrolleyGoodsInfoList(bool on);
};
