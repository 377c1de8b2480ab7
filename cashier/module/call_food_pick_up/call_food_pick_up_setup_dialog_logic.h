#pragma once

#include "pub/entity/call_number/call_food_pick_up_config.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>

#include <functional>

// The terminal and order-source dialogs of the call-number settings: a copy of the panel's
// catalogue whose entries the tiles flip, handed back to the panel only by the confirm button, so
// that cancel and close change nothing. `items` are the tiles: {title, chosen}.
class CallFoodPickUpSetupChoiceLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the call-number settings dialogs")
    Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)
public:
    using QObject::QObject;
    virtual QVariantList items() const { return {}; }
    // A tile's tap: flips its entry (an entry with no choice becomes chosen).
    Q_INVOKABLE virtual void itemClicked(int) {}
    // The confirm button: the edited catalogue and its names, joined by "、", go to the panel.
    Q_INVOKABLE virtual void confirmButtonClick() {}
    // Closes the dialog; set by the dialog's opener.
    std::function<void()> closeDialog;
    Q_INVOKABLE void close()
    {
        if (closeDialog)
            closeDialog();
    }

Q_SIGNALS:
    void itemsChanged();
};

class CallFoodPickUpSetupTerminalLogic final : public CallFoodPickUpSetupChoiceLogic {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the terminal dialog")
public:
    explicit CallFoodPickUpSetupTerminalLogic(QList<CallTermTypesEnum> items, QObject *parent = nullptr);
    QVariantList items() const override;
    void itemClicked(int index) override { terminalItemClicked(index); }
    void confirmButtonClick() override;
    void terminalItemClicked(int index);
    const QList<CallTermTypesEnum> &entries() const { return _items; }

private:
    QList<CallTermTypesEnum> _items;
};

class CallFoodPickUpSetupOrderSourceLogic final : public CallFoodPickUpSetupChoiceLogic {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the order-source dialog")
public:
    explicit CallFoodPickUpSetupOrderSourceLogic(QList<OrderSourcesEnum> items, QObject *parent = nullptr);
    QVariantList items() const override;
    void itemClicked(int index) override { sourceItemClicked(index); }
    void confirmButtonClick() override;
    void sourceItemClicked(int index);
    const QList<OrderSourcesEnum> &entries() const { return _items; }

private:
    QList<OrderSourcesEnum> _items;
};

// The expiry dialog: up to three typed digits, the minutes after which an uncollected order
// counts as picked up.
class CallFoodPickUpSetupTimeoutLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the expiry dialog")
    Q_PROPERTY(QString inputText READ inputText NOTIFY inputTextChanged)
public:
    static constexpr int maxDigits = 3;
    explicit CallFoodPickUpSetupTimeoutLogic(QObject *parent = nullptr);

    QString inputText() const { return _inputText; }
    // Starts from the panel's minutes.
    void onInit();
    Q_INVOKABLE void timeoutNumberInput(const QString &digit);
    Q_INVOKABLE void timeoutNumberBackSpace();
    Q_INVOKABLE void timeoutNumberClear();
    // Hands the digits to the panel and closes, unless they are empty or zero (then a toast, and
    // the dialog stays).
    Q_INVOKABLE bool confirmButtonClick();
    Q_INVOKABLE void close()
    {
        if (closeDialog)
            closeDialog();
    }
    std::function<void()> closeDialog;

Q_SIGNALS:
    void inputTextChanged();

private:
    void _set(const QString &text);
    QString _inputText;
};
