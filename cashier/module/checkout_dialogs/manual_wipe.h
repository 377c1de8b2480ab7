#pragma once

// Manual round-off at checkout: the option menu opened beside the receivable's "eraseZero" tap
// (drop the fen, the jiao and fen, everything below ten yuan, or a custom amount) and the keypad
// dialog of the custom amount. Amounts are fen; A is the amount the menu was opened with.

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQmlEngine>
#include <QSizeF>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

#include <QQuickItem>

namespace manual_wipe {

struct Option {
    QString kind;                   // "1" fen, "2" jiao and fen, "3" below ten yuan, "4" custom
    std::optional<qint64> shownFen; // the amount the row shows; none for "4"
    bool operator==(const Option &) const = default;
};
// The rows shown for A, in order.
QList<Option> options(qint64 amount);
// A row's text in the current language.
QString optionText(const Option &option);

// Where the menu goes for a tap at `tap` on an overlay of `overlay` size: its top edge, and its
// right edge's distance from the overlay's right side. `unit` is one design unit in pixels.
struct Placement {
    qreal top = 0;
    qreal right = 0;
};
Placement placement(QPointF tap, QSizeF overlay, qreal unit);

// Opens the menu; after a choice the menu closes and `onSelect` gets (kind, amount): 0 for the
// kinds "1" to "3", the typed amount for "4". Completes when the menu closes.
QCoro::Task<> showManualWipeOptionPopup(QPointer<QQuickItem> context, QPointF tap,
                                        std::function<void(const QString &kind, qint64 amount)> onSelect,
                                        qint64 amount);
// The custom amount's keypad dialog: the typed amount in fen, none when it was closed.
QCoro::Task<std::optional<qint64>> showManualWipeAmountKeyboardDialog(QPointer<QQuickItem> context, qint64 maximum);

} // namespace manual_wipe

// The menu's rows and choice.
class ManualWipeOptionPanelState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 amount READ amount WRITE setAmount NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
public:
    using QObject::QObject;
    qint64 amount() const { return _amount; }
    void setAmount(qint64 amount);
    // {"kind", "text"} per shown option.
    QVariantList rows() const;
    // A row was tapped in the menu `view`: "1" to "3" close it with the kind; "4" opens the
    // keypad dialog over it and closes it only with a confirmed amount.
    Q_INVOKABLE void select(const QString &kind, QQuickItem *view);

Q_SIGNALS:
    void changed();

private:
    qint64 _amount = 0;
};

// The custom amount's entry and keypad.
class ManualWipeAmountState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 maximum READ maximum WRITE setMaximum NOTIFY changed)
    Q_PROPERTY(QString entry READ entry NOTIFY changed)
    Q_PROPERTY(bool valid READ valid NOTIFY changed)
public:
    using QObject::QObject;
    qint64 maximum() const { return _maximum; }
    void setMaximum(qint64 maximum);
    QString entry() const { return _entry; }
    // "0" to "9", "00" or ".".
    Q_INVOKABLE void key(const QString &key);
    Q_INVOKABLE void backspace();
    Q_INVOKABLE void clear();
    // The entry in fen; none when empty.
    std::optional<qint64> value() const;
    bool valid() const;
    // A valid entry closes the dialog of `view` with its amount; otherwise a toast, and it stays.
    Q_INVOKABLE bool confirm(QQuickItem *view);

Q_SIGNALS:
    void changed();

private:
    void setEntry(QString entry);
    qint64 _maximum = 0;
    QString _entry;
};
