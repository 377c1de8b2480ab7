#include "pub/res/gaps.h"

#include "pub/res/screen_scale.h"

#include <QHash>

#include <memory>

namespace {

const Spacer &spacer(QHash<int, std::shared_ptr<const Spacer>> &cache, int designValue, bool horizontal)
{
    if (auto it = cache.constFind(designValue); it != cache.constEnd())
        return **it;
    const qreal length = ScreenScale::scaled(designValue);
    auto made = std::make_shared<const Spacer>(horizontal ? Spacer{length, 0} : Spacer{0, length});
    cache.insert(designValue, made);
    return *made;
}

} // namespace

const Spacer &Gaps::horizontal(int designValue)
{
    static QHash<int, std::shared_ptr<const Spacer>> cache;
    return spacer(cache, designValue, true);
}

const Spacer &Gaps::vertical(int designValue)
{
    static QHash<int, std::shared_ptr<const Spacer>> cache;
    return spacer(cache, designValue, false);
}

QList<int> Gaps::horizontalValues()
{
#define CASHIER_VALUE(n) n,
    return {CASHIER_H_GAPS(CASHIER_VALUE)};
#undef CASHIER_VALUE
}

QList<int> Gaps::verticalValues()
{
#define CASHIER_VALUE(n) n,
    return {CASHIER_V_GAPS(CASHIER_VALUE)};
#undef CASHIER_VALUE
}

GapsQml::GapsQml(QObject *parent) : QQmlPropertyMap(this, parent)
{
    for (int n : Gaps::horizontalValues())
        insert(QStringLiteral("hGap%1").arg(n), Gaps::horizontal(n).width);
    for (int n : Gaps::verticalValues())
        insert(QStringLiteral("vGap%1").arg(n), Gaps::vertical(n).height);
    freeze();
}

#include "moc_gaps.cpp"
