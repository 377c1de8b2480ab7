/*
 * Keeps one process-wide list of dialog kinds together with a lookup by name. Adding checks the
 * name first and then writes both containers, so they hold the same kinds. Only pointers are
 * stored, so a kind must outlive its entry.
 */
#include "pub/widget/dialog/dialog_registry.h"

#include "pub/log/log_work.h"

#include <QHash>

namespace {
struct Registry {
    QList<const DialogKindBase *> kinds;
    QHash<QString, const DialogKindBase *> byName;
    QStringList problems;
};

Registry &registry()
{
    static Registry r;
    return r;
}
} // namespace

bool DialogRegistry::add(const DialogKindBase &kind)
{
    Registry &r = registry();
    const auto it = r.byName.constFind(kind.name());
    if (it != r.byName.cend()) {
        // Sameness is judged by address: an equal copy under the same name is refused.
        if (*it == &kind)
            return true;
        const QString problem = QStringLiteral("dialog %1 is added twice (views %2 and %3)")
                                    .arg(kind.name(), (*it)->view(), kind.view());
        LogWork::writeExceptionLog(problem);
        r.problems << problem;
        return false;
    }
    r.byName.insert(kind.name(), &kind);
    r.kinds << &kind;
    return true;
}

const DialogKindBase *DialogRegistry::find(const QString &name) { return registry().byName.value(name); }

QList<const DialogKindBase *> DialogRegistry::all() { return registry().kinds; }

QStringList DialogRegistry::problems() { return registry().problems; }
