#pragma once

#include <QHash>
#include <QList>
#include <QReadWriteLock>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <mutex>

// The interface texts of every language. Each table maps a text key to the text in one language;
// a table is named by language code, "_" and country code ("zh_CN"). The current language is
// process-wide. Installed as the application's translator, so QML writes qsTrId("key") and C++
// writes Messages::text("key").
//
// Look-up of a key in the current language:
//   1. the table of the exact language and country,
//   2. the table of the language group (the last listed table of that language; Spanish, which is
//      stored under the language code "en", never stands for English),
//   3. "en_US", then a table named "en",
//   4. the key itself.
class Messages : public QTranslator {
    Q_OBJECT
public:
    using Table = QHash<QString, QString>;
    // Tables in their listed order: the order decides which table stands for a language group.
    using Tables = QList<std::pair<QString, Table>>;

    struct Language {
        QString table;        // "zh_CN"
        QString languageCode; // "zh"
        QString countryCode;  // "CN"
        QString menuValue;    // value under which the login page's language menu offers it
        QString name;         // the language's own name, for menus
    };
    // The seventeen interface languages in table order.
    static const QList<Language> &languages();
    // The language whose menu value is `menuValue`, or none.
    static std::optional<Language> languageOfMenuValue(const QString &menuValue);

    // The program's tables, read from the resources ":/Cashier/intl/<table>.json". Each table is
    // read the first time a look-up needs it: a start in one language reads only that table.
    static Messages &instance();
    // Installs the program's tables as the application's translator (once).
    static void install();

    // Tables given directly (tests).
    explicit Messages(Tables tables, QObject *parent = nullptr);
    // The seventeen tables of `folder`, each read at its first use.
    static std::unique_ptr<Messages> fromFolder(const QString &folder);

    // Reads the seventeen tables from `folder` (a resource or file folder). A missing or broken
    // file gives an empty table and a log line.
    static Tables loadTables(const QString &folder);
    // One table of `folder` ("zh_CN"), the same way.
    static Table loadTable(const QString &folder, const QString &name);
    // Reads one table from JSON text (an object of key → text); a non-text value is skipped.
    static std::optional<Table> parseTable(const QByteArray &json, QString *error = nullptr);

    // The text of `key` in the current language of the program's tables.
    static QString text(const QString &key);
    static QString text(const char *key) { return text(QString::fromUtf8(key)); }
    // Same, then each "%s" is replaced by the next argument in turn.
    static QString text(const QString &key, const QStringList &args);
    // Replaces the first remaining "%s" of `text` by each argument in turn; extra arguments are
    // ignored and placeholders without an argument stay as they are. In a right-to-left interface
    // language each argument goes in as an isolated run (TextRuns::isolated).
    static QString fill(const QString &text, const QStringList &args);

    // The text of `key` in this object's tables for the current language, or the key.
    QString lookUp(const QString &key) const;
    // The text, or a null string when no table of the chain holds the key.
    QString find(const QString &key) const;

    // The current language. Old codes are mapped to their current form ("in" → "id", "BU" → "MM").
    void setLocale(const QString &languageCode, const QString &countryCode);
    QString languageCode() const;
    QString countryCode() const;
    static QString canonicalLanguage(const QString &code);
    static QString canonicalCountry(const QString &code);

    // Every table (the ones not read yet are read now).
    const Tables &keys() const;
    // Reads now, on the calling thread, the tables a look-up in that language consults first (its
    // own table, its language group's), so that the thread that switches to it finds them read.
    // Safe beside look-ups on other threads: each table is read once, under its own flag.
    void readAhead(const QString &languageCode, const QString &countryCode) const;
    const Table *table(const QString &name) const;

    // QTranslator: answers the look-ups of qsTrId / qtTrId (no context). A key that no table
    // holds yields a null string, so Qt shows the key itself.
    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }

private:
    void _buildIndex();
    const Table *_tableAt(qsizetype index) const;

    // A table of a folder is filled once, under its flag, by the first look-up that needs it.
    mutable Tables _tables;
    QString _folder; // empty: the tables were given whole
    std::unique_ptr<std::once_flag[]> _read;
    QHash<QString, qsizetype> _byName;
    QHash<QString, qsizetype> _byLanguage;
    mutable QReadWriteLock _lock;
    QString _language = QStringLiteral("zh");
    QString _country = QStringLiteral("CN");
};
