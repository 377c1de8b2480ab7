#include "pinyin_service.h"
#include "utils/json_guard.h"

#include <QFile>

#include <nlohmann/json.hpp>

PinyinService &PinyinService::instance()
{
    static PinyinService service;
    return service;
}

QString PinyinService::defaultAssetPath()
{
    return QStringLiteral(":/Cashier/assets/pinyin_dict.json");
}

std::optional<PinyinService::Dictionary> PinyinService::parse(const QByteArray &json)
{
    const auto doc = JsonGuard::parseOrDiscarded(std::string_view(json.constData(), size_t(json.size())));
    if (doc.is_discarded() || !doc.is_object())
        return std::nullopt;
    Dictionary dictionary;
    dictionary.reserve(qsizetype(doc.size()));
    for (const auto &[key, value] : doc.items()) {
        if (!value.is_array())
            return std::nullopt;
        QStringList candidates;
        candidates.reserve(qsizetype(value.size()));
        for (const auto &element : value) {
            if (!element.is_string())
                return std::nullopt;
            candidates.append(QString::fromStdString(element.get<std::string>()));
        }
        dictionary.insert(QString::fromStdString(key), std::move(candidates));
    }
    return dictionary;
}

QCoro::Task<> PinyinService::init()
{
    QFile file(_assetPath);
    std::optional<Dictionary> parsed;
    if (file.open(QIODevice::ReadOnly))
        parsed = parse(file.readAll());
    _dictionary = parsed ? std::move(*parsed) : Dictionary();
    co_return;
}

QStringList PinyinService::getCandidates(const QString &pinyin) const
{
    if (!_dictionary || pinyin.isEmpty())
        return {};
    return _dictionary->value(pinyin);
}
