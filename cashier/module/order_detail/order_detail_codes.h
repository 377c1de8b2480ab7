#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariant>

#include <optional>

// The order detail's texts of its codes: translated labels, "--" for a code none knows.
namespace OrderDetailCodes {
// "1" dine-in, "2" pick-up, "3" delivery, "4" courier, "5" dine-in packed to go.
QString getOrderDetailServiceType(const std::optional<QString> &code);
// "0" unknown, "1" mini program, "2" counter, "3" h5, "a" self-service.
QString getOrderDetailPaySourceType(const std::optional<QString> &code);
// The order source; self-service ordering ("a") under its name in the detail.
QString getOrderDetailSourceType(const std::optional<QString> &code);
} // namespace OrderDetailCodes

// The same texts and the detail's money texts for the views (QML name OrderDetailTexts). A money
// value that is absent or unreadable counts as 0.
class OrderDetailTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static OrderDetailTexts &instance();
    static OrderDetailTexts *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE QString serviceType(const QVariant &code) const;
    Q_INVOKABLE QString paySource(const QVariant &code) const;
    Q_INVOKABLE QString orderSource(const QVariant &code) const;
    // The money texts of an amount of a reply: "--" for one that is no whole number of fen.
    // An integer count of the minor unit.
    Q_INVOKABLE QString minorAmount(const QVariant &amount) const;
    // A text of the minor unit.
    Q_INVOKABLE QString minorText(const QVariant &amount) const;
    // A text of the major unit.
    Q_INVOKABLE QString majorText(const QVariant &amount) const;
    // A payment from a member's balance (its two balance parts can be shown).
    Q_INVOKABLE bool isMemberBalance(const QVariant &payType) const;
    // Goods sold by weight, a set meal; an order eaten in the shop.
    Q_INVOKABLE bool isWeighed(const QVariant &spuType) const;
    Q_INVOKABLE bool isSetMeal(const QVariant &spuType) const;
    Q_INVOKABLE bool isDineIn(const QVariant &serviceType) const;
    // What the delivery section copies: the customer's name, phone and address, each "--" when
    // missing or empty, parted by blanks.
    Q_INVOKABLE QString deliveryCopyText(const QVariant &name, const QVariant &phone, const QVariant &address) const;
    // Puts that text on the clipboard and says so once the clipboard holds it.
    Q_INVOKABLE void copyDelivery(const QVariant &name, const QVariant &phone, const QVariant &address) const;

private:
    OrderDetailTexts() = default;
};
