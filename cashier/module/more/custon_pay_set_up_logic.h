#pragma once

#include "pub/entity/shop_config/shop_payment_list.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <QCoro/QCoroTask>

class CustomQuickPayState;

// The payment section of the settings page: the entry to the quick-pay selection, behind the
// permission gate.
class CustonPaySetUpLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;
    Q_INVOKABLE void openQuickPaySetting();

private:
    static QCoro::Task<> _openQuickPaySetting();
};

// The quick-pay selection page: at most seven of the shop's methods, in the order they will show
// on the quick-pay panel, with a preview of that panel. Stored when the page is left.
class CustonPaySetUpDetailLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // One map a candidate row: "name", "tipKey" (the question icon's tip, empty for none),
    // "selected".
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QObject *preview READ preview CONSTANT)
public:
    static constexpr int maxSelected = 7;

    explicit CustonPaySetUpDetailLogic(QObject *parent = nullptr);
    // The page's lists from these: the stored quick list, the shop's methods and the built-in cash.
    void load(QList<PayTypeInfo> quickList, const QList<PayTypeInfo> &shopPayments, const PayTypeInfo &exactCash);

    QVariantList rows() const;
    QObject *preview() const;
    const QList<PayTypeInfo> &selected() const { return _selected; }
    const QList<PayTypeInfo> &candidates() const { return _candidates; }

    // A candidate's switch: off when selected (every entry of its id goes), else on at the end
    // unless seven are selected ("open_max_7").
    Q_INVOKABLE void toggle(int row);
    // The question icon of a cash row.
    Q_INVOKABLE void showTip(int row);
    // The back control: stores the selection, then closes the page.
    Q_INVOKABLE void leave();

    // The tip of a candidate's question icon: "qianzhenghao_tips" for the built-in cash,
    // "xianjin_tips" for the system cash method, empty otherwise.
    static QString tipKey(const PayTypeInfo &method);

Q_SIGNALS:
    void changed();

private:
    bool _isSelected(const PayTypeInfo &method) const;
    QList<PayTypeInfo> _selected;
    QList<PayTypeInfo> _candidates;
    CustomQuickPayState *_preview = nullptr;
};
