#pragma once

// The app-wide layout of the fast-food goods browser: the group bar's line count ("ManuLabelLine"),
// the group page shown and the card layout ("ProductCardLine", "ProductCardShow"). They outlive the
// browser's view: the settings page changes the card layout and the mode switch resets the group
// page while the fast-food screen is closed, and the browser reads them again when it is shown.

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

// Lines of the group bar (1 to 5), kept under "ManuLabelLine".
class QuickMealSingleLabelLineNotifier : public QObject {
    Q_OBJECT
public:
    static QuickMealSingleLabelLineNotifier &instance();
    int value() const { return _value; }
    // Lines above 0 are taken and stored; anything else is ignored.
    QCoro::Task<> changeLine(int lines);
Q_SIGNALS:
    void changed();
private:
    QuickMealSingleLabelLineNotifier();
    int _value = 1;
};

// The group page shown.
class QuickMealSingleLinePageIndexNotifier : public QObject {
    Q_OBJECT
public:
    static QuickMealSingleLinePageIndexNotifier &instance();
    int value() const { return _value; }
    void setValue(int index);
Q_SIGNALS:
    void changed();
private:
    QuickMealSingleLinePageIndexNotifier() = default;
    int _value = 0;
};

// Cards per line ("ProductCardLine", default 4) and picture cards wanted ("ProductCardShow").
class QuickMealGoodsCardLayoutNotifier : public QObject {
    Q_OBJECT
public:
    static QuickMealGoodsCardLayoutNotifier &instance();
    int cardLine() const { return _cardLine; }
    bool isShowImage() const { return _isShowImage; }
    // The settings page: both values again from the store.
    void reload();
Q_SIGNALS:
    void changed();
private:
    QuickMealGoodsCardLayoutNotifier();
    int _cardLine = 4;
    bool _isShowImage = false;
};

// `searchShowScanProvider`: the front-camera setting as the settings page last set it.
class SearchProviderNotifier : public QObject {
    Q_OBJECT
public:
    static SearchProviderNotifier &instance();
    QString state() const { return _state; }
    void setState(QString value);
Q_SIGNALS:
    void changed();
private:
    SearchProviderNotifier() = default;
    QString _state = QStringLiteral("0");
};
