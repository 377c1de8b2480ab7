#pragma once

// What the two stock dialogs edit alike: the sold-out mode and its counts on the keypad, the daily
// refill hour and the scheduled release with its wheel. The dialog of a goods item and the goods
// editor's specification dialog each build on it.

#include "module/sell_celar/sell_clear_detail/sell_clear_detail_state.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/stock_codes.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>

#include <optional>

class StockFormLogic : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString isAutoLoad READ isAutoLoad NOTIFY updated)
    Q_PROPERTY(QString isRegularReleaseStock READ isRegularReleaseStock NOTIFY updated)
    Q_PROPERTY(QString regularReleaseStockTime READ regularReleaseStockTime NOTIFY updated)
    Q_PROPERTY(QString latestStockNum READ latestStockNum NOTIFY updated)
    Q_PROPERTY(QString latestAutoLoadNum READ latestAutoLoadNum NOTIFY updated)
    Q_PROPERTY(QString autoLoadTime READ autoLoadTime NOTIFY updated)
    // The mode chips, the release switch and the field the keypad edits, for the view.
    Q_PROPERTY(bool isCycle READ isCycle NOTIFY updated)
    Q_PROPERTY(bool isTotal READ isTotal NOTIFY updated)
    Q_PROPERTY(bool releaseOn READ releaseOn NOTIFY updated)
    Q_PROPERTY(bool editsTodayStock READ editsTodayStock NOTIFY updated)
    Q_PROPERTY(bool editsDailyLimit READ editsDailyLimit NOTIFY updated)
    Q_PROPERTY(bool editsTotalStock READ editsTotalStock NOTIFY updated)
    Q_PROPERTY(bool isShowNumKeyboard READ isShowNumKeyboard NOTIFY updated)
    Q_PROPERTY(QString numKeyboardType READ numKeyboardType NOTIFY updated)
    Q_PROPERTY(bool isWeighed READ isWeighed NOTIFY updated)
    // The release switch's picture in the interface language.
    Q_PROPERTY(QString switchPicture READ switchPicture NOTIFY updated)
    // The release-time wheel: shown, where it starts, its earliest moment and its years.
    Q_PROPERTY(bool releasePickerShown READ releasePickerShown NOTIFY updated)
    Q_PROPERTY(QString releasePickerStart READ releasePickerStart NOTIFY updated)
    Q_PROPERTY(QString releaseEarliest READ releaseEarliest NOTIFY updated)
    Q_PROPERTY(int releaseFirstYear READ releaseFirstYear NOTIFY updated)
    Q_PROPERTY(int releaseLastYear READ releaseLastYear NOTIFY updated)
    Q_PROPERTY(QString releasePattern READ releasePattern NOTIFY updated)
public:
    // The keypad's targets.
    static constexpr QLatin1StringView todayStock{"0"};
    static constexpr QLatin1StringView dailyLimit{"1"};
    static constexpr QLatin1StringView totalStock{"2"};

    explicit StockFormLogic(QObject *parent = nullptr);
    ~StockFormLogic() override;

    void onInit();
    void onClose();
    void resetData();

    Q_INVOKABLE void changeIsAutoLoad(const QString &code);
    Q_INVOKABLE void setRegularReleaseStock(const QString &code);
    Q_INVOKABLE void toggleRegularReleaseStock();
    Q_INVOKABLE void updateStarTime(const QString &time);
    void updateCancelSellTime(const QDateTime &moment);
    // The wheel's pick, "yyyy-MM-dd HH:mm".
    Q_INVOKABLE void pickReleaseTime(const QString &moment);
    Q_INVOKABLE void showReleasePicker();
    Q_INVOKABLE void hideReleasePicker();
    Q_INVOKABLE void showRefillPicker();

    Q_INVOKABLE void showNumkeyboardView(const QString &type);
    Q_INVOKABLE void hiddenNumkeyboardView();
    Q_INVOKABLE void keyboardViewInPut(const QString &key);
    Q_INVOKABLE void keyboardViewBack();
    Q_INVOKABLE void clearZero();

    const SellClearDetailState &state() const { return _state; }
    QString isAutoLoad() const { return _state.isAutoLoad.value_or(QString()); }
    QString isRegularReleaseStock() const { return _state.isRegularReleaseStock.value_or(QString()); }
    QString regularReleaseStockTime() const { return _state.regularReleaseStockTime.value_or(QString()); }
    QString latestStockNum() const { return _state.latestStockNum.value_or(QString()); }
    QString latestAutoLoadNum() const { return _state.latestAutoLoadNum.value_or(QString()); }
    QString autoLoadTime() const { return _state.autoLoadTime.value_or(QString()); }
    bool isCycle() const { return _state.isAutoLoad == StockMode::daily; }
    bool isTotal() const { return _state.isAutoLoad == StockMode::total; }
    bool releaseOn() const { return _state.isRegularReleaseStock == Flag::yes; }
    bool editsTodayStock() const { return _numKeyboardType == todayStock; }
    bool editsDailyLimit() const { return _numKeyboardType == dailyLimit; }
    bool editsTotalStock() const { return _numKeyboardType == totalStock; }
    bool isShowNumKeyboard() const { return _isShowNumKeyboard; }
    QString numKeyboardType() const { return _numKeyboardType.value_or(QString()); }
    // Whether the keypad offers a point: weights only.
    virtual bool isWeighed() const = 0;
    QString switchPicture() const;
    bool releasePickerShown() const { return _releasePickerShown; }
    QString releasePickerStart() const;
    QString releaseEarliest() const;
    int releaseFirstYear() const;
    int releaseLastYear() const;
    // The wheel's columns ("yyyy-M-d    EEE,H" and the like).
    virtual QString releasePattern() const = 0;

Q_SIGNALS:
    void updated();

protected:
    void _update() { Q_EMIT updated(); }

    SellClearDetailState _state;
    bool _closed = false;

private:
    std::optional<QString> *_keyboardText();
    // Hides the keypad and forgets its field, without announcing it.
    void _dropKeypad();

    bool _isShowNumKeyboard = false;
    std::optional<QString> _numKeyboardType;
    bool _releasePickerShown = false;
};
