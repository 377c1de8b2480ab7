#pragma once

// The fast-food screen's own behaviour (`_QuickMealMainState`): which mode it shows, the goods
// search overlay, the steps that run after the mode changed (vouchers become pay rows in pay mode,
// the blind scan is registered again with the new mode), the blind scans by kind, and the mode
// buttons of its plain cart column. The order itself lives in the app-wide holders.

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QString>
#include <QVariantList>

#include <optional>

class QuickMealCartState;
class QuickMealCheckoutState;
class QuickMealReceiptTakeOrderListNotifier;

class QuickMealMainLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool inDishes READ inDishes NOTIFY inDishesChanged)
    Q_PROPERTY(QString searchQuery READ searchQuery NOTIFY searchChanged)
    // The trimmed query is not empty: the overlay covers the goods browser.
    Q_PROPERTY(bool searchCovers READ searchCovers NOTIFY searchChanged)
    Q_PROPERTY(QObject *searchResults READ searchResults CONSTANT)
    Q_PROPERTY(QObject *cart READ cartObject CONSTANT)
    Q_PROPERTY(QObject *checkout READ checkoutObject CONSTANT)
    Q_PROPERTY(QObject *heldOrders READ heldOrdersObject CONSTANT)
    // Where the option panels attach (the operation column).
    // The goods browser's view is part of the program (it is loaded beside this screen).
    Q_PROPERTY(QQuickItem *panelContext READ panelContext WRITE setPanelContext NOTIFY panelContextChanged)
public:
    static constexpr const char *pageName = "QuickMealMain";

    explicit QuickMealMainLogic(QObject *parent = nullptr);
    ~QuickMealMainLogic() override;

    bool inDishes() const;
    QString searchQuery() const { return _searchQuery; }
    bool searchCovers() const { return !_searchQuery.trimmed().isEmpty(); }
    QObject *searchResults() const;
    QObject *cartObject() const;
    QObject *checkoutObject() const;
    QObject *heldOrdersObject() const;
    QQuickItem *panelContext() const { return _panelContext; }
    void setPanelContext(QQuickItem *item);

    // After the first frame: the mode-change steps for the mode shown.
    Q_INVOKABLE void screenShown();
    // A tap on a search result: the permission gate, then the goods goes to this cart.
    Q_INVOKABLE void addSearchResult(int index);
    // A blind scan left to this screen, by its kind (BlindScanType's names).
    Q_INVOKABLE void handleBlindScanResult(const QString &code, const QString &kind, const QString &platform);

    // The plain cart column's buttons.
    // "goToPay": a cart with lines that passes the completeness check goes to pay mode.
    Q_INVOKABLE void goToPay();
    // "addDish": back to order mode while nothing is paid and no deposit is bound.
    Q_INVOKABLE void addDish();
    // Holds the order (refused while a payment other than vouchers or a deposit is on it).
    Q_INVOKABLE void holdOrder();
    // Takes the held order at `index` back (holding the current cart first when it has lines).
    Q_INVOKABLE void takeBack(int index);
    Q_INVOKABLE void clearCart();

Q_SIGNALS:
    void inDishesChanged();
    void searchChanged();
    void panelContextChanged();

private:
    void _followSearch();
    void _modeSeen();
    void _registerBlindScan();
    void _handlePaymentCode(const QString &code);
    static QCoro::Task<> _takeBack(int index);

    QString _searchQuery;
    std::optional<bool> _lastMode;
    bool _shown = false;
    bool _registered = false;
    QQuickItem *_panelContext = nullptr;
};
