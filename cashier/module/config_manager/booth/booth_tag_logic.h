#pragma once

#include "module/config_manager/booth/booth_list_logic.h"

// The list of the label stalls ("2"): label production tickets.
class BoothTagLogic : public BoothListLogic {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
public:
    static constexpr const char *typeName = "BoothTagLogic";

    explicit BoothTagLogic(QObject *parent = nullptr);

    static void registerType();
    // The registered controller; when none is, one is registered (and so loads its list).
    static BoothTagLogic *to();

    QString kindCode() const override;
    Fallbacks fallbacks() const override;

protected:
    const char *deletedToastKey() const override { return "print_successfullyDeletedToast"; }
    QString editorRoute() const override { return QStringLiteral("/boothTagEdit"); }
    bool asksUpdateBeforeSave() const override { return true; }
};
