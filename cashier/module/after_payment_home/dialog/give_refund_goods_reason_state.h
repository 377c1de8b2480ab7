#pragma once

// The reason asked for when the checkout gives dishes away or returns them: one of the shop's
// presets or a typed reason. The choice among the presets is the mark on the caller's own preset
// records, so the same list opened again shows the last choice.

#include "pub/entity/shop_config/remark_list_entity.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariant>

#include <memory>

using ShopRemarksListPtr = std::shared_ptr<QList<ShopRemarks>>;
Q_DECLARE_METATYPE(ShopRemarksListPtr)

class AfterPaymentGiveRefundGoodsDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The caller's presets (a ShopRemarksListPtr); a list of texts makes fresh presets.
    Q_PROPERTY(QVariant reasons READ reasons WRITE setReasons NOTIFY changed)
    Q_PROPERTY(QStringList reasonTexts READ reasonTexts NOTIFY changed)
    // The first marked preset, -1 when none.
    Q_PROPERTY(int checkedIndex READ checkedIndex NOTIFY changed)
public:
    using QObject::QObject;

    QVariant reasons() const { return QVariant::fromValue(_reasons); }
    void setReasons(const QVariant &value);
    void setReasonList(ShopRemarksListPtr reasons);
    QStringList reasonTexts() const;
    int checkedIndex() const;
    QString typed() const { return _typed; }

    // A chip: every mark goes, the tapped preset is marked; the typed text stays.
    Q_INVOKABLE void tapReason(int index);
    // Every change of the field: the marks go; an empty field marks the first preset.
    Q_INVOKABLE void textEdited(const QString &text);
    // "determine": the marked preset's text (it wins over typed text), else the typed text; an
    // invalid value, after the toast, when there is neither.
    Q_INVOKABLE QVariant confirm() const;

Q_SIGNALS:
    void changed();

private:
    ShopRemarksListPtr _reasons = std::make_shared<QList<ShopRemarks>>();
    QString _typed;
};
