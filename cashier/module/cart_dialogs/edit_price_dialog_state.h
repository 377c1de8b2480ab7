#pragma once

// The edit price dialog's entry: a new sale price for one SKU typed in yuan (two decimals at
// most), registered with the server before the dialog hands it back in fen.

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QString>

#include <optional>

#include <QQuickItem>

class EditPriceDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString price READ price WRITE setPrice NOTIFY changed)
    Q_PROPERTY(QString skuId MEMBER _skuId NOTIFY changed)
    Q_PROPERTY(QString spuId MEMBER _spuId NOTIFY changed)
    Q_PROPERTY(QString entry READ entry NOTIFY changed)
public:
    explicit EditPriceDialogState(QObject *parent = nullptr);

    QString price() const { return _price; }
    // The current price in fen; the entry starts from it in yuan, empty where it is no whole fen.
    void setPrice(const QString &fen);
    void setIds(QString skuId, QString spuId);
    QString entry() const { return _entry; }

    // A keypad key: a digit or "."; a refused key changes nothing.
    Q_INVOKABLE void key(const QString &key);
    Q_INVOKABLE void backspace();
    // The entry in fen as text; none when it cannot be confirmed (empty, "0." or not a number).
    std::optional<QString> priceInFen() const;
    // Sends the price and, once the server accepted it, closes the dialog of `view` with it.
    Q_INVOKABLE void confirm(QQuickItem *view);
    // The same without a view: the accepted price, none when nothing was sent or it was refused.
    QCoro::Task<std::optional<QString>> submit();

Q_SIGNALS:
    void changed();

private:
    QString _price;
    QString _skuId;
    QString _spuId;
    QString _entry;
    bool _sending = false;
};
