#include "pub/res/text_style_catalogue.h"

#include "pub/log/log_work.h"
#include "pub/res/screen_scale.h"

TextStyleCatalogue::TextStyleCatalogue(QString catalogueName, QStringList names,
                                       const QHash<QString, Builder> *exceptions)
    : _catalogueName(std::move(catalogueName)), _names(std::move(names)), _exceptions(exceptions)
{
}

const TextStyle &TextStyleCatalogue::get(QStringView name)
{
    const QString key = name.toString();
    if (auto it = _cache.constFind(key); it != _cache.constEnd())
        return **it;
    const qreal factor = ScreenScale::instance().factor();
    std::optional<TextStyle> style;
    if (!_names.contains(key)) {
        LogWork::writeLog(_catalogueName + QStringLiteral(" 没有样式 ") + key, LogErrorType::exceptionError);
        style = TextStyle();
    } else if (auto ex = _exceptions->constFind(key); ex != _exceptions->constEnd()) {
        style = (*ex)(factor);
    } else {
        style = textStyleFromName(key, factor);
        if (!style) {
            LogWork::writeLog(_catalogueName + QStringLiteral(" 样式名无法解析 ") + key,
                              LogErrorType::exceptionError);
            style = TextStyle();
        }
    }
    auto stored = std::make_shared<const TextStyle>(std::move(*style));
    _cache.insert(key, stored);
    return *stored;
}
