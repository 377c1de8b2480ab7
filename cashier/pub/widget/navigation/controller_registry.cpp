/*
 * Keeps controllers in a flat list searched by type and tag, while a separate process-wide map
 * holds the factories that build them. A put either builds the object at once or leaves its
 * pointer null for the first find() to fill. Created objects become children of the registry, and
 * an entry stays until its owner is released.
 */
#include "pub/widget/navigation/controller_registry.h"

#include <QHash>

namespace {
QHash<QString, ControllerRegistry::Factory> &factories()
{
    // Built on first call, so a type can register even during static initialization.
    static QHash<QString, ControllerRegistry::Factory> map;
    return map;
}
} // namespace

ControllerRegistry &ControllerRegistry::instance()
{
    static ControllerRegistry *registry = new ControllerRegistry();
    return *registry;
}

ControllerRegistry *ControllerRegistry::create(QQmlEngine *, QJSEngine *)
{
    ControllerRegistry *r = &instance();
    // Without this the QML engine would take ownership of the singleton and delete it with itself.
    QQmlEngine::setObjectOwnership(r, QQmlEngine::CppOwnership);
    return r;
}

void ControllerRegistry::registerFactory(const QString &type, Factory factory)
{
    factories().insert(type, std::move(factory));
}

bool ControllerRegistry::hasFactory(const QString &type) { return factories().contains(type); }

ControllerRegistry::Entry *ControllerRegistry::entry(const QString &type, const QString &tag)
{
    for (Entry &e : _entries)
        if (e.type == type && e.tag == tag)
            return &e;
    return nullptr;
}

const ControllerRegistry::Entry *ControllerRegistry::entry(const QString &type, const QString &tag) const
{
    for (const Entry &e : _entries)
        if (e.type == type && e.tag == tag)
            return &e;
    return nullptr;
}

bool ControllerRegistry::put(const QString &type, const QString &tag, int owner, bool lazy, bool permanent)
{
    if (entry(type, tag) || !hasFactory(type))
        return false;
    Entry e{type, tag, owner, permanent, nullptr};
    if (!lazy) {
        e.object = factories().value(type)();
        if (!e.object)
            return false;
        e.object->setParent(this);
    }
    // Added only after the factory succeeded, so a null result leaves no entry behind.
    _entries.push_back(std::move(e));
    return true;
}

QObject *ControllerRegistry::find(const QString &type, const QString &tag)
{
    Entry *e = entry(type, tag);
    if (!e)
        return nullptr;
    // If the factory returns null the entry stays, and the next find() tries again.
    if (!e->object) {
        e->object = factories().value(type)();
        if (e->object) {
            e->object->setParent(this);
            QQmlEngine::setObjectOwnership(e->object, QQmlEngine::CppOwnership);
        }
    }
    return e->object;
}

bool ControllerRegistry::contains(const QString &type, const QString &tag) const { return entry(type, tag); }

bool ControllerRegistry::isCreated(const QString &type, const QString &tag) const
{
    const Entry *e = entry(type, tag);
    return e && e->object;
}

void ControllerRegistry::transferOwner(int from, int to)
{
    for (Entry &e : _entries)
        if (e.owner == from)
            e.owner = to;
}

void ControllerRegistry::releaseOwner(int owner)
{
    // Entries leave the list before any signal goes out, so a handler of released() no longer
    // finds them and can put the same type and tag again. Lazy entries never created are announced
    // too.
    std::vector<Entry> gone;
    std::erase_if(_entries, [&](Entry &e) {
        if (e.owner != owner || e.permanent)
            return false;
        gone.push_back(e);
        return true;
    });
    for (Entry &e : gone) {
        if (e.object)
            e.object->deleteLater();
        Q_EMIT released(e.type, e.tag);
    }
}

#include "moc_controller_registry.cpp"
