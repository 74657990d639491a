// The workstation's scale: each brand's frames taken apart (pieces split over several
// reads, a buffer that stays bounded), and the sales list that reads "Balanza.ini",
// opens the port, asks the scale once a second, publishes "LECTURA", says what failed
// without stopping the list, writes only the port's settings back and clears the
// weight when it stops.
#include "sales/salesinvoices/tests/SalesFixture.h"

#include "platform/devices/SerialPortComponent.h"
#include "platform/devices/tests/doubles/FakeSerialLink.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/IniFile.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "sales/salesinvoices/ScaleReader.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>

namespace sales {
namespace {

TBalanzaPrm brand(const char* marca, const char* factor = "0")
{
    return {QString::fromLatin1(marca), Currency::fromText(factor), QString()};
}

// The pieces fed one after another; what was published after each ("-" nothing).
QStringList feedAll(const TBalanzaPrm& b, const QList<QByteArray>& pieces, QByteArray* rest = nullptr)
{
    QByteArray buffer;
    QStringList out;
    for (const QByteArray& p : pieces) {
        const std::optional<Currency> w = ScaleFrame::feed(buffer, p, b);
        out << (w ? ScaleFrame::lecturaText(*w) : QStringLiteral("-"));
    }
    if (rest)
        *rest = buffer;
    return out;
}

TEST(ScaleFrames, EachBrandsRule)
{
    const QByteArray stx("\x02", 1);
    struct Case {
        const char* name;
        TBalanzaPrm brand;
        QList<QByteArray> pieces;
        QStringList published;
        QByteArray rest;
    };
    const QList<Case> cases{
        {"generic kilograms", brand(""), {"+ 001.250kg"}, {"1.25"}, ""},
        {"generic, factor on grams", brand("", "0.001"), {"1250g"}, {"1.25"}, ""},
        {"status only", brand(""), {"ST,GS,"}, {"0"}, ""},
        {"a piece without unit waits", brand(""), {"+ 00", "2.500", "kg\r\n"}, {"-", "-", "2.5"}, ""},
        {"the last unit of the buffer", brand(""), {"1.000kg 3.5"}, {"1"}, ""},
        {"negative factor ignored", brand("", "-2"), {"2.5kg"}, {"2.5"}, ""},
        {"factor, half to even", brand("", "0.5"), {"0.0001kg"}, {"0"}, ""},
        {"no digits", brand(""), {"kg"}, {"0"}, ""},
        {"\"&&\": the number before the last & ahead of the reading", brand(""), {"12.5&&7.25&kg"}, {"12.5"}, ""},
        {"LEXUS waits for the line end", brand("LEXUS"), {"3.250kg", "\r"}, {"-", "3.25"}, ""},
        {"LEXUS line end without unit keeps the buffer", brand("LEXUS"), {"3.250", "\n"}, {"-", "-"}, "3.250\n"},
        {"ONIX_III without STX thrown away", brand("ONIX_III"), {"ABCDEFGHIJKL"}, {"-"}, ""},
        {"ONIX_III short frame waits", brand("ONIX_III"), {stx + "12345"}, {"-"}, stx + "12345"},
        {"ONIX_III codes of bytes 8 to 12", brand("ONIX_III"), {"\r\n" + stx + "123456\x01\x02\x03\x04\x05"}, {"12345"}, ""},
        {"ONIX_PRO codes from the second to the fourth last", brand("ONIX_PRO"), {QByteArray("X\x01\x02\x03YYY")}, {"123"}, ""},
        {"ONIX_PRO short frame", brand("ONIX_PRO"), {"ab"}, {"0"}, ""},
    };
    for (const Case& c : cases) {
        QByteArray rest;
        EXPECT_EQ(feedAll(c.brand, c.pieces, &rest), c.published) << c.name;
        EXPECT_EQ(rest, c.rest) << c.name;
    }
}

TEST(ScaleFrames, NoiseWithoutEndKeepsTheBufferBounded)
{
    QByteArray buffer;
    const QByteArray noise(1024, 'x');
    for (int i = 0; i < 1024; ++i)
        EXPECT_FALSE(ScaleFrame::feed(buffer, noise, brand("")).has_value());
    EXPECT_LE(buffer.size(), ScaleFrame::kMaxBuffer);
    const std::optional<Currency> w = ScaleFrame::feed(buffer, " 4.75kg", brand(""));
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(ScaleFrame::lecturaText(*w), QStringLiteral("4.75"));
}

class ScaleList : public SalesFixture {
protected:
    void SetUp() override
    {
        clock = std::make_unique<ManualClock>(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        scopedClock = std::make_unique<ScopedClock>(*clock);
        SalesFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S"));
        reply(QStringLiteral("TInventar.getFacturasVenta"),
              Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:L", "Alcance:S2", "Estado:S2"}, {}));
        setSerialLinkMaker([this](QObject*) {
            auto link = std::make_unique<FakeSerialLink>();
            fake = link.get();
            if (!failOpen.isEmpty())
                link->failNextOpen(failOpen);
            return link;
        });
    }
    void TearDown() override
    {
        SalesFixture::TearDown();
        setSerialLinkMaker({});
        scopedClock.reset();
        clock.reset();
    }
    void balanza(const QString& text)
    {
        QFile f(ProgramFolder::path() + QStringLiteral("Balanza.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }
    QString lectura() const { return dm->svrParams().values(QStringLiteral("LECTURA")); }
    TfrmBase* openList() { return open(QStringLiteral("TfrmSalesInvoicesView")); }

    FakeSerialLink* fake = nullptr;
    QString failOpen;
    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<ScopedClock> scopedClock;
};

TEST_F(ScaleList, TheListReadsTheScaleAndAsksItEverySecond)
{
    balanza(QStringLiteral("[SETUP]\r\nPort=COM2\r\nBaudRate=4800\r\nParity=Even\r\nMarca=generica\r\nComandoLectura=P\r\n"));
    TfrmBase* list = openList();
    ASSERT_TRUE(list);
    ASSERT_TRUE(fake);
    EXPECT_TRUE(fake->isOpen());
    EXPECT_EQ(fake->settings().Port, QStringLiteral("COM2"));
    EXPECT_EQ(fake->settings().BaudRate, QStringLiteral("4800"));
    EXPECT_EQ(fake->settings().Parity, QStringLiteral("Even"));
    EXPECT_TRUE(fake->written().isEmpty());
    clock->advanceMs(1000);
    clock->advanceMs(1000);
    EXPECT_EQ(fake->written(), QByteArray("PP"));
    fake->receive("+ 001.");
    EXPECT_TRUE(lectura().isEmpty());
    fake->receive("250kg");
    EXPECT_EQ(lectura(), QStringLiteral("1.25"));
    // The list goes: the port closes and no weight is left to bill.
    list->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(lectura().isEmpty());
}

TEST_F(ScaleList, FailuresAreSaidAndTheListOpensAnyway)
{
    failOpen = QStringLiteral("Puerto ocupado");
    balanza(QStringLiteral("[SETUP]\r\nPort=COM2\r\n"));
    TfrmBase* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(messages.lastText(), QStringLiteral("No ha sido posible establecer conexión con la balanza. Verifique los "
                                                  "parámetros de comunicación. Puerto ocupado"));
    list->Close();

    failOpen.clear();
    balanza(QStringLiteral("[SETUP]\r\nPort=COM2\r\nFactorPeso=mucho\r\n"));
    ASSERT_TRUE(openList());
    EXPECT_TRUE(messages.lastText().startsWith(
        QStringLiteral("No ha presentado un error al configurar los parámetros de la balanza. Verifique los parámetros de "
                       "comunicación. ")))
        << s(messages.lastText());
    EXPECT_FALSE(fake && fake->isOpen());

    // No file, or no port: no scale and nothing said.
    QFile::remove(ProgramFolder::path() + QStringLiteral("Balanza.ini"));
    const int shown = int(messages.texts().size());
    ASSERT_TRUE(openList());
    EXPECT_EQ(int(messages.texts().size()), shown);
}

TEST_F(ScaleList, ConfiguringWritesOnlyThePortsSettings)
{
    balanza(QStringLiteral("[SETUP]\r\nPort=COM2\r\nMarca=LEXUS\r\nFactorPeso=0.001\r\nComandoLectura=P\r\n"));
    TfrmBase* list = openList();
    ASSERT_TRUE(list);
    onModal(QStringLiteral("TfrmSalesInvoicesPort"), [](TfrmBase& port) {
        fd::find<ComboBox>(&port, QStringLiteral("cbPuerto"))->setEditValue(QStringLiteral("COM5"));
        fd::find<ComboBox>(&port, QStringLiteral("cbVelocidad"))->setEditValue(QStringLiteral("Custom"));
        fd::find<ComboBox>(&port, QStringLiteral("cbParidad"))->setEditValue(QStringLiteral("Odd"));
        fd::find<QPushButton>(&port, QStringLiteral("btAceptar"))->click();
    });
    ASSERT_TRUE(run(list, QStringLiteral("acBalanza")));
    const IniFile ini(ProgramFolder::path() + QStringLiteral("Balanza.ini"));
    const QString setup = QStringLiteral("SETUP");
    EXPECT_EQ(ini.readString(setup, QStringLiteral("Port"), QString()), QStringLiteral("COM5"));
    EXPECT_EQ(ini.readString(setup, QStringLiteral("BaudRate"), QString()), QStringLiteral("Custom"));
    EXPECT_EQ(ini.readString(setup, QStringLiteral("CustomBaudRate"), QString()), QStringLiteral("9600"));
    EXPECT_EQ(ini.readString(setup, QStringLiteral("Parity"), QString()), QStringLiteral("Odd"));
    for (const char* key : {"StopBits", "DataBits", "FlowControl"})
        EXPECT_TRUE(ini.valueExists(setup, QString::fromLatin1(key))) << key;
    // The brand, factor and command stay as the file had them.
    EXPECT_EQ(ini.readString(setup, QStringLiteral("Marca"), QString()), QStringLiteral("LEXUS"));
    EXPECT_EQ(ini.readString(setup, QStringLiteral("FactorPeso"), QString()), QStringLiteral("0.001"));
    EXPECT_EQ(ini.readString(setup, QStringLiteral("ComandoLectura"), QString()), QStringLiteral("P"));
    // The scale starts again on the new port.
    ASSERT_TRUE(fake);
    EXPECT_TRUE(fake->isOpen());
    EXPECT_EQ(fake->settings().Port, QStringLiteral("COM5"));
}

} // namespace
} // namespace sales
