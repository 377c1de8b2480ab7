#pragma once

#include "module/commodity_manager/add_commodity/focus_node.h"
#include "pub/entity/request/create_goods_request_entity.h"
#include "pub/widget/text_editing_controller.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariant>
#include <QCoro/QCoroTask>

class AddCommodityLogic;

// Where a stock setting is stored: the goods editor's first variant (`simple`), or the selected
// entry of the variants being edited here (`list`).
enum class SpecificationsType { simple, list };

// The controller of the variants editor: a working copy of the goods editor's variants, the
// selected one, and the stock dialog's way of storing a stock setting. Nothing reaches the goods
// editor before `saveAndback`. Every change the dialog must redraw is announced with `updated`
// under the one key "spec"; a change of selection also refills the text models.
class AddSpecificationsLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the variants editor's dialog kind")
    Q_PROPERTY(int count READ count NOTIFY updated)
    Q_PROPERTY(int selectIndex READ selectIndex NOTIFY updated)
    Q_PROPERTY(TextEditingController *nameController READ nameController CONSTANT)
    Q_PROPERTY(TextEditingController *salePriceController READ salePriceController CONSTANT)
    Q_PROPERTY(TextEditingController *vipPriceController READ vipPriceController CONSTANT)
    Q_PROPERTY(TextEditingController *crossedPriceController READ crossedPriceController CONSTANT)
    Q_PROPERTY(TextEditingController *barcodeController READ barcodeController CONSTANT)
    Q_PROPERTY(FocusNode *focusNode READ focusNode CONSTANT)
    // The terminal's camera answered that it is there: the barcode's scan button shows.
    Q_PROPERTY(bool cameraShown READ cameraShown NOTIFY cameraShownChanged)
public:
    // Works on `editor`'s variants (none: an empty list, and nothing is handed back).
    explicit AddSpecificationsLogic(AddCommodityLogic *editor, QObject *parent = nullptr);

    QList<RequestSaleProperty> goodsSalePropertList;
    int selectIndex() const { return _selectIndex; }
    SpecificationsType specificationsType = SpecificationsType::simple;

    int count() const { return int(goodsSalePropertList.size()); }
    const RequestSaleProperty &selected() const { return goodsSalePropertList.at(_selectIndex); }

    // A copy of each of the goods editor's variants (one new variant when it has none); the first
    // selected. Announces nothing.
    void initData();
    Q_INVOKABLE void add();
    // Removes the selected variant; the last one is selected afterwards. The list keeps one.
    Q_INVOKABLE void deleteSpec();
    Q_INVOKABLE void changeSelectIndex(int index);
    // When the variant at `index` is the default, no other one is.
    void setDefatValue(int index);
    // Hands the working list to the goods editor.
    void saveAndback();
    // Stores a stock setting by the mode (the stock dialog's confirmation).
    void save(const RequestSaleProperty &stock);

    // ---- what the dialog calls ----
    // The dialog opened: `initData` on the registered controller.
    Q_INVOKABLE void open();
    // A tile's delete icon: that tile's variant is removed.
    Q_INVOKABLE void deleteAt(int index);
    // The selected variant's values by field name (the stock as its number, empty without a limit).
    Q_INVOKABLE QVariant field(const QString &name) const;
    Q_INVOKABLE void inputName(const QString &text);
    Q_INVOKABLE void inputSalePrice(const QString &text);
    Q_INVOKABLE void inputVipPrice(const QString &text);
    Q_INVOKABLE void inputCrossedPrice(const QString &text);
    Q_INVOKABLE void inputBarcode(const QString &text);
    Q_INVOKABLE void toggleDefault();
    // The stock row: a toast while the goods has no name, else the stock dialog in mode `list`.
    Q_INVOKABLE void openStock();
    // "save and go back": refuses (toast, entry selected) while one of several has no name; else
    // hands the list over and asks the dialog to close.
    Q_INVOKABLE bool saveBack();
    Q_INVOKABLE QVariantMap filterEdit(const QString &allowed, bool limit, const QString &oldText,
                                       const QString &newText, int caret, int decimals = 2) const;
    Q_INVOKABLE void unFocus() { _focusNode->unfocus(); }
    Q_INVOKABLE void checkCamera();
    Q_INVOKABLE void scanBarcode();

    TextEditingController *nameController() const { return _nameController; }
    TextEditingController *salePriceController() const { return _salePriceController; }
    TextEditingController *vipPriceController() const { return _vipPriceController; }
    TextEditingController *crossedPriceController() const { return _crossedPriceController; }
    TextEditingController *barcodeController() const { return _barcodeController; }
    FocusNode *focusNode() const { return _focusNode; }
    bool cameraShown() const { return _cameraShown; }

Q_SIGNALS:
    void updated(const QStringList &keys);
    void closeRequested();
    void cameraShownChanged();

private:
    RequestSaleProperty &current() { return goodsSalePropertList[_selectIndex]; }
    void update() { Q_EMIT updated({QStringLiteral("spec")}); }
    // The text models show the selected variant's stored values.
    void refill();
    QCoro::Task<> _checkCamera();
    QCoro::Task<> _scanBarcode();

    int _selectIndex = 0;
    TextEditingController *_nameController;
    TextEditingController *_salePriceController;
    TextEditingController *_vipPriceController;
    TextEditingController *_crossedPriceController;
    TextEditingController *_barcodeController;
    FocusNode *_focusNode;
    QPointer<AddCommodityLogic> _editor;
    bool _cameraShown = false;
};
