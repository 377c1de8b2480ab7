#pragma once

// The reason part shared by the cancel, close-order and free-order dialogs: preset chips (the
// shop's presets of one remark type, or the four built-in cancel reasons when the shop has none),
// the first chip chosen at opening, and a free-text field whose text becomes the reason whenever it
// changes or gains the focus.

#include "pub/entity/shop_config/remark_list_entity.h"
#include "pub/get_logic/local_remark_logic.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>

class ReasonChoice : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList reasonTexts READ reasonTexts NOTIFY reasonsChanged)
    Q_PROPERTY(QString reason READ reason NOTIFY reasonChanged)
public:
    explicit ReasonChoice(LocalRemarkLogic::List presets, QObject *parent = nullptr);

    const QList<ShopRemarks> &reasons() const { return _reasons; }
    QStringList reasonTexts() const;
    QString reason() const { return _reason; }

    // A chip was tapped: the field loses the focus, its text stays, the chip's text is the reason.
    Q_INVOKABLE void changeReason(const QString &text);
    // The field's text changed, or the field gained the focus: its text is the reason.
    Q_INVOKABLE void textEdited(const QString &text);
    Q_INVOKABLE void fieldFocused(const QString &text) { textEdited(text); }

Q_SIGNALS:
    void reasonsChanged();
    void reasonChanged();
    // The view takes the focus away from the free-text field.
    void dropFocus();

protected:
    void setReason(const QString &reason);

private:
    QList<ShopRemarks> _reasons;
    QString _reason;
};
