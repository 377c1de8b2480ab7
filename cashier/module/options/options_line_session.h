#pragma once

#include "utils/seam_entry.h"

// One cart line while an option dialog edits it: the line itself (a copy the dialog owns while it
// is shown, handed back to its cart after every change, so the cart always holds what the dialog
// shows), the set-meal item being edited, and which cart receives the changes. The opener makes
// the session, shows the dialog with it and reads the line back when the dialog returns.

#include "pub/entity/cart/goods_info.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// A cart of another selling screen that takes back the line its option dialog changed: the
// pay-first counter's cart and the fast-food screen's cart install themselves while they exist.
class OptionsLineReceiver {
public:
    virtual ~OptionsLineReceiver() = default;
    // Replaces the cart's selected line by `line` and recalculates.
    virtual void updateSelectedLine(GoodsInfo line) = 0;
};

class OptionsCarts {
public:
    static void setPayFirst(OptionsLineReceiver *cart);
    static void clearPayFirst(OptionsLineReceiver *cart);
    static void setFastFood(OptionsLineReceiver *cart);
    static void clearFastFood(OptionsLineReceiver *cart);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
    // Hands the line to the cart of the shop's business mode: the dine-in cart unless the mode is
    // fast food, else the fast-food cart when that screen opened the dialog, else the pay-first cart.
    static void handOver(const GoodsInfo &line, bool isFromQuickMeal);
};

// The yes/no question the option dialogs ask (delete a voucher line and revoke its voucher). The
// program's asks with the shared kit's cancel dialog; a test puts its own answer in.
using OptionsConfirm = std::function<QCoro::Task<bool>(QString title, QString message, QString confirm)>;
void setOptionsConfirmForTest(OptionsConfirm confirm);
QCoro::Task<bool> optionsConfirm(QString title, QString message, QString confirm);

// The lists a set-meal item carries, found by its index in the line: fixed items first, then the
// optional ones (without fixed items the index counts the optional items only). Null outside.
SubGoodsInfo *optionsItemAt(GoodsInfo &line, int index);
// The first name of a line or item: languageSkuName, else skuName, else empty.
template <class L>
QString optionsNameOf(const L &line)
{
    if (line.languageSkuName && !line.languageSkuName->isEmpty())
        return *line.languageSkuName;
    return line.skuName.value_or(QString());
}

class OptionsLineSession : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the opener of an option dialog")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QUrl bodyUrl READ bodyUrl CONSTANT)
    Q_PROPERTY(int subGoodsIndex READ subGoodsIndexOrMinus CONSTANT)
    Q_PROPERTY(bool isFromQuickMeal READ isFromQuickMeal CONSTANT)
    Q_PROPERTY(bool isContinuousWeigh READ isContinuousWeigh CONSTANT)
    Q_PROPERTY(QVariant goodsInfo READ goodsInfoValue NOTIFY changed)
public:
    static constexpr const char *mainTag = "OptionsSpecificationPracticeMain";
    static constexpr const char *reinforcedTag = "OptionsReinforced";

    enum class Body { weigh, package, ordinary };

    explicit OptionsLineSession(GoodsInfo line, std::optional<int> subGoodsIndex = std::nullopt,
                                bool isFromQuickMeal = false, bool isContinuousWeigh = false,
                                QObject *parent = nullptr);

    GoodsInfo line;
    std::optional<int> subGoodsIndex;

    bool isFromQuickMeal() const { return _isFromQuickMeal; }
    bool isContinuousWeigh() const { return _isContinuousWeigh; }
    int subGoodsIndexOrMinus() const { return subGoodsIndex.value_or(-1); }
    QVariant goodsInfoValue() const { return QVariant::fromValue(line); }

    // The frame's title: the set meal's (or the item's line's) name when a set meal or an item
    // index is given, else the translated "selectFeatures".
    QString title() const;
    // Which body the frame shows: weighed goods first, a set meal without an item index, else the
    // ordinary body (also for one item of a set meal).
    Body body() const;
    QUrl bodyUrl() const;

    // The set-meal item being edited (item mode), null otherwise or when the index lies outside.
    SubGoodsInfo *item();

    // After a change: redraw, then hand the line to its cart (a weighed line only redraws: it goes
    // back as the dialog's result).
    void commit();

    // The missing required choices of the line and, in item mode, of the item: the toast key
    // ("select_method_or_attach", "select_method", "select_attach"), empty when nothing is missing.
    // `attachOnly`: the add-on dialog asks about add-ons of the line only.
    QString missingChoiceKey(bool attachOnly = false) const;

    // The frame's close button: refuses while a required choice is missing, asks before closing a
    // voucher line (whose voucher is then revoked through the dine-in cart), else closes the
    // dialog without a result. True when it closed.
    Q_INVOKABLE void closeRequested() { _close(); }
    QCoro::Task<bool> close();
    // The add-on dialog's close icon and confirm: the required add-ons of the line, then closes.
    Q_INVOKABLE bool closeAttachDialog();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> _close();
    bool _isFromQuickMeal = false;
    bool _isContinuousWeigh = false;
};
