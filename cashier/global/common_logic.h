#pragma once

#include <QObject>
#include <QCoro/QCoroTask>

#include <functional>

// The app-wide controller that handles the main window's close request and logs memory
// pressure; it holds no data. Made by the initial binding and kept until the program ends.
class CommonLogic : public QObject {
    Q_OBJECT
public:
    // What closing the main window goes through; the window layer of the program by default.
    struct WindowSteps {
        // Whether the window layer intercepts the close request (so this controller must finish it).
        std::function<bool()> isPreventClose;
        // Closes the customer-screen window when one is open.
        std::function<QCoro::Task<>()> closeSubScreen;
        // Closes the main window and destroys it (ends the program's event loop).
        std::function<void()> closeAndDestroy;
    };
    static WindowSteps programWindowSteps();

    explicit CommonLogic(QObject *parent = nullptr);
    CommonLogic(WindowSteps steps, QObject *parent = nullptr);
    ~CommonLogic() override;

    // Takes over the main window's close requests.
    void onInit();
    // Gives them back.
    void onClose();
    // The user closes the main window: the customer screen first, then the main window.
    QCoro::Task<> onWindowClose();
    // The platform reports low memory.
    void didHaveMemoryPressure();

    static void registerType();

private:
    WindowSteps _steps;
    bool _listening = false;
};

// Registered for the app-wide controllers' order only; the dial codes live in the country-code
// state.
class ListCountryCodeLogic : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    static void registerType();
};
