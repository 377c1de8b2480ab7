#pragma once

// A feature's test stage: one screen feature stood up as the program stands it up, without the
// features above it or beside it. It installs the lower layers, then, in the graph's order, the
// wirings of the translations, the kit, the selling core, the feature, and every feature that these
// use (as cmake/CashierFeatures.cmake lists them under USES, and what those use). Nothing else is
// installed: a seam that a feature above fills stays on its default, as the feature alone has it,
// and the test fakes only the outside world (merchant server, broker, printers, clock).

#include "declared_features.h"
#include "global/app_service_hooks.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace FeatureStage {

inline const DeclaredFeature *declared(const QString &name)
{
    for (const DeclaredFeature &feature : declaredFeatures)
        if (name == QLatin1String(feature.name))
            return &feature;
    return nullptr;
}

// The features the stage of `feature` stands up; empty (and the test fails) for a name that no
// feature declares.
inline QSet<QString> featuresUnder(const QString &feature)
{
    QSet<QString> found;
    QStringList pending{feature, QStringLiteral("intl"), QStringLiteral("kit"), QStringLiteral("selling_core")};
    while (!pending.isEmpty()) {
        const QString name = pending.takeLast();
        if (found.contains(name))
            continue;
        const DeclaredFeature *entry = declared(name);
        if (!entry) {
            ADD_FAILURE() << "no feature is declared as " << name.toStdString();
            return {};
        }
        found.insert(name);
        pending += QString::fromLatin1(entry->uses).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    return found;
}

// Stands the feature up: the lower layers and the wirings of featuresUnder(feature), in the
// program's order.
inline void install(const char *feature)
{
    const QSet<QString> staged = featuresUnder(QString::fromLatin1(feature));
    AppServiceHooks::installLowerLayers();
    for (const FeatureWiring &wiring : AppServiceHooks::featureWirings())
        if (staged.contains(QLatin1String(wiring.feature)))
            wiring.install();
}

} // namespace FeatureStage
