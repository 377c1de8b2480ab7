#pragma once

// The return dishes panel of the dine-in checkout: how many of one goods line go back and why.
// It makes no server call; it hands {"refundGoods": RefundGoods, "remark": reason} to its opener.

#include "pub/entity/cart/goods_info.h"
#include "pub/entity/shop_config/remark_list_entity.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

// The quantity block: plus and minus buttons and the give keypad for ordinary goods, the weight
// alone for weighed goods (whose whole line is returned).
class ReturnDishesQuantity : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isWeightGood READ isWeightGood CONSTANT)
    Q_PROPERTY(int shownQuantity READ shownQuantity NOTIFY changed)
    Q_PROPERTY(int maxQuantity READ maxQuantity CONSTANT)
    Q_PROPERTY(QString weightText READ weightText CONSTANT)
public:
    using Report = std::function<void(const QString &quantity)>;
    ReturnDishesQuantity(const GoodsInfo &line, Report report, QObject *parent = nullptr);

    bool isWeightGood() const { return _isWeightGood; }
    int shownQuantity() const { return _shownQuantity; }
    int maxQuantity() const { return _maxQuantity; }
    QString weightText() const { return _weightText; }

    // After the first frame: reports the quantity shown (nothing for a line without a count).
    Q_INVOKABLE void reportInitial();
    Q_INVOKABLE void plus();
    Q_INVOKABLE void minus();
    // A key of the give keypad: a digit, "commit" (clear) or "del".
    Q_INVOKABLE void key(const QString &key);

    // The weight as the block shows it: trailing zeros and a trailing point dropped.
    static QString trimmedWeight(std::optional<double> weight);

Q_SIGNALS:
    void changed();

private:
    void _show(const QString &text);

    bool _isWeightGood = false;
    int _shownQuantity = -1;
    int _maxQuantity = -1;
    QString _weightText;
    Report _report;
};

class ReturnDishesDialogLogic : public QObject {
    Q_OBJECT
    Q_PROPERTY(int curNum READ curNum NOTIFY changed)
    Q_PROPERTY(QString reason READ reason WRITE setReason NOTIFY changed)
    Q_PROPERTY(QStringList reasonTexts READ reasonTexts NOTIFY changed)
    Q_PROPERTY(bool reasonIsPreset READ reasonIsPreset NOTIFY changed)
    Q_PROPERTY(bool hasGoods READ hasGoods NOTIFY changed)
    Q_PROPERTY(QString goodsName READ goodsName NOTIFY changed)
    Q_PROPERTY(QObject *quantity READ quantity NOTIFY changed)
public:
    static constexpr auto tag = "ReturnDishesDialog";

    explicit ReturnDishesDialogLogic(QObject *parent = nullptr);

    // Starts afresh for the line (a GoodsInfo, or its JSON text or map).
    Q_INVOKABLE void initWithGoods(const QVariant &goods);
    void initWithGoods(const GoodsInfo &goods);
    Q_INVOKABLE void updateQuantity(const QString &text);
    void setReason(const QString &reason);
    // The typed reason goes: the first preset is chosen again.
    Q_INVOKABLE void resetReason();
    // Validates (toasting the failed check) and closes the panel with its result.
    Q_INVOKABLE void confirm();
    // The result confirm would close with; none when a check failed (toasted).
    std::optional<QVariantMap> result();

    int curNum() const { return _curNum; }
    QString reason() const { return _reason; }
    const QList<ShopRemarks> &reasons() const { return _reasons; }
    QStringList reasonTexts() const;
    bool reasonIsPreset() const;
    bool hasGoods() const { return _goods.has_value(); }
    QString goodsName() const;
    ReturnDishesQuantity *quantityBlock() const { return _quantity; }
    QObject *quantity() const { return _quantity; }

Q_SIGNALS:
    void changed();

private:
    int _curNum = -1;
    std::optional<GoodsInfo> _goods;
    QList<ShopRemarks> _reasons;
    QString _reason;
    QPointer<ReturnDishesQuantity> _quantity;
};
