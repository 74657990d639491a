// Keys an editor discards, and colours read from stored colour numbers.
#include "platform/widgets/KeyFilter.h"
#include "platform/widgets/TColor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace keyfilter_tests {

// Each character typed as a key with its text (letters outside ASCII included).
void teclear(QWidget* AEditor, const QString& AText)
{
    for (const QChar c : AText) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(AEditor, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(AEditor, &release);
    }
}

struct Typed {
    const char* keys;
    const char* letters;   // what the letters-digits-blank rule keeps
    const char* digits;    // what the digits rule keeps
};

TEST(KeyFilter, OnlyTheRulesCharactersReachTheEditor)
{
    const Typed cases[] = {
        {"Calle 10 # 5-20", "Calle 10  520", "10520"},
        {"PEÑA ñu", "PEÑA ñu", ""},
        {"á,é;ü*", "", ""},
        {"3104567890", "3104567890", "3104567890"},
    };
    for (const Typed& c : cases) {
        QLineEdit letters;
        QLineEdit digits;
        keepKeys(&letters, KeyRules::lettersDigitsAndBlank);
        keepKeys(&digits, KeyRules::digits);
        teclear(&letters, QString::fromUtf8(c.keys));
        teclear(&digits, QString::fromUtf8(c.keys));
        EXPECT_EQ(letters.text(), QString::fromUtf8(c.letters)) << c.keys;
        EXPECT_EQ(digits.text(), QString::fromUtf8(c.digits)) << c.keys;
    }
}

TEST(KeyFilter, BackspaceStillErases)
{
    QLineEdit edit;
    keepKeys(&edit, KeyRules::digits);
    QTest::keyClicks(&edit, QStringLiteral("123"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("12"));
}

TEST(KeyFilter, AMemoKeepsItsFirstCharactersUpToItsLimit)
{
    QPlainTextEdit memo;
    limitText(&memo, 5);
    QTest::keyClicks(&memo, QStringLiteral("abcdefg"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("abcde"));
    memo.setPlainText(QStringLiteral("0123456789"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("01234"));
}

TEST(TColor, TheLowByteIsRed)
{
    EXPECT_EQ(colorFromTColor(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(colorFromTColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(colorFromTColor(0xF9F9F8), QColor(0xF8, 0xF9, 0xF9));
}

} // namespace
