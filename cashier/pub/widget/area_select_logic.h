#pragma once

#include "pub/provider/country_code_notifier.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariant>
#include <QVariantList>

#include <memory>

// The country-code selector around a phone field: the countries the server offers, each with its
// dial code, for the drop-down menu. Holds the shared country state while it lives; the chosen
// country goes to the owner.
class AreaSelectLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // false: the menu offers no country; undefined or true: all.
    Q_PROPERTY(QVariant isEnabled READ isEnabled WRITE setIsEnabled NOTIFY countriesChanged)
    // The dial code shown highlighted; empty: none.
    Q_PROPERTY(QString selectedDialCode READ selectedDialCode WRITE setSelectedDialCode NOTIFY countriesChanged)
    // Rows of the menu: {index, countryName, dialText, highlighted}.
    Q_PROPERTY(QVariantList countries READ countries NOTIFY countriesChanged)
    Q_PROPERTY(bool canOpen READ canOpen NOTIFY countriesChanged)
public:
    explicit AreaSelectLogic(QObject *parent = nullptr);

    QVariant isEnabled() const { return _isEnabled; }
    void setIsEnabled(const QVariant &enabled);
    QString selectedDialCode() const { return _selectedDialCode; }
    void setSelectedDialCode(const QString &code);
    QVariantList countries() const;
    bool canOpen() const { return !_list().isEmpty(); }

    // Loads the countries when none are held yet (first showing of the selector).
    Q_INVOKABLE void load();
    // The country of a row as its JSON map, for the owner.
    Q_INVOKABLE QVariantMap countryAt(int index) const;
    // The record of a row; none when out of range.
    std::optional<CountryVoList> country(int index) const;

Q_SIGNALS:
    void countriesChanged();

private:
    QList<CountryVoList> _list() const;

    std::shared_ptr<CountryCodeNotifier> _notifier;
    QVariant _isEnabled;
    QString _selectedDialCode;
};
