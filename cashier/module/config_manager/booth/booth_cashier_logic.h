#pragma once

#include "module/config_manager/booth/booth_list_logic.h"

// The list of the cashier stalls ("0"): checkout receipts and the other cash tickets.
class BoothCashierLogic : public BoothListLogic {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
public:
    static constexpr const char *typeName = "BoothCashierLogic";

    explicit BoothCashierLogic(QObject *parent = nullptr);

    static void registerType();
    // The registered controller; when none is, one is registered (and so loads its list).
    static BoothCashierLogic *to();

    QString kindCode() const override;
    Fallbacks fallbacks() const override;

protected:
    const char *deletedToastKey() const override { return "commodity_deleteSuccess"; }
    QString editorRoute() const override { return QStringLiteral("/boothCashierEdit"); }
};
