#pragma once

// The controller of the voucher verification page: which of its two tabs (verify, records) is
// shown. The page re-applies the stored tab whenever it is rebuilt.

#include <QObject>
#include <QQmlEngine>

class VouchesVerifyMainLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /vouchesVerifyMain")
    Q_PROPERTY(int initialIndex READ initialIndex NOTIFY initialIndexChanged)
    // The shop's logo for the personal-centre button; empty keeps its picture.
    Q_PROPERTY(QString shopLogo READ shopLogo CONSTANT)
public:
    static constexpr const char *typeName = "VouchesVerifyMainLogic";
    static void registerType();
    static VouchesVerifyMainLogic *to();

    explicit VouchesVerifyMainLogic(QObject *parent = nullptr);

    int initialIndex() const { return _initialIndex; }
    QString shopLogo() const;
    Q_INVOKABLE void onInit();
    // The verify tab (0) keeps the input-method flag set for its code fields; the records tab
    // clears it. Triggers no refresh.
    Q_INVOKABLE void changeInitialIndex(int index);
    // The back arrow: the flag goes before the page closes.
    Q_INVOKABLE void leave();

Q_SIGNALS:
    void initialIndexChanged();

private:
    int _initialIndex = 0;
};
