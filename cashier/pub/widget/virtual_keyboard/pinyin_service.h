#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QFuture>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// The pinyin dictionary of the on-screen keyboard: a whole composition ("ni", "zhongguo") maps to
// its candidates in the order they are offered. Loaded once per process at start-up; until then,
// and when the asset cannot be read, every look-up is empty.
class PinyinService {
public:
    using Dictionary = QHash<QString, QStringList>;

    static PinyinService &instance();

    // Reads the asset (":/Cashier/assets/pinyin_dict.json" unless another path was set) into the
    // dictionary. All or nothing: any fault gives an empty dictionary, silently.
    QCoro::Task<> init();
    // Starts reading the asset on a pooled thread, for the init() that follows: that one takes the
    // result (waiting for it if need be) instead of reading the asset on its own thread. A start
    // calls it well before its start-up step reaches init().
    void readAhead();
    // The candidates of exactly this composition; empty for an unknown or empty one.
    QStringList getCandidates(const QString &pinyin) const;

    bool isLoaded() const { return _dictionary.has_value(); }
    int size() const { return _dictionary ? int(_dictionary->size()) : 0; }

    // One JSON object of key -> array of strings; none when the text is not exactly that.
    static std::optional<Dictionary> parse(const QByteArray &json);

    static QString defaultAssetPath();
    // Parses the built-in asset now, for every later read of it in this process and in the
    // processes it forks: the test runner forks one per case, and each would parse it again. The
    // built-in asset cannot change while the program runs, so a read of it gives the same as
    // before. Makes no Qt object and starts no thread, so it may run before the application exists.
    static void parseBuiltInAssetAhead();
    // Tests read another file; takes effect at the next init().
    void setAssetPath(const QString &path) { _assetPath = path; }
    // Forgets the dictionary (tests).
    void reset() { _dictionary.reset(); }

private:
    static std::optional<Dictionary> readAsset(const QString &path);

    QString _assetPath = defaultAssetPath();
    // The read started by readAhead() and the path it reads.
    QFuture<std::optional<Dictionary>> _ahead;
    QString _aheadPath;
    std::optional<Dictionary> _dictionary;
};
