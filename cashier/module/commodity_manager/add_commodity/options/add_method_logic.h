#pragma once

#include "module/commodity_manager/add_commodity/options/goods_options_logic.h"

#include <QQmlEngine>

// The goods' practice groups being edited beside the shop's practice library: the controller of the
// practice tab and of its library and creation dialogs. Nothing reaches the goods editor before
// `saveAndback`.
class AddMethodLogic : public GoodsOptionsLogicOf<MethodSide> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the practice tab's dialog entry")
public:
    explicit AddMethodLogic(QObject *parent = nullptr) : GoodsOptionsLogicOf<MethodSide>(parent) {}

    static constexpr const char *typeName = "AddMethodLogic";
    static void registerType();
    // The registered controller; made and registered (with a log line) when none is.
    static AddMethodLogic *to();

    void openLibrary() override;
    void openNewGroup() override;
    void openNewOption() override;

protected:
    std::optional<QList<Goods>> editorGroups() const override;
    void handOver(const QList<Goods> &handed) override;
    QCoro::Task<std::optional<Library>> fetchLibrary() override;
    void emptyGroupToast() override;
};
