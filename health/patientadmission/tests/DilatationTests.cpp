// The labour readings of the delivery room: a new reading carries over the previous one's
// membranes, presentation and maternal position and may not go back in dilatation or time;
// ruptured membranes stay so; the checks in their order; and the local reading handed back
// to its caller without being saved.
#include "health/patientadmission/tests/PatientAdmissionFixture.h"

#include "platform/widgets/SmallEditors.h"

#include <QLabel>

namespace padm {
namespace {

const QString kDilt = QStringLiteral("TfrmPatientAdmissionDilt");
const QString kDltE = QStringLiteral("TfrmPatientAdmissionDltE");

const QStringList kLecturaColumns = {
    "IngresoId:I",     "NovedadId:I",     "ItemId:I",        "FechaAtn:D",     "FrecResp:F",       "Temperatura:F",
    "FrecContrac:F",   "PresDiastole:F",  "PresSistole:F",   "PulsMaterno:F",  "AltUterina:F",     "Dilatacion:F",
    "FCFetal:F",       "IntensContrac:S2", "PosMaterna:S2",  "Membranas:S2",   "RupturaMemb:S4",   "Localizacion:S2",
    "Borramiento:F",   "VariedadPs:S4",   "Estacion:S2",     "Descripcion:M",  "NombreUsr:S80"};

QVariantMap lectura(int item, const QVariantMap& more = {})
{
    return formdriver::withValues({{"IngresoId", 1520}, {"NovedadId", 77}, {"ItemId", item},
                                   {"FechaAtn", dateTime(2024, 3, 1, 7, 0)}, {"Dilatacion", 6.0}, {"Membranas", "R"},
                                   {"RupturaMemb", "RAM"}, {"PosMaterna", "LI"}, {"VariedadPs", "OIIA"},
                                   {"Estacion", "-1"}, {"FCFetal", 140.0}, {"Descripcion", "EVOLUCION NORMAL"}},
                                  more);
}

QByteArray lecturaReply(const QList<QVariantMap>& rows, double gestaciones = 2)
{
    return Reply()
        .member("result", rowsJson(kLecturaColumns, rows))
        .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}})
        .table("Gestacion", {"NombreVar:S40", "ValorNum:F"}, {{"GESTACIONES", gestaciones}});
}

class Dilatacion : public PatientAdmissionFixture {
protected:
    void SetUp() override
    {
        PatientAdmissionFixture::SetUp();
        reply("THospital.getLecturaDilatacion", lecturaReply({lectura(3)}));
        reply("THospital.ActualizarLecturaDilatacion", Reply().member("result", rowsJson(kLecturaColumns, {lectura(4)})));
    }
    TfrmBase* openNew() { return open(kDilt, {"IngresoId=1520", "NovedadId=77", "ItemId=3", "HistoriaId=12", "Operacion=0"}); }
    static void setTime(TfrmBase* f, int h, int m) { at<TimeEdit>(f, "dbHoraAtn")->setEditValue(dateTime(2024, 3, 1, h, m)); }
};

TEST_F(Dilatacion, ANewReadingCarriesOverThePreviousAndMayNotGoBack)
{
    TfrmBase* f = openNew();
    EXPECT_EQ(f->Caption(), QStringLiteral("Lectura Dilatación"));
    EXPECT_EQ(lastParams("THospital.getLecturaDilatacion"),
              (QStringList{"IngresoId=1520", "NovedadId=77", "ItemId=3", "HistoriaId=12"}));
    EXPECT_EQ(at<QLabel>(f, "lbGestante")->text(), QStringLiteral("Multipara"));
    TClientDataSet* row = dataset(f, "tbDetalle");
    ASSERT_EQ(row->RecordCount(), 1);
    EXPECT_EQ(row->FieldByName("FechaAtn")->AsDateTime(), dateTime(2024, 3, 1, 9, 0));   // the server's time
    for (const auto& [field, kept] : {std::pair{"Membranas", "R"}, {"RupturaMemb", "RAM"}, {"PosMaterna", "LI"}, {"VariedadPs", "OIIA"}})
        EXPECT_EQ(text(row, field), QString::fromLatin1(kept)) << field;
    for (const char* field : {"Dilatacion", "Estacion", "Descripcion", "FCFetal"})
        EXPECT_TRUE(text(row, field).isEmpty()) << field;
    // Ruptured membranes stay so.
    EXPECT_FALSE(at<QWidget>(f, "dbMembranas")->isEnabled());
    EXPECT_FALSE(at<QWidget>(f, "dbRupturaMemb")->isEnabled());

    const struct {
        const char* observacion;
        const char* estacion;
        double dilatacion;
        QTime hora;
        const char* error;
    } steps[] = {
        {"", "", 0, QTime(9, 0), "No se ha especificado la descripción de la Atención realizada"},
        {"BORRAMIENTO 80%", "", 0, QTime(9, 0), "No se ha especificado Estación"},
        {"BORRAMIENTO 80%", "1", 0, QTime(9, 0), "No se permiten dilataciones menores a 1"},
        {"BORRAMIENTO 80%", "1", 5, QTime(9, 0), "La dilatación actual no puede ser inferior a la dilatación registrada anteriormente"},
        {"BORRAMIENTO 80%", "1", 6, QTime(6, 59),
         "La Fecha/Hora de la lectura actual no puede ser inferior a la Fecha/Hora registrada anteriormente"},
    };
    for (const auto& st : steps) {
        SCOPED_TRACE(st.error);
        if (*st.observacion)
            typeInto(f, "dbDescripcion", st.observacion);
        if (*st.estacion)
            EXPECT_EQ(choose(f, "dbEstacion", st.estacion), QString());
        if (st.dilatacion > 0)
            typeInto(f, "dbDilatacion", st.dilatacion);
        setTime(f, st.hora.hour(), st.hora.minute());
        EXPECT_EQ(accept(f), QString::fromUtf8(st.error));
        EXPECT_TRUE(calls("THospital.ActualizarLecturaDilatacion").isEmpty());
    }
    // What was typed stays; the same time as the previous reading passes.
    EXPECT_EQ(text(row, "Descripcion"), QStringLiteral("BORRAMIENTO 80%"));
    setTime(f, 7, 0);
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(lastParamNames("THospital.ActualizarLecturaDilatacion"), (QStringList{"Registro", "Operacion"}));
    EXPECT_TRUE(lastParams("THospital.ActualizarLecturaDilatacion").contains(QStringLiteral("Operacion=0")));
    const QVariantMap sent = savedRecord("THospital.ActualizarLecturaDilatacion");
    EXPECT_EQ(sent.value("Dilatacion").toDouble(), 6.0);
    EXPECT_EQ(sent.value("Estacion").toString(), QStringLiteral("1"));
    EXPECT_EQ(sent.value("Membranas").toString(), QStringLiteral("R"));
    EXPECT_EQ(sent.value("NovedadId").toInt(), 77);
    EXPECT_EQ(sent.value("FechaAtn").toLongLong(), dateTime(2024, 3, 1, 7, 0).toSecsSinceEpoch());
    EXPECT_EQ(request(kDilt)->results, (QStringList{"Lectura", "Operacion=0"}));
}

TEST_F(Dilatacion, IntactMembranesHaveNoRuptureAndAFirstPregnancyIsNulipara)
{
    reply("THospital.getLecturaDilatacion",
          lecturaReply({lectura(3, {{"Membranas", "I"}, {"RupturaMemb", QVariant()}})}, 0));
    TfrmBase* f = openNew();
    EXPECT_EQ(at<QLabel>(f, "lbGestante")->text(), QStringLiteral("Nulipara"));
    EXPECT_TRUE(at<QWidget>(f, "dbMembranas")->isEnabled());
    EXPECT_FALSE(at<QWidget>(f, "dbRupturaMemb")->isEnabled());
    EXPECT_EQ(choose(f, "dbMembranas", "R"), QString());
    EXPECT_TRUE(at<QWidget>(f, "dbRupturaMemb")->isEnabled());
    EXPECT_EQ(choose(f, "dbRupturaMemb", "REM"), QString());
    EXPECT_EQ(text(dataset(f, "tbDetalle"), "RupturaMemb"), QStringLiteral("REM"));
    EXPECT_EQ(choose(f, "dbMembranas", "I"), QString());
    EXPECT_FALSE(at<QWidget>(f, "dbRupturaMemb")->isEnabled());
    EXPECT_TRUE(text(dataset(f, "tbDetalle"), "RupturaMemb").isEmpty());
}

TEST_F(Dilatacion, AModificationIsNotHeldToThePreviousReadingButToADilatationOfOne)
{
    reply("THospital.getLecturaDilatacion", lecturaReply({lectura(3, {{"Dilatacion", 2.0}, {"Membranas", "I"}, {"RupturaMemb", QVariant()}})}));
    TfrmBase* f = open(kDilt, {"IngresoId=1520", "NovedadId=77", "ItemId=3", "HistoriaId=12", "Operacion=1"});
    EXPECT_EQ(text(dataset(f, "tbDetalle"), "Dilatacion"), QStringLiteral("2"));
    EXPECT_EQ(DataEditor::of(at<QWidget>(f, "dbHoraAtn"))->editValue().toDateTime().time(), QTime(7, 0));
    typeInto(f, "dbDilatacion", 0.0);
    EXPECT_EQ(accept(f), QStringLiteral("No se permiten dilataciones menores a 1"));
    typeInto(f, "dbDilatacion", 1.0);
    at<DateEdit>(f, "dbFechaAtn")->clear();
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado la fecha de la Atención"));
    at<DateEdit>(f, "dbFechaAtn")->setDate(dateTime(2024, 2, 29));
    EXPECT_EQ(accept(f), QString());
    EXPECT_TRUE(lastParams("THospital.ActualizarLecturaDilatacion").contains(QStringLiteral("Operacion=1")));
    EXPECT_EQ(savedRecord("THospital.ActualizarLecturaDilatacion").value("FechaAtn").toLongLong(),
              dateTime(2024, 2, 29, 7, 0).toSecsSinceEpoch());
}

TEST_F(Dilatacion, TheLocalReadingIsHandedBackWithoutBeingSaved)
{
    sessionRow(QStringLiteral("NombreUsr"), QStringLiteral("ENF MARTA RUIZ"));
    reply("THospital.getParamsProcItemNovedad",
          Reply()
              .member("Ingreso", rowsJson(kIngresoColumns, {{{"IngresoId", 1520}, {"Estado", "AC"}}}))
              .table("Novedad", {"NovedadId:I", "IngresoId:I"}, {{77, 1520}})
              .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 30)}}));
    TClientDataSet detalle;
    detalle.FieldDefs().Add(QStringLiteral("IngresoId"), ftInteger);
    detalle.FieldDefs().Add(QStringLiteral("NovedadId"), ftInteger);
    detalle.FieldDefs().Add(QStringLiteral("FechaAtn"), ftDateTime);
    detalle.FieldDefs().Add(QStringLiteral("HoraAtn"), ftDateTime);
    detalle.FieldDefs().Add(QStringLiteral("Dilatacion"), ftFloat);
    detalle.FieldDefs().Add(QStringLiteral("Borramiento"), ftString, 1);
    detalle.FieldDefs().Add(QStringLiteral("Descripcion"), ftMemo);
    detalle.FieldDefs().Add(QStringLiteral("NombreUsr"), ftString, 80);
    detalle.CreateDataSet();
    StringList params(QStringList{"IngresoId=1520", "NovedadId=77", "Operacion=0"});
    params.addObject(QStringLiteral("Detalle"), &detalle);
    QVariantMap handed;
    QString operacion;
    TProcFrmBase finish = [&](QObject*, StringList& AResults) {
        operacion = AResults.values(QStringLiteral("Operacion"));
        if (TClientDataSet* r = TfrmBase::getClientDataSet(AResults, QStringLiteral("Atencion")); r && !r->IsEmpty())
            for (const char* name : {"FechaAtn", "HoraAtn", "Borramiento", "Descripcion"})
                handed.insert(QString::fromLatin1(name), r->FieldByName(QString::fromLatin1(name))->Value());
    };
    TfrmBase* f = shell->createForm(QString::fromLatin1(kLibrary), kDltE, &params, std::move(finish), nullptr);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(lastParams("THospital.getParamsProcItemNovedad"), (QStringList{"IngresoId=1520", "NovedadId=77"}));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lbGestante")), nullptr);
    TClientDataSet* row = dataset(f, "tbDetalle");
    EXPECT_EQ(row->FieldByName("FechaAtn")->AsDateTime(), dateTime(2024, 3, 1));
    EXPECT_EQ(row->FieldByName("HoraAtn")->AsDateTime(), dateTime(2024, 3, 1, 9, 30));
    EXPECT_EQ(text(row, "NombreUsr"), QStringLiteral("ENF MARTA RUIZ"));
    EXPECT_EQ(items(f, "dbBorramiento"), (QStringList{"Si", "No"}));

    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado la descripción de la Atención realizada"));
    typeInto(f, "dbDescripcion", "CONTRACCIONES REGULARES");
    EXPECT_EQ(choose(f, "dbBorramiento", "S"), QString());
    setTime(f, 9, 45);
    const int sent = int(sentMethods().size());
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(sentMethods(sent), QStringList{});
    EXPECT_EQ(operacion, QStringLiteral("0"));
    EXPECT_EQ(handed.value("FechaAtn").toDateTime(), dateTime(2024, 3, 1));
    EXPECT_EQ(handed.value("HoraAtn").toDateTime(), dateTime(2024, 3, 1, 9, 45));
    EXPECT_EQ(handed.value("Borramiento").toString(), QStringLiteral("S"));
    EXPECT_EQ(handed.value("Descripcion").toString(), QStringLiteral("CONTRACCIONES REGULARES"));
}

} // namespace
} // namespace padm
