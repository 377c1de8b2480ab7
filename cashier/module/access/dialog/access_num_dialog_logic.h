#pragma once

// The stored-quantity keypad: how much of one goods item a customer leaves or takes back, either
// a count of whole bottles or what remains of one opened bottle (at most two decimals). Callers
// read the result by one rule: a text holding a decimal point is an opened bottle.

#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QString>

#include <optional>

// The kinds of quantity the keypad enters (`selectIndex`).
namespace AccessNumKind {
inline constexpr int wholeBottle = 0;
inline constexpr int openedBottle = 1;
} // namespace AccessNumKind

class AccessNumDialogLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for each opening of the stored-quantity keypad")
    Q_PROPERTY(QString quantityText READ quantityText NOTIFY changed)
    Q_PROPERTY(int selectIndex READ selectIndex NOTIFY changed)
    Q_PROPERTY(bool confirmable READ confirmable NOTIFY changed)
public:
    // The largest quantity the shop stores of one item, whatever the caller allows.
    static constexpr double maxQuantity = 99999;
    static constexpr int maxDecimals = 2;

    explicit AccessNumDialogLogic(QObject *parent = nullptr);

    QString quantityText() const { return _quantityText; }
    int selectIndex() const { return _selectIndex; }
    bool replaceOnNextDigit() const { return _replaceOnNextDigit; }
    // Whether the typed quantity is above 0 (the confirm button's blue look).
    bool confirmable() const;

    Q_INVOKABLE void resetData();
    // Each opening: from `num` ("1" when absent; a decimal point picks the opened bottle), with
    // `maxNum` as the caller's limit (ignored when absent or not a number).
    Q_INVOKABLE void open(const QString &num, bool hasNum, const QString &maxNum);
    Q_INVOKABLE void changeNum(const QString &digit);
    Q_INVOKABLE void removeLast();
    Q_INVOKABLE void changeSelectIndex(int kind);
    // Runs the confirm checks: nothing for a quantity not above 0, a toast above the caller's
    // limit or above 99999, otherwise closes the dialog of `view` with the text as typed.
    Q_INVOKABLE void tryConfirm(QQuickItem *view);
    Q_INVOKABLE void confirm(QQuickItem *view);

Q_SIGNALS:
    void changed();

private:
    QString _quantityText = QStringLiteral("1");
    int _selectIndex = AccessNumKind::wholeBottle;
    bool _replaceOnNextDigit = true;
    QString _maxNum;
};

namespace access_goods {
// The value of a typed quantity ("05", "0.", "0.25"); none when it is empty or not a number.
std::optional<double> quantityValue(const QString &text);
} // namespace access_goods
