#pragma once

#include "utils/seam_entry.h"

// What the data-sync dialog and the title bar ask of screens and services that live above them in
// the program (the customer screen, the fast-food cart, the table screen, the voucher flow's
// pop-ups, the call numbers). Each entry is called through here; an entry nobody installed does its
// plain default and writes the unset-seam line once.

#include "pub/entity/order/cashier_act_list_entity.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

struct SellingShellHooks {
    // --- data sync ---
    // The customer-screen configuration: fetched, then sent to the customer screen.
    // Default: fetched only.
    std::function<QCoro::Task<>()> querySecondaryScreenConfig;
    // The fast-food cart's order-way hint.
    std::function<void(QString)> changeDishesTableCodeValue;
    // The fast-food activity notifier: fetch again (toast "dialog_synchronizeActivityeFail" on a
    // failure when showError) / take the activities the login query loaded.
    std::function<QCoro::Task<>(bool showError)> fastFoodCashierActList;
    std::function<void(QList<CashierActListEntityData>)> fastFoodActivities;
    // The table screen: whether its controller is registered, and its reload (may throw).
    std::function<bool()> tableScreenRegistered;
    std::function<QCoro::Task<bool>()> refreshTables;

    // --- title bar ---
    // Close the group-buy verify-first flow's attached pop-ups.
    std::function<void()> closeAttachedPopups;
    // Call number: the configuration's "callNumberFlag" (none when there is no configuration) and
    // the call dialog.
    std::function<std::optional<QString>()> callNumberFlag;
    std::function<void()> showCallPickUpAlertDialog;
    // Mode switch: fill an empty fast-food cart with the must-order goods; reset the fast-food
    // group bar's page to the first.
    std::function<void()> initMustList;
    std::function<void()> resetFastFoodGroupPage;

    // The hooks in use (entries left empty do their defaults).
    static SellingShellHooks &current();
    // Each entry with whether a feature installed it (an entry on its stand-in counts as unset).
    SeamEntries entries() const;
    // Replaces the installed hooks; entries left empty keep their defaults.
    static void install(SellingShellHooks hooks);
    static void reset();
};

// Shared flags that the title bar watches: the connection monitor's verdicts, the message centre's
// unread total (followed from the message centre) and the dine-in checkout's reverse-settlement
// flag, which the checkout writes.
class SellingShellState : public QObject {
    Q_OBJECT
    // -1 no verdict yet, 0 abnormal, 1 healthy.
    Q_PROPERTY(int networkHealth READ networkHealth NOTIFY changed)
    Q_PROPERTY(bool clockSkew READ clockSkew NOTIFY changed)
    Q_PROPERTY(int unreadTotal READ unreadTotal NOTIFY changed)
    Q_PROPERTY(bool reverseOrder READ reverseOrder NOTIFY changed)
public:
    static SellingShellState &instance();

    // The connection monitor's published flags.
    int networkHealth() const;
    bool clockSkew() const;
    int unreadTotal() const { return _unreadTotal; }
    bool reverseOrder() const { return _reverseOrder; }

    void setNetworkHealth(std::optional<bool> health);
    void setClockSkew(bool skew);
    void setUnreadTotal(int total);
    void setReverseOrder(bool reverse);

Q_SIGNALS:
    void changed();

private:
    SellingShellState();
    int _unreadTotal = 0;
    bool _reverseOrder = false;
};
