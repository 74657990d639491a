// The record layer of the C311 link: the sample text of a query or an order, the
// reply to a host query, and the results posted into the order's result record.
#include "health/diagnosticresults/tests/LinkFixture.h"

#include "health/diagnosticresults/link/AstmLink.h"
#include "health/diagnosticresults/link/AstmRecords.h"

namespace diagnostic {
namespace {

const QStringList kOrdenCols{"IngresoId:I", "NovedadId:I", "ItemId:I",      "NovedadDet:I", "ProductoId:I",
                             "CodigoLab:S20", "PrefijoBar:S5", "MuestraInd:S1", "TipoMuestra:I"};
const QStringList kIngresoCols{"IngresoId:I", "NumeroNit:S20", "Apellido1", "Apellido2",
                               "Nombre1",     "Nombre2",       "FechaNac:D", "SexoMF:S1"};

QByteArray muestra(const QList<QVariantList>& ordenes, const QDateTime& nac = naive::dateTime(1980, 5, 11),
                   bool paciente = true)
{
    Reply r;
    r.table("result", kOrdenCols, ordenes);
    if (paciente)
        r.table("Ingreso", kIngresoCols, {{1520, "52123", "RODRIGUEZ", "DE LA TORRE", "ANA", "", nac, "F"}});
    return r.json();
}

TEST(AstmRecords, TheSampleTextGivesTheNumberTheTubeAndWhetherItNamesASample)
{
    struct Case {
        const char* text;
        qint64 number;
        const char* prefix;
        const char* suffix;
        bool valid;
    };
    const Case cases[] = {
        {"AB100001234", 1234, "AB", "1", true},
        {"01234567", 1234567, "", "", true},
        {"000001234", 1234, "", "", true},    // a "0" prefix is none
        {"H00001234", 1234, "H", "", true},
        {"AB00000000", 0, "AB", "", false},    // 0 would find orders without a sample
        {"AB1000ABCD", 0, "AB", "", false},
        {"", 0, "", "", false},
    };
    for (const Case& c : cases) {
        const astm::SampleText s = astm::parseSample(QString::fromLatin1(c.text));
        EXPECT_EQ(s.number, c.number) << c.text;
        EXPECT_EQ(s.prefix, QString::fromLatin1(c.prefix)) << c.text;
        EXPECT_EQ(s.suffix, QString::fromLatin1(c.suffix)) << c.text;
        EXPECT_EQ(s.valid, c.valid) << c.text;
    }
    EXPECT_EQ(astm::readResult("R|1|^^^717/2|5.2").code, QStringLiteral("717"));
    EXPECT_EQ(astm::readResult("R|1|^^^717/2|5.2").value, QStringLiteral("5.2"));
    EXPECT_THROW(astm::readSender("H|\\^&|"), std::exception);
    EXPECT_EQ(astm::checksum(QByteArray("1L|1|N\r") + astm::ETX), QByteArray("04"));
    EXPECT_EQ(astm::checksum(QByteArray(1, 10)), QByteArray("0A"));
}

class RecordsTest : public LinkFixture {
protected:
    // The analyzer sends the message; the processing timer reads it.
    void message(const QStringList& records)
    {
        analyzer->sendMessage(records);
        clock.advanceMs(1100);
    }
};

TEST_F(RecordsTest, AQueryIsAnsweredWithThePatientTheTubesTestsAndTheName)
{
    struct Case {
        const char* range;
        QList<QVariantList> ordenes;
        QDateTime nac;
        QStringList expected;   // the lines queued; empty: nothing
        bool paciente = true;   // the server sends the patient row
    };
    const QString h = QStringLiteral("H|\\^&|||Quorla^1|||||c311|TSDWN^REPLY|P|1");
    const QString c = QStringLiteral("C|1|L|RODRIGUEZ DE LA TORRE         ^ANA                      ^^^|G");
    const QList<QVariantList> dos{{1520, 44, 1, 0, 900, "8,412", "AB", "N", 1}, {1520, 44, 2, 0, 901, "8", "AB", "N", 1}};
    const Case cases[] = {
        {"^^AB100001234^0^50^001^S1^^", dos, naive::dateTime(1980, 5, 11),
         {h, "P|1|||||||F||||||43^Y", "O|1|AB100001234|0^50^001^S1^^|^^^8^\\^^^412^|R||||||A||||1||||||||||O", c, "L|1|N"}},
        // "SC" in the ninth component: no order record; born 101 years ago: age 0.
        {"^^AB100001234^0^50^001^S1^^SC", dos, naive::dateTime(1923, 1, 1),
         {h, "P|1|||||||F||||||0^Y", c, "L|1|N"}},
        // No test codes for this tube: no reply at all.
        {"^^AB100001234^0^50", {{1520, 44, 1, 0, 900, "8", "XY", "N", 1}, {1520, 44, 2, 0, 901, "", "AB", "N", 1}},
         naive::dateTime(1980, 5, 11), {}},
        // Without a prefix every exam not kept to its tube; the sample type of a tube.
        {"^^000001234^0", {{1520, 44, 1, 0, 900, "8", "AB", "S", 1}, {1520, 44, 2, 0, 901, "9", "XY", "N", 3}},
         naive::dateTime(1980, 5, 11),
         {h, "P|1|||||||F||||||43^Y", "O|1|000001234|0|^^^9^|R||||||A||||3||||||||||O", c, "L|1|N"}},
        // A reply without the patient row: the patient of the sample before is not sent.
        {"^^000001234^0", {{1520, 44, 2, 0, 901, "9", "", "N", 1}}, naive::dateTime(1980, 5, 11),
         {h, "P|1|||||||||||||0^Y", "O|1|000001234|0|^^^9^|R||||||A||||1||||||||||O",
          QStringLiteral("C|1|L|%1^%2^^^|G").arg(QString(30, ' '), QString(25, ' ')), "L|1|N"},
         false},
    };
    TfrmBase* form = openLink();
    ASSERT_TRUE(form);
    for (const Case& k : cases) {
        reply("THospital.getMuestraNovedadLab", muestra(k.ordenes, k.nac, k.paciente));
        analyzer->clear();
        message({"H|\\^&|||c311^1|||||host|TSREQ^REPLY|P|1", QStringLiteral("Q|1|") + QString::fromLatin1(k.range) + "||||||||O",
                 "L|1|N"});
        EXPECT_EQ(lastParams("THospital.getMuestraNovedadLab"), (QStringList{"AreaLab=QUI", "MuestraId=1234"}));
        EXPECT_TRUE(lines(form, "mLectura").isEmpty());
        EXPECT_TRUE(lines(form, "mRegistro").isEmpty()) << lines(form, "mRegistro").join('\n').toStdString();
        // The queued reply goes out as one message at the sender's next tick.
        clock.advanceMs(800);
        for (int i = 0; i < 4 && estado(form) != 0; ++i)
            analyzer->send(analyzers::ACK);
        clock.advanceMs(1000);
        QByteArray sent;
        for (const QByteArray& f : analyzer->hostFrames())
            sent += f.mid(2, f.size() - 7);
        const QByteArray expected = k.expected.isEmpty() ? QByteArray() : k.expected.join('\r').toLatin1() + '\r';
        EXPECT_EQ(QString::fromLatin1(sent).split('\r'), QString::fromLatin1(expected).split('\r')) << k.range;
        EXPECT_TRUE(lines(form, "mSalida").isEmpty());
    }
}

TEST_F(RecordsTest, ASampleTextThatIsNoSampleNumberIsNeverLookedUp)
{
    TfrmBase* form = openLink();
    ASSERT_TRUE(form);
    message({"H|\\^&|||c311^1", "Q|1|^^AB00000000^0", "L|1|N"});
    EXPECT_TRUE(calls("THospital.getMuestraNovedadLab").isEmpty());
    EXPECT_EQ(lines(form, "mRegistro"), QStringList{"Muestra no válida: AB00000000"});
    EXPECT_TRUE(lines(form, "mSalida").isEmpty());
}

const QStringList kDetalleCols{"VariableId:I", "CodigoVar:S20", "NombreVar", "Resultado:M"};

QByteArray resultado(bool existente, const QList<QVariantList>& guardados)
{
    Reply r;
    r.table("Ingreso", kIngresoCols, {{1520, "52123", "RODRIGUEZ", "", "ANA", "", naive::dateTime(1980, 5, 11), "F"}});
    r.table("Novedad", {"NovedadId:I", "Estado:S2"}, existente ? QList<QVariantList>{{8801, "SU"}} : QList<QVariantList>{});
    r.table("Detalle", kDetalleCols, {{1, "AB1717", "GLUCOSA", ""}, {2, "AB1718", "UREA", ""}, {3, "717", "OTRA", ""}});
    r.table("Resultado", {"VariableId:I", "Resultado:M"}, guardados);
    r.table("FechaSys", {"FechaSys:D"}, {{naive::dateTime(2024, 5, 10, 8, 59)}});
    return r.json();
}

TEST_F(RecordsTest, EachResultIsPostedIntoItsOrdersRecordAndLaterOnesUpdateIt)
{
    TfrmBase* form = openLink();
    ASSERT_TRUE(form);
    reply("THospital.getMuestraNovedadLab", muestra({{1520, 44, 2, 0, 900, "717,718", "AB", "N", 1}}));
    server.on("THospital.getMuestraNovedadRslLab", {{"NovedadId", "0"}}, StandInReply::object(resultado(false, {})));
    server.on("THospital.getMuestraNovedadRslLab", {{"NovedadId", "8801"}},
              StandInReply::object(resultado(true, {{1, "5.2"}})));
    reply("THospital.guardarNovedadLab", Reply().table("result", {"NovedadId:I"}, {{8801}}));
    message({"H|\\^&|||c311^1", "O|1|AB100001234||^^^717", "R|1|^^^717/2|5.2", "R|2|^^^718/2|7.1", "R|3|^^^999/2|1", "L|1|N"});
    EXPECT_TRUE(lines(form, "mRegistro").isEmpty()) << lines(form, "mRegistro").join('\n').toStdString();
    const QList<StandInRequest> lecturas = calls("THospital.getMuestraNovedadRslLab");
    ASSERT_EQ(lecturas.size(), 3);
    EXPECT_EQ(lecturas[0].paramLines(), (QStringList{"IngresoId=1520", "NovedadId=0", "ProductoId=900"}));
    EXPECT_EQ(lecturas[1].paramLines(), (QStringList{"IngresoId=1520", "NovedadId=8801", "ProductoId=900"}));
    const QList<StandInRequest> guardados = calls("THospital.guardarNovedadLab");
    // The unknown test 999 posts nothing.
    ASSERT_EQ(guardados.size(), 2);
    const auto nombres = [](const StandInRequest& r) {
        QStringList out;
        for (const QString& l : r.paramLines())
            out << l.section('=', 0, 0);
        return out;
    };
    const QStringList orden{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "Estado", "FechaIni", "Detalle"};
    EXPECT_EQ(nombres(guardados[0]), orden);
    EXPECT_EQ(guardados[0].paramLines().mid(0, 7),
              (QStringList{"IngresoId=1520", "NovedadId=0", "NovedadIn=44", "ItemId=2", "Operacion=0", "FormId=5", "Estado=SU"}));
    EXPECT_EQ(guardados[0].paramLines()[7], QStringLiteral("FechaIni=%1").arg(naive::toUnixSeconds(naive::dateTime(2024, 5, 10, 8, 59))));
    const QString detalle1 = guardados[0].paramLines()[8];
    EXPECT_TRUE(detalle1.contains(QStringLiteral("[1,\"AB1717\",\"GLUCOSA\",\"5.2\"")) ) << detalle1.toStdString();
    EXPECT_EQ(guardados[1].paramLines().mid(0, 5),
              (QStringList{"IngresoId=1520", "NovedadId=8801", "NovedadIn=44", "ItemId=2", "Operacion=1"}));
    const QString detalle2 = guardados[1].paramLines()[8];
    EXPECT_TRUE(detalle2.contains(QStringLiteral("[1,\"AB1717\",\"GLUCOSA\",\"5.2\"")) ) << detalle2.toStdString();
    EXPECT_TRUE(detalle2.contains(QStringLiteral("[2,\"AB1718\",\"UREA\",\"7.1\"")) ) << detalle2.toStdString();
    EXPECT_TRUE(lines(form, "mLectura").isEmpty());
}

TEST_F(RecordsTest, AServerErrorEndsTheMessageInTheLogAndKeepsWhatWasPosted)
{
    TfrmBase* form = openLink();
    ASSERT_TRUE(form);
    reply("THospital.getMuestraNovedadLab", muestra({{1520, 44, 2, 0, 900, "717", "AB", "N", 1}}));
    server.on("THospital.getMuestraNovedadRslLab", {{"NovedadId", "0"}}, StandInReply::object(resultado(false, {})));
    server.on("THospital.getMuestraNovedadRslLab", {{"NovedadId", "8801"}}, StandInReply::exception("Registro bloqueado"));
    reply("THospital.guardarNovedadLab", Reply().table("result", {"NovedadId:I"}, {{8801}}));
    const QStringList records{"H|\\^&|||c311^1", "O|1|AB100001234", "R|1|^^^717/2|5.2", "R|2|^^^717/2|5.3", "L|1|N"};
    message(records);
    EXPECT_EQ(calls("THospital.guardarNovedadLab").size(), 1);
    QStringList expected{"Server Error: Registro bloqueado"};
    expected << records << QString();
    EXPECT_EQ(lines(form, "mRegistro"), expected);
    EXPECT_TRUE(lines(form, "mLectura").isEmpty());
    EXPECT_EQ(estado(form), 0);
}

} // namespace
} // namespace diagnostic
