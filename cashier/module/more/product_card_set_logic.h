#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QCoro/QCoroTask>

// One goods-card style card of the goods-card section: its title, description and picture.
namespace CardItem {
QString getTitle(int style);
QString getContent(int style);
QString getImage(int style, bool chosen);
} // namespace CardItem

// The goods-card section: choosing a card, and saving or going back to the default behind the
// permission gate. The choice lives in the settings page's controller.
class ProductCardSetLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;
    Q_INVOKABLE static QString title(int style) { return CardItem::getTitle(style); }
    Q_INVOKABLE static QString content(int style) { return CardItem::getContent(style); }
    Q_INVOKABLE static QString image(int style, bool chosen) { return CardItem::getImage(style, chosen); }
    Q_INVOKABLE void choose(int style);
    Q_INVOKABLE void save();
    Q_INVOKABLE void setDefault();

    static QCoro::Task<> saveTask();
    static QCoro::Task<> setDefaultTask();
};
