#pragma once

#include "intl/language_store.h"
#include "intl/sub_screen_language_sink.h"
#include "utils/locale_utils.h"
#include "utils/seam_entry.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantList>

#include <memory>

class Messages;

// Switches the interface language: stores the choice, passes it on to the customer screen and
// redraws every open view in the new language. App-wide; QML finds it as the singleton
// MessagesController.
class MessagesController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageChanged)
    Q_PROPERTY(QString countryCode READ countryCode NOTIFY languageChanged)
    Q_PROPERTY(QString tableName READ tableName NOTIFY languageChanged)
    // Whether the interface language is written from right to left (ar_SA, ug_CN): the root view
    // mirrors its layouts then.
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY languageChanged)
    // The languages of the language menu in table order: {table, languageCode, countryCode,
    // menuValue, name}.
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
public:
    // The app-wide controller over the program's tables (created and installed on first use),
    // storing through LocalRepository and telling the customer screen through SubWindowManager.
    static MessagesController &instance();
    static MessagesController *create(QQmlEngine *engine, QJSEngine *);

    explicit MessagesController(Messages &messages, QObject *parent = nullptr);
    ~MessagesController() override;

    // The settings store of the language codes (a controller made directly keeps them in memory).
    void setLanguageStore(std::shared_ptr<LanguageStore> store);
    LanguageStore &languageStore() const { return *_store; }
    // The customer-screen link; none means no customer screen is open.
    void setSubScreenSink(SubScreenLanguageSink *sink) { _subScreen = sink; }
    // The customer screen's language sink; null until the shell installs it.
    SubScreenLanguageSink *subScreenSink() const { return _subScreen; }
    // The seam above, for the seam manifest.
    SeamEntries seamEntries() const { return {{QStringLiteral("MessagesController.subScreenSink"), _subScreen != nullptr}}; }

    // Engines whose views are redrawn on a change. An engine leaves the list when it is destroyed.
    void addEngine(QQmlEngine *engine);

    // Stores the two codes, tells the customer screen and makes the language current everywhere.
    Q_INVOKABLE void changeLanguage(const QString &languageCode, const QString &countryCode);
    // Makes the language current without storing it or telling the customer screen: the start-up
    // language (stored codes, or the platform's when none are stored).
    void applyLocale(const QString &languageCode, const QString &countryCode);
    void applyStoredOrPlatformLocale();
    // Reads the tables of that start-up language on a pooled thread (Messages::readAhead), for an
    // applyStoredOrPlatformLocale() that follows shortly: the stored codes must be readable now,
    // and this controller's tables must outlive the read (those of instance() live to the end).
    void readAheadStoredOrPlatformLocale();
    // The same read before the settings are open: in the language the settings file
    // `preferencesFile` names ("languageCode", "countryCode"), else the platform's, the file read
    // on the pooled thread too. A damaged or missing file reads the platform's language.
    void readAheadFileOrPlatformLocale(const QString &preferencesFile);

    // Look-ups for QML that need arguments: MessagesController.fill(qsTrId("key"), [a, b]).
    Q_INVOKABLE QString fill(const QString &text, const QStringList &args) const;
    Q_INVOKABLE QString text(const QString &key, const QStringList &args = {}) const;
    // A value a view puts beside its label (a code, a number, a time) as an isolated run in a
    // right-to-left language (TextRuns::isolated); unchanged otherwise.
    Q_INVOKABLE QString isolated(const QString &value) const { return TextRuns::isolated(value); }

    QString languageCode() const;
    QString countryCode() const;
    QString tableName() const;
    bool rightToLeft() const;
    QVariantList languages() const;

Q_SIGNALS:
    void languageChanged();

private:
    void _retranslate();
    // The stored codes, or the platform's when none are stored.
    std::pair<QString, QString> _storedOrPlatformLocale() const;

    Messages &_messages;
    std::shared_ptr<LanguageStore> _store;
    SubScreenLanguageSink *_subScreen = nullptr;
    QList<QPointer<QQmlEngine>> _engines;
};
