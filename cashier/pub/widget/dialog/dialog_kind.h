#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <type_traits>

// How a dialog is presented.
enum class DialogMechanism {
    modalRoute,      // a dialog route on the root navigator
    contextDialog,   // a dialog route opened for a view the caller passes
    overlay,         // an overlay above every route, placed on the screen
    attachedOverlay, // an overlay placed against a target view or point
    bottomSheet,     // a dialog route sliding in from the bottom
};

// What a dialog hands back when it closes with a value.
enum class DialogResultKind { none, text, integer, boolean, record };

// How a kind's dialog is shown, and whether its opener waits for it.
// Every member has a default, so that a kind names only the settings it changes (designated
// initializers, without a missing-initializer warning).
struct DialogOptions {
    DialogMechanism mechanism = DialogMechanism::modalRoute;
    bool tapOutsideCloses = false;
    // Whether DialogUtils::open() completes when the dialog closes (with its value) or at once.
    bool waits = true;
    // Modal routes: the route's own name (logged as a page name would be).
    QString routeName = {};
    // Overlays: tag, alignment (on the screen, or against the target), pass-through, only one.
    QString tag = {};
    Qt::Alignment alignment = Qt::AlignCenter;
    bool passThrough = false;
    bool onlyOne = false;
    // The dialog view sits in the standard raised card.
    bool card = true;
    // Modal routes: the barrier's colour ("#AARRGGBB"); empty for the standard dim.
    QString barrierColor = {};
    // Dialogs that read a code from the scanner keep the blind scan from taking its keystrokes
    // while they are open: the reason given to the pause; empty for none.
    QString pausesBlindScan = {};
};

// The inputs of a dialog that takes none.
struct NoDialogInputs {
    Q_GADGET
};

// Turns an Inputs gadget into the view's initial properties: every Q_PROPERTY under its name, an
// object pointer as a QObject pointer (so that a view's property of that class accepts it).
class DialogInputs {
public:
    DialogInputs() = delete;
    static QVariantMap toProperties(const QMetaObject &meta, const void *gadget);
};

// One dialog a feature declares: its entry name, its view and how it is shown. The type-free part,
// through which the registry and the kit's mechanism work.
class DialogKindBase {
public:
    virtual ~DialogKindBase() = default;
    DialogKindBase(const DialogKindBase &) = delete;
    DialogKindBase &operator=(const DialogKindBase &) = delete;

    const QString &name() const { return _name; }
    const QString &view() const { return _view; }
    const DialogOptions &options() const { return _options; }
    // The Inputs gadget: its properties are the view's inputs.
    virtual const QMetaObject &inputsMeta() const = 0;
    // The view's initial properties of default inputs, and the controller an opening with them
    // makes (nullptr when the kind has none; the caller owns it).
    virtual QVariantMap defaultProperties() const = 0;
    virtual bool hasController() const = 0;
    virtual QObject *makeDefaultController() const = 0;
    // What the kind's Result is.
    virtual DialogResultKind resultKind() const = 0;

    // The view's property that receives the controller made for the opening.
    static inline const QString controllerProperty = QStringLiteral("logic");

protected:
    DialogKindBase(QString name, QString view, DialogOptions options)
        : _name(std::move(name))
        , _view(std::move(view))
        , _options(std::move(options))
    {
    }

private:
    QString _name;
    QString _view;
    DialogOptions _options;
};

// A dialog with typed inputs and a typed result. `Inputs` is a Q_GADGET whose properties become
// the view's (required) properties; `Result` is void, bool, qint64, QString, QVariant or a record
// type the view closes with. A kind may make a controller of its own for each opening, from the
// inputs: the view gets it as its `logic` property and it dies with the dialog.
template <class Inputs, class Result> class DialogKind final : public DialogKindBase {
public:
    using InputsType = Inputs;
    using ResultType = Result;
    using Controller = std::function<QObject *(const Inputs &)>;

    DialogKind(QString name, QString view, DialogOptions options = {}, Controller controller = {})
        : DialogKindBase(std::move(name), std::move(view), std::move(options))
        , _controller(std::move(controller))
    {
    }

    // A kind whose controller is a T made from the opening's inputs (or a plain T when it takes
    // none).
    template <class T> static Controller controllerOf()
    {
        return [](const Inputs &inputs) -> QObject * {
            if constexpr (std::is_constructible_v<T, const Inputs &>)
                return new T(inputs);
            else {
                (void)inputs;
                return new T();
            }
        };
    }

    // A kind whose view works on the controller the opener hands over in its inputs' `logic` (a
    // page sharing its own controller with the dialog), or on a T of the dialog's own when the
    // opener gave none: nothing is made for a given one, whose owner keeps it.
    template <class T> static Controller givenOrOwn()
    {
        return [](const Inputs &inputs) -> QObject * { return inputs.logic ? nullptr : new T(); };
    }

    QVariantMap properties(const Inputs &inputs) const
    {
        return DialogInputs::toProperties(Inputs::staticMetaObject, &inputs);
    }
    QObject *makeController(const Inputs &inputs) const { return _controller ? _controller(inputs) : nullptr; }

    const QMetaObject &inputsMeta() const override { return Inputs::staticMetaObject; }
    QVariantMap defaultProperties() const override { return properties(Inputs{}); }
    bool hasController() const override { return bool(_controller); }
    QObject *makeDefaultController() const override { return makeController(Inputs{}); }
    DialogResultKind resultKind() const override
    {
        if constexpr (std::is_void_v<Result>)
            return DialogResultKind::none;
        else if constexpr (std::is_same_v<Result, QString>)
            return DialogResultKind::text;
        else if constexpr (std::is_same_v<Result, qint64>)
            return DialogResultKind::integer;
        else if constexpr (std::is_same_v<Result, bool>)
            return DialogResultKind::boolean;
        else
            return DialogResultKind::record;
    }

private:
    Controller _controller;
};

// What a dialog's closing value is as its kind's Result; none when it does not fit (logged with
// the kind's name).
class DialogResults {
public:
    DialogResults() = delete;
    static std::optional<QString> toText(const std::optional<QVariant> &value, const QString &entry);
    static std::optional<qint64> toInteger(const std::optional<QVariant> &value, const QString &entry);
    static std::optional<bool> toBoolean(const std::optional<QVariant> &value, const QString &entry);
    static std::optional<QVariantMap> toMap(const std::optional<QVariant> &value, const QString &entry);
    // A record gadget: the value itself, or a map read property by property.
    static bool toGadget(const QVariant &value, const QMetaObject &meta, void *gadget, const QString &entry);
    static void notARecord(const QString &entry);

    template <class R> static std::optional<R> to(const std::optional<QVariant> &value, const QString &entry)
    {
        if constexpr (std::is_same_v<R, QString>)
            return toText(value, entry);
        else if constexpr (std::is_same_v<R, qint64>)
            return toInteger(value, entry);
        else if constexpr (std::is_same_v<R, bool>)
            return toBoolean(value, entry);
        else if constexpr (std::is_same_v<R, QVariant>)
            return value && value->isValid() ? value : std::nullopt;
        else if constexpr (std::is_same_v<R, QVariantMap>)
            return toMap(value, entry);
        else {
            static_assert(requires { R::staticMetaObject; }, "a record result is a Q_GADGET");
            if (!value || !value->isValid())
                return std::nullopt;
            if (value->metaType() == QMetaType::fromType<R>())
                return value->value<R>();
            R record{};
            if (!toGadget(*value, R::staticMetaObject, &record, entry))
                return std::nullopt;
            return record;
        }
    }
};
