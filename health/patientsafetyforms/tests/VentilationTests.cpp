// Respiratory monitoring: the list of an admission's ventilation readings (its call, its
// columns with the peak pressure under either name and the checks shown "S" or "N", the
// actions, the row handed back by the dialog, the print) and the reading dialog.
#include "health/patientsafetyforms/tests/PatientSafetyFormsFixture.h"

#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/SmallEditors.h"

namespace psf {
namespace {

const QString kVent = QStringLiteral("TfrmPatientSafetyFormsVent");

QByteArray ventilacion(const QVariantMap& ing, const QStringList& columns, const QList<QVariantList>& rows)
{
    Reply r;
    r.table("result", columns, rows);
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
}

const QStringList kColumns = {"LecturaId:I", "IngresoId:I", "FechaIng:D", "FechaToma:D", "ModificaId:I", "modo:S20",
                              "PPICO:S20", "PP:S20", "AT:S1", "HISOPADO:S1", "NombreUsr:S60"};

QVariantList ventRow(int id, const QDateTime& fecha, int autor, const char* at = "S")
{
    return {id, 1520, fecha, fecha, autor, "A/C-V", "28", "30", at, "", "ANA PEREZ"};
}

class VentilationList : public PatientSafetyFormsFixture {
protected:
    void SetUp() override
    {
        PatientSafetyFormsFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MED=S,DSG=S,AMD=S"));
        reply("THospital.getVentilacionIngreso",
              ventilacion(ingreso(), kColumns, {ventRow(801, dateTime(2024, 3, 1, 8, 0), 15),
                                                ventRow(802, dateTime(2024, 2, 29, 20, 0), 40, "N")}));
        reply("THospital.getNovedadImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    }
    TfrmBase* openList() { return open(kVent, {"IngresoId=1520"}); }
    static GridView* grid(TfrmBase* f) { return at<GridView>(f, "tvDatos"); }
    static QString cell(TfrmBase* f, int row, const char* objectName)
    {
        for (int i = 0; i < grid(f)->ColumnCount(); ++i)
            if (grid(f)->Columns(i)->objectName() == QLatin1String(objectName))
                return grid(f)->cellText(row, grid(f)->Columns(i));
        return QStringLiteral("<no column>");
    }
};

TEST_F(VentilationList, ItReadsTheReadingsAndShowsTheirColumns)
{
    TfrmBase* f = openList();
    EXPECT_EQ(lastParams("THospital.getVentilacionIngreso"), QStringList{"IngresoId=1520"});
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Monitoreo Respiratorio"));
    QStringList captions;
    for (int i = 0; i < grid(f)->ColumnCount(); ++i)
        if (grid(f)->Columns(i)->Visible())
            captions << grid(f)->Columns(i)->Caption();
    EXPECT_EQ(captions.size(), 28);
    EXPECT_EQ(captions.mid(0, 3), (QStringList{"Fecha de la Toma", "MODO", "VC"}));
    EXPECT_EQ(captions.last(), QStringLiteral("Usuario"));
    // Long captions wrap in a caption row as high as they need.
    EXPECT_TRUE(grid(f)->HeaderWordWrap());
    EXPECT_EQ(grid(f)->HeaderHeight(), 0);
    ASSERT_EQ(grid(f)->recordCount(), 2);
    // The dialog's PPICO is shown when the reply has it; an empty check reads "N".
    EXPECT_EQ(cell(f, 0, "tvDatosPPICO"), QStringLiteral("28"));
    EXPECT_EQ(cell(f, 0, "tvDatosAT"), QStringLiteral("S"));
    EXPECT_EQ(cell(f, 1, "tvDatosAT"), QStringLiteral("N"));
    EXPECT_EQ(cell(f, 0, "tvDatosHISOPADO"), QStringLiteral("N"));
    // No view action in this list.
    EXPECT_EQ(f->findChild<QObject*>(QStringLiteral("acImpVal")), nullptr);

    // A reply without PPICO shows PP.
    reply("THospital.getVentilacionIngreso",
          ventilacion(ingreso(), {"LecturaId:I", "FechaIng:D", "ModificaId:I", "PP:S20"}, {{803, dateTime(2024, 3, 1, 8, 0), 15, "31"}}));
    TfrmBase* older = openList();
    EXPECT_EQ(cell(older, 0, "tvDatosPPICO"), QStringLiteral("31"));
}

TEST_F(VentilationList, OnlyTheAuthorModifiesAReadingOfLessThanADay)
{
    TfrmBase* f = openList();
    EXPECT_TRUE(enabled(f, "acNuevo"));
    focusCell(grid(f), 0);
    EXPECT_TRUE(enabled(f, "acEditar"));
    focusCell(grid(f), 1);
    EXPECT_FALSE(enabled(f, "acEditar"));
}

TEST_F(VentilationList, ThePrintBindsTheRowsAsNotes)
{
    const QStringList shown = previewed(openList());
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.first(), QStringLiteral("PATIENTADMISSIONVENT"));
    for (const char* name : {"Ingreso", "Empresa", "Notas"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(name))) << name;
}

// ---------------------------------------------------------------- the reading dialog

const QString kVenE = QStringLiteral("TfrmPatientSafetyFormsVenE");

const QStringList kVentReadingColumns = {"LecturaId:I", "IngresoId:I", "FechaToma:D", "modo:S20", "VC:F", "PPICO:S20",
                                     "PMANGUITO:S1", "AT:S1", "FechaIng:D", "ModificaId:I"};

QByteArray lecturaVentilacion(const QList<QVariantList>& rows, const QVariantMap& ing, const QDateTime& fechaSys)
{
    Reply r;
    r.table("result", kVentReadingColumns, rows);
    r.member("Ingreso", rowsJson(kIngresoColumns + QStringList{"FechaSal:D"}, {ing}));
    return r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}});
}

class VentilationReading : public VentilationList {
protected:
    void SetUp() override
    {
        VentilationList::SetUp();
        reply("THospital.getLecturaVentilacion", lecturaVentilacion({}, ingreso({{"FechaSal", QVariant()}}), dateTime(2024, 3, 1, 9, 0)));
        reply("THospital.ActualizarVentilacion",
              Reply().table("result", kVentReadingColumns, {{805, 1520, dateTime(2024, 3, 1, 9, 0), "C", 450.0, "30", "S", "S",
                                                         dateTime(2024, 3, 1, 9, 0), 15}}));
    }
    QVariantMap savedRow() const
    {
        const QList<StandInRequest> saves = calls(QStringLiteral("THospital.ActualizarVentilacion"));
        if (saves.isEmpty())
            return {};
        return formdriver::tableRows(saves.last().param(QStringLiteral("Registro"))).value(0);
    }
};

TEST_F(VentilationReading, ANewReadingTakesTheServersDateAndTheWorkstationsTime)
{
    // The workstation is still before midnight while the server is past it.
    clock.advanceSecs(14 * 3600 + 50 * 60);   // 23:50
    reply("THospital.getLecturaVentilacion", lecturaVentilacion({}, ingreso({{"FechaSal", QVariant()}}), dateTime(2024, 3, 2, 0, 10)));
    TfrmBase* f = open(kVenE, {"IngresoId=1520", "LecturaId=0", "Operacion=0"});
    EXPECT_EQ(lastParams("THospital.getLecturaVentilacion"), (QStringList{"IngresoId=1520", "LecturaId=0"}));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Monitoreo Respiratorio"));
    auto* fecha = at<DateEdit>(f, "dbFechaToma");
    EXPECT_EQ(fecha->Date(), dateTime(2024, 3, 2));
    EXPECT_EQ(fecha->minimumDate(), QDate(2024, 3, 1));
    EXPECT_EQ(fecha->maximumDate(), QDate(2024, 3, 2));
    EXPECT_EQ(at<TimeEdit>(f, "dbHoraToma")->Time(), QTime(23, 50));

    EXPECT_EQ(choose(f, "dbmodo", "C"), QString());
    EXPECT_EQ(items(f, "dbmodo").mid(11), (QStringList{"Tubo en t", "Nebulizado"}));
    typeInto(f, "dbPPICO", "30");
    typeInto(f, "dbVC", "450");
    at<CheckBox>(f, "dbAT")->click();
    EXPECT_EQ(accept(f), QString());
    const QList<StandInRequest> saves = calls(QStringLiteral("THospital.ActualizarVentilacion"));
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves.last().paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(saves.last().paramLines().value(1), QStringLiteral("Operacion=0"));
    const QVariantMap row = savedRow();
    EXPECT_EQ(row.value("modo").toString(), QStringLiteral("C"));
    EXPECT_EQ(row.value("PPICO").toString(), QStringLiteral("30"));
    EXPECT_EQ(row.value("AT").toString(), QStringLiteral("S"));
    EXPECT_EQ(row.value("IngresoId").toInt(), 1520);
    EXPECT_EQ(row.value("FechaToma").toLongLong(), dateTime(2024, 3, 2, 23, 50).toSecsSinceEpoch());
    EXPECT_EQ(request(kVenE)->results, (QStringList{"Lectura", "Operacion=0"}));
}

TEST_F(VentilationReading, TheDateLiesBetweenTheEntryAndTodayOrTheDischarge)
{
    const struct Case {
        const char* name;
        QVariant salida;
        QDate latest;
    } cases[] = {
        {"in hospital", QVariant(), QDate(2024, 3, 1)},
        {"discharged", dateTime(2024, 2, 28, 14, 0), QDate(2024, 2, 28)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reply("THospital.getLecturaVentilacion",
              lecturaVentilacion({}, ingreso({{"FechaEnt", dateTime(2024, 2, 20)}, {"FechaSal", c.salida}}), dateTime(2024, 3, 1, 9, 0)));
        TfrmBase* f = open(kVenE, {"IngresoId=1520", "LecturaId=0", "Operacion=0"});
        EXPECT_EQ(at<DateEdit>(f, "dbFechaToma")->minimumDate(), QDate(2024, 2, 20));
        EXPECT_EQ(at<DateEdit>(f, "dbFechaToma")->maximumDate(), c.latest);
        f->Close(mrCancel);
    }
}

TEST_F(VentilationReading, AStoredReadingKeepsItsDateAndADeleteShowsNothingEditable)
{
    reply("THospital.getLecturaVentilacion",
          lecturaVentilacion({{801, 1520, dateTime(2024, 2, 29, 22, 15), "Tuboent", 420.0, "27", "N", "",
                               dateTime(2024, 2, 29, 22, 20), 15}},
                             ingreso({{"FechaEnt", dateTime(2024, 2, 20)}, {"FechaSal", QVariant()}}), dateTime(2024, 3, 1, 9, 0)));
    TfrmBase* f = open(kVenE, {"IngresoId=1520", "LecturaId=801", "Operacion=1"});
    EXPECT_EQ(at<DateEdit>(f, "dbFechaToma")->Date(), dateTime(2024, 2, 29));
    EXPECT_EQ(at<TimeEdit>(f, "dbHoraToma")->Time(), QTime(22, 15));
    EXPECT_EQ(shown(f, "dbPPICO"), QStringLiteral("27"));
    EXPECT_EQ(shown(f, "dbmodo"), QStringLiteral("Tuboent"));
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(savedRow().value("FechaToma").toLongLong(), dateTime(2024, 2, 29, 22, 15).toSecsSinceEpoch());
    EXPECT_EQ(lastParams("THospital.ActualizarVentilacion").value(1), QStringLiteral("Operacion=1"));

    TfrmBase* del = open(kVenE, {"IngresoId=1520", "LecturaId=801", "Operacion=2"});
    EXPECT_EQ(del->windowTitle(), QStringLiteral("Eliminar Monitoreo Respiratorio?"));
    for (const char* name : {"dbFechaToma", "dbHoraToma", "dbmodo", "dbPPICO", "dbAT", "dbDEST"})
        EXPECT_FALSE(at<QWidget>(del, name)->isEnabled()) << name;
    EXPECT_EQ(accept(del), QString());
    EXPECT_EQ(lastParams("THospital.ActualizarVentilacion").value(1), QStringLiteral("Operacion=2"));
}

TEST_F(VentilationReading, AFailedSaveLeavesTheDialogOpenWithItsValues)
{
    server.on(QStringLiteral("THospital.ActualizarVentilacion"), StandInReply::exception(QStringLiteral("sin conexion")));
    TfrmBase* f = open(kVenE, {"IngresoId=1520", "LecturaId=0", "Operacion=0"});
    typeInto(f, "dbPPICO", "31");
    EXPECT_FALSE(accept(f).isEmpty());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(shown(f, "dbPPICO"), QStringLiteral("31"));
    EXPECT_TRUE(request(kVenE) == nullptr || request(kVenE)->results.isEmpty());
}

TEST_F(VentilationList, TheDialogOpensUnderTheAdmissionLibraryAndItsRowIsPlacedByItsReading)
{
    reply("THospital.getLecturaVentilacion", lecturaVentilacion({}, ingreso({{"FechaSal", QVariant()}}), dateTime(2024, 3, 1, 9, 0)));
    reply("THospital.ActualizarVentilacion",
          Reply().table("result", kColumns, {ventRow(806, dateTime(2024, 3, 1, 9, 0), 15)}));
    TfrmBase* f = openList();
    focusCell(grid(f), 1);
    onModal(kVenE, [&](TfrmBase& d) { accept(&d); });
    ASSERT_TRUE(run(f, "acNuevo"));
    EXPECT_EQ(request(kVenE)->library, QStringLiteral("PATIENTADMISSION.BPL"));
    EXPECT_EQ(request(kVenE)->params, (QStringList{"IngresoId=1520", "LecturaId=0", "Operacion=0"}));
    EXPECT_EQ(grid(f)->recordCount(), 3);

    // A modified reading replaces its own row.
    focusCell(grid(f), 0);
    reply("THospital.ActualizarVentilacion",
          Reply().table("result", kColumns, {{801, 1520, dateTime(2024, 3, 1, 8, 0), dateTime(2024, 3, 1, 8, 0), 15, "PS",
                                              "25", "", "S", "", "ANA PEREZ"}}));
    onModal(kVenE, [&](TfrmBase& d) { accept(&d); });
    ASSERT_TRUE(run(f, "acEditar"));
    EXPECT_EQ(request(kVenE)->params, (QStringList{"IngresoId=1520", "LecturaId=801", "Operacion=1"}));
    TClientDataSet* rows = dataset(f, "tbDetalle");
    EXPECT_EQ(rows->RecordCount(), 3);
    ASSERT_TRUE(rows->Locate(QStringLiteral("LecturaId"), 801));
    EXPECT_EQ(text(rows, "modo"), QStringLiteral("PS"));
}

} // namespace
} // namespace psf
