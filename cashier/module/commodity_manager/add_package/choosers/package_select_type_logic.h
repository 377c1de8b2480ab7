#pragma once

#include "module/commodity_manager/add_commodity/choosers/commodity_select_type_logic.h"

class AddCommodityPackageLogic;

// The kinds of the set-meal editor's list chooser.
enum class PackageSelectType { groupType, tagType };

// The set-meal editor's list chooser: the goods editor's chooser reduced to the set meal's
// classification (one, taken on the tap) and its labels (any number, confirmed). The current
// choice comes from, and the choice goes to, the set-meal editor that opened it.
class PackageSelectTypeLogic : public CommoditySelectTypeLogic {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for each opening of the chooser")
public:
    explicit PackageSelectTypeLogic(AddCommodityPackageLogic *editor = nullptr, QObject *parent = nullptr);
    static CommoditySelectType chooserKind(PackageSelectType kind);

    QString titleKey() const override;
    // The label selection starts as a copy of the set meal's labels.
    void initData() override;

protected:
    bool offers(CommoditySelectType kind) const override;
    std::optional<QString> currentChoice() const override;
    void handChoice(const Row &row) override;
    void handMarks(const QStringList &ids, const QStringList &names) override;

private:
    AddCommodityPackageLogic *setMealEditor() const;

    QPointer<AddCommodityPackageLogic> _setMealEditor;
};
