#pragma once

#include "module/commodity_manager/add_commodity/add_commodity_state.h"
#include "pub/entity/goods/list_goods_spu.h"

#include <QObject>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QVariantList>
#include <QCoro/QCoroTask>

#include <optional>

// The controller of the goods editor (ordinary and weighed goods): it owns the state, loads an
// existing goods into it and saves it as a new goods or as a change. Every region of the dialog
// listens to one refresh key; a setter that changes what a region shows announces that key with
// `updated`. The pickers of the editor find the controller with `to()` and hand their choices back
// through the setters.
class AddCommodityLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the goods editor's dialog kind")
    Q_PROPERTY(TextEditingController *nameController READ nameController CONSTANT)
    Q_PROPERTY(TextEditingController *salePriceController READ salePriceController CONSTANT)
    Q_PROPERTY(TextEditingController *vipPriceController READ vipPriceController CONSTANT)
    Q_PROPERTY(TextEditingController *crossedPriceController READ crossedPriceController CONSTANT)
    Q_PROPERTY(TextEditingController *saleMinNumController READ saleMinNumController CONSTANT)
    Q_PROPERTY(int saleMinWeightPlaces READ saleMinWeightPlaces CONSTANT)
    Q_PROPERTY(TextEditingController *spuBoxNumController READ spuBoxNumController CONSTANT)
    Q_PROPERTY(TextEditingController *descriptionController READ descriptionController CONSTANT)
    Q_PROPERTY(TextEditingController *spuPinyinCodeController READ spuPinyinCodeController CONSTANT)
    Q_PROPERTY(TextEditingController *saleMaxNumController READ saleMaxNumController CONSTANT)
    Q_PROPERTY(TextEditingController *barcodeController READ barcodeController CONSTANT)
    Q_PROPERTY(FocusNode *nameFocusNode READ nameFocusNode CONSTANT)
    Q_PROPERTY(FocusNode *salePriceFocusNode READ salePriceFocusNode CONSTANT)
    Q_PROPERTY(FocusNode *vipPriceFocusNode READ vipPriceFocusNode CONSTANT)
    Q_PROPERTY(FocusNode *crossedPriceFocusNode READ crossedPriceFocusNode CONSTANT)
    Q_PROPERTY(FocusNode *saleMinNumFocusNode READ saleMinNumFocusNode CONSTANT)
    Q_PROPERTY(FocusNode *spuBoxNumFocusNode READ spuBoxNumFocusNode CONSTANT)
    Q_PROPERTY(FocusNode *descriptionFocusNode READ descriptionFocusNode CONSTANT)
    Q_PROPERTY(FocusNode *spuPinyinCodeFocusNode READ spuPinyinCodeFocusNode CONSTANT)
    Q_PROPERTY(FocusNode *saleMaxNumFocusNode READ saleMaxNumFocusNode CONSTANT)
    Q_PROPERTY(FocusNode *barcodeFocusNode READ barcodeFocusNode CONSTANT)
    // A create or a change is on its way; "save" sends nothing more meanwhile.
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    // The terminal's camera answered that it is there: the barcode's scan button shows.
    Q_PROPERTY(bool cameraShown READ cameraShown NOTIFY cameraShownChanged)
public:
    explicit AddCommodityLogic(QObject *parent = nullptr);
    ~AddCommodityLogic() override;


    AddCommodityState &state() { return _state; }
    const AddCommodityState &state() const { return _state; }
    // Digits, optionally a point and one to three digits: the minimum a weighed goods may be sold in.
    const QRegularExpression &saleMinWeightPattern() const { return _saleMinWeightPattern; }

    TextEditingController *nameController() const { return _state.nameController; }
    TextEditingController *salePriceController() const { return _state.salePriceController; }
    TextEditingController *vipPriceController() const { return _state.vipPriceController; }
    TextEditingController *crossedPriceController() const { return _state.crossedPriceController; }
    TextEditingController *saleMinNumController() const { return _state.saleMinNumController; }
    int saleMinWeightPlaces() const { return saleMinWeightDecimals; }
    TextEditingController *spuBoxNumController() const { return _state.spuBoxNumController; }
    TextEditingController *descriptionController() const { return _state.descriptionController; }
    TextEditingController *spuPinyinCodeController() const { return _state.spuPinyinCodeController; }
    TextEditingController *saleMaxNumController() const { return _state.saleMaxNumController; }
    TextEditingController *barcodeController() const { return _state.barcodeController; }
    FocusNode *nameFocusNode() const { return _state.nameFocusNode; }
    FocusNode *salePriceFocusNode() const { return _state.salePriceFocusNode; }
    FocusNode *vipPriceFocusNode() const { return _state.vipPriceFocusNode; }
    FocusNode *crossedPriceFocusNode() const { return _state.crossedPriceFocusNode; }
    FocusNode *saleMinNumFocusNode() const { return _state.saleMinNumFocusNode; }
    FocusNode *spuBoxNumFocusNode() const { return _state.spuBoxNumFocusNode; }
    FocusNode *descriptionFocusNode() const { return _state.descriptionFocusNode; }
    FocusNode *spuPinyinCodeFocusNode() const { return _state.spuPinyinCodeFocusNode; }
    FocusNode *saleMaxNumFocusNode() const { return _state.saleMaxNumFocusNode; }
    FocusNode *barcodeFocusNode() const { return _state.barcodeFocusNode; }
    bool saving() const { return _saving; }
    bool cameraShown() const { return _cameraShown; }

    // ---- setters (each announces its refresh key) ----
    Q_INVOKABLE void setName(const QString &name);
    Q_INVOKABLE void aotoPingyinCode(const QString &name);
    Q_INVOKABLE void setSpuPinyinCode(const QString &code);
    Q_INVOKABLE void setDescription(const QString &description);
    Q_INVOKABLE void setGroupId(const QString &groupId, const QString &groupName);
    Q_INVOKABLE void setGoodsUnitId(const QString &goodsUnitId, const QString &goodsUnitName);
    void setSpuType(qint64 type, bool isChange);
    Q_INVOKABLE void setSpuType(int type) { setSpuType(qint64(type), true); }
    Q_INVOKABLE void setStatus(int status);
    Q_INVOKABLE void setPrint(int isPrint);
    Q_INVOKABLE void setShowInPhone(int isShowInPhone);
    Q_INVOKABLE void setChangeDiscount(int changeDiscount);
    void setIsVariablePrice(const std::optional<QString> &value);
    Q_INVOKABLE void setIsVariablePrice(const QString &value) { setIsVariablePrice(std::optional<QString>(value)); }
    Q_INVOKABLE void setIsFixedPrice(const QString &value);
    void setSpuTags(const QStringList &ids, const QStringList &names);
    void setPrintArea(const QStringList &ids, const QString &names);
    void setBoxId(const QString &boxId, const QString &boxName);
    void setSpuBoxNum(const std::optional<QString> &value);
    void setSaleMinNum(std::optional<qint64> value);
    void setSaleMaxNum(std::optional<qint64> value);
    void setSaleMinWeight(const std::optional<QString> &text);
    void setSaleMaxWeight(const std::optional<QString> &text);
    void setAttach(const std::optional<QList<RequestAttachSpu>> &groups);
    void setMethod(const std::optional<QList<RequestMethodGroup>> &groups);
    void setSalePrice(qint64 fen);
    void setVipPrice(std::optional<qint64> fen);
    void setCrossedPrice(std::optional<qint64> fen);
    void setBarcode(const std::optional<QString> &barcode);
    void setStockNum(const RequestSaleProperty &stock);
    void setVariousSpec(const QList<RequestSaleProperty> &specs);
    void isVariousSpec(bool various);
    void setSpecText();
    void specClear();
    void setImage();
    Q_INVOKABLE void unFocus();
    void onClose();

    // ---- load and save ----
    QCoro::Task<> queryGoodsDetail(QString spuId);
    CreateGoodsRequestEntity encapsulateRequestData() const;
    bool crossed() const;
    // True: created; false: a check refused it; none: the server call failed.
    QCoro::Task<std::optional<bool>> createGoods();
    QCoro::Task<bool> modifyGoods();
    // The goods browser's record of the goods just created under `spuId`.
    SpuList browserRecord(const QString &spuId) const;

    // ---- what the dialog calls ----
    // Opening: loads `spuId` when given (not awaited), switches to weighed goods for type 2. The
    // basic information section presets the classification itself.
    Q_INVOKABLE void open(const QString &spuId, const QVariant &spuType);
    // "save": create or change, then the success toast and `closeRequested`.
    Q_INVOKABLE void save();
    // What the regions show: a state value by its field name (absent values as undefined).
    Q_INVOKABLE QVariant field(const QString &name) const;
    // The first variant's stock as text, or "commodity_noLimit" translated.
    Q_INVOKABLE QString stockText() const;
    // The first variant's stock as text; empty when it has no limit (the view shows "commodity_noLimit").
    Q_INVOKABLE QString stockNumber() const;
    // The several-variants table: {name, price, vipPrice, crossedPrice, stock, barcode} per variant
    // (stock empty when it has no limit).
    Q_INVOKABLE QVariantList specRows() const;
    // The edits of the inputs (texts as typed).
    Q_INVOKABLE void inputSalePrice(const QString &text);
    Q_INVOKABLE void inputVipPrice(const QString &text);
    Q_INVOKABLE void inputCrossedPrice(const QString &text);
    Q_INVOKABLE void inputBarcode(const QString &text);
    Q_INVOKABLE void inputSaleMin(const QString &text);
    Q_INVOKABLE void inputSaleMax(const QString &text);
    Q_INVOKABLE void inputBoxNum(const QString &text);
    // The text a field keeps after an edit: characters outside `allowed` (a character class such
    // as "[0-9.]") dropped, then, with `limit`, the number limit of `decimals` places. {text, caret}.
    Q_INVOKABLE QVariantMap filterEdit(const QString &allowed, bool limit, const QString &oldText,
                                       const QString &newText, int caret, int decimals = 2) const;
    // The decimal places a weighed goods' minimum weight may have: the field takes as many as the
    // saving check accepts.
    static constexpr int saleMinWeightDecimals = 3;
    // The stock row: toast without a name, else the stock dialog.
    Q_INVOKABLE void openStock();
    // The choosers and the variants editor (pickers of their own).
    Q_INVOKABLE void openChooser(const QString &kind);
    Q_INVOKABLE void openSpecifications();
    Q_INVOKABLE void openMethods();
    Q_INVOKABLE void openAttaches();
    // Asks the terminal for its camera (the scan button waits for the answer).
    Q_INVOKABLE void checkCamera();
    // The scan button: the scanning page; a text it hands back becomes the barcode as read.
    Q_INVOKABLE void scanBarcode();

    // The edit filter itself, for the editor's pickers.
    static QVariantMap filterText(const QString &allowed, bool limit, const QString &oldText, const QString &newText,
                                  int caret, int decimals = 2);
    // A variant's stock as its shown number; empty when it has no limit.
    static QString stockNumberText(const std::optional<entity::Number> &stock);
    // A typed amount in yuan as fen: trimmed, times 100 exactly, cut towards zero (not a number: 0).
    static qint64 yuanToFen(const QString &text);

Q_SIGNALS:
    void updated(const QStringList &keys);
    void savingChanged();
    void closeRequested();
    void cameraShownChanged();

private:
    void update(const QString &key) { Q_EMIT updated({key}); }
    void setFieldText(TextEditingController *field, const QString &text);
    bool checkSaleMinWeight();
    QCoro::Task<> _save(QString spuId);
    QCoro::Task<> _checkCamera();
    QCoro::Task<> _scanBarcode();

    AddCommodityState _state;
    const QRegularExpression _saleMinWeightPattern{
        QStringLiteral("^\\d+(\\.\\d{1,%1})?$").arg(saleMinWeightDecimals)};
    QString _openedSpuId;
    bool _saving = false;
    bool _cameraShown = false;
};
