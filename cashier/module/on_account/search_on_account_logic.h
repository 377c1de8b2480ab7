#pragma once

// The credit customer of an on-account payment: the last search reply, the customer chosen from
// it, the customer each dine-in table chose before, and the customer's password check. One
// controller is registered (found by type); the checkouts' route bindings put it, and the pick
// list registers one when none is.

#include "pub/entity/credit/credit_detail.h"
#include "pub/entity/credit/search_shop_credit_user_entity.h"
#include "pub/widget/dialog/dialog_handle.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// A dine-in table and the credit customer it chose; the table id is empty when no table is known.
struct CreditDetailEntityByTableId {
    CreditDetail creditDetail;
    QString tableId;
};

class SearchOnAccountLogic : public QObject {
    Q_OBJECT
    // The customers of the last search reply, each as the map of its record.
    Q_PROPERTY(QVariantList customers READ customers NOTIFY changed)
    Q_PROPERTY(QString selectedCreditUserId READ selectedCreditUserId NOTIFY changed)
public:
    static constexpr auto typeName = "SearchOnAccountLogic";

    explicit SearchOnAccountLogic(QObject *parent = nullptr);

    static void registerType();
    // The registered controller; a new one (no choice, empty table list) is registered when none is.
    static SearchOnAccountLogic *to();
    // The registered controller, or nullptr (nothing is registered by asking).
    static SearchOnAccountLogic *find();

    void onInit();

    // Clears the choice, asks the server for the customers whose mobile ends in the digits and
    // chooses the first one found. A failed search (the repository toasts it) leaves no reply, so
    // the pick list never shows the customers of another search; false then.
    QCoro::Task<bool> searchShopCreditUser(QString telTail);
    void changeSelect(const std::optional<CreditDetail> &detail);
    Q_INVOKABLE void clearSelected() { changeSelect(std::nullopt); }

    // The customer the table chose first; none for none or an unknown table.
    std::optional<CreditDetail> getCreditDetailEntityByTableId(const std::optional<QString> &tableId) const;
    // Remembers the customer for the dine-in checkout's current table (the empty id without one).
    void addCreditDetailEntityList(const CreditDetail &detail);
    // Forgets the table's first entry and clears the choice; none changes nothing.
    void deleteCreditDetailEntity(const std::optional<QString> &tableId);

    // Encrypts the password with a fresh server key and has the server check it for the chosen
    // customer (the fast-food one with `isFromQuickMeal`); the pay token, or none. A refused
    // password opens the alert with the server's message; its cancel also closes `below` (the
    // password dialog), which ends the payment.
    QCoro::Task<std::optional<QString>> checkPassword(bool isFromQuickMeal, QString password,
                                                      DialogHandle below = {});

    const std::optional<SearchShopCreditUserEntity> &searchShopCreditUserEntity() const
    {
        return _searchShopCreditUserEntity;
    }
    const std::optional<CreditDetail> &selectCreditDetail() const { return _selectCreditDetail; }
    const QList<CreditDetailEntityByTableId> &creditDetailEntityList() const { return _creditDetailEntityList; }

    QVariantList customers() const;
    QString selectedCreditUserId() const;

Q_SIGNALS:
    void changed();

private:
    std::optional<SearchShopCreditUserEntity> _searchShopCreditUserEntity;
    std::optional<CreditDetail> _selectCreditDetail;
    QList<CreditDetailEntityByTableId> _creditDetailEntityList;
};

namespace on_account {
// A customer record as the views read it, and back.
QVariantMap creditDetailToMap(const CreditDetail &detail);
std::optional<CreditDetail> creditDetailFromMap(const QVariant &value);
// The dine-in checkout's current table; none without an open checkout or table.
std::optional<QString> dineInTableId();
} // namespace on_account
