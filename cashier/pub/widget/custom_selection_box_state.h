#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariant>

// What an option chip of the goods option dialogs shows: the narrow box with the name alone for
// an option without surcharge; otherwise the wide box with name and price, greyed when none is
// left, with a stock badge for stock-limited options.
class CustomSelectionBoxState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER _name NOTIFY changed)
    // Minor units.
    Q_PROPERTY(qint64 price MEMBER _price NOTIFY changed)
    Q_PROPERTY(bool stockLimited MEMBER _stockLimited NOTIFY changed)
    // undefined: unknown.
    Q_PROPERTY(QVariant remainingStock MEMBER _remainingStock NOTIFY changed)
    Q_PROPERTY(bool wide READ wide NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool greyBackground READ greyBackground NOTIFY changed)
    // "none", "soldOut" or "left".
    Q_PROPERTY(QString badge READ badge NOTIFY changed)
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY changed)
public:
    explicit CustomSelectionBoxState(QObject *parent = nullptr);

    void set(const QString &name, qint64 price, bool stockLimited, std::optional<qint64> remaining);

    bool wide() const { return _price > 0; }
    QString text() const;
    bool greyBackground() const;
    QString badge() const;
    QString badgeText() const;

Q_SIGNALS:
    void changed();

private:
    std::optional<qint64> remaining() const;

    QString _name;
    qint64 _price = 0;
    bool _stockLimited = false;
    QVariant _remainingStock;
};
