#pragma once

#include "module/commodity_manager/add_commodity/focus_node.h"
#include "module/commodity_manager/add_package/pickers/select_fixed_commodity_logic.h"
#include "module/commodity_manager/add_package/pickers/select_optional_commodity_logic.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/goods_sale_status.h"
#include "pub/entity/goods/list_goods_spu.h"
#include "pub/widget/text_editing_controller.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>
#include <QCoro/QCoroTask>

#include <array>
#include <optional>

// The controller of the set-meal editor: the set meal's own settings (name, classification,
// prices, barcode, labels, the four switches, description). The fixed goods and the optional
// groups live in the two pickers' controllers, which this controller owns (made when a view first
// asks for them), the load fills and the save reads. Each setter announces the section it changes
// by name through `updated`.
class AddCommodityPackageLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the set-meal editor's dialog kind")
    Q_PROPERTY(TextEditingController *nameController READ nameController CONSTANT)
    Q_PROPERTY(TextEditingController *salePriceController READ salePriceController CONSTANT)
    Q_PROPERTY(TextEditingController *vipPriceController READ vipPriceController CONSTANT)
    Q_PROPERTY(TextEditingController *descriptionController READ descriptionController CONSTANT)
    Q_PROPERTY(TextEditingController *crossedPriceController READ crossedPriceController CONSTANT)
    Q_PROPERTY(TextEditingController *barcodeController READ barcodeController CONSTANT)
    Q_PROPERTY(FocusNode *nameFocusNode READ nameFocusNode CONSTANT)
    Q_PROPERTY(FocusNode *salePriceFocusNode READ salePriceFocusNode CONSTANT)
    Q_PROPERTY(FocusNode *vipPriceFocusNode READ vipPriceFocusNode CONSTANT)
    Q_PROPERTY(FocusNode *descriptionFocusNode READ descriptionFocusNode CONSTANT)
    Q_PROPERTY(FocusNode *crossedPriceFocusNode READ crossedPriceFocusNode CONSTANT)
    Q_PROPERTY(FocusNode *barcodeFocusNode READ barcodeFocusNode CONSTANT)
    // A create or a modify is on its way; "save" sends nothing more meanwhile.
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    // The terminal's camera answered that it is there: the barcode's scan button shows.
    Q_PROPERTY(bool cameraShown READ cameraShown NOTIFY cameraShownChanged)
    // The sale status switch's two codes.
    Q_PROPERTY(QString onSaleCode READ onSaleCode CONSTANT)
    Q_PROPERTY(QString offSaleCode READ offSaleCode CONSTANT)
    // The goods picker's controller, which holds the set meal's fixed goods.
    Q_PROPERTY(SelectFixedCommodityLogic *fixedPicker READ fixedPicker CONSTANT)
    // The group picker's controller, which holds the set meal's optional groups.
    Q_PROPERTY(SelectOptionalCommodityLogic *optionalPicker READ optionalPicker CONSTANT)
public:
    // "status": GoodsSaleStatus; "isShowInPhone", "isVariablePrice", "isFixedPrice": Flag.
    static inline const QString onSale{GoodsSaleStatus::onSale};
    static inline const QString switchOn{Flag::yes};
    static inline const QString switchOff{Flag::no};

    explicit AddCommodityPackageLogic(QObject *parent = nullptr);
    ~AddCommodityPackageLogic() override;

    static constexpr const char *typeName = "AddCommodityPackageLogic";

    // Each field that feeds the request bears its request key's name.
    QString spuName;
    QString groupId;
    QString groupName;
    QString crossedPrice; // fen as decimal text, empty when none
    QList<entity::Json> fixedSkuList; // {"skuId", "skuNum"} per fixed goods
    QList<entity::Json> latestOptionalGroupList; // one map per optional group
    QStringList spuTags;
    QString spuTagsName;
    QString spuId;
    QString status = onSale;
    QString isShowInPhone = switchOn;
    QString description;
    QStringList spuImage;
    QStringList spuSmallImage;
    QString isVariablePrice = switchOff;
    QString isFixedPrice = switchOff;
    std::optional<QString> skuBarcode;
    QStringList tagAndGroupIdList;

    TextEditingController *nameController() const { return _fields[name]; }
    TextEditingController *salePriceController() const { return _fields[salePrice]; }
    TextEditingController *vipPriceController() const { return _fields[vipPrice]; }
    TextEditingController *descriptionController() const { return _fields[desc]; }
    TextEditingController *crossedPriceController() const { return _fields[crossed]; }
    TextEditingController *barcodeController() const { return _fields[barcode]; }
    FocusNode *nameFocusNode() const { return _focus[name]; }
    FocusNode *salePriceFocusNode() const { return _focus[salePrice]; }
    FocusNode *vipPriceFocusNode() const { return _focus[vipPrice]; }
    FocusNode *descriptionFocusNode() const { return _focus[desc]; }
    FocusNode *crossedPriceFocusNode() const { return _focus[crossed]; }
    FocusNode *barcodeFocusNode() const { return _focus[barcode]; }
    bool saving() const { return _saving; }
    bool isClosed() const { return _closed; }
    bool cameraShown() const { return _cameraShown; }
    static QString onSaleCode() { return onSale; }
    static QString offSaleCode() { return GoodsSaleStatus::offSale; }
    // Made on the first call (each loads its list when made) and released with this controller.
    SelectFixedCommodityLogic *fixedPicker();
    SelectOptionalCommodityLogic *optionalPicker();

    // ---- setters (each announces its section) ----
    Q_INVOKABLE void setName(const QString &text);
    Q_INVOKABLE void setGroupId(const QString &id, const QString &name);
    Q_INVOKABLE void setSalePrice();
    Q_INVOKABLE void setVipPrice(const QString &fen);
    Q_INVOKABLE void setCrossedPrice(const QString &fen);
    void setBarcode(const std::optional<QString> &text);
    void setSpuTags(const QStringList &ids, const QStringList &names);
    Q_INVOKABLE void setDescription(const QString &text);
    Q_INVOKABLE void setIsFixedPrice(const QString &code);
    Q_INVOKABLE void setShowInPhone(const QString &code);
    Q_INVOKABLE void setStatus(const QString &code);
    Q_INVOKABLE void setisVariablePrice(const QString &code);
    Q_INVOKABLE void unFocus();
    void onClose();

    // ---- load and save ----
    QCoro::Task<> queryGoodsDetail(QString id);
    // The first failing check's toast key; empty when the set meal may be sent.
    QString firstFailedCheck(bool modifying) const;
    // Rebuilds `fixedSkuList` and `latestOptionalGroupList`, then gives the body to send.
    entity::Json requestBody(bool modifying);
    // True when the server took it; false when a check or the server refused it.
    QCoro::Task<bool> createPackageGoods();
    QCoro::Task<bool> modifyGoods();
    // Puts the saved set meal into the selling screens' goods lists; runs on after the editor closed.
    QCoro::Task<> addgoodList(QString id);

    // ---- what the dialog calls ----
    // The typed amount in yuan as fen, as decimal text; empty for an empty text.
    Q_INVOKABLE static QString fenText(const QString &yuan);
    // The barcode as typed: trimmed, absent when empty.
    Q_INVOKABLE void inputBarcode(const QString &text);
    // The shown value of a section: "groupName", "spuTagsName" and the four switches' codes.
    Q_INVOKABLE QVariant field(const QString &name) const;
    // The price inputs' filter: the allowed characters, then the two-decimal number limit.
    Q_INVOKABLE QVariantMap filterEdit(const QString &allowed, bool limit, const QString &oldText,
                                       const QString &newText, int caret, int decimals = 2) const;
    // The dialog opened: in edit mode (an id) the stored set meal loads.
    Q_INVOKABLE void open(const QString &id);
    // "save": a create, or a modify of the loaded set meal.
    Q_INVOKABLE void save(bool modifying);
    // The classification ("groupType") or label ("tagType") chooser.
    Q_INVOKABLE void openChooser(const QString &kind);
    // The optional group editor on the set meal's groups; the groups it completes come back here.
    Q_INVOKABLE void openGroupEditor();
    Q_INVOKABLE void checkCamera();
    Q_INVOKABLE void scanBarcode();

Q_SIGNALS:
    void updated(const QString &key);
    void savingChanged();
    // A save succeeded: the dialog closes.
    void closeRequested();
    void cameraShownChanged();

private:
    enum Field { name, salePrice, vipPrice, desc, crossed, barcode, fieldCount };
    void update(const char *key) { Q_EMIT updated(QString::fromLatin1(key)); }
    void setFieldText(Field field, const QString &text);
    QCoro::Task<bool> send(bool modifying);
    QCoro::Task<> _checkCamera();
    QCoro::Task<> _scanBarcode();

    std::array<TextEditingController *, fieldCount> _fields{};
    std::array<FocusNode *, fieldCount> _focus{};
    bool _saving = false;
    bool _closed = false;
    bool _cameraShown = false;
    SelectFixedCommodityLogic *_fixed = nullptr;
    SelectOptionalCommodityLogic *_optional = nullptr;
};
