#pragma once

// The goods editor's stock dialog: the stock settings of one specification, unlimited or limited
// (then by cycle or by total, as every stock dialog edits them). Nothing goes to the server: the
// confirmed settings go back to the editor's specification list.

#include "module/sell_celar/sell_clear_detail/stock_form_logic.h"
#include "pub/entity/request/create_goods_request_entity.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class AddCommodityLogic;
class AddSpecificationsLogic;

class StockEditLogic : public StockFormLogic {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for each opening of the goods editor's stock dialog")
    Q_PROPERTY(bool isLimitStock READ isLimitStock NOTIFY updated)
    Q_PROPERTY(QString title READ title NOTIFY updated)
    Q_PROPERTY(QString minimumSaleNote READ minimumSaleNote NOTIFY updated)
    Q_PROPERTY(QStringList packageNames READ packageNames NOTIFY updated)
public:
    // The wheel's columns in every language.
    static QString fixedReleasePattern();

    // The settings go to `specs` when the variants editor opened the dialog, else to `editor`.
    explicit StockEditLogic(AddCommodityLogic *editor = nullptr, AddSpecificationsLogic *specs = nullptr,
                            QObject *parent = nullptr);
    ~StockEditLogic() override;

    // The dialog's opening with its opener's values ("showPropertyName", "property" as the
    // specification's JSON text, "specificationsType" "simple" or "list", "spuType").
    Q_INVOKABLE void open(const QVariantMap &args);
    void setStateData(const RequestSaleProperty &property);
    Q_INVOKABLE void changeLimit(bool limited);
    // Confirm: the checks of a limited stock (a toast and false at the first that fails), then
    // the settings to the editor. Answers whether the dialog closes.
    Q_INVOKABLE bool confirm();

    bool isLimitStock() const { return _isLimitStock; }
    QString title() const;
    QString minimumSaleNote() const;
    QStringList packageNames() const { return _property.packageStrList.value_or(QStringList()); }
    bool isWeighed() const override;
    QString releasePattern() const override { return fixedReleasePattern(); }

private:
    RequestSaleProperty _property;
    bool _isLimitStock = false;
    bool _showPropertyName = false;
    QString _spuType;
    QPointer<AddCommodityLogic> _editor;
    QPointer<AddSpecificationsLogic> _specs;
};
