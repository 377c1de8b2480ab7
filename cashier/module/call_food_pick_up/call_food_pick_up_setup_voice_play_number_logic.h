#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>

// How many times a called number is announced: the selector's three options ("1", "2", "3"
// times) and the chosen one. Shared by the settings panel and its selector while registered.
class CallFoodPickUpSetupVoicePlayNumberLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the call-number settings panel")
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedChanged)
    Q_PROPERTY(QStringList titleKeys READ titleKeys CONSTANT)
public:
    static constexpr const char *typeName = "CallFoodPickUpSetupVoicePlayNumberLogic";

    explicit CallFoodPickUpSetupVoicePlayNumberLogic(QObject *parent = nullptr);
    static void registerType();
    static CallFoodPickUpSetupVoicePlayNumberLogic *to();

    // The counts of the options, in their order.
    static QStringList values();
    static QStringList titleKeys();
    int selectedIndex() const { return _selected; }
    QString selectedValue() const { return values().at(_selected); }

    void onInit();
    // Selects the option of `count`; no change for a count no option has.
    void updateVoicePlayNumberItem(qint64 count);
    // The count of the option of `text`, which becomes the chosen one; the first option for a
    // text no option has.
    QString defaultValueModel(const QString &text);
    // The selector's choice, handed to the settings panel.
    Q_INVOKABLE void voicePlayNumberItemClicked(int index);

Q_SIGNALS:
    void selectedChanged();

private:
    int _selected = 0;
};
