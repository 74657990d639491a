// The identity-card reader: what a scanner's key presses make of a card, and what the
// reader hands back to the editor of a new beneficiary.
#include "health/beneficiaries/tests/BeneficiariesFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QToolButton>

namespace benef {
namespace {

// Types a card as a scanner does: "|" is the Shift that ends a field; letters and digits
// are pressed as keys (a letter's text in lower case, as without Caps Lock).
void escanear(QWidget* reader, const QString& card)
{
    for (const QChar c : card) {
        if (c == QLatin1Char('|'))
            QTest::keyPress(reader, Qt::Key_Shift);
        else if (c.isLetter())
            QTest::keyClick(reader, Qt::Key(c.toUpper().unicode()), Qt::NoModifier);
        else
            QTest::keyClick(reader, Qt::Key(c.unicode()), Qt::NoModifier);
    }
}

QStringList cajas(QWidget* reader)
{
    QStringList out;
    for (const char* name : {"dbNumeroNit", "dbApellido1", "dbApellido2", "dbNombre1", "dbNombre2", "dbGeneroFM", "Nacimiento"})
        out << fd::find<TextEdit>(reader, name)->text();
    return out;
}

class ReaderTest : public BeneficiariesFixture {};

TEST_F(ReaderTest, ScannedCardsFillTheBoxes)
{
    struct Case {
        const char* card;
        QStringList boxes;   // number, surnames, names, gender, birth
    };
    const Case cases[] = {
        {"0001234567|PEREZ|GOMEZ|ANA|M01021990|", {"1234567", "PEREZ", "GOMEZ", "ANA", "", "M", "01021990"}},
        {"0079111222|DIAZ|ROJAS|LUIS|CARLOS|M15071985|", {"79111222", "DIAZ", "ROJAS", "LUIS", "CARLOS", "M", "15071985"}},
        // At most four leading zeros go.
        {"00000123|", {"0123", "", "", "", "", "", ""}},
        // Only F and M are genders; a birth text starts with a digit.
        {"1|A|B|C|X01021990|", {"1", "A", "B", "C", "", "", "01021990"}},
        {"1|A|B|C|D|FX|", {"1", "A", "B", "C", "D", "F", ""}},
        // Separators in a row leave empty fields; a fifth field without digit is a name.
        {"||||||||", {"", "", "", "", "", "", ""}},
        {"55||LOPEZ|", {"55", "", "LOPEZ", "", "", "", ""}},
        // Fields after the sixth are ignored.
        {"9|A|B|C|D|F01012000|ZZZ|", {"9", "A", "B", "C", "D", "F", "01012000"}},
    };
    for (const Case& c : cases) {
        TfrmBase* reader = open("TfrmBeneficiariesRCod", {});
        ASSERT_TRUE(reader) << c.card;
        EXPECT_EQ(reader->Caption(), QStringLiteral("Datos Lector de Códigos de Barra"));
        escanear(reader, QString::fromLatin1(c.card));
        EXPECT_EQ(cajas(reader), c.boxes) << c.card;
        reader->Free();
    }
}

TEST_F(ReaderTest, LettersAreCapitalsWhateverShiftAndTheTextSay)
{
    TfrmBase* reader = open("TfrmBeneficiariesRCod", {});
    ASSERT_TRUE(reader);
    escanear(reader, "12|");
    // The letter events themselves, with Shift held or lower-case text (no Shift key-down of their own).
    const auto letra = [&](Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
        QKeyEvent e(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(reader, &e);
    };
    letra(Qt::Key_P, Qt::ShiftModifier, "P");
    letra(Qt::Key_E, Qt::NoModifier, "e");
    letra(Qt::Key_R, Qt::ShiftModifier, "R");
    letra(Qt::Key_A, Qt::NoModifier, "a");
    escanear(reader, "|");
    EXPECT_EQ(fd::find<TextEdit>(reader, "dbApellido1")->text(), QStringLiteral("PERA"));
    // Every text box only shows.
    for (TextEdit* box : reader->findChildren<TextEdit*>())
        EXPECT_FALSE(box->isEnabled()) << s(box->objectName());
}

TEST_F(ReaderTest, TheCardReadIntoANewBeneficiaryFillsItsIdentity)
{
    reply("THospital.GetBeneficiarioTipoDoc", registro({}));
    TfrmBase* f = openEditor(0, 0);
    ASSERT_TRUE(f);
    onModal("TfrmBeneficiariesRCod", [&](TfrmBase& reader) {
        escanear(&reader, "0001234567|PEREZ|GOMEZ|ANA|M01021990|");
        reader.Close();
    });
    fd::click(fd::find<QToolButton>(f, "btNuevoBen"));
    ASSERT_TRUE(request("TfrmBeneficiariesRCod"));
    EXPECT_EQ(request("TfrmBeneficiariesRCod")->params, (QStringList{"TipoDoc", "Tercero"}));
    TClientDataSet* t = tercero(f);
    EXPECT_EQ(t->FieldByName("NumeroNit")->AsString(), QStringLiteral("1234567"));
    EXPECT_EQ(t->FieldByName("Apellido1")->AsString(), QStringLiteral("PEREZ"));
    EXPECT_EQ(t->FieldByName("Apellido2")->AsString(), QStringLiteral("GOMEZ"));
    EXPECT_EQ(t->FieldByName("Nombre1")->AsString(), QStringLiteral("ANA"));
    EXPECT_EQ(t->FieldByName("Nombre2")->AsString(), QString());
    EXPECT_EQ(t->FieldByName("SexoMF")->AsString(), QStringLiteral("M"));
    EXPECT_EQ(t->FieldByName("FechaNac")->AsDateTime(), naive::dateTime(1990, 2, 1));
    EXPECT_EQ(fd::find<TextEdit>(f, "dbNumeroNit")->text(), QStringLiteral("1234567"));

    // A reader closed unused leaves what the record holds; a birth text that is no date too.
    onModal("TfrmBeneficiariesRCod", [&](TfrmBase& reader) { reader.Close(); });
    fd::click(fd::find<QToolButton>(f, "btNuevoBen"));
    EXPECT_EQ(t->FieldByName("NumeroNit")->AsString(), QStringLiteral("1234567"));
    onModal("TfrmBeneficiariesRCod", [&](TfrmBase& reader) {
        escanear(&reader, "77|ROJAS|||F31021990|");
        reader.Close();
    });
    fd::click(fd::find<QToolButton>(f, "btNuevoBen"));
    EXPECT_EQ(t->FieldByName("NumeroNit")->AsString(), QStringLiteral("77"));
    EXPECT_EQ(t->FieldByName("SexoMF")->AsString(), QStringLiteral("F"));
    EXPECT_EQ(t->FieldByName("FechaNac")->AsDateTime(), naive::dateTime(1990, 2, 1));
}

} // namespace
} // namespace benef
