#pragma once

#include "pub/res/text_style.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// A catalogue of named styles. A style is made at its first read with the scale factor of that
// moment and kept, unchanged, to the end of the process; later reads share the same object.
class TextStyleCatalogue {
public:
    using Builder = std::function<TextStyle(qreal factor)>;

    // `names` is the catalogue; `exceptions` define the names the naming rule does not give.
    TextStyleCatalogue(QString catalogueName, QStringList names, const QHash<QString, Builder> *exceptions);

    // The style of `name`; an unknown name is logged and gives an empty style.
    const TextStyle &get(QStringView name);
    bool contains(QStringView name) const { return _names.contains(name.toString()); }
    const QStringList &names() const { return _names; }
    // How many styles have been made so far.
    qsizetype created() const { return _cache.size(); }

private:
    QString _catalogueName;
    QStringList _names;
    const QHash<QString, Builder> *_exceptions;
    QHash<QString, std::shared_ptr<const TextStyle>> _cache;
};
