#pragma once

#include "utils/seam_entry.h"

#include <QObject>
#include <QQmlEngine>

#include <functional>
#include <optional>

// The shop's currency symbol, used wherever an amount is shown. None is held at start; "￥"
// stands in while none is held.
class CurrencySymbol : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString symbol READ symbol NOTIFY symbolChanged)
public:
    static inline const QString defaultSymbol = QStringLiteral("￥");

    static CurrencySymbol &instance();
    static CurrencySymbol *create(QQmlEngine *, QJSEngine *);

    // Keeps the symbol (none resets it) and hands it to the customer screen's sink.
    void setCodeEntity(std::optional<QString> symbol);
    std::optional<QString> codeEntity() const { return _symbol; }
    QString symbol() const { return _symbol ? *_symbol : defaultSymbol; }

    // The symbol followed by the amount (an integer count of the minor unit) in the shop's decimal
    // display (IntFormating::currencyFormatWithDef); no amount gives the symbol and "0". In a
    // right-to-left interface language the text is one isolated left-to-right run.
    QString getMoneyStr(std::optional<qint64> amount) const;
    // For views: an undefined or null amount is no amount.
    Q_INVOKABLE QString moneyText(const QVariant &amount) const;
    // A money text a view joins itself (sign, symbol and figures, "-￥ 17.40", "￥28/份") as one
    // left-to-right run in a right-to-left interface language; unchanged otherwise.
    Q_INVOKABLE QString run(const QString &joined) const;

    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();

    // Where each symbol set goes besides the screens: the customer screen, installed by the shell.
    using SubScreenSink = std::function<void(const QString &symbol)>;
    static void setSubScreenSink(SubScreenSink sink);

Q_SIGNALS:
    void symbolChanged();

private:
    std::optional<QString> _symbol;

    // Made only through instance(): QML uses the same object.
    CurrencySymbol() = default;
};
