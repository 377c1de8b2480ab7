/*
 * Holds the interface texts and answers look-ups by key in the current language. A look-up copies
 * the current codes under the lock, then walks a chain of tables through two indexes, one by table
 * name and one by language group, both giving a position in the table list. Tables that come from
 * a folder start empty and are loaded by the first access, each under its own once-flag at the
 * same position. Qt's translator call and the static text functions end in the same find; they
 * differ in what they return for an unknown key.
 */
#include "intl/messages.h"

#include "pub/log/log_work.h"
#include "utils/locale_utils.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QReadLocker>
#include <QWriteLocker>

namespace {

// Stored under the language code "en" for historical reasons, but it is Spanish: it must never
// answer for an English locale.
const QString kSpanishTable = QStringLiteral("en_ES");
const QString kFallbackTable = QStringLiteral("en_US");
const QString kFallbackLanguage = QStringLiteral("en");

// "zh_CN" gives "zh"; a name without a bar, such as "en", is its own language.
QString languageOfTable(const QString &table)
{
    const qsizetype bar = table.indexOf(u'_');
    return bar < 0 ? table : table.left(bar);
}

} // namespace

const QList<Messages::Language> &Messages::languages()
{
    // The order carries meaning: zh_HK stands after zh_CN, so it answers for the whole "zh" group,
    // for instance for "zh" with the country "SG". Moving or adding a row can change such a
    // fallback. The menu values are independent of the order.
    static const QList<Language> list = {
        {QStringLiteral("zh_CN"), QStringLiteral("zh"), QStringLiteral("CN"), QStringLiteral("1"), QStringLiteral("简体中文")},
        {QStringLiteral("en_US"), QStringLiteral("en"), QStringLiteral("US"), QStringLiteral("3"), QStringLiteral("English")},
        {QStringLiteral("zh_HK"), QStringLiteral("zh"), QStringLiteral("HK"), QStringLiteral("2"), QStringLiteral("繁體中文")},
        {QStringLiteral("en_ES"), QStringLiteral("en"), QStringLiteral("ES"), QStringLiteral("4"), QStringLiteral("Español")},
        {QStringLiteral("ja_JP"), QStringLiteral("ja"), QStringLiteral("JP"), QStringLiteral("5"), QStringLiteral("日本語")},
        {QStringLiteral("th_TH"), QStringLiteral("th"), QStringLiteral("TH"), QStringLiteral("7"), QStringLiteral("ไทย")},
        {QStringLiteral("vi_VN"), QStringLiteral("vi"), QStringLiteral("VN"), QStringLiteral("8"), QStringLiteral("Tiếng Việt")},
        {QStringLiteral("ko_KR"), QStringLiteral("ko"), QStringLiteral("KR"), QStringLiteral("6"), QStringLiteral("한국어")},
        {QStringLiteral("ms_MY"), QStringLiteral("ms"), QStringLiteral("MY"), QStringLiteral("9"), QStringLiteral("Bahasa Melayu")},
        {QStringLiteral("ar_SA"), QStringLiteral("ar"), QStringLiteral("SA"), QStringLiteral("11"), QStringLiteral("العربية")},
        {QStringLiteral("id_ID"), QStringLiteral("id"), QStringLiteral("ID"), QStringLiteral("10"), QStringLiteral("Bahasa Indonesia")},
        {QStringLiteral("de_DE"), QStringLiteral("de"), QStringLiteral("DE"), QStringLiteral("12"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr_FR"), QStringLiteral("fr"), QStringLiteral("FR"), QStringLiteral("13"), QStringLiteral("Français")},
        {QStringLiteral("pt_PT"), QStringLiteral("pt"), QStringLiteral("PT"), QStringLiteral("14"), QStringLiteral("Português")},
        {QStringLiteral("tr_TR"), QStringLiteral("tr"), QStringLiteral("TR"), QStringLiteral("16"), QStringLiteral("Türkçe")},
        {QStringLiteral("it_IT"), QStringLiteral("it"), QStringLiteral("IT"), QStringLiteral("15"), QStringLiteral("Italiano")},
        {QStringLiteral("ug_CN"), QStringLiteral("ug"), QStringLiteral("CN"), QStringLiteral("17"), QStringLiteral("ئۇيغۇرچە")},
    };
    return list;
}

std::optional<Messages::Language> Messages::languageOfMenuValue(const QString &menuValue)
{
    for (const Language &l : languages()) {
        if (l.menuValue == menuValue)
            return l;
    }
    return std::nullopt;
}

Messages &Messages::instance()
{
    // Released from its unique_ptr and never deleted, so look-ups made while the program shuts
    // down still find it.
    static Messages *messages = fromFolder(QStringLiteral(":/Cashier/intl")).release();
    return *messages;
}

void Messages::install()
{
    static bool installed = false;
    // Without an application object nothing is installed and the flag stays false, so a later call
    // can still succeed.
    if (installed || !QCoreApplication::instance())
        return;
    installed = QCoreApplication::installTranslator(&instance());
}

// Tables given here are complete: _read stays null, and _tableAt then returns them without loading
// anything.
Messages::Messages(Tables tables, QObject *parent) : QTranslator(parent), _tables(std::move(tables))
{
    _buildIndex();
}

std::unique_ptr<Messages> Messages::fromFolder(const QString &folder)
{
    // Only the names are filled in, which is enough to build the indexes before a file is opened.
    Tables names;
    for (const Language &l : languages())
        names.append({l.table, Table()});
    auto messages = std::make_unique<Messages>(std::move(names));
    messages->_folder = folder;
    // One flag for each table, matched by position, so the list must not grow, shrink or be
    // reordered afterwards.
    messages->_read = std::make_unique<std::once_flag[]>(messages->_tables.size());
    return messages;
}

void Messages::_buildIndex()
{
    _byName.clear();
    _byLanguage.clear();
    for (qsizetype i = 0; i < _tables.size(); ++i) {
        const QString &name = _tables.at(i).first;
        _byName.insert(name, i);
        // Without this test en_ES, listed after en_US, would take the "en" group, and "en" with
        // the country "GB" would show Spanish.
        if (name != kSpanishTable)
            _byLanguage.insert(languageOfTable(name), i); // the last listed table wins
    }
}

const Messages::Table *Messages::_tableAt(qsizetype index) const
{
    // Both indexes answer -1 for an unknown name, so a missing table arrives here as a negative
    // position.
    if (index < 0)
        return nullptr;
    if (_read) {
        // Threads that need the same table wait until the first one has loaded it; different
        // tables load independently. A failed load also uses up the flag, so the table stays empty
        // and the file is not tried again.
        std::call_once(_read[index], [this, index] {
            _tables[index].second = loadTable(_folder, _tables.at(index).first);
        });
    }
    return &_tables.at(index).second;
}

void Messages::readAhead(const QString &languageCode, const QString &countryCode) const
{
    // The first two steps of find(), with the codes setLocale() would keep.
    const QString language = canonicalLanguage(languageCode);
    // Called for its side effect: asking for the table loads it, and the result is dropped. An
    // unknown name loads nothing.
    table(language + u'_' + canonicalCountry(countryCode));
    _tableAt(_byLanguage.value(language, -1));
}

const Messages::Tables &Messages::keys() const
{
    for (qsizetype i = 0; i < _tables.size(); ++i)
        _tableAt(i);
    return _tables;
}

// Qt's JSON reader: the tables are read at every start, and a reader that keeps the keys in file
// order (the lookup table does not need it) looks up each new key among all the earlier ones.
std::optional<Messages::Table> Messages::parseTable(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    // Empty input is a parse error, and a top-level array is refused too.
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        if (error)
            *error = QStringLiteral("not a JSON object");
        return std::nullopt;
    }
    const QJsonObject object = doc.object();
    Table table;
    table.reserve(object.size());
    for (auto it = object.begin(); it != object.end(); ++it) {
        // The rest of the table is still read. With several bad values, `error` names the last one
        // met.
        if (!it.value().isString()) {
            if (error)
                *error = QStringLiteral("value of \"%1\" is not a text").arg(it.key());
            continue;
        }
        table.insert(it.key(), it.value().toString());
    }
    return table;
}

Messages::Table Messages::loadTable(const QString &folder, const QString &name)
{
    QFile file(folder + u'/' + name + QStringLiteral(".json"));
    Table table;
    if (!file.open(QIODevice::ReadOnly)) {
        LogWork::writeLog(QStringLiteral("翻译表缺失: ") + file.fileName(), LogErrorType::exceptionError);
        return table;
    }
    QString error;
    if (auto parsed = parseTable(file.readAll(), &error))
        table = std::move(*parsed);
    else
        LogWork::writeLog(QStringLiteral("翻译表无法读取: ") + file.fileName() + u' ' + error,
                          LogErrorType::exceptionError);
    // parseTable can succeed and still set the error: of 500 entries with one number among them,
    // 499 are kept and the bad key is logged. An unreadable file has an empty table here, so it is
    // not logged twice.
    if (!error.isEmpty() && !table.isEmpty())
        LogWork::writeLog(QStringLiteral("翻译表有无效条目: ") + file.fileName() + u' ' + error,
                          LogErrorType::exceptionError);
    return table;
}

Messages::Tables Messages::loadTables(const QString &folder)
{
    Tables tables;
    for (const Language &l : languages())
        tables.append({l.table, loadTable(folder, l.table)});
    return tables;
}

QString Messages::text(const QString &key)
{
    return instance().lookUp(key);
}

QString Messages::text(const QString &key, const QStringList &args)
{
    return fill(instance().lookUp(key), args);
}

// `from` walks through the original text and never through `out`, which keeps inserted arguments
// out of the search. "%s of %s" with the single argument "3" gives "3 of %s"; with "3", "5" and
// "7" the search fails at the third argument and the result is "3 of 5", leaving aside any
// isolation marks.
QString Messages::fill(const QString &text, const QStringList &args)
{
    if (args.isEmpty())
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (const QString &arg : args) {
        const qsizetype at = text.indexOf(QStringLiteral("%s"), from);
        if (at < 0)
            break;
        out += QStringView(text).mid(from, at - from);
        // An argument holding "%s" is not filled again. In a right-to-left language each argument
        // is an isolated run, so an amount, a date or a Chinese name reads as written.
        out += TextRuns::isolated(arg);
        from = at + 2;
    }
    out += QStringView(text).mid(from);
    return out;
}

const Messages::Table *Messages::table(const QString &name) const
{
    return _tableAt(_byName.value(name, -1));
}

QString Messages::find(const QString &key) const
{
    QString language, country;
    {
        // Both codes are copied under one lock, so they belong to the same switch. The lock is
        // released before the tables are touched, so a slow first load does not hold up setLocale.
        QReadLocker locker(&_lock);
        language = _language;
        country = _country;
    }
    // Returns a pointer so that a missing key differs from a key whose text is empty.
    auto in = [&key](const Table *t) -> const QString * {
        if (!t)
            return nullptr;
        auto it = t->constFind(key);
        return it == t->constEnd() ? nullptr : &it.value();
    };
    // With "de" and "AT" there is no table de_AT, so the group's de_DE is asked next, and en_US
    // after it.
    if (const QString *s = in(table(language + u'_' + country)))
        return *s;
    if (const QString *s = in(_tableAt(_byLanguage.value(language, -1))))
        return *s;
    if (const QString *s = in(table(kFallbackTable)))
        return *s;
    // The built-in list has no table named "en"; this step matters only for tables passed to the
    // constructor.
    if (const QString *s = in(table(kFallbackLanguage)))
        return *s;
    return QString();
}

QString Messages::lookUp(const QString &key) const
{
    QString s = find(key);
    // Tests for null, the sign find uses for an unknown key.
    return s.isNull() ? key : s;
}

QString Messages::canonicalLanguage(const QString &code)
{
    // Table names use the current codes: "in" with "ID" would look for in_ID and miss id_ID. A
    // code not listed here is returned unchanged, and the comparison is case-sensitive.
    static const QHash<QString, QString> old = {
        {QStringLiteral("in"), QStringLiteral("id")},
        {QStringLiteral("iw"), QStringLiteral("he")},
        {QStringLiteral("ji"), QStringLiteral("yi")},
        {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")},
    };
    return old.value(code, code);
}

QString Messages::canonicalCountry(const QString &code)
{
    static const QHash<QString, QString> old = {
        {QStringLiteral("BU"), QStringLiteral("MM")},
        {QStringLiteral("DD"), QStringLiteral("DE")},
        {QStringLiteral("FX"), QStringLiteral("FR")},
        {QStringLiteral("TP"), QStringLiteral("TL")},
        {QStringLiteral("YD"), QStringLiteral("YE")},
        {QStringLiteral("ZR"), QStringLiteral("CD")},
    };
    return old.value(code, code);
}

void Messages::setLocale(const QString &languageCode, const QString &countryCode)
{
    // Both codes change under one write lock. languageCode() and countryCode() lock separately, so
    // a caller that needs a matching pair during a switch on another thread cannot rely on calling
    // them in turn.
    QWriteLocker locker(&_lock);
    _language = canonicalLanguage(languageCode);
    _country = canonicalCountry(countryCode);
}

QString Messages::languageCode() const
{
    QReadLocker locker(&_lock);
    return _language;
}

QString Messages::countryCode() const
{
    QReadLocker locker(&_lock);
    return _country;
}

QString Messages::translate(const char *context, const char *sourceText, const char *, int) const
{
    // Only id-based look-ups are ours; Qt's own contexts fall through to other translators.
    if ((context && *context) || !sourceText)
        return QString();
    // Uses find and not lookUp: returning the key itself would look like a translation to Qt and
    // stop it from asking other translators. The plural number is not used.
    return find(QString::fromUtf8(sourceText));
}

#include "moc_messages.cpp"
