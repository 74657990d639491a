// Respiratory monitoring: the list of an admission's ventilation readings (its call, its
// columns with the peak pressure under either name and the checks shown "S" or "N", the
// actions, the row handed back by the dialog, the print) and the reading dialog.
#include "health/patientsafetyforms/tests/PatientSafetyFormsFixture.h"

#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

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

QVariantList lectura(int id, const QDateTime& fecha, int autor, const char* at = "S")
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
              ventilacion(ingreso(), kColumns, {lectura(801, dateTime(2024, 3, 1, 8, 0), 15),
                                                lectura(802, dateTime(2024, 2, 29, 20, 0), 40, "N")}));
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
    ASSERT_EQ(grid(f)->recordCount(), 2);
    // The dialog's PPICO is shown when the reply has it; an empty check reads "N".
    EXPECT_EQ(cell(f, 0, "tvDatosPP"), QStringLiteral("28"));
    EXPECT_EQ(cell(f, 0, "tvDatosAT"), QStringLiteral("S"));
    EXPECT_EQ(cell(f, 1, "tvDatosAT"), QStringLiteral("N"));
    EXPECT_EQ(cell(f, 0, "tvDatosHISOPADO"), QStringLiteral("N"));
    // No view action in this list.
    EXPECT_EQ(f->findChild<QObject*>(QStringLiteral("acImpVal")), nullptr);

    // A reply without PPICO shows PP.
    reply("THospital.getVentilacionIngreso",
          ventilacion(ingreso(), {"LecturaId:I", "FechaIng:D", "ModificaId:I", "PP:S20"}, {{803, dateTime(2024, 3, 1, 8, 0), 15, "31"}}));
    TfrmBase* older = openList();
    EXPECT_EQ(cell(older, 0, "tvDatosPP"), QStringLiteral("31"));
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

} // namespace
} // namespace psf
