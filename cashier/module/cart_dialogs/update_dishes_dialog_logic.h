#pragma once

// The change-quantity dialog: a new whole quantity for one cart line, checked against 999, the
// line's purchase limit and the stock left. It changes no cart; the opener applies the value.

#include "pub/entity/cart/goods_info.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

#include <QQuickItem>

// What the dialog closes with: the new quantity. It converts to an integer, so an opener may read
// the result as the number itself.
struct DialogResult {
    Q_GADGET
    Q_PROPERTY(qint64 value MEMBER value)
public:
    qint64 value = 0;
    static void registerConversion();
};
Q_DECLARE_METATYPE(DialogResult)

class UpdateDishesDialogLogic : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString numText READ numText NOTIFY changed)
    Q_PROPERTY(QString shownNum READ getNum NOTIFY changed)
    Q_PROPERTY(bool isSelectAll READ isSelectAll NOTIFY changed)
public:
    static constexpr int maxQuantity = 999;

    explicit UpdateDishesDialogLogic(QObject *parent = nullptr);

    // Resets from the line (a GoodsInfo, or its JSON text or map): its count shown selected.
    Q_INVOKABLE void setGoods(const QVariant &goods);
    void setGoods(const GoodsInfo &goods);
    Q_INVOKABLE void appendNum(const QString &digit);
    Q_INVOKABLE void clearNum();
    Q_INVOKABLE void deleteNum();
    // The text shown: the digits, or the hint when there are none.
    QString getNum() const;
    // Closes the dialog of `view` with the checked value, without one on an empty display, or
    // stays open after a toast.
    Q_INVOKABLE void confirm(QQuickItem *view);

    // What confirm decides: stay (a check failed, toasted), close empty, or close with a value.
    enum class Outcome { stay, closeEmpty, closeWithValue };
    Outcome check(qint64 *value);

    QString numText() const { return _numText; }
    bool isSelectAll() const { return _isSelectAll; }

Q_SIGNALS:
    void changed();

private:
    QString _numText;
    GoodsInfo _goods;
    bool _isSelectAll = true;
};
