#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QCoro/QCoroTask>

// The goods-card styles of the selling screens and how each is stored ("ProductCardLine" cards a
// row, "ProductCardShow" pictures).
namespace CardStyle {
struct Stored {
    int cardLine = 4;
    bool showImage = false;
};
inline constexpr int count = 4;
// Styles 0..3: 4, 5 or 6 cards without pictures, 4 with pictures.
Stored stored(int style);
// The style of a stored pair: 4 with pictures is 3, 4 without 0, 5 is 1 and 6 is 2 whatever the
// picture flag; any other count is 0.
int fromStored(qint64 cardLine, bool showImage);
} // namespace CardStyle

// The settings page's controller: which section is shown, and the settings several sections
// share (the goods-card style, the front camera, automatic checkout, the customer screen). The
// sections change them only through these operations, which store them.
class SetUpMainLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the settings page's route binding")
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY updated)
    Q_PROPERTY(int cardStyle READ cardStyle NOTIFY updated)
    Q_PROPERTY(int savedCardStyle READ savedCardStyle NOTIFY updated)
    Q_PROPERTY(QString frontCamera READ frontCamera NOTIFY updated)
    Q_PROPERTY(QString autoPay READ autoPay NOTIFY updated)
    Q_PROPERTY(QString subScreen READ subScreen NOTIFY updated)
    // One map a section row: "index", "titleKey", "descKey".
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)
public:
    static constexpr const char *typeName = "SetUpMainLogic";
    static void registerType();
    // The registered controller; a missing one is made again (and logged).
    static SetUpMainLogic *to();

    // The sections by their fixed index; 4 to 6 are left out in the Pelkan edition.
    struct Section {
        int index;
        const char *titleKey;
        const char *descKey;
        const char *view; // the section's page, found by name
    };
    static QList<Section> sectionList(bool pelkan);

    explicit SetUpMainLogic(QObject *parent = nullptr);

    int currentIndex() const { return _currentIndex; }
    int cardStyle() const { return _cardStyle; }
    int savedCardStyle() const { return _savedCardStyle; }
    QString frontCamera() const { return _frontCamera; }
    QString autoPay() const { return _autoPay; }
    QString subScreen() const { return _subScreen; }
    QVariantList sections() const;

    void onInit();
    Q_INVOKABLE void changeCardStyle(int style);
    Q_INVOKABLE void changeIndex(int index);
    // Stores the chosen card style and refreshes the goods grid that is alive.
    Q_INVOKABLE void save(bool showToast);
    QCoro::Task<> saveTask(bool showToast);
    Q_INVOKABLE void changeAutoPay(const QString &value);
    Q_INVOKABLE void changeSubScreenOpen(const QString &value);
    Q_INVOKABLE void changeFrontOpen(const QString &value);

    // The page of the section at `index`; empty while that page has not landed (or for an index
    // without a page).
    Q_INVOKABLE QUrl sectionUrl(int index) const;
    // The name of the section's page ("" for an index without one).
    Q_INVOKABLE QString sectionView(int index) const;

    // The back control: closes the page at once when the card style is as saved, else asks
    // whether to save it.
    Q_INVOKABLE void back();
    QCoro::Task<> leave();

Q_SIGNALS:
    void updated();

private:
    int _currentIndex = 0;
    int _cardStyle = 0;
    int _savedCardStyle = 0;
    QString _frontCamera = QStringLiteral("0");
    QString _autoPay = QStringLiteral("0");
    QString _subScreen = QStringLiteral("0");
};
