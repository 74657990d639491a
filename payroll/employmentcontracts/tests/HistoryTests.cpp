// The position history and the severance withdrawals of a contract: their header, their
// order, New, Edit and Delete by the contract's state and the right to change; the
// position editor's look-ups, grade and date order; the withdrawal editor's required
// values.
#include "payroll/employmentcontracts/tests/EmploymentFixture.h"

#include "platform/rtl/MessageService.h"
#include "platform/widgets/Editors.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace emptest {
namespace {

const QStringList kCabeza{"ContratoId:I", "ContratoNro:S20", "NumeroNit:S20", "NombreTerc", "CodigoCar:S10", "NombreCar",
                          "Estado:S2"};
const QStringList kCargoCols{"RegistroId:I", "ContratoId:I", "FechaIni:D", "FechaFin:D", "CodigoEmp:S10", "NombreEmp",
                             "GradoEmpl:I", "CargoId:I", "CodigoCar:S10", "NombreCar", "ActaPoses", "ResNombram"};
const QStringList kRetiroCols{"RegistroId:I", "ContratoId:I", "FechaRet:D", "ValorRet:C", "MotivoId:I", "Descripcion"};

QDateTime fecha(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime()); }

class HistoryTest : public EmploymentFixture {
protected:
    void listas(const char* estado)
    {
        reply(QStringLiteral("TNomina.getHistoriaCargos"),
              Reply()
                  .table("result", kCargoCols,
                         {{2, 15, fecha(2025, 7, 1), QVariant(), "219", "PROFESIONAL", 3, 12, "219", "PROF", "A-2", "R-2"},
                          {1, 15, fecha(2025, 1, 2), fecha(2025, 6, 30), "407", "AUXILIAR", 1, 11, "407", "AUX", "A-1", "R-1"}})
                  .table("Contrato", kCabeza, {{15, "CT-15", "1015", "EMPLEADO 15", "219", "PROFESIONAL", estado}}));
        reply(QStringLiteral("TNomina.getRetirosCes"),
              Reply()
                  .table("result", kRetiroCols,
                         {{5, 15, fecha(2026, 2, 1), 1500000, 5, "ESTUDIOS"}, {4, 15, fecha(2025, 9, 1), 800000, 3, "TECHO"}})
                  .table("Contrato", kCabeza, {{15, "CT-15", "1015", "EMPLEADO 15", "219", "PROFESIONAL", estado}}));
    }
};

TEST_F(HistoryTest, BothListsShowTheContractAndKeepTheirOrder)
{
    const struct {
        const char* form;
        const char* method;
        const char* fecha;
        const char* caption;
    } casos[] = {{"TfrmEmploymentContractsCrgo", "TNomina.getHistoriaCargos", "FechaIni", "Histórico Cargos"},
                 {"TfrmEmploymentContractsRCes", "TNomina.getRetirosCes", "FechaRet", "Retiros Cesantias"}};
    for (const auto& c : casos) {
        listas("CE");
        auto* list = dynamic_cast<CatalogListForm*>(open(QLatin1String(c.form), {"ContratoId=15"}));
        ASSERT_TRUE(list) << c.form;
        EXPECT_EQ(list->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(lastParams(QLatin1String(c.method)), QStringList{"ContratoId=15"});
        EXPECT_EQ(moduletest::rowsOf(*list->tbDatos(), {"RegistroId"}).first(),
                  QLatin1String(c.form) == QLatin1String("TfrmEmploymentContractsCrgo") ? QStringLiteral("1")
                                                                                         : QStringLiteral("4"))
            << c.form;
        EXPECT_EQ(list->headerValue(0)->text(), QStringLiteral("FINALIZADO")) << c.form;
        EXPECT_EQ(list->headerValue(1)->text(), QStringLiteral("1015 - EMPLEADO 15")) << c.form;
        list->Close(mrCancel);
    }
}

TEST_F(HistoryTest, ChangesOnlyWhileTheContractIsActive)
{
    const struct {
        const char* estado;
        bool cambia;
    } casos[] = {{"AC", true}, {"CE", false}, {"AN", false}, {"CA", false}};
    for (const auto& c : casos) {
        for (const char* form : {"TfrmEmploymentContractsCrgo", "TfrmEmploymentContractsRCes"}) {
            listas(c.estado);
            auto* list = dynamic_cast<CatalogListForm*>(open(QLatin1String(form), {"ContratoId=15"}));
            focusCell(list->tvDatos, 0);
            list->updateActions();
            for (const char* a : {"acNuevo", "acEditar", "acEliminar"})
                EXPECT_EQ(enabled(list, QLatin1String(a)), c.cambia) << form << " " << c.estado << " " << a;
            EXPECT_TRUE(enabled(list, QStringLiteral("acExcel"))) << form;
            list->Close(mrCancel);
        }
    }
}

TEST_F(HistoryTest, WithoutTheRightNothingChangesNorIsExported)
{
    permisos(QStringLiteral("RUN=S"));
    for (const char* form : {"TfrmEmploymentContractsCrgo", "TfrmEmploymentContractsRCes"}) {
        listas("AC");
        auto* list = dynamic_cast<CatalogListForm*>(open(QLatin1String(form), {"ContratoId=15"}));
        focusCell(list->tvDatos, 0);
        list->updateActions();
        for (const char* a : {"acNuevo", "acEditar", "acEliminar", "acExcel"})
            EXPECT_FALSE(enabled(list, QLatin1String(a))) << form << " " << a;
    }
}

TEST_F(HistoryTest, TheEditorsGetTheContractAndTheRowsKey)
{
    for (const char* pair : {"TfrmEmploymentContractsCrgo|TfrmEmploymentContractsCgoE",
                             "TfrmEmploymentContractsRCes|TfrmEmploymentContractsCesE"}) {
        const QStringList par = QString::fromLatin1(pair).split(QLatin1Char('|'));
        listas("AC");
        auto* list = dynamic_cast<CatalogListForm*>(open(par[0], {"ContratoId=15"}));
        focusCell(list->tvDatos, 1);
        onModal(par[1], [](TfrmBase& f) { f.Close(mrCancel); });
        reply(QStringLiteral("TNomina.getHistoriaCargo"), Reply().table("result", kCargoCols, {}));
        reply(QStringLiteral("TNomina.getRetiroCes"), Reply().table("result", kRetiroCols, {}));
        EXPECT_TRUE(run(list, QStringLiteral("acEditar")));
        const QString key = par[0].endsWith(QLatin1String("Crgo")) ? QStringLiteral("2") : QStringLiteral("5");
        EXPECT_EQ(params(par[1]), (QStringList{"Operacion=1", "ContratoId=15", "RegistroId=" + key}));
    }
}

class PositionEditorTest : public EmploymentFixture {
protected:
    void SetUp() override
    {
        EmploymentFixture::SetUp();
        reply(QStringLiteral("TNomina.getHistoriaCargo"), Reply().table("result", kCargoCols, {}));
        reply(QStringLiteral("TConsole.getCargoXCod"), Reply().table("result", {"CargoId:I", "NombreCar"}, {}));
        server.on(QStringLiteral("TConsole.getCargoXCod"), {{"CodigoCar", "219"}},
                  StandInReply::object(Reply().table("result", {"CargoId:I", "NombreCar"}, {{12, "PROFESIONAL"}})));
        reply(QStringLiteral("TNomina.getTipoEmpleoXCod"), Reply().table("result", {"NombreEmp"}, {}));
        server.on(QStringLiteral("TNomina.getTipoEmpleoXCod"), {{"CodigoEmp", "219"}},
                  StandInReply::object(Reply().table("result", {"NombreEmp"}, {{"PROFESIONAL UNIVERSITARIO"}})));
        reply(QStringLiteral("TNomina.ActualizarHistoricoCgo"),
              Reply().table("result", kCargoCols,
                            {{3, 15, fecha(2026, 1, 1), QVariant(), "219", "PROFESIONAL", 2, 12, "219", "PROF", "", ""}}));
    }
    CatalogEditorForm* nuevo()
    {
        return dynamic_cast<CatalogEditorForm*>(
            open(QStringLiteral("TfrmEmploymentContractsCgoE"), {"Operacion=0", "ContratoId=15", "RegistroId=0"}));
    }
};

TEST_F(PositionEditorTest, CodesAreLookedUpAndRefusedWithTheirTexts)
{
    CatalogEditorForm* f = nuevo();
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getHistoriaCargo")), (QStringList{"ContratoId=15", "RegistroId=0"}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoEmp"), QStringLiteral("999")),
              QStringLiteral("El código de Empleo especificado no es válido"));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getTipoEmpleoXCod")), QStringList{"CodigoEmp=999"});
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoEmp"), QStringLiteral("219")), QString());
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoCar"), QStringLiteral("999")),
              QStringLiteral("El Código de cargo especificado no es válido"));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoCar"), QStringLiteral("219")), QString());
    EXPECT_EQ(f->tbRegistro()->FieldByName(QStringLiteral("CargoId"))->AsInteger(), 12);
    EXPECT_EQ(field(f->tbRegistro(), "NombreEmp"), QStringLiteral("PROFESIONAL UNIVERSITARIO"));
}

// The grade and the order of the dates, checked before anything is sent.
TEST_F(PositionEditorTest, GradeAndDateOrderAreCheckedBeforeTheSave)
{
    const struct {
        int grado;
        QDateTime ini, fin;
        const char* message;   // "" = saved
    } casos[] = {
        {0, fecha(2026, 1, 1), fecha(2026, 1, 1), "No se ha especificado el Grado Salarial"},
        {2, fecha(2026, 1, 2), fecha(2026, 1, 1), "La fecha de ingreso NO puede ser mayor a la fecha final"},
        {2, fecha(2026, 1, 1), fecha(2026, 1, 1), ""},
        {2, fecha(2026, 1, 1), QDateTime(), ""},
    };
    for (const auto& c : casos) {
        const auto antes = calls(QStringLiteral("TNomina.ActualizarHistoricoCgo")).size();
        CatalogEditorForm* f = nuevo();
        QPointer<CatalogEditorForm> abierto(f);
        EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoEmp"), QStringLiteral("219")), QString());
        EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoCar"), QStringLiteral("219")), QString());
        TClientDataSet* rec = f->tbRegistro();
        rec->Edit();
        rec->FieldByName(QStringLiteral("GradoEmpl"))->SetAsInteger(c.grado);
        rec->FieldByName(QStringLiteral("FechaIni"))->SetAsDateTime(c.ini);
        if (c.fin.isValid())
            rec->FieldByName(QStringLiteral("FechaFin"))->SetAsDateTime(c.fin);
        rec->Post();
        messages.clear();
        fd::clickButton(f, QStringLiteral("btAceptar"));
        const bool saved = !*c.message;
        EXPECT_EQ(calls(QStringLiteral("TNomina.ActualizarHistoricoCgo")).size(), antes + (saved ? 1 : 0)) << c.message;
        if (!saved)
            EXPECT_EQ(messages.lastText(), QString::fromUtf8(c.message));
        else
            EXPECT_EQ(savedRecord(QStringLiteral("TNomina.ActualizarHistoricoCgo")).value(QStringLiteral("ContratoId")).toInt(), 15);
        if (abierto && abierto->isVisible())
            abierto->Close(mrCancel);
    }
}

// The salary grade is a whole number: typed with decimals or below zero it is refused on
// Aceptar, kept as typed, instead of being stored rounded (2.5 as 3) or below zero.
TEST_F(PositionEditorTest, AGradeThatIsNoWholeNumberIsRefusedAsTyped)
{
    for (const char* typed : {"2.5", "-2", "7", "0"}) {
        SCOPED_TRACE(typed);
        const QString text = QLatin1String(typed);
        const QString message = text == QLatin1String("7") ? QString()
                                : text == QLatin1String("0")
                                    ? QStringLiteral("No se ha especificado el Grado Salarial")
                                    : QStringLiteral("El Grado Salarial debe ser un número entero mayor que cero");
        const auto antes = calls(QStringLiteral("TNomina.ActualizarHistoricoCgo")).size();
        CatalogEditorForm* f = nuevo();
        ASSERT_TRUE(f);
        QPointer<CatalogEditorForm> abierto(f);
        EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoEmp"), QStringLiteral("219")), QString());
        EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoCar"), QStringLiteral("219")), QString());
        QPointer<QLineEdit> grado = qobject_cast<QLineEdit*>(f->requireControl(QStringLiteral("dbGradoEmpl")));
        ASSERT_TRUE(grado);
        fd::focus(grado);
        grado->selectAll();
        fd::typeText(grado, text);
        messages.clear();
        fd::clickButton(f, QStringLiteral("btAceptar"));
        if (message.isEmpty()) {
            EXPECT_EQ(calls(QStringLiteral("TNomina.ActualizarHistoricoCgo")).size(), antes + 1);
            EXPECT_EQ(savedRecord(QStringLiteral("TNomina.ActualizarHistoricoCgo")).value(QStringLiteral("GradoEmpl")).toInt(), 7);
        } else {
            EXPECT_EQ(messages.lastText(), message);
            EXPECT_EQ(calls(QStringLiteral("TNomina.ActualizarHistoricoCgo")).size(), antes);
            ASSERT_TRUE(grado);
            EXPECT_EQ(grado->text(), text);
        }
        if (abierto && abierto->isVisible())
            abierto->Close(mrCancel);
    }
}

class WithdrawalEditorTest : public EmploymentFixture {};

TEST_F(WithdrawalEditorTest, RequiredValuesInOrderAndNoAmountBelowOneIsTaken)
{
    reply(QStringLiteral("TNomina.getRetiroCes"), Reply().table("result", kRetiroCols, {}));
    reply(QStringLiteral("TNomina.ActualizarRetiroCes"),
          Reply().table("result", kRetiroCols, {{6, 15, fecha(2026, 3, 1), 500000, 2, ""}}));
    const struct {
        bool fecha;
        int valor, motivo;
        const char* message;
    } casos[] = {
        {false, 500000, 2, "No se ha especificado La fecha de retiro"},
        {true, 0, 2, "No se ha especificado el valor del Retiro"},
        {true, -500000, 2, "No se ha especificado el valor del Retiro"},
        {true, 500000, 0, "No se ha especificado EL Motivo del Retiro"},
        {true, 500000, 2, ""},
    };
    for (const auto& c : casos) {
        auto* f = dynamic_cast<CatalogEditorForm*>(
            open(QStringLiteral("TfrmEmploymentContractsCesE"), {"Operacion=0", "ContratoId=15", "RegistroId=0"}));
        ASSERT_TRUE(f);
        TClientDataSet* rec = f->tbRegistro();
        rec->Edit();
        if (c.fecha)
            rec->FieldByName(QStringLiteral("FechaRet"))->SetAsDateTime(fecha(2026, 3, 1));
        rec->FieldByName(QStringLiteral("ValorRet"))->SetAsInteger(c.valor);
        if (c.motivo)
            rec->FieldByName(QStringLiteral("MotivoId"))->SetAsInteger(c.motivo);
        rec->Post();
        messages.clear();
        fd::clickButton(f, QStringLiteral("btAceptar"));
        if (*c.message) {
            EXPECT_EQ(messages.lastText(), QString::fromUtf8(c.message));
            EXPECT_TRUE(calls(QStringLiteral("TNomina.ActualizarRetiroCes")).isEmpty());
            f->Close(mrCancel);
        } else {
            const QVariantMap saved = savedRecord(QStringLiteral("TNomina.ActualizarRetiroCes"));
            EXPECT_EQ(saved.value(QStringLiteral("ContratoId")).toInt(), 15);
            EXPECT_EQ(saved.value(QStringLiteral("MotivoId")).toInt(), 2);
            EXPECT_EQ(lastParams(QStringLiteral("TNomina.getRetiroCes")), (QStringList{"ContratoId=15", "RegistroId=0"}));
        }
    }

    // An amount typed below the smallest unit of money would be stored as 0: none given.
    {
        auto* f = dynamic_cast<CatalogEditorForm*>(
            open(QStringLiteral("TfrmEmploymentContractsCesE"), {"Operacion=0", "ContratoId=15", "RegistroId=0"}));
        ASSERT_TRUE(f);
        TClientDataSet* rec = f->tbRegistro();
        rec->Edit();
        rec->FieldByName(QStringLiteral("FechaRet"))->SetAsDateTime(fecha(2026, 3, 1));
        rec->FieldByName(QStringLiteral("MotivoId"))->SetAsInteger(2);
        rec->Post();
        EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbValorRet"), QStringLiteral("0.00004")), QString());
        const auto antes = calls(QStringLiteral("TNomina.ActualizarRetiroCes")).size();
        messages.clear();
        fd::clickButton(f, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha especificado el valor del Retiro"));
        EXPECT_EQ(calls(QStringLiteral("TNomina.ActualizarRetiroCes")).size(), antes);
        f->Close(mrCancel);
    }

    // A stored withdrawal is deleted as it stands, even one whose amount is wrong.
    reply(QStringLiteral("TNomina.getRetiroCes"),
          Reply().table("result", kRetiroCols, {{6, 15, fecha(2026, 3, 1), -500000, 2, ""}}));
    auto* f = dynamic_cast<CatalogEditorForm*>(
        open(QStringLiteral("TfrmEmploymentContractsCesE"), {"Operacion=2", "ContratoId=15", "RegistroId=6"}));
    ASSERT_TRUE(f);
    const auto antes = calls(QStringLiteral("TNomina.ActualizarRetiroCes")).size();
    fd::clickButton(f, QStringLiteral("btAceptar"));
    ASSERT_EQ(calls(QStringLiteral("TNomina.ActualizarRetiroCes")).size(), antes + 1) << messages.lastText().toStdString();
    EXPECT_EQ(calls(QStringLiteral("TNomina.ActualizarRetiroCes")).last().param(QStringLiteral("Operacion")), QStringLiteral("2"));
}

class EmployeeHistoryTest : public EmploymentFixture {};

// No absences: their page is empty, the other pages show their rows and each page
// exports its own grid.
TEST_F(EmployeeHistoryTest, FourPagesFromOneReplyEachExportingItsOwnGrid)
{
    reply(QStringLiteral("TNomina.getHistorialEmpelado"),
          Reply()
              .table("result", {"ContratoId:I", "ContratoNro:S20", "NumeroNit:S20", "NombreTerc", "CodigoCar:S10", "NombreCar",
                                "Estado:S2", "FechaIngreso:D", "FechaFinal:D"},
                     {{15, "CT-15", "1015", "EMPLEADO 15", "219", "PROFESIONAL", "CE", fecha(2025, 1, 2), fecha(2026, 2, 28)}})
              .table("Asuencias", {"NovedadId:I", "FechaIni:D", "Estado:S2"}, {})
              .table("Vacaciones", {"NovedadId:I", "FechaIni:D", "DiasVac:I", "Estado:S2"},
                     {{7, fecha(2025, 12, 1), 15, "CE"}})
              .table("Liquidaciones", {"NovedadId:I", "CodigoConc:S10", "ValorCuota:C", "Estado:S2"},
                     {{8, "105", 50000, "AC"}, {9, "106", 0, "CE"}})
              .table("ContratoLog", {"FechaIng:D", "TipoContrato:I", "Salario:C", "NombreUsr"},
                     {{fecha(2025, 1, 2), 2, 1500000, "ADMIN"}}));
    auto* f = dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmEmploymentContractsHist"), {"ContratoId=15"}));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Historial del Empleado"));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getHistorialEmpelado")), QStringList{"ContratoId=15"});
    const QStringList cabecera{"CERRADO", "1015 - EMPLEADO 15", "219 - PROFESIONAL", "CT-15", "15", "02/01/2025", "28/02/2026"};
    for (int i = 0; i < cabecera.size(); ++i)
        EXPECT_EQ(f->headerValue(i)->text(), cabecera.at(i)) << i;
    EXPECT_EQ(f->tbDatos()->RecordCount(), 0);
    const struct {
        const char* grid;
        const char* action;
        int rows;
        const char* file;
    } paginas[] = {{"tvDatos", "acExcel", 0, "Historial_Ausencias_1.xlsx"},
                   {"tvVacaciones", "acExcelVacaciones", 1, "Historial_Vacaciones_1.xlsx"},
                   {"tvLiquidaciones", "acExcelLiquidaciones", 2, "Historial_Liquidaciones_1.xlsx"},
                   {"tvContratoLog", "acExcelContratoLog", 1, "Historial_Modificaciones_1.xlsx"}};
    for (const auto& p : paginas) {
        auto* grid = find<GridView>(f, QLatin1String(p.grid));
        ASSERT_TRUE(grid) << p.grid;
        EXPECT_EQ(grid->recordCount(), p.rows) << p.grid;
        EXPECT_TRUE(run(f, QLatin1String(p.action))) << p.action;
        EXPECT_TRUE(QFile::exists(folder.path() + QStringLiteral("/Temp/") + QLatin1String(p.file))) << p.file;
    }
    // Read only: nothing to add, change or remove.
    EXPECT_FALSE(f->acNuevo);
}

} // namespace
} // namespace emptest
