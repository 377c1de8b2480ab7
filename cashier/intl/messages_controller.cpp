/*
 * Switches the interface language and offers the texts to QML. A switch saves the codes, tells the
 * customer screen if there is one, sets the codes in Messages, moves Qt's default locale along,
 * makes the registered engines evaluate their translated bindings again and finally signals the
 * change. At a start the codes come from the store or, when no language is stored, from the
 * operating system. The read-ahead methods load the tables for those codes on a pool thread
 * without switching anything.
 */
#include "intl/messages_controller.h"

#include <algorithm>

#include "intl/local_language_store.h"
#include "intl/messages.h"
#include "pub/log/log_work.h"
#include "utils/locale_utils.h"

#include <QCoreApplication>
#include <QLocale>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThreadPool>
#include <QVariantMap>

namespace {

// Keeps the codes for the running process only (controllers made apart from the app-wide one).
class MemoryLanguageStore final : public LanguageStore {
public:
    QString readLanguageCode() override { return _language; }
    QString readCountryCode() override { return _country; }
    void saveLanguage(const QString &languageCode, const QString &countryCode) override
    {
        _language = languageCode;
        _country = countryCode;
    }

private:
    // Empty until the first save, so a controller with this store starts from the platform's
    // locale.
    QString _language;
    QString _country;
};

} // namespace

MessagesController &MessagesController::instance()
{
    static MessagesController *controller = [] {
        // Runs once, at the first use, and Messages::install does nothing without an application
        // object. The first call of instance() must therefore come after the QCoreApplication
        // exists.
        Messages::install();
        auto *c = new MessagesController(Messages::instance());
        c->setLanguageStore(std::make_shared<LocalLanguageStore>());
        return c;
    }();
    return *controller;
}

MessagesController *MessagesController::create(QQmlEngine *engine, QJSEngine *)
{
    MessagesController &c = instance();
    // The one controller serves every engine; without C++ ownership an engine could delete it
    // while others still use it.
    QQmlEngine::setObjectOwnership(&c, QQmlEngine::CppOwnership);
    c.addEngine(engine);
    return &c;
}

MessagesController::MessagesController(Messages &messages, QObject *parent)
    : QObject(parent), _messages(messages), _store(std::make_shared<MemoryLanguageStore>())
{
}

MessagesController::~MessagesController() = default;

void MessagesController::setLanguageStore(std::shared_ptr<LanguageStore> store)
{
    // A null store is ignored, so _store is never null and its users need no check.
    if (store)
        _store = std::move(store);
}

void MessagesController::addEngine(QQmlEngine *engine)
{
    if (!engine)
        return;
    _engines.removeIf([](const QPointer<QQmlEngine> &e) { return e.isNull(); });
    // An engine registered twice would be retranslated twice at each switch.
    for (const auto &e : std::as_const(_engines)) {
        if (e == engine)
            return;
    }
    _engines.append(engine);
}

void MessagesController::changeLanguage(const QString &languageCode, const QString &countryCode)
{
    // The codes are stored as given; setLocale maps old codes, and does so again when they are
    // read back.
    _store->saveLanguage(languageCode, countryCode);
    if (_subScreen)
        _subScreen->changeSubLanguage(languageCode, countryCode);
    applyLocale(languageCode, countryCode);
}

void MessagesController::applyLocale(const QString &languageCode, const QString &countryCode)
{
    // Must come first: the lines below read the mapped codes back, so "in" with "ID" sets the
    // default locale to id_ID. The signal comes last, when the listeners already get the new
    // texts.
    _messages.setLocale(languageCode, countryCode);
    // Dates, the title-bar clock and number texts follow the interface language.
    const QString country = _messages.countryCode();
    QLocale::setDefault(QLocale(country.isEmpty() ? _messages.languageCode()
                                                  : _messages.languageCode() + u'_' + country));
    LogWork::writeLog(QStringLiteral("切换语言: ") + _messages.languageCode() + u'_' +
                          _messages.countryCode(),
                      LogErrorType::routeInfo);
    _retranslate();
    Q_EMIT languageChanged();
}

namespace {
std::pair<QString, QString> messagesPlatformLocaleCodes()
{
    // "en_GB" gives "en" and "GB"; a name without a bar, such as "C", gives an empty country.
    const QString name = QLocale::system().name(); // "en_GB"
    const qsizetype bar = name.indexOf(u'_');
    return {bar < 0 ? name : name.left(bar), bar < 0 ? QString() : name.mid(bar + 1)};
}
} // namespace

std::pair<QString, QString> MessagesController::_storedOrPlatformLocale() const
{
    const QString language = _store->readLanguageCode();
    // The language decides alone: a stored country without a language is ignored.
    if (!language.isEmpty())
        return {language, _store->readCountryCode()};
    return messagesPlatformLocaleCodes();
}

void MessagesController::applyStoredOrPlatformLocale()
{
    const auto [language, country] = _storedOrPlatformLocale();
    applyLocale(language, country);
}

void MessagesController::readAheadStoredOrPlatformLocale()
{
    const auto [language, country] = _storedOrPlatformLocale();
    // The store is read on the calling thread; the job gets copies of the codes and a plain
    // pointer to the Messages object, which must outlive the job.
    const Messages *messages = &_messages;
    QThreadPool::globalInstance()->start([messages, language, country] { messages->readAhead(language, country); });
}

void MessagesController::readAheadFileOrPlatformLocale(const QString &preferencesFile)
{
    const Messages *messages = &_messages;
    // Here even the settings file is read in the job, and the language store is not touched. A
    // missing, unreadable or malformed file leaves an empty object, which leads to the platform's
    // codes. A language without a country still loads its group's table.
    QThreadPool::globalInstance()->start([messages, preferencesFile] {
        QFile file(preferencesFile);
        QJsonObject stored;
        if (!preferencesFile.isEmpty() && file.open(QIODevice::ReadOnly))
            stored = QJsonDocument::fromJson(file.readAll()).object();
        const QString language = stored.value(QStringLiteral("languageCode")).toString();
        const auto [readLanguage, readCountry] =
            language.isEmpty() ? messagesPlatformLocaleCodes()
                               : std::pair{language, stored.value(QStringLiteral("countryCode")).toString()};
        messages->readAhead(readLanguage, readCountry);
    });
}

void MessagesController::_retranslate()
{
    // Engines are held weakly, so destroyed ones are dropped before the loop calls into the rest.
    _engines.removeIf([](const QPointer<QQmlEngine> &e) { return e.isNull(); });
    for (const auto &engine : std::as_const(_engines))
        engine->retranslate();
}

QString MessagesController::fill(const QString &text, const QStringList &args) const
{
    return Messages::fill(text, args);
}

QString MessagesController::text(const QString &key, const QStringList &args) const
{
    // Looks up in this controller's own Messages object, whereas Messages::text would ask the
    // program's tables.
    return Messages::fill(_messages.lookUp(key), args);
}

QString MessagesController::languageCode() const { return _messages.languageCode(); }
QString MessagesController::countryCode() const { return _messages.countryCode(); }
bool MessagesController::rightToLeft() const { return TextRuns::rightToLeftInterface(); }
QString MessagesController::tableName() const
{
    return _messages.languageCode() + u'_' + _messages.countryCode();
}

QVariantList MessagesController::languages() const
{
    QVariantList list;
    // The map keys are the names QML reads the fields by, and the list keeps the table order.
    for (const Messages::Language &l : Messages::languages()) {
        list.append(QVariantMap{{QStringLiteral("table"), l.table},
                                {QStringLiteral("languageCode"), l.languageCode},
                                {QStringLiteral("countryCode"), l.countryCode},
                                {QStringLiteral("menuValue"), l.menuValue},
                                {QStringLiteral("name"), l.name}});
    }
    return list;
}

#include "moc_messages_controller.cpp"
