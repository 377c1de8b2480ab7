#pragma once

// The rules of the manual line discount dialogs: the rate tab and the amount tab of
// "OptionsDiscounts" and the give dialog "OptionsDiscountsGive". Each holds the input text the
// keypad builds, the chosen reason and the shop's reasons for it; nothing survives between
// openings. The opener shows the view under its tag with the cart line as "goodsInfo" (a
// GoodsInfo) and reads the result of the tag: the line with its manual discount replaced, or the
// number of portions to give.

#include "pub/entity/cart/goods_info.h"
#include "pub/widget/customize_key/customize_key_event.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>
#include <QVariant>

#include <optional>

class DiscountDialogState : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariant goodsInfo READ goodsInfo WRITE setGoodsInfo NOTIFY changed)
    // The line's name in the current language.
    Q_PROPERTY(QString lineName READ lineName NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString reason READ reason NOTIFY changed)
    Q_PROPERTY(QStringList reasons READ reasons NOTIFY changed)
public:
    using QObject::QObject;

    QVariant goodsInfo() const { return QVariant::fromValue(_line); }
    void setGoodsInfo(const QVariant &line);
    void setLine(const GoodsInfo &line);
    const GoodsInfo &line() const { return _line; }
    QString lineName() const;
    QString text() const { return _text; }
    QString reason() const { return _reason; }
    // The shop's presets of the dialog's remark type, else the four built-in reasons.
    QStringList reasons() const;

    // The input view reports its new text.
    Q_INVOKABLE void updateData(const QString &text);
    // The reason chooser reports its new reason.
    Q_INVOKABLE void updateReason(const QString &reason);
    // A key of the dialog's keypad.
    Q_INVOKABLE void keyDown(const CustomizeKeyEvent &event) { onKeyDown(event); }
    virtual void onKeyDown(const CustomizeKeyEvent &event);
    // The confirm button; false when the dialog stays open.
    Q_INVOKABLE virtual bool confirm();
    // Back to the state of a fresh opening: the starting text and the first reason.
    void reset();

Q_SIGNALS:
    void changed();

protected:
    virtual QString remarkType() const { return QString(); }
    virtual QString startText() const { return QString(); }
    void setText(const QString &text);
    static void toast(const char *key);

private:
    GoodsInfo _line;
    QString _text;
    QString _reason;
};

// The rate tab: one or two digits, the share of the price paid (the share taken off in English).
class OptionsDiscountsPreferentialState : public DiscountDialogState {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr const char *tag = "OptionsDiscounts";
    using DiscountDialogState::DiscountDialogState;

    void onKeyDown(const CustomizeKeyEvent &event) override;
    // The line with its manual discount as the input says.
    GoodsInfo confirmedLine() const;
    bool confirm() override;

protected:
    QString remarkType() const override;
};

// The amount tab: a yuan amount of at most two decimals, never above the line amount.
class OptionsDiscountsReductionState : public DiscountDialogState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString display READ display NOTIFY changed)
public:
    using DiscountDialogState::DiscountDialogState;

    // The line amount in fen: the shown sum of the line, else price times count (1 when absent).
    qint64 lineAmountFen() const;
    // The text followed by the currency symbol, or the hint while empty.
    QString display() const;
    void onKeyDown(const CustomizeKeyEvent &event) override;
    GoodsInfo confirmedLine() const;
    bool confirm() override;

protected:
    QString remarkType() const override;
};

// Where the give dialog leaves the gift reason of a confirm, for an opener that keeps the reason
// with the gift; the dialog's result stays the count. The opener owns it and hands it in as the
// dialog's "answer".
class OptionsDiscountsGiveAnswer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the opener of the give dialog")
public:
    using QObject::QObject;
    QString reason;
};

// The give dialog: a whole count from 1 to the line's count.
class OptionsDiscountsGiveState : public DiscountDialogState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 lineNum READ lineNum NOTIFY changed)
    Q_PROPERTY(OptionsDiscountsGiveAnswer *answer READ answer WRITE setAnswer NOTIFY changed)
public:
    static constexpr const char *tag = "OptionsDiscountsGive";
    using DiscountDialogState::DiscountDialogState;

    qint64 lineNum() const { return line().num.value_or(0); }
    Q_INVOKABLE void minus();
    Q_INVOKABLE void plus();
    void onKeyDown(const CustomizeKeyEvent &event) override;
    // The count to give, none while it is empty or 0.
    std::optional<qint64> quantity() const;
    // A confirm writes the chosen reason here first.
    OptionsDiscountsGiveAnswer *answer() const { return _answer; }
    void setAnswer(OptionsDiscountsGiveAnswer *answer);
    bool confirm() override;

protected:
    QString remarkType() const override;
    QString startText() const override;

private:
    QPointer<OptionsDiscountsGiveAnswer> _answer;
};

// The tab area of "OptionsDiscounts": the rate tab (0) or the amount tab (1); leaving a tab drops
// its input and reason.
class OptionsDiscountsState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant goodsInfo READ goodsInfo WRITE setGoodsInfo NOTIFY changed)
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY changed)
    Q_PROPERTY(OptionsDiscountsPreferentialState *rate READ rate CONSTANT)
    Q_PROPERTY(OptionsDiscountsReductionState *reduction READ reduction CONSTANT)
public:
    explicit OptionsDiscountsState(QObject *parent = nullptr);

    QVariant goodsInfo() const { return _rate->goodsInfo(); }
    void setGoodsInfo(const QVariant &line);
    int tab() const { return _tab; }
    void setTab(int tab);
    OptionsDiscountsPreferentialState *rate() const { return _rate; }
    OptionsDiscountsReductionState *reduction() const { return _reduction; }
    Q_INVOKABLE bool confirm();

Q_SIGNALS:
    void changed();

private:
    int _tab = 0;
    OptionsDiscountsPreferentialState *_rate;
    OptionsDiscountsReductionState *_reduction;
};
