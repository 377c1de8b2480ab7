#pragma once

#include "module/config_manager/booth/booth_list_logic.h"

// The list of the kitchen stalls ("1"): production tickets. A stall without printers shows the
// untranslated "无".
class BoothKitchenLogic : public BoothListLogic {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
public:
    static constexpr const char *typeName = "BoothKitchenLogic";

    explicit BoothKitchenLogic(QObject *parent = nullptr);

    static void registerType();
    // The registered controller; when none is, one is registered (and so loads its list).
    static BoothKitchenLogic *to();

    QString kindCode() const override;
    Fallbacks fallbacks() const override;

protected:
    const char *deletedToastKey() const override { return "print_successfullyDeletedToast"; }
    QString editorRoute() const override { return QStringLiteral("/boothKitchenEdit"); }
};
