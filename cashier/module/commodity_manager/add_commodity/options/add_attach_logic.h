#pragma once

#include "module/commodity_manager/add_commodity/options/goods_options_logic.h"

#include <QPointer>
#include <QQmlEngine>

class AddCommodityLogic;

// The goods' add-on groups being edited beside the shop's add-on library: the controller of the
// add-on tab and of its library and creation dialogs. Nothing reaches the goods editor before
// `saveAndback`.
class AddAttachLogic : public GoodsOptionsLogicOf<AttachSide> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for each opening of the add-on tab")
public:
    // Works on the groups of `editor` (the goods editor that opened the tab).
    explicit AddAttachLogic(AddCommodityLogic *editor = nullptr, QObject *parent = nullptr)
        : GoodsOptionsLogicOf<AttachSide>(parent)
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
