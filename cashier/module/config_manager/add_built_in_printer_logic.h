#pragma once

#include "module/config_manager/printer_page_logic.h"

// The built-in printer dialog (settings 0, stalls 1): adds the terminal's own receipt printer.
// Thermal only, receipt stalls only, and no paper width until one is chosen.
class AddBuiltInPrinterLogic : public PrinterPageLogic {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for each opening of its printer page")
public:
    // The test print of the terminal's printer goes by this brand code.
    static constexpr QLatin1StringView testBrandCode{"6"};

    explicit AddBuiltInPrinterLogic(QObject *parent = nullptr);

    bool widthChosen() const { return _widthChosen; }
    QString paperName() const override;
    void setPaperWidth(const QString &name) override;
    // The settings page's next: a name, then a paper width.
    void nextFromBaseSet() override;

protected:
    int editFirstPage() const override { return 0; }
    int lastPage() const override { return 1; }
    QList<PaperWidth> offeredWidths() const override { return {PaperWidth::w58, PaperWidth::w80}; }
    bool canFinish() override;
    PrinterTestParameter testParameter() const override;
    bool canTestPrint() override;
    QCoro::Task<bool> addRequest() override;
    QCoro::Task<bool> updateRequest() override { co_return false; }

private:
    bool _widthChosen = false;
};
