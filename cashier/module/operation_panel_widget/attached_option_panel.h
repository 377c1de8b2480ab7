#pragma once

// The option panels of the operation columns: each is attached at the right-centre of its column,
// lets touches outside it reach the screen beneath and closes every other attached panel first.

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>

// Shows the view `view` under `tag` against `context` (the screen's top left without one) and
// waits for its result, none when it closed without one; `onClosed` runs however it goes away.
QCoro::Task<std::optional<QVariant>> showAttachedOptionPanel(QPointer<QQuickItem> context, QString view,
                                                             QVariantMap properties, QString tag,
                                                             bool maskDismissible, std::function<void()> onClosed);
