#pragma once

#include <QObject>
#include <QQmlEngine>

#include <functional>
#include <vector>

// The app-wide store of screen controllers. A controller type registers a factory under its class
// name; route bindings then put controllers of that type (optionally under a tag) for the route
// that is entered, and the store releases them when that route is removed. A type whose code has
// not landed yet has no factory: putting it does nothing.
class ControllerRegistry : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Controllers)
    QML_SINGLETON
public:
    using Factory = std::function<QObject *()>;
    // Owner id of the app-wide controllers (never a route).
    static constexpr int appOwner = 0;

    static ControllerRegistry &instance();
    static ControllerRegistry *create(QQmlEngine *, QJSEngine *);

    // Factories are shared by the process; the controller's own code registers its type.
    static void registerFactory(const QString &type, Factory factory);
    static bool hasFactory(const QString &type);
    // Whether a controller made by registerOnce() runs its onInit() before it is handed out.
    enum class Start { plain, withOnInit };
    // Registers, once for the process, the factory of controller type T under T::typeName.
    template <class T, Start start = Start::plain>
    static void registerOnce()
    {
        static const bool done = [] {
            registerFactory(QString::fromLatin1(T::typeName), [] {
                auto *controller = new T();
                if constexpr (start == Start::withOnInit)
                    controller->onInit();
                return static_cast<QObject *>(controller);
            });
            return true;
        }();
        Q_UNUSED(done)
    }

    // Puts a controller for `owner` unless one of that type and tag exists already (then nothing
    // changes and the existing owner keeps it). A `lazy` put creates it on the first find().
    // Returns true when this call took ownership of a new entry.
    bool put(const QString &type, const QString &tag, int owner, bool lazy = false, bool permanent = false);
    // The controller of that type and tag, created now if it was put lazily; nullptr when absent.
    Q_INVOKABLE QObject *find(const QString &type, const QString &tag = QString());
    Q_INVOKABLE bool contains(const QString &type, const QString &tag = QString()) const;
    // Whether the entry exists and its controller has been created.
    bool isCreated(const QString &type, const QString &tag = QString()) const;
    // Releases every non-permanent controller that `owner` put.
    void releaseOwner(int owner);
    // Hands every controller of `from` to `to` (a dialog's controller is put before its view
    // exists and then belongs to the opened dialog).
    void transferOwner(int from, int to);
    int size() const { return int(_entries.size()); }

Q_SIGNALS:
    void released(const QString &type, const QString &tag);

private:
    struct Entry {
        QString type;
        QString tag;
        int owner = appOwner;
        bool permanent = false;
        QObject *object = nullptr;
    };
    Entry *entry(const QString &type, const QString &tag);
    const Entry *entry(const QString &type, const QString &tag) const;
    std::vector<Entry> _entries;

    // Made only through instance(): QML uses the same object.
    ControllerRegistry() = default;
};
