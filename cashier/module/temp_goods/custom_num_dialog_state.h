#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

// The keypad dialog of a typed price or quantity: at most one point and two decimals, no leading
// point, no second leading zero, and a ceiling (999999.99 for a price, 999.99 for a quantity) that
// takes the last key back with a toast. The caller gets exactly the typed characters.
// The dialog's two modes ("type").
namespace CustomNumMode {
inline constexpr QLatin1StringView price{"1"};
inline constexpr QLatin1StringView quantity{"0"}; // also any other text
} // namespace CustomNumMode

class CustomNumDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "1" price mode; anything else quantity mode.
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY changed)
    Q_PROPERTY(QString inputText READ inputText NOTIFY changed)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed)
public:
    explicit CustomNumDialogState(QObject *parent = nullptr);

    QString type() const { return _type; }
    void setType(const QString &type);
    QString inputText() const { return _inputText; }
    // Neither empty nor exactly "0.".
    bool canConfirm() const;

    Q_INVOKABLE void setId(const QString &key);
    Q_INVOKABLE void deleteId();

Q_SIGNALS:
    void changed();

private:
    QString _type;
    QString _inputText;
};
