#pragma once

// The weighed-goods body of the option dialog and of the checkout's modify-weight dialog: the
// weight of the line from the scale or the keypad, its amount, and the confirm that writes the
// weight into the line. Weights stay exact decimals throughout: the scale's grams, the weight
// box's text in sale units (at most three decimals) and the amount are never worked out in
// binary floating point. Practices and add-ons of the line are the ordinary body's rules
// (OptionsSpecificationPracticeBodyState), drawn by the same view.

#include "module/options/options_line_session.h"
#include "module/peripheral/scale/electronic_scale_weight_provider.h"
#include "pub/entity/goods/goods_spu_entity.h"
#include "pub/event/event_bus_util.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <memory>
#include <optional>

class AppTimer;

// A reading counts as stable from its second consecutive arrival (equal to the gram); until the
// first stable one nothing comes out, afterwards the last stable value until the next.
struct StableReadingFilter {
    int requiredCount = 2;
    std::optional<qint64> lastValue;
    int repeatCount = 0;
    std::optional<qint64> stableValue;

    std::optional<qint64> update(qint64 grams);
};

namespace WeighDecimal {
// The whole grams of a reading: kilograms times 1000, grams as they are, an unknown unit as
// kilograms when it has a fraction; the fraction of a gram is dropped.
qint64 readingGrams(const ElectronicScaleWeightResult &reading);
// Thousandths of a sale unit of `grams` at `unitRules` grams per unit, halves away from zero;
// none when the rule is no number above 0.
std::optional<qint64> unitThousandths(qint64 grams, const QString &unitRules);
// 1500 -> "1.5", 1234 -> "1.234", 0 -> "0".
QString thousandthsText(qint64 thousandths);
// A decimal text or a real number in millionths (exact for the texts; the shortest text of the
// real number otherwise). None when it is no number.
std::optional<qint64> micro(const QString &text);
std::optional<qint64> micro(double value);
} // namespace WeighDecimal

class OptionsWeightSpecificationPracticeBodyState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OptionsLineSession *session READ session WRITE setSession NOTIFY changed)
    Q_PROPERTY(QString dialogTag READ dialogTag WRITE setDialogTag NOTIFY changed)
    Q_PROPERTY(bool isAccountModify READ isAccountModify WRITE setIsAccountModify NOTIFY changed)
    Q_PROPERTY(bool isContinuousWeigh READ isContinuousWeigh WRITE setIsContinuousWeigh NOTIFY changed)
    Q_PROPERTY(bool continuous READ isContinuous NOTIFY changed)
    Q_PROPERTY(bool hasDetail READ hasDetail NOTIFY changed)
    Q_PROPERTY(bool hasLine READ hasLine NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString weightText READ weightText NOTIFY changed)
    Q_PROPERTY(QString unitName READ unitName NOTIFY changed)
    Q_PROPERTY(QString amountText READ getPrice NOTIFY changed)
    Q_PROPERTY(bool isPrintProduction READ isPrintProduction WRITE setIsPrintProduction NOTIFY changed)
public:
    static constexpr const char *modifyTag = "AccountCheckoutModifyWeighDialog";

    explicit OptionsWeightSpecificationPracticeBodyState(QObject *parent = nullptr);
    ~OptionsWeightSpecificationPracticeBodyState() override;

    OptionsLineSession *session() const { return _session; }
    void setSession(OptionsLineSession *session);
    QString dialogTag() const { return _dialogTag; }
    void setDialogTag(const QString &tag);
    bool isAccountModify() const { return _isAccountModify; }
    void setIsAccountModify(bool on);
    bool isContinuousWeigh() const { return _isContinuousWeigh; }
    void setIsContinuousWeigh(bool on);
    bool isContinuous() const { return _isContinuousWeigh && !_isAccountModify; }
    bool isPrintProduction() const { return _isPrintProduction; }
    void setIsPrintProduction(bool on);

    bool hasDetail() const { return _detail != nullptr; }
    // The body shows as soon as it has its line: a goods missing from the local catalogue is
    // loaded meanwhile, and until it is there the line's own name and unit stand in.
    bool hasLine() const { return _session != nullptr; }
    QString title() const;
    QString weightText() const { return _weightText; }
    QString unitName() const;
    // The currency symbol and the amount of the shown weight at the line's price.
    QString getPrice() const;
    std::optional<qint64> stableWeight() const { return _stableWeight; }
    int reconnectCount() const { return _reconnectCount; }
    bool hasPendingReconnect() const;
    // Milliseconds until the pending reconnection; -1 when none is pending.
    int pendingReconnectMs() const;
    bool unitRulesAsked() const { return _unitRulesAsked; }

    // Opening (once the inputs are set): the weight of the line, then the scale when it is on.
    Q_INVOKABLE void start();
    // Closing: the scale port, the subscriptions and a pending reconnection go.
    Q_INVOKABLE void dispose();
    // A key of the keypad: "0" to "9" or "."; and the backspace key.
    Q_INVOKABLE void buildItem(const QString &key);
    Q_INVOKABLE void backspace();
    // A tap on the faded keypad of continuous weighing.
    Q_INVOKABLE void keypadRefused();
    // "determine": the checks, then the dialog closes with the line (or the modify result).
    Q_INVOKABLE bool confirm();
    // "cancel": closes the dialog with no result.
    Q_INVOKABLE void cancel();

    // One reading of the scale, as the subscription hands it over.
    void onReading(const ElectronicScaleWeightResult &reading);

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> electronicScaleConnect();
    QCoro::Task<> _connectWeigh(QString portName, int baudRate);
    void _closeWeigh(bool beforeReconnect);
    void _onReconnect();
    QCoro::Task<> _askUnitRules(QString unitId, QString unitName);
    // The weight the confirm takes, in thousandths of a sale unit; none without a stable reading
    // (continuous weighing) or a rule.
    std::optional<qint64> _confirmThousandths() const;
    bool _passesStockAndMinimum(qint64 thousandths) const;
    void _applyKey(const QString &key);
    void _keyChanged();
    QCoro::Task<> _loadDetail(QString spuId);

    QPointer<OptionsLineSession> _session;
    QString _dialogTag = QString::fromLatin1(OptionsLineSession::mainTag);
    bool _isAccountModify = false;
    bool _isContinuousWeigh = false;
    bool _started = false;
    bool _disposed = false;

    std::shared_ptr<const GoodsSpuEntityDetail> _detail;
    bool _unitRulesAsked = false;
    QString _unitRules;
    QString _weightText = QStringLiteral("0");
    // The weight box shows a weight the cashier did not type (the line's, a reading): the next
    // key starts a new weight instead of extending it.
    bool _replaceOnKey = false;
    EventSubscription _reconnectSubscription;
    ScaleReadingSubscription _weighSubscription;
    int _reconnectCount = 1;
    std::unique_ptr<AppTimer> _reconnectTimer;
    StableReadingFilter _stableFilter;
    std::optional<qint64> _stableWeight;
    bool _isPrintProduction = true;
};
