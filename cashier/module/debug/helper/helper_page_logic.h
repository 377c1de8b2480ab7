#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

// The toolbox's controller: two switches about how the program reaches its servers, each taking
// effect at the next start. A new position is stored only once confirmed, and the program then
// ends. The positions are read once, when the controller is made.
class HelperPageLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(bool useHttpDns READ useHttpDns NOTIFY changed)
    Q_PROPERTY(bool useCertification READ useCertification NOTIFY changed)
public:
    static constexpr const char *typeName = "HelperPageLogic";

    explicit HelperPageLogic(QObject *parent = nullptr);
    static void registerType();
    static HelperPageLogic *to();

    bool useHttpDns() const { return _useHttpDns; }
    bool useCertification() const { return _useCertification; }

    // A tap on a switch asking for `value`: the confirmation dialog; on confirmation the value is
    // logged, stored, shown and the program ends.
    Q_INVOKABLE void changeHttpDns(bool value);
    Q_INVOKABLE void changeCertification(bool value);
    // The title bar's back arrow.
    Q_INVOKABLE void back();

Q_SIGNALS:
    void changed();

private:
    enum class Row { httpDns, certification };
    void change(Row row, bool value);
    friend struct HelperPageSteps;
    bool _useHttpDns = false;
    bool _useCertification = true;
    bool _confirming = false;
};
