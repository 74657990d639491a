// The URIT 2900 link (HL7 in MLLP blocks, only listened to) and the signal lamps of the
// receive-only links.
#include "health/diagnosticresults/tests/MemberFixture.h"

#include "health/diagnosticresults/link/Hl7.h"
#include "testing/analyzers/DialectScripts.h"

#include <QLabel>

namespace diagnostic {
namespace {

using hl7::CR;
using hl7::FS;
using hl7::VT;

// The analyzer's block, as the scripted analyzer builds it.
QByteArray bloque(const QStringList& segments)
{
    return analyzers::mllpBlock(segments);
}

TEST(Hl7, TheReceiverTakesSegmentsOnlyInsideABlockAndMarksItsEnd)
{
    QStringList got;
    hl7::MllpReceiver r([&got](const QString& l) { got << l; });
    r.feed(QByteArray("ruido\r") + bloque({"MSH|^~\\&|URIT", "OBR|1||12345"}) + "entre\r" + bloque({"OBX|1|NM|WBC||7.5"}));
    EXPECT_EQ(got, (QStringList{"MSH|^~\\&|URIT", "OBR|1||12345", "L|1", "OBX|1|NM|WBC||7.5", "L|1"}));
    EXPECT_EQ(r.state(), 0);
    r.feed(QByteArray(1, VT) + "OBX|2");
    EXPECT_EQ(r.state(), 1);
    r.reset();
    r.feed(QByteArray("|x") + CR);
    EXPECT_EQ(got.size(), 5);

    struct Field {
        const char* line;
        int n;
        const char* value;
    };
    const Field fields[] = {
        {"OBX|1|NM|WBC||7.5", 3, "WBC"},   {"OBX|1|NM|WBC||7.5", 5, "7.5"}, {"xOBX|1|NM|RBC||4.1", 3, "RBC"},
        {"OBX|1|NM|WBC^Leucocitos||7.5", 3, "WBC^Leucocitos"}, {"OBR|1||12345", 3, "12345"}, {"OBR|1", 3, ""},
    };
    for (const Field& f : fields)
        EXPECT_EQ(hl7::field(QString::fromLatin1(f.line), f.n), QString::fromLatin1(f.value)) << f.line << " " << f.n;
    const QStringList names{"OBR", "OBX"};
    EXPECT_EQ(hl7::segmentType("xOBX|1", names), QStringLiteral("OBX"));
    EXPECT_EQ(hl7::segmentType("OBXX|1", names), QString());
    EXPECT_EQ(hl7::segmentType("PID|1", names), QString());
}

class UritTest : public MemberFixture {
protected:
    TfrmBase* openUrit()
    {
        TfrmBase* form = openMember(QStringLiteral("URIT"));
        reply("THospital.getMuestraNovedadLab", ordenes({{1520, 44, 2, 0, 900, ""}}));
        reply("THospital.getMuestraNovedadRslLab", registro({"WBC", "RBC", "HGB^Hemoglobina"}));
        reply("THospital.guardarNovedadLab", Reply().table("result", {"NovedadId:I"}, {{8801}}));
        return form;
    }
};

TEST_F(UritTest, ABlockIsListedPostedForItsSampleAndNeverAnswered)
{
    TfrmBase* form = openUrit();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Interface URIT 2900"));
    EXPECT_FALSE(form->findChild<QPlainTextEdit*>("mSalida"));
    const QStringList mensaje = analyzers::uritMessage(QStringLiteral("12345"), {{"WBC", "7.5"}});
    analyzer->send(bloque(mensaje));
    EXPECT_EQ(lines(form, "mLectura"), mensaje + QStringList{"L|1"});
    process(200);
    EXPECT_EQ(lastParams("THospital.getMuestraNovedadLab"), (QStringList{"AreaLab=HEM", "MuestraId=12345"}));
    const QList<StandInRequest> saves = calls("THospital.guardarNovedadLab");
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(valores(saves[0]), (QMap<QString, QString>{{"WBC", "7.5"}}));
    EXPECT_TRUE(lines(form, "mLectura").isEmpty());
    EXPECT_TRUE(lines(form, "mRegistro").isEmpty()) << lines(form, "mRegistro").join('\n').toStdString();
    EXPECT_NE(form->property("processingThread").toString(), threadText(std::this_thread::get_id()));
    EXPECT_TRUE(port->written().isEmpty());
}

TEST_F(UritTest, SegmentsAreReadWhereTheAnalyzerPutsThemAndAnUnknownSampleIsLogged)
{
    struct Case {
        const char* name;
        QStringList segments;
        bool known;
        QMap<QString, QString> saved;   // empty: no save
        QString registro;               // the first line of mRegistro, or ""
    };
    const Case cases[] = {
        {"a stray character", {"MSH|^~\\&|URIT", "OBR|1||12345", "xOBX|1|NM|RBC||4.1", "PID|1||999"}, true,
         {{"RBC", "4.1"}}, ""},
        {"components in the identifier", {"MSH|^~\\&|URIT", "OBR|1||12345", "OBX|1|NM|HGB^Hemoglobina||13.2",
                                          "OBX|2|NM|HGB||99"}, true, {{"HGB^Hemoglobina", "13.2"}}, ""},
        {"unknown sample", {"MSH|^~\\&|URIT", "OBR|1||12345", "OBX|1|NM|WBC||7.5"}, false, {},
         "Muestra no encontrada: 12345"},
        {"unknown sample with zeros", {"MSH|^~\\&|URIT", "OBR|1||0012345", "OBX|1|NM|WBC||7.5"}, false, {},
         "Muestra no encontrada: 12345"},
        {"no sample", {"MSH|^~\\&|URIT", "OBX|1|NM|WBC||7.5"}, true, {}, "Mensaje sin registro de muestra"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int antes = calls("THospital.guardarNovedadLab").size();
        TfrmBase* form = openUrit();
        ASSERT_TRUE(form);
        if (!c.known)
            reply("THospital.getMuestraNovedadLab", ordenes({}));
        analyzer->send(bloque(c.segments));
        process(200);
        const QList<StandInRequest> saves = calls("THospital.guardarNovedadLab").mid(antes);
        ASSERT_EQ(saves.size(), c.saved.isEmpty() ? 0 : 1);
        if (!saves.isEmpty()) {
            EXPECT_EQ(valores(saves[0]), c.saved);
        }
        const QStringList registro = lines(form, "mRegistro");
        EXPECT_EQ(registro.value(0), c.registro);
        EXPECT_TRUE(lines(form, "mLectura").isEmpty());
        analyzer.reset();
        form->Close();
        fd::processEvents();
    }
}

TEST_F(UritTest, ABlockArrivingWhileThePreviousIsProcessedIsKeptForTheNextTask)
{
    TfrmBase* form = openUrit();
    ASSERT_TRUE(form);
    StandInReply lento = StandInReply::object(registro({"WBC"}));
    lento.delayMs = 300;
    server.on("THospital.getMuestraNovedadRslLab", lento);
    analyzer->send(bloque({"MSH|^~\\&|URIT|1", "OBR|1||12345", "OBX|1|NM|WBC||7.5"}));
    clock.advanceMs(200);
    EXPECT_EQ(estado(form), 5);
    analyzer->send(bloque({"MSH|^~\\&|URIT|2", "OBR|1||12346", "OBX|1|NM|WBC||8.1"}));
    settle();
    EXPECT_EQ(lines(form, "mLectura"), (QStringList{"MSH|^~\\&|URIT|2", "OBR|1||12346", "OBX|1|NM|WBC||8.1", "L|1"}));
    process(200);
    const QList<StandInRequest> lookups = calls("THospital.getMuestraNovedadLab");
    ASSERT_EQ(lookups.size(), 2);
    EXPECT_EQ(lookups[1].param("MuestraId"), QStringLiteral("12346"));
    const QList<StandInRequest> saves = calls("THospital.guardarNovedadLab");
    ASSERT_EQ(saves.size(), 2);
    EXPECT_EQ(valores(saves[1]), (QMap<QString, QString>{{"WBC", "8.1"}}));
    EXPECT_TRUE(lines(form, "mLectura").isEmpty());
}

TEST_F(UritTest, AMessageCutByALongSilenceIsIgnoredUntilTheNextBlock)
{
    TfrmBase* form = openUrit();
    ASSERT_TRUE(form);
    analyzer->send(QByteArray(1, VT) + "MSH|^~\\&|URIT" + CR);
    EXPECT_EQ(estado(form), 1);
    clock.advanceMs(8000);
    EXPECT_EQ(estado(form), 0);
    analyzer->send(QByteArray("OBR|1||12345") + CR + FS);
    EXPECT_EQ(lines(form, "mLectura"), QStringList{"MSH|^~\\&|URIT"});
}

class LampsTest : public MemberFixture {
protected:
    static QString lamp(TfrmBase* form, const char* name)
    {
        return fd::find<QLabel>(form, name)->property("lamp").toString();
    }
};

TEST_F(LampsTest, TheLampsShowTheModemLinesAndFlashWithTheTraffic)
{
    TfrmBase* form = openMember(QStringLiteral("U411"), QStringLiteral("Port=COM3"), false);
    ASSERT_TRUE(form);
    // In the bottom panel beside "Cerrar", on no page.
    QWidget* lamps = fd::find<QWidget>(form, "ledPort");
    EXPECT_FALSE(fd::find<QWidget>(form, "pcInforme")->isAncestorOf(lamps));
    EXPECT_EQ(lamps->parentWidget(), fd::find<QWidget>(form, "btCerrar")->parentWidget());
    EXPECT_EQ(lamp(form, "ledCTS"), QStringLiteral("grey"));
    port->setPinout(SerialPinout{.cts = true, .dsr = true});
    ASSERT_TRUE(run(form, "acIniciar"));
    struct Lamp {
        const char* name;
        const char* state;
    };
    for (const Lamp& l : {Lamp{"ledCTS", "on"}, Lamp{"ledDSR", "on"}, Lamp{"ledRLSD", "off"}, Lamp{"ledRing", "off"},
                          Lamp{"ledTx", "off"}, Lamp{"ledRx", "off"}})
        EXPECT_EQ(lamp(form, l.name), QString::fromLatin1(l.state)) << l.name;
    // The ENQ read flashes Rx, the ACK written Tx; both go out again.
    analyzer->send(analyzers::ENQ);
    EXPECT_EQ(lamp(form, "ledRx"), QStringLiteral("on"));
    EXPECT_EQ(lamp(form, "ledTx"), QStringLiteral("on"));
    clock.advanceMs(300);
    EXPECT_EQ(lamp(form, "ledRx"), QStringLiteral("off"));
    EXPECT_EQ(lamp(form, "ledTx"), QStringLiteral("off"));
    port->setPinout(SerialPinout{.rlsd = true});
    clock.advanceMs(100);
    EXPECT_EQ(lamp(form, "ledCTS"), QStringLiteral("off"));
    EXPECT_EQ(lamp(form, "ledRLSD"), QStringLiteral("on"));
    // A port without modem lines: grey, and nothing to say about it.
    port->setPinout(std::nullopt);
    clock.advanceMs(100);
    EXPECT_EQ(lamp(form, "ledRLSD"), QStringLiteral("grey"));
    EXPECT_TRUE(messages.texts().isEmpty());
    ASSERT_TRUE(run(form, "acDetener"));
    EXPECT_EQ(lamp(form, "ledTx"), QStringLiteral("grey"));
}

} // namespace
} // namespace diagnostic
