#include "pinyin_service.h"
#include "utils/json_guard.h"

#include <QCoro/QCoroFuture>
#include <QFile>
#include <QResource>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

#include <nlohmann/json.hpp>

namespace {
// The built-in asset as parseBuiltInAssetAhead() found it; written before any thread exists, read
// only after.
std::optional<PinyinService::Dictionary> &builtInAssetParsedAhead()
{
    static std::optional<PinyinService::Dictionary> dictionary;
    return dictionary;
}
} // namespace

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

void PinyinService::parseBuiltInAssetAhead()
{
    const QResource resource(defaultAssetPath());
    if (resource.isValid())
        builtInAssetParsedAhead() = parse(resource.uncompressedData());
}

std::optional<PinyinService::Dictionary> PinyinService::readAsset(const QString &path)
{
    if (const std::optional<Dictionary> &ahead = builtInAssetParsedAhead(); ahead && path == defaultAssetPath())
        return ahead;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parse(file.readAll());
}

void PinyinService::readAhead()
{
    _aheadPath = _assetPath;
    _ahead = QtConcurrent::run(&PinyinService::readAsset, _aheadPath);
}

QCoro::Task<> PinyinService::init()
{
    std::optional<Dictionary> parsed;
    // A read-ahead of another path than the one now set is left to end unused.
    QFuture<std::optional<Dictionary>> ahead = std::exchange(_ahead, {});
    if (ahead.isValid() && _aheadPath == _assetPath)
        parsed = co_await ahead;
    else
        parsed = readAsset(_assetPath);
    _dictionary = parsed ? std::move(*parsed) : Dictionary();
}

QStringList PinyinService::getCandidates(const QString &pinyin) const
{
    if (!_dictionary || pinyin.isEmpty())
        return {};
    return _dictionary->value(pinyin);
}
