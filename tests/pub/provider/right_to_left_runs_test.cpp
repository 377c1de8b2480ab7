// In a right-to-left interface language an amount, a date, a code or a Chinese name put into a
// sentence is laid out as a run of its own and reads as written; the sentence around it reads from
// the right. Judged by where the label's glyphs are painted: the label's text and font laid out as
// the label lays them out (QTextLayout), each character's glyphs found by their painted position.

#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "pub/ext/date_str.h"
#include "pub/provider/currency_symbol.h"

#include <QFont>
#include <QGlyphRun>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

// Once per translation unit: a unity batch may hold several tests that import the program's module.
#ifndef CASHIER_TEST_IMPORTS_CASHIER_PLUGIN
#define CASHIER_TEST_IMPORTS_CASHIER_PLUGIN
Q_IMPORT_QML_PLUGIN(CashierPlugin)
#endif

namespace {

bool isDirectionMark(QChar c) { return c.unicode() >= 0x2066 && c.unicode() <= 0x2069; }

QString withoutDirectionMarks(QString text)
{
    text.removeIf(isDirectionMark);
    return text;
}

// The left edge of the glyphs painted for the character at `index`, if it paints any.
std::optional<qreal> paintedLeft(const QTextLayout &layout, int index)
{
    std::optional<qreal> left;
    for (const QGlyphRun &run : layout.glyphRuns(index, 1)) {
        if (run.glyphIndexes().isEmpty())
            continue;
        const qreal x = run.boundingRect().left();
        left = left ? std::min(*left, x) : x;
    }
    return left;
}

// Where the run `written` (its characters in written order) is painted inside `text`: the left edges
// of its visible characters, in written order, and the left edge of the sentence's first letter.
struct PaintedRun {
    QList<qreal> lefts;
    qreal firstLetterLeft = 0;
};

PaintedRun paint(const QString &text, const QString &written, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    PaintedRun painted;
    // The run's characters in the text, skipping the isolates around it.
    qsizetype at = 0;
    for (const QChar c : written) {
        while (at < text.size() && text.at(at) != c)
            ++at;
        if (at == text.size())
            break;
        if (!c.isSpace())
            painted.lefts.append(paintedLeft(layout, int(at)).value_or(-1));
        ++at;
    }
    painted.firstLetterLeft = paintedLeft(layout, 0).value_or(-1);
    return painted;
}

class RightToLeftRuns : public ::testing::Test {
protected:
    void SetUp() override
    {
        _engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&_engine);
        // A label of the screens in a view mirrored as the root view mirrors it.
        component.setData(R"(
import QtQuick
import Cashier.Kit
import Cashier.Intl
Item {
    width: 1600; height: 60
    LayoutMirroring.enabled: MessagesController.rightToLeft
    LayoutMirroring.childrenInherit: true
    AppText { objectName: "label"; width: parent.width }
}
)",
                          QUrl());
        _root.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_TRUE(_root) << component.errorString().toStdString();
        _label = _root->findChild<QQuickItem *>(QStringLiteral("label"));
        ASSERT_NE(_label, nullptr);
    }
    void TearDown() override { MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN")); }

    QQmlEngine _engine;
    std::unique_ptr<QQuickItem> _root;
    QQuickItem *_label = nullptr;
};

TEST_F(RightToLeftRuns, EachKindOfRunIsDrawnInItsWrittenOrderInsideRightToLeftText)
{
    const QDateTime evening(QDate(2026, 12, 31), QTime(23, 31, 23));
    for (const auto &[language, country] : {std::pair{"ug", "CN"}, {"ar", "SA"}}) {
        SCOPED_TRACE(language);
        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        ASSERT_TRUE(MessagesController::instance().rightToLeft());
        // Each run as the program forms it, put into a sentence of the interface table.
        const struct {
            const char *kind;
            QString run;
            QString written;
            // Put beside a label by the view itself ("<label> " + run), not filled into a sentence.
            bool joinedByView = false;
        } cases[] = {
            {"negative amount", u"-"_qs + CurrencySymbol::instance().getMoneyStr(1740), u"-￥17.4"_qs},
            {"negative amount formatted", CurrencySymbol::instance().getMoneyStr(-1740), u"￥-17.4"_qs},
            {"price per unit", CurrencySymbol::instance().getMoneyStr(2800) + u"/份"_qs, u"￥28/份"_qs},
            {"date and time", DateStr::curTimeStr(evening), u"2026-12-31 23:31:23"_qs},
            {"order number", u"20261231-0042-B"_qs, u"20261231-0042-B"_qs},
            {"phone number", u"+86 138-1234-5678"_qs, u"+86 138-1234-5678"_qs},
            {"Chinese goods name", u"【招牌】宫保鸡丁"_qs, u"【招牌】宫保鸡丁"_qs},
            {"negative amount a view joins", CurrencySymbol::instance().run(u"-"_qs + CurrencySymbol::instance().symbol() + u" 17.40"_qs),
             u"-￥ 17.40"_qs, true},
            {"price per unit a view joins", CurrencySymbol::instance().run(CurrencySymbol::instance().symbol() + u"28/份"_qs),
             u"￥28/份"_qs, true},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.kind);
            ASSERT_EQ(withoutDirectionMarks(c.run), c.written);
            const QString text = c.joinedByView ? Messages::text(QStringLiteral("orderAmount")) + u" "_qs + c.run
                                                : Messages::text(QStringLiteral("aa_bill_paid_not_operation"), {c.run});
            ASSERT_NE(text.indexOf(c.written), 0) << "the run stands inside the sentence";
            _label->setProperty("text", text);
            EXPECT_EQ(_label->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight))
                << "the label is mirrored";
            const QFont font = _label->property("font").value<QFont>();
            const PaintedRun painted = paint(_label->property("text").toString(), c.written, font);
            ASSERT_EQ(painted.lefts.size(), std::count_if(c.written.cbegin(), c.written.cend(), [](QChar ch) { return !ch.isSpace(); }));
            for (qsizetype i = 1; i < painted.lefts.size(); ++i)
                EXPECT_LT(painted.lefts.at(i - 1), painted.lefts.at(i))
                    << "character " << i << " of " << c.written.toStdString() << " is drawn before the one written before it";
            // The sentence reads from the right: its first letter is painted right of the whole run.
            for (const qreal left : painted.lefts)
                EXPECT_GT(painted.firstLetterLeft, left);
            // The same text without the isolates: the run would not read as written.
            const PaintedRun bare = paint(withoutDirectionMarks(text), c.written, font);
            bool inOrder = true;
            for (qsizetype i = 1; i < bare.lefts.size(); ++i)
                inOrder = inOrder && bare.lefts.at(i - 1) < bare.lefts.at(i);
            EXPECT_FALSE(inOrder) << "without isolates the run still reads as written: not a case that tells";
        }
    }
}

// In a left-to-right language nothing is wrapped: the texts stay as they were, byte for byte.
TEST_F(RightToLeftRuns, LeftToRightLanguagesKeepTheirTextsAsTheyAre)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(language);
        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        EXPECT_FALSE(MessagesController::instance().rightToLeft());
        EXPECT_EQ(CurrencySymbol::instance().getMoneyStr(1740), u"￥17.4"_qs);
        EXPECT_EQ(CurrencySymbol::instance().run(u"-￥ 17.40"_qs), u"-￥ 17.40"_qs);
        EXPECT_EQ(Messages::fill(u"a %s b"_qs, {u"12"_qs}), u"a 12 b"_qs);
        EXPECT_EQ(DateStr::curTimeStr(QDateTime(QDate(2026, 12, 31), QTime(23, 31, 23)), u"zh"_qs),
                  u"2026-12-31 23:31:23"_qs);
        EXPECT_EQ(_label->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignLeft));
    }
}

} // namespace
