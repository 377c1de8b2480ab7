#pragma once

#include "module/config_manager/printer_page_logic.h"

#include <QMap>

// The cloud side of the cloud printer dialog: the serial number and key typed, and the model
// chosen per brand, one map per printer type.
struct AddCloudPrinterState {
    QString sn;
    // The printer's secret: kept here only, never logged.
    QString key;
    QMap<BrandType, QString> receiptModels;
    QMap<BrandType, QString> labelModels;

    AddCloudPrinterState();
    ~AddCloudPrinterState();
    AddCloudPrinterState(const AddCloudPrinterState &) = default;
    AddCloudPrinterState &operator=(const AddCloudPrinterState &) = default;
};

// The cloud printer dialog (settings 0, stalls 1): one controller per opening. The server drives
// the printer; the register only stores its configuration, and a test is a request to the server.
class AddCloudPrinterLogic : public PrinterPageLogic {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for each opening of its printer page")
    Q_PROPERTY(QString sn READ sn NOTIFY changed)
    Q_PROPERTY(QString key READ key NOTIFY changed)
    Q_PROPERTY(QString deviceModel READ deviceModel NOTIFY changed)
    Q_PROPERTY(QStringList deviceModelList READ deviceModelList NOTIFY changed)
    // The brand needs a key (fey and trend).
    Q_PROPERTY(bool needsKey READ needsKey NOTIFY changed)
public:
    static constexpr QLatin1StringView narrowOnlyModel{"RW-105"};

    explicit AddCloudPrinterLogic(QObject *parent = nullptr);
    ~AddCloudPrinterLogic() override;

    // The thermal and label models of each offered brand, in the order offered.
    static const QList<std::pair<BrandType, QStringList>> &receiptModelOptions();
    static const QList<std::pair<BrandType, QStringList>> &labelModelOptions();
    static bool brandNeedsKey(BrandType brand) { return brand == BrandType::fey || brand == BrandType::trend; }

    const AddCloudPrinterState &cloud() const { return _cloud; }
    QString sn() const { return _cloud.sn; }
    QString key() const { return _cloud.key; }
    QString deviceModel() const;
    QStringList deviceModelList() const;
    bool needsKey() const { return brandNeedsKey(_form.brandType); }

    void initWith(std::optional<PrintInfo> info) override;
    Q_INVOKABLE void setSn(const QString &sn);
    Q_INVOKABLE void setKey(const QString &key);
    void setDeviceType(const QString &name) override;
    void setBrandType(const QString &name) override;
    Q_INVOKABLE void setDeviceModel(const QString &model);
    // The settings page's next: a name and a serial number, and a key where the brand needs one.
    void nextFromBaseSet() override;
    // A printer of any kind already holds the serial number.
    bool isPrinterAdded() const;

protected:
    int editFirstPage() const override { return 0; }
    int lastPage() const override { return 1; }
    bool canFinish() override;
    QList<BrandType> offeredBrands() const override;
    QList<PaperWidth> offeredWidths() const override;
    PrinterTestParameter testParameter() const override;
    QCoro::Task<bool> addRequest() override;
    QCoro::Task<bool> updateRequest() override;

private:
    // The key as sent: the typed key for a brand that uses one, else empty.
    QString sentKey() const { return needsKey() ? _cloud.key : QString(); }
    // A width the thermal offer no longer holds falls back to 58 mm.
    void applyWidthRule();
    AddCloudPrinterState _cloud;
};
