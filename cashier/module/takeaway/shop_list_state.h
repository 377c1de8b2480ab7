#pragma once

#include "utils/app_clock.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QCoro/QCoroTask>

// The JD store list: the stores the caller gave, the ones shown and the chosen one. With stores
// given, the search follows the typed text 3 s after its last change (a store shows while its JD
// name contains the text); with none, a search asks the server for the store of that JD store ID.
// A store is a map of "thirdShopId", "thirdShopName" and "shopName" (the shop that bound it).
class ShopListState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList shopList READ shopList WRITE setShopList NOTIFY shopListChanged)
    Q_PROPERTY(QVariantList shownStores READ shownStores NOTIFY shownChanged)
    Q_PROPERTY(int highlighted READ highlighted NOTIFY shownChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY shownChanged)
    Q_PROPERTY(QVariantMap selected READ selected NOTIFY shownChanged)
    Q_PROPERTY(QString hint READ hint NOTIFY shopListChanged)
public:
    static constexpr int filterDelayMs = 3000;

    explicit ShopListState(QObject *parent = nullptr);
    ~ShopListState() override;

    QVariantList shopList() const { return _given; }
    void setShopList(const QVariantList &stores);
    QVariantList shownStores() const { return _shown; }
    int highlighted() const { return _highlighted; }
    bool hasSelection() const { return _hasSelection; }
    QVariantMap selected() const { return _selected; }
    QString hint() const;

    // Every change of the search field, as typed.
    Q_INVOKABLE void textEdited(const QString &text);
    // The search button (the view has taken the focus from the field).
    Q_INVOKABLE void search(const QString &text) { runSearch(text); }
    QCoro::Task<> runSearch(QString text);
    // A tap on a shown row: a store another shop has bound is chosen only once confirmed.
    Q_INVOKABLE void choose(int row) { chooseRow(row); }
    QCoro::Task<> chooseRow(int row);

    // "determine": true with a store chosen; without one it says so and the dialog stays.
    Q_INVOKABLE bool mayConfirm() const;

    // The given stores whose JD name contains `value` (case-sensitive), in their order.
    void resetShopList(const QString &value);

Q_SIGNALS:
    void shopListChanged();
    void shownChanged();
    // The filter ran: the search field gives up its focus.
    void filterApplied();

private:
    void setSearchValue(const QString &value);
    void applyFilter();
    void show(QVariantList stores);

    QVariantList _given;
    QVariantList _shown;
    QString _searchValue;
    AppTimer _filter;
    int _highlighted = 0;
    bool _hasSelection = false;
    QVariantMap _selected;
};
