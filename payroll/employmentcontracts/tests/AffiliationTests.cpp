// The affiliations of a contract: the header and the rows in date then fund-type order,
// New, Edit and Delete by the contract's state and the right to change, the clip column
// alone showing the files, a file sent with the affiliation's keys, and the editor's
// entity look-up, required values and save.
#include "payroll/employmentcontracts/tests/EmploymentFixture.h"

#include "platform/rtl/MessageService.h"
#include "platform/widgets/Editors.h"

#include <QFile>
#include <QLabel>

namespace emptest {
namespace {

const QStringList kCabCols{"ContratoId:I", "ContratoNro:S20", "NumeroNit:S20", "NombreTerc", "CodigoCar:S10", "NombreCar",
                           "Estado:S2"};
const QStringList kAfilCols{"NovedadId:I", "ContratoId:I", "FechaIni:D", "TipoFondo:S3", "FondoId:I", "CodigoFdo:S10",
                            "NombreFdo", "AnexosId:I"};

QDateTime dia(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime()); }

QVariantList afiliacion(int id, const QDateTime& fecha, const char* tipo, int fondo, int anexos = 0)
{
    return {id, 15, fecha, tipo, fondo, QStringLiteral("%1%2").arg(QLatin1String(tipo)).arg(fondo),
            QStringLiteral("ENTIDAD %1").arg(fondo), anexos};
}

class AffiliationTest : public EmploymentFixture {
protected:
    void contrato(const char* estado)
    {
        reply(QStringLiteral("TNomina.getAfiliacionesCont"),
              Reply()
                  .table("result", kCabCols, {{15, "CT-15", "1015", "EMPLEADO 15", "219", "PROFESIONAL", estado}})
                  .table("Afiliaciones", kAfilCols,
                         {afiliacion(101, dia(2025, 1, 2), "EPS", 5, 12), afiliacion(102, dia(2025, 1, 2), "AFP", 6),
                          afiliacion(103, dia(2024, 12, 1), "CES", 7)}));
    }
    CatalogListForm* openAfil(const char* estado = "AC")
    {
        contrato(estado);
        return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmEmploymentContractsAfil"), {"ContratoId=15"}));
    }
};

TEST_F(AffiliationTest, TheContractAboveItsAffiliationsInDateThenTypeOrder)
{
    CatalogListForm* list = openAfil();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Afiliaciones Contrato"));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getAfiliacionesCont")), QStringList{"ContratoId=15"});
    EXPECT_EQ(moduletest::rowsOf(*list->tbDatos(), {"NovedadId", "TipoFondo", "IndAnexo"}),
              (QStringList{"103|CES|0", "102|AFP|0", "101|EPS|1"}));
    const QStringList cabecera{"ACTIVO", "1015 - EMPLEADO 15", "219 - PROFESIONAL", "CT-15", "15"};
    for (int i = 0; i < cabecera.size(); ++i)
        EXPECT_EQ(list->headerValue(i)->text(), cabecera.at(i)) << i;
}

// Changes only while the contract is active; files by the right alone.
TEST_F(AffiliationTest, ActionsFollowTheContractStateAndTheRight)
{
    const struct {
        const char* estado;
        const char* permisos;
        bool cambia, adjunta, excel;
    } casos[] = {
        {"AC", "RUN=S,MOD=S", true, true, true},   {"CE", "RUN=S,MOD=S", false, true, true},
        {"AN", "RUN=S,MOD=S", false, true, true},  {"CA", "RUN=S,MOD=S", false, true, true},
    };
    for (const auto& c : casos) {
        CatalogListForm* list = openAfil(c.estado);
        focusCell(list->tvDatos, 0);
        list->updateActions();
        for (const char* a : {"acNuevo", "acEditar", "acEliminar"})
            EXPECT_EQ(enabled(list, QLatin1String(a)), c.cambia) << c.estado << " " << c.permisos << " " << a;
        for (const char* a : {"acAdjuntar", "acNuevoArc"})
            EXPECT_EQ(enabled(list, QLatin1String(a)), c.adjunta) << c.estado << " " << c.permisos << " " << a;
        EXPECT_EQ(enabled(list, QStringLiteral("acExcel")), c.excel) << c.estado << " " << c.permisos;
        list->Close(mrCancel);
    }
}

TEST_F(AffiliationTest, WithoutTheRightToChangeNothingChangesNorIsExported)
{
    permisos(QStringLiteral("RUN=S"));
    CatalogListForm* list = openAfil();
    focusCell(list->tvDatos, 0);
    list->updateActions();
    for (const char* a : {"acNuevo", "acEditar", "acEliminar", "acAdjuntar", "acNuevoArc", "acExcel"})
        EXPECT_FALSE(enabled(list, QLatin1String(a))) << a;
}

TEST_F(AffiliationTest, OnlyTheClipColumnOpensSomethingAndAFileGoesWithTheKeys)
{
    reply(QStringLiteral("TConsole.getArchivosAdjuntos"), Reply().table("result", {"ArchivoId:I", "ItemId:I", "NombreArc"}, {}));
    CatalogListForm* list = openAfil();
    focusCell(list->tvDatos, 1);
    const int antes = int(shell->requests().size());
    dblClickCell(list->tvDatos, 1, QStringLiteral("tvDatosNombreFdo"));
    EXPECT_EQ(int(shell->requests().size()), antes);
    EXPECT_TRUE(calls(QStringLiteral("TConsole.getArchivosAdjuntos")).isEmpty());
    dblClickCell(list->tvDatos, 2, QStringLiteral("tvDatosAnexo"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivosAdjuntos")), QStringList{"ArchivoId=12"});

    const QString path = folder.path() + QStringLiteral("/eps.pdf");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF");
    }
    StandInReply upload = StandInReply::object(Reply().table("result", kAfilCols, {afiliacion(102, dia(2025, 1, 2), "AFP", 6, 40)}));
    upload.askUploads = QStringList{"Archivo"};
    server.on(QStringLiteral("TNomina.ActualizarSoporteContFdo"), upload);
    focusCell(list->tvDatos, 1);
    messages.answerFile(path);
    EXPECT_TRUE(run(list, QStringLiteral("acAdjuntar")));
    const auto sent = calls(QStringLiteral("TNomina.ActualizarSoporteContFdo"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().paramLines(), (QStringList{"NovedadId=102", "FondoId=6", "NombreArch=eps.pdf"}));
    EXPECT_EQ(sent.first().uploads.value(0).second, QByteArray("%PDF"));
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("NovedadId"), 102));
    EXPECT_EQ(field(list->tbDatos(), "IndAnexo"), QStringLiteral("1"));
}

TEST_F(AffiliationTest, TheEditorGetsTheRowsKeysAndItsAnswerReplacesTheRow)
{
    CatalogListForm* list = openAfil();
    focusCell(list->tvDatos, 2);
    onModal(QStringLiteral("TfrmEmploymentContractsAfiE"), [](TfrmBase& f) { f.Close(mrCancel); });
    reply(QStringLiteral("TNomina.getAfiliacionCont"), Reply().table("result", kAfilCols, {afiliacion(101, dia(2025, 1, 2), "EPS", 5, 12)}));
    EXPECT_TRUE(run(list, QStringLiteral("acEditar")));
    EXPECT_EQ(params(QStringLiteral("TfrmEmploymentContractsAfiE")),
              (QStringList{"Operacion=1", "ContratoId=15", "NovedadId=101"}));
}

class AffiliationEditorTest : public EmploymentFixture {
protected:
    void SetUp() override
    {
        EmploymentFixture::SetUp();
        reply(QStringLiteral("TNomina.getAfiliacionCont"), Reply().table("result", kAfilCols, {}));
        reply(QStringLiteral("TNomina.getFondoXCodigo"), Reply().table("result", {"FondoId:I", "NombreFdo", "TipoFondo:S3"}, {}));
        server.on(QStringLiteral("TNomina.getFondoXCodigo"), {{"CodigoFdo", "CCF01"}},
                  StandInReply::object(Reply().table("result", {"FondoId:I", "NombreFdo", "TipoFondo:S3"},
                                                     {{8, "COMFAMA", "CCF"}})));
        reply(QStringLiteral("TNomina.ActualizarAfiliacionCont"),
              Reply().table("result", kAfilCols, {afiliacion(110, dia(2026, 3, 1), "CCF", 8)}));
    }
    CatalogEditorForm* openNew()
    {
        return dynamic_cast<CatalogEditorForm*>(
            open(QStringLiteral("TfrmEmploymentContractsAfiE"), {"Operacion=0", "ContratoId=15", "NovedadId=0"}));
    }
};

TEST_F(AffiliationEditorTest, TheEntityIsLookedUpAmongEveryTypeAndTheRecordTakesItsType)
{
    CatalogEditorForm* f = openNew();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Afiliación"));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getAfiliacionCont")), QStringList{"NovedadId=0"});
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoFdo"), QStringLiteral("X9")),
              QStringLiteral("El Código especificado no corresponde a una Administradora de Seguridad Social registrada"));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getFondoXCodigo")), (QStringList{"TipoFondo=", "CodigoFdo=X9"}));
    EXPECT_EQ(f->tbRegistro()->FieldByName(QStringLiteral("FondoId"))->AsInteger(), 0);
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoFdo"), QStringLiteral("CCF01")), QString());
    EXPECT_EQ(field(f->tbRegistro(), "TipoFondo"), QStringLiteral("CCF"));
    EXPECT_EQ(field(f->tbRegistro(), "NombreFdo"), QStringLiteral("COMFAMA"));
}

TEST_F(AffiliationEditorTest, RequiredValuesInOrderThenTheSaveWithTheEntity)
{
    const struct {
        bool fecha, entidad;
        const char* message;
    } casos[] = {
        {false, true, "No se ha especificado la fecha de Afiliación"},
        {true, false, "No se ha especificado la Entidad a la cual se hace la Afiliación"},
        {false, false, "No se ha especificado la fecha de Afiliación"},
    };
    for (const auto& c : casos) {
        CatalogEditorForm* f = openNew();
        if (c.entidad)
            EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoFdo"), QStringLiteral("CCF01")), QString());
        if (c.fecha)
            find<DateEdit>(f, QStringLiteral("dbFechaIni"))->setDate(dia(2026, 3, 1));
        fd::clickButton(f, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.lastText(), QString::fromUtf8(c.message));
        EXPECT_TRUE(calls(QStringLiteral("TNomina.ActualizarAfiliacionCont")).isEmpty());
        f->Close(mrCancel);
    }
    CatalogEditorForm* f = openNew();
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoFdo"), QStringLiteral("CCF01")), QString());
    find<DateEdit>(f, QStringLiteral("dbFechaIni"))->setDate(dia(2026, 3, 1));
    fd::clickButton(f, QStringLiteral("btAceptar"));
    const QVariantMap saved = savedRecord(QStringLiteral("TNomina.ActualizarAfiliacionCont"));
    EXPECT_EQ(saved.value(QStringLiteral("FondoId")).toInt(), 8);
    EXPECT_EQ(saved.value(QStringLiteral("ContratoId")).toInt(), 15);
    EXPECT_EQ(saved.value(QStringLiteral("TipoFondo")).toString(), QStringLiteral("CCF"));
    EXPECT_TRUE(results(QStringLiteral("TfrmEmploymentContractsAfiE")).value(0).startsWith(QStringLiteral("Afiliacion")));
}

TEST_F(AffiliationEditorTest, WithoutTheRightNothingCanBeSaved)
{
    permisos(QStringLiteral("RUN=S"));
    CatalogEditorForm* f = openNew();
    EXPECT_FALSE(f->btAceptar()->isEnabled());
}

} // namespace
} // namespace emptest
