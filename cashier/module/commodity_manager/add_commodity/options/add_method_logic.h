#pragma once

#include "module/commodity_manager/add_commodity/options/goods_options_logic.h"

#include <QPointer>
#include <QQmlEngine>

class AddCommodityLogic;

// The goods' practice groups being edited beside the shop's practice library: the controller of the
// practice tab and of its library and creation dialogs. Nothing reaches the goods editor before
// `saveAndback`.
class AddMethodLogic : public GoodsOptionsLogicOf<MethodSide> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for each opening of the practice tab")
public:
    // Works on the groups of `editor` (the goods editor that opened the tab).
    explicit AddMethodLogic(AddCommodityLogic *editor = nullptr, QObject *parent = nullptr)
        : GoodsOptionsLogicOf<MethodSide>(parent)
        , _editor(editor)
    {
    }

    void openLibrary() override;
    void openNewGroup() override;
    void openNewOption() override;

protected:
    std::optional<QList<Goods>> editorGroups() const override;
    void handOver(const QList<Goods> &handed) override;
    QCoro::Task<std::optional<Library>> fetchLibrary() override;
    void emptyGroupToast() override;

private:
    QPointer<AddCommodityLogic> _editor;
};
