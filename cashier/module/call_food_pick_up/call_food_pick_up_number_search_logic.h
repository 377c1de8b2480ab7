#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QCoro/QCoroTask>

class AppTimer;

// The number keypad beside the current call list: up to six typed characters, which narrow the
// list 300 ms after the last change, and the button that calls the number found. The view
// rebuilds in three parts: the typed number ("searchNumber"), the clear icon ("searchClear") and
// the call button ("searchButton"); every change of the input announces all three.
class CallFoodPickUpNumberSearchLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the call-number page's binding")
    Q_PROPERTY(QString inputNumber READ inputNumber NOTIFY searchNumberChanged)
    Q_PROPERTY(bool clearVisible READ clearVisible NOTIFY searchClearChanged)
    Q_PROPERTY(QColor callButtonColor READ callButtonColor NOTIFY searchButtonChanged)
public:
    static constexpr const char *typeName = "CallFoodPickUpNumberSearchLogic";
    static constexpr int maxInputLength = 6;
    static constexpr int searchDelayMs = 300;

    explicit CallFoodPickUpNumberSearchLogic(QObject *parent = nullptr);
    ~CallFoodPickUpNumberSearchLogic() override;
    static void registerType();
    // The registered controller; one is registered and made when none is.
    static CallFoodPickUpNumberSearchLogic *to();

    QString inputNumber() const { return _inputNumber; }
    bool clearVisible() const { return !_inputNumber.isEmpty(); }
    QColor callButtonColor() const;
    bool searchPending() const;

    void onInit();
    void onClose();

    Q_INVOKABLE void numberInput(const QString &key);
    Q_INVOKABLE void numberBackSpace();
    Q_INVOKABLE void clearInputNumber();
    Q_INVOKABLE void callSearchNumberTapped() { callSearchNumber(); }
    QCoro::Task<> callSearchNumber();

Q_SIGNALS:
    void searchNumberChanged();
    void searchClearChanged();
    void searchButtonChanged();

private:
    void _workerTask();
    void _setInput(const QString &text);
    void _announce();

    QString _inputNumber;
    AppTimer *_searchWorker = nullptr;
};
