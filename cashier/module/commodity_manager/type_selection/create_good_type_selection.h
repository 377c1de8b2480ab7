#pragma once

#include "module/commodity_manager/commodity_manager_dialogs.h"

#include <QObject>
#include <QQmlEngine>

// What the goods type chooser's cards open (QML name CreateGoodTypeSelection). Each opener is
// called after the chooser closed and does not wait for the dialog it opens. A classification
// the page had none of (empty id or name) is not handed on.
class CreateGoodTypeSelection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static CreateGoodTypeSelection &instance();
    static CreateGoodTypeSelection *create(QQmlEngine *, QJSEngine *);

    // What the chooser's cards hand their editors: the classification with isGroup "1", and for a
    // weighed goods its kind.
    static CommodityManagerDialogs::GoodsEditorInputs goodsEditorInputs(const QString &groupId,
                                                                        const QString &groupName, bool weighed);
    static CommodityManagerDialogs::SetMealEditorInputs setMealEditorInputs(const QString &groupId,
                                                                            const QString &groupName);

    Q_INVOKABLE void openGoodsEditor(const QString &groupId, const QString &groupName, bool weighed);
    Q_INVOKABLE void openSetMealEditor(const QString &groupId, const QString &groupName);
    Q_INVOKABLE void openExcelImport();

private:
    CreateGoodTypeSelection() = default;
};
