#pragma once

// The rules of the bill rows and the pay-method tiles: which caption a payment line shows, how a
// member-balance payment unfolds into its two parts, where a tap on a line's action lands, and
// which colour and icon a payment method's tile gets. The rows keep no business state: the screen
// that owns the bill composes their texts and decides what their actions do.

#include "module/config/pay_type.h"
#include "pub/entity/order/pay_rows_info.h"
#include "pub/entity/shop_config/shop_payment_list.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariant>

#include <optional>

// The root of every bill line view. A payment line is handed its payment row as a pointer into
// the owner's list (QVariant of PayRowsInfo*), so that the unfolded state lives in the record and
// survives a rebuild of the bill.
class BillDetailItemBase : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(QString payType READ payType WRITE setPayType NOTIFY changed)
    // Fen; undefined or null is no amount.
    Q_PROPERTY(QVariant actualAmount READ actualAmount WRITE setActualAmount NOTIFY changed)
    Q_PROPERTY(QVariant giftAmount READ giftAmount WRITE setGiftAmount NOTIFY changed)
    Q_PROPERTY(QVariant payRow READ payRow WRITE setPayRow NOTIFY changed)
    Q_PROPERTY(QString payName READ payName NOTIFY changed)
    Q_PROPERTY(bool foldable READ foldable NOTIFY changed)
    Q_PROPERTY(bool unfolded READ unfolded NOTIFY changed)
    Q_PROPERTY(QString actualAmountText READ actualAmountText NOTIFY changed)
    Q_PROPERTY(QString giftAmountText READ giftAmountText NOTIFY changed)
public:
    explicit BillDetailItemBase(QQuickItem *parent = nullptr);

    // "6" member balance, "s" member points (`score` in place of "%s"), else the title.
    static QString getPayName(const QString &payType, const QString &title, std::optional<qint64> score);
    // The currency symbol, one space and the amount; no amount gives an empty text.
    static QString partAmountText(std::optional<qint64> fen);

    QString title() const { return _title; }
    void setTitle(const QString &title);
    QString payType() const { return _payType; }
    void setPayType(const QString &payType);
    QVariant actualAmount() const { return _actualAmount; }
    void setActualAmount(const QVariant &fen);
    QVariant giftAmount() const { return _giftAmount; }
    void setGiftAmount(const QVariant &fen);
    QVariant payRow() const;
    void setPayRow(const QVariant &row);
    void setPayRowRecord(PayRowsInfo *row);

    QString payName() const;
    bool foldable() const { return _payType == PayTypeCode::memberBalance; }
    bool unfolded() const;
    QString actualAmountText() const;
    QString giftAmountText() const;

    // A tap on the caption: flips the payment row's unfolded flag of a member-balance payment.
    Q_INVOKABLE void tapCaption();
    // A finger went down on the action caption at that screen position.
    Q_INVOKABLE void pressAction(QPointF screenPosition);
    // A tap on the action caption: actionAt when the owner handles it (with the last finger-down
    // position, the top-left corner before any), else action.
    Q_INVOKABLE void tapAction();
    QPointF lastPressPosition() const { return _lastPress.value_or(QPointF(0, 0)); }

Q_SIGNALS:
    void changed();
    void action();
    void actionAt(QQuickItem *context, QPointF position);

private:
    QString _title;
    QString _payType;
    QVariant _actualAmount;
    QVariant _giftAmount;
    PayRowsInfo *_payRow = nullptr;
    std::optional<QPointF> _lastPress;
};

// The rules of one payment-method tile.
class PayTypeItemState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A PayTypeInfo.
    Q_PROPERTY(QVariant payTypeInfo READ payTypeInfo WRITE setPayTypeInfo NOTIFY changed)
    Q_PROPERTY(QColor tileColor READ tileColor NOTIFY changed)
    Q_PROPERTY(QString iconName READ iconName NOTIFY changed)
    Q_PROPERTY(bool customIcon READ customIcon NOTIFY changed)
    // The small caption on the custom icon: "custom" for the shop's own methods, else the name.
    Q_PROPERTY(QString iconCaption READ iconCaption NOTIFY changed)
    // One of the shop's own methods: its caption is the "custom" text of the language shown.
    Q_PROPERTY(bool shopMade READ shopMade NOTIFY changed)
    Q_PROPERTY(QString paymentName READ paymentName NOTIFY changed)
public:
    static constexpr const char *customIconPath = "assets/images/pay_type_custom_icon.png";

    using QObject::QObject;

    // The default colour of a method without a colour of its own.
    static QRgb getLocalColor(const PayTypeInfo &info);
    // "0xFF" followed by `color` read as a hexadecimal number (0xFFEE576A when it is not one);
    // the default colour when there is no `color`.
    static QRgb tileColorOf(const PayTypeInfo &info);
    // The icon: the custom icon for the shop's own methods and for kinds without an icon.
    static QString iconPathOf(const PayTypeInfo &info);
    static bool isCustomIcon(const PayTypeInfo &info);

    QVariant payTypeInfo() const { return QVariant::fromValue(_info); }
    void setPayTypeInfo(const QVariant &info);
    void setInfo(const PayTypeInfo &info);
    QColor tileColor() const { return QColor::fromRgba(tileColorOf(_info)); }
    QString iconName() const { return iconPathOf(_info); }
    bool customIcon() const { return isCustomIcon(_info); }
    QString iconCaption() const;
    bool shopMade() const;
    QString paymentName() const { return _info.paymentName.value_or(QString()); }

Q_SIGNALS:
    void changed();

private:
    PayTypeInfo _info;
};
