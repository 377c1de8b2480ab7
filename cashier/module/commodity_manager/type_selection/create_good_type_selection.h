#pragma once

#include "pub/widget/dialog/dialog_utils.h"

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

    // The values the chooser's cards hand their editors: the classification with isGroup "1",
    // and for a weighed goods its kind.
    static DialogArgs editorArgs(const QString &groupId, const QString &groupName, bool weighed);

    Q_INVOKABLE void openGoodsEditor(const QString &groupId, const QString &groupName, bool weighed);
    Q_INVOKABLE void openSetMealEditor(const QString &groupId, const QString &groupName);
    Q_INVOKABLE void openExcelImport();

private:
    CreateGoodTypeSelection() = default;
};
