#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>

// A linear symbology the barcode test page draws with: its name, what it can encode, and the bars
// of a text as module runs. Code 128 is the only kind the program selects.
class Code128Symbology {
public:
    static QString name() { return QStringLiteral("CODE 128"); }
    // Why `data` cannot be encoded; empty when it can.
    static QString verify(const QString &data);
    // The symbol's modules, dark or light, left to right (no quiet zones); empty when the
    // data cannot be encoded.
    static std::vector<bool> modules(const QString &data);
};

// The barcode test page's configuration, observable: `changed` tells of every change.
class BarcodeConf : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString data READ data WRITE setData NOTIFY changed)
    Q_PROPERTY(QString desc READ desc NOTIFY changed)
    Q_PROPERTY(QString barcodeName READ barcodeName NOTIFY changed)
    Q_PROPERTY(qreal fontSize READ fontSize WRITE setFontSize NOTIFY changed)
    Q_PROPERTY(qreal height READ height WRITE setHeight NOTIFY changed)
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY changed)
    Q_PROPERTY(QString normalizedData READ normalizedData NOTIFY changed)
public:
    enum class Type { code128 };

    explicit BarcodeConf(QObject *parent = nullptr);

    QString data() const { return _data; }
    void setData(const QString &data);
    QString desc() const { return _desc; }
    QString barcodeName() const { return Code128Symbology::name(); }
    Type type() const { return _type; }
    // Resets every other field to the kind's defaults.
    void setType(Type type);
    qreal fontSize() const { return _fontSize; }
    void setFontSize(qreal size);
    qreal height() const { return _height; }
    void setHeight(qreal height);
    qreal width() const { return _width; }
    void setWidth(qreal width);
    // The data in the symbology's normal form (for Code 128 the data unchanged).
    QString normalizedData() const { return _data; }

Q_SIGNALS:
    void changed();

private:
    QString _data;
    QString _desc;
    Type _type = Type::code128;
    qreal _fontSize = 0;
    qreal _height = 0;
    qreal _width = 0;
};
