#pragma once

// The activity dialogs: choosing the one cashier activity of the order (dropping, after a
// confirmation, the member and the cashier discounts it cannot be combined with), the activity
// tags of a goods item, and the confirmation listing discounts that would lose effect.

#include "pub/entity/order/cashier_act_list_entity.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>

#include <optional>

class CheckoutDialogCalls;
#include <QQuickItem>

// What choosing an activity would void: the names shown and the cart lines whose cashier discount
// goes.
struct ActivityConflicts {
    QStringList names;
    QStringList uniqueIds;
    bool removeMember = false;
    bool clearOrderDiscount = false;
};

class SwitchMarketingCampaignsState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString actId READ actId WRITE setActId NOTIFY changed)
    Q_PROPERTY(bool isFromQuickMeal READ isFromQuickMeal WRITE setIsFromQuickMeal NOTIFY changed)
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)
public:
    using QObject::QObject;

    QString actId() const { return _actId.value_or(QString()); }
    void setActId(const QString &id);
    bool isFromQuickMeal() const { return _isFromQuickMeal; }
    void setIsFromQuickMeal(bool fromQuickMeal);
    // Loads the activity list of the order's checkout and selects the current activity.
    Q_INVOKABLE void onInit();
    const QList<CashierActListEntityData> &activities() const { return _activities; }
    // {"name", "typeName", "selected"} per activity.
    QVariantList tiles() const;
    int selectedIndex() const { return _selected; }
    // A tile was tapped: selects it, or leaves none selected when it was the selected one.
    Q_INVOKABLE void toggle(int index);

    // The conflicts of `activity` with what the order holds now.
    static ActivityConflicts conflictsOf(const CashierActListEntityData &activity, const CheckoutDialogCalls &order);
    // "determine": applies the choice (asking first when it voids discounts), then closes the
    // dialog of `view`.
    Q_INVOKABLE void confirm(QQuickItem *view);
    QCoro::Task<> apply();

Q_SIGNALS:
    void changed();

private:
    CheckoutDialogCalls *order() const;
    QCoro::Task<> confirmTask(QPointer<QQuickItem> view);

    std::optional<QString> _actId;
    bool _isFromQuickMeal = false;
    QList<CashierActListEntityData> _activities;
    int _selected = -1;
    bool _busy = false;
};

// The lines of the conflict confirmation: each name followed by "loses effect".
class DiscountConflictState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList names MEMBER _names NOTIFY changed)
    Q_PROPERTY(QStringList lines READ lines NOTIFY changed)
public:
    using QObject::QObject;
    QStringList lines() const;

Q_SIGNALS:
    void changed();

private:
    QStringList _names;
};
