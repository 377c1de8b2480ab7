#pragma once

#include "module/commodity_manager/add_commodity/options/goods_options_logic.h"

#include <QQmlEngine>

// The goods' add-on groups being edited beside the shop's add-on library: the controller of the
// add-on tab and of its library and creation dialogs. Nothing reaches the goods editor before
// `saveAndback`.
class AddAttachLogic : public GoodsOptionsLogicOf<AttachSide> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the add-on tab's dialog entry")
public:
    explicit AddAttachLogic(QObject *parent = nullptr) : GoodsOptionsLogicOf<AttachSide>(parent) {}

    static constexpr const char *typeName = "AddAttachLogic";
    static void registerType();
    // The registered controller; made and registered (with a log line) when none is.
    static AddAttachLogic *to();

    void openLibrary() override;
    void openNewGroup() override;
    void openNewOption() override;

protected:
    std::optional<QList<Goods>> editorGroups() const override;
    void handOver(const QList<Goods> &handed) override;
    QCoro::Task<std::optional<Library>> fetchLibrary() override;
    void emptyGroupToast() override;
};
