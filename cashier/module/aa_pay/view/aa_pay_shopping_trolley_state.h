#pragma once

// The rules of the cart of a split order: the goods lines of the bill the switcher shows, whether
// that bill is paid, the notice of goods on no bill yet, the bill's totals, adding dishes and
// printing the pre-settlement bills. It keeps nothing: it draws the split-bill state and the
// checkout's cart controller.

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QVariant>

#include <optional>

class AaPayShoppingTrolleyState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // One map per line of the shown bill (the cart's row keys, "paid" added).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(bool paid READ paid NOTIFY changed)
    Q_PROPERTY(bool batch READ batch NOTIFY changed)
    Q_PROPERTY(QString remarkText READ remarkText NOTIFY changed)
    // 0: the notice is hidden.
    Q_PROPERTY(int unassignedCount READ unassignedCount NOTIFY changed)
    Q_PROPERTY(bool hasBill READ hasBill NOTIFY changed)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY changed)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    // Empty unless the bill amount differs from the total.
    Q_PROPERTY(QString billAmountText READ billAmountText NOTIFY changed)
public:
    explicit AaPayShoppingTrolleyState(QObject *parent = nullptr);

    // "1" and nothing left to pay on the shown bill.
    static bool isHasPaid(const std::optional<QString> &payStatus);

    QVariantList rows() const;
    bool paid() const;
    bool batch() const;
    QString remarkText() const;
    int unassignedCount() const;
    bool hasBill() const;
    int lineCount() const;
    QString totalText() const;
    QString billAmountText() const;

    Q_INVOKABLE void rowTapped(int index);
    Q_INVOKABLE void subRowTapped(int index, int item);
    Q_INVOKABLE void assignFirstTapped();
    Q_INVOKABLE void addDishTapped();
    Q_INVOKABLE void printTapped();

    QCoro::Task<> assignFirst();
    QCoro::Task<> addDish();

Q_SIGNALS:
    void changed();
};
