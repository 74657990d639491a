// The concept editor and the payroll type editor: what each nature shows, the lists of
// the payroll type, the defaults of a new record, the checks of the codes, the rights,
// the save with its sheet types, and the results the catalogue applies.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/PickListOpener.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"
#include "platform/widgets/TreeList.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>

namespace editortest {
namespace {

namespace fd = formdriver;
using formdriver::Reply;

std::string s(const QString& q) { return q.toStdString(); }

const QStringList kConcCols{
    "ConceptoId:I",  "TipoNomId:I",   "CodigoConc:S10",  "NombreConc:S60",  "Titulo:S20",     "Unidad:S10",
    "Prioridad:I",   "Descripcion:M", "Naturaleza:I",    "Frecuencia:I",    "PerGracia:I",    "Aplica:S1",
    "IndCantidad:S1", "IndValor:S1",  "IndTercero:S1",   "IndBase:S1",      "IndLiquida:S1",  "IndSaldo:S1",
    "IndCartera:S1", "Proyecto:S1",   "Informativo:S1",  "IndPlanilla:S1",  "CuentaCXP:S20",  "NombreCXP",
    "CuentaCXPE:S20", "NombreCXPE",   "NumeroNit:S20",   "TerceroId:I",     "NombreTerc",     "CodigoFdo:S10",
    "EntidadId:I",   "NombreFdo",     "CuentaIdA:S20",   "NombreAdm",       "CuentaIdV:S20",  "NombreVta",
    "CuentaIdP:S20", "NombrePro",     "CuentaIdEA:S20",  "NombreEAdm",      "CuentaIdEV:S20", "NombreEVta",
    "CuentaIdEP:S20", "NombreEPro",   "ProSalario:S1",   "ProSalarioLiq:S1", "proFiscal:S1",  "proFiscalLiq:S1",
    "ProVacacion:S1", "ProServicio:S1", "ProCesantia:S1", "ProRiesgo:S1",   "GrupoPila:S3",   "GrupoDIAN:I",
    "CodigoNE:S10",  "CodigoLiq:S10", "RubroAPrv:S20",   "RubroPPrv:S20",   "RubroJPrv:S20",  "RubroAPbl:S20",
    "RubroPPbl:S20", "RubroJPbl:S20"};
const QStringList kTipoCols{"TipoNomId:I",   "NombreTNom:S60", "Descripcion:M", "Frecuencia:I",
                            "CuentaId:S20",  "NombreCuenta",   "CuentaLq:S20",  "NombreCtaLiq",
                            "PrestacionServ:S1"};
const QStringList kListaTipoCols{"TipoNomId:I", "NombreTNom:S60", "Frecuencia:I", "Descripcion:S120"};
const QStringList kListaConcCols{"ConceptoId:I", "CodigoConc:S10", "NombreConc:S60", "Naturaleza:I", "Aplica:S1",
                                 "CuentaIdA:S20", "CuentaCXP:S20", "CuentaIdEA:S20", "Frecuencia:I", "PerGracia:I",
                                 "CodigoLiq:S10"};

QVariantMap concepto(int naturaleza)
{
    return {{"ConceptoId", 55}, {"TipoNomId", 5},     {"CodigoConc", "HEX"},   {"NombreConc", "HORAS EXTRA"},
            {"Naturaleza", naturaleza}, {"Frecuencia", 4}, {"PerGracia", 2}, {"Aplica", "S"},
            {"GrupoDIAN", 36},  {"CodigoLiq", ""},     {"CuentaIdA", "510506.01"}};
}

// The reply of getConceptoTipoNom: the concept, its payroll type and the lists.
Reply cargue(const QVariantMap& row, int frecuenciaTipo = 4, const QList<int>& planillas = {1})
{
    QList<QVariantList> deConcepto;
    for (int id : planillas)
        deConcepto << QVariantList{55, id};
    return Reply()
        .member("result", fd::rowsJson(kConcCols, {row}))
        .table("TipoNom", kTipoCols, {{3, "NOMINA ADMIN", "", frecuenciaTipo, "", "", "", "", "N"}})
        .table("Planillas", {"TipoLiqId:I", "NombreTLiq:S60", "Titulo:S10"},
               {{1, "PLANILLA QUINCENAL", "QUI"}, {2, "PLANILLA MENSUAL", "MEN"}, {3, "PRIMA DE SERVICIOS", "PRI"}})
        .table("PlanillasXConc", {"ConceptoId:I", "TipoLiqId:I"}, deConcepto)
        .table("CodigosLiq", {"CodigoLiq:S10", "NombreLiq:S60"}, {{"SALARIO", "SALARIO BASICO"}, {"AUXTRA", "AUXILIO DE TRANSPORTE"}})
        .table("CodigosNE", {"CodigoNE:S10", "NombreCodNE:S60"}, {{"NIE001", "SUELDO"}});
}

// Whether a control is shown on its page: neither it nor a group holding it is hidden.
bool shown(QWidget* w)
{
    for (QWidget* p = w; p && !qobject_cast<TabSheet*>(p); p = p->parentWidget())
        if (p->isHidden())
            return false;
    return w != nullptr;
}

class EditorTest : public moduletest::ModuleFixture {
protected:
    EditorTest() : ModuleFixture(QStringLiteral("PAYROLLCONCEPTS.BPL")) {}

    void SetUp() override
    {
        clock = std::make_unique<ManualClock>(naive::dateTime(2024, 1, 15, 8, 0));
        scopedClock = std::make_unique<ScopedClock>(*clock);
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,TNM=S,CON=S,PRC=S,CTA=S"));
        picklists::install();
        for (const char* cls : {"TfrmThirdPartyRegistryView", "TfrmHealthFundAdminsView"})
            picklists::installDouble(QLatin1String(cls));
        picklists::reset();
        reply(QStringLiteral("TNomina.getConceptoTipoNom"), cargue(concepto(1)));
        reply(QStringLiteral("TNomina.getTipoNomina"),
              Reply().table("result", kTipoCols, {{3, "NOMINA ADMIN", "ADMINISTRATIVOS", 4, "250505.01", "SALARIOS", "", "", "N"}}));
    }
    void TearDown() override
    {
        ModuleFixture::TearDown();
        scopedClock.reset();
        clock.reset();
        picklists::reset();
    }
    // Other rights from now on: the session asks again once its answers are a minute old.
    void rights(const char* commaText)
    {
        clock->advanceMs(61 * 1000);
        permisos(QLatin1String(commaText));
    }

    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<ScopedClock> scopedClock;

    static QStringList conceptLines(int op, int naturaleza, const QString& tipo = QStringLiteral("NOMINA ADMIN - (Mensual)"))
    {
        return {QStringLiteral("Operacion=%1").arg(op), QStringLiteral("ConceptoId=55"), QStringLiteral("TipoNomId=3"),
                QStringLiteral("NombreTipoNom=") + tipo, QStringLiteral("Naturaleza=%1").arg(naturaleza)};
    }
    CatalogEditorForm* conceptEditor(int op, int naturaleza, const QString& tipo = QStringLiteral("NOMINA ADMIN - (Mensual)"))
    {
        return catalog->openEditor(QStringLiteral("TfrmPayrollConceptsConc"), conceptLines(op, naturaleza, tipo));
    }
    // The editor opened with a finish callback that keeps the stored row handed back.
    CatalogEditorForm* conceptKeepingResult(int op, int naturaleza)
    {
        kept.clear();
        keptOperacion.clear();
        TfrmBase* f = shell->open(QStringLiteral("TfrmPayrollConceptsConc"), conceptLines(op, naturaleza), library,
                                  [this](QObject*, StringList& results) {
                                      keptOperacion = results.values(QStringLiteral("Operacion"));
                                      if (TClientDataSet* row = TfrmBase::getClientDataSet(results, QStringLiteral("Concepto")))
                                          for (int i = 0; i < row->FieldCount(); ++i)
                                              kept.insert(row->Fields(i)->FieldName(), row->Fields(i)->AsString());
                                  });
        return dynamic_cast<CatalogEditorForm*>(f);
    }
    QVariantMap kept;
    QString keptOperacion;
    CatalogEditorForm* payrollType(int op)
    {
        return catalog->openEditor(QStringLiteral("TfrmPayrollConceptsTNom"),
                                   {QStringLiteral("Operacion=%1").arg(op), QStringLiteral("TipoNomId=3")});
    }
    static QString campo(CatalogEditorForm* f, const char* field)
    {
        return f->tbRegistro()->FieldByName(QLatin1String(field))->AsString();
    }
    static bool visible(CatalogEditorForm* f, const char* name) { return shown(f->findChild<QWidget*>(QLatin1String(name))); }
    static QGroupBox* group(CatalogEditorForm* f, const char* name) { return f->findChild<QGroupBox*>(QLatin1String(name)); }
};

// ---------------------------------------------------------------- concept editor

TEST_F(EditorTest, ANewDeductionTakesTheTabsNatureAndTheDefaults)
{
    reply(QStringLiteral("TNomina.getConceptoTipoNom"), cargue(concepto(1)));
    CatalogEditorForm* f = conceptEditor(0, 7);
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getConceptoTipoNom")), (QStringList{"TipoNomId=3", "ConceptoId=55"}));
    EXPECT_EQ(f->Caption(), QStringLiteral("Nuevo concepto: Descuento Ocasional"));
    EXPECT_TRUE(visible(f, "dbNumeroNit"));
    EXPECT_TRUE(visible(f, "lbNumeroNit"));
    EXPECT_FALSE(visible(f, "dbCodigoFdo"));
    EXPECT_FALSE(visible(f, "dbFrecuencia"));
    EXPECT_TRUE(visible(f, "dbIndCartera"));
    EXPECT_TRUE(visible(f, "dbProyecto"));
    EXPECT_TRUE(f->sheet(QStringLiteral("tsContabilizacion"))->TabVisible());
    EXPECT_FALSE(group(f, "gbEmpleado")->isVisibleTo(f->sheet(QStringLiteral("tsContabilizacion"))));
    EXPECT_EQ(group(f, "gbCuentaXPagar")->title(), QStringLiteral(" Cuenta x Pagar : "));
    EXPECT_FALSE(group(f, "gbCuentaXPagar")->isHidden());
    EXPECT_EQ(group(f, "gbEmpresa")->title(), QStringLiteral(" Aporte de la Empresa : "));
    EXPECT_FALSE(group(f, "gbEmpresa")->isHidden());
    EXPECT_EQ(qobject_cast<QAbstractButton*>(f->control(QStringLiteral("dbAplica")))->text(),
              QStringLiteral("APLICA para el tipo de Nómina \"NOMINA ADMIN - (Mensual)\""));

    // The record starts over, with the tab's nature and the type's frequency.
    TClientDataSet* rec = f->tbRegistro();
    EXPECT_EQ(rec->RecordCount(), 1);
    EXPECT_TRUE(rec->FieldByName(QStringLiteral("ConceptoId"))->IsNull());
    EXPECT_EQ(campo(f, "CodigoConc"), QString());
    struct Default {
        const char* field;
        const char* value;
    } const defaults[] = {{"TipoNomId", "3"},     {"Naturaleza", "7"},    {"Frecuencia", "4"},    {"PerGracia", "0"},
                          {"IndLiquida", "S"},    {"Aplica", "S"},        {"Informativo", "N"},   {"IndPlanilla", "N"},
                          {"IndTercero", "N"},    {"IndCantidad", "N"},   {"IndValor", "N"},      {"IndBase", "N"},
                          {"IndSaldo", "N"},      {"IndCartera", "N"},    {"Proyecto", "N"},      {"ProSalario", "N"},
                          {"ProSalarioLiq", "N"}, {"ProRiesgo", "N"},     {"proFiscal", "N"},     {"proFiscalLiq", "N"},
                          {"ProVacacion", "N"},   {"ProServicio", "N"},   {"ProCesantia", "N"}};
    for (const Default& d : defaults)
        EXPECT_EQ(campo(f, d.field), QLatin1String(d.value)) << d.field;
    // The sheet types of the concept focused in the catalogue are not the new one's: none
    // is checked, and none is sent unless the user checks it.
    auto* planillas = f->findChild<CheckComboBox*>(QStringLiteral("cbPlanilla"));
    ASSERT_EQ(planillas->count(), 3);
    EXPECT_TRUE(planillas->checkedTags().isEmpty());
    typeAndLeave(f, QStringLiteral("dbCodigoConc"), QStringLiteral("DES"));
    typeAndLeave(f, QStringLiteral("dbNombreConc"), QStringLiteral("DESCUENTO LIBRANZA"));
    reply(QStringLiteral("TNomina.ActualizarConcepto"), Reply().member("result", fd::rowsJson(kListaConcCols, {concepto(7)})));
    EXPECT_EQ(catalog->accept(*f), QString());
    ASSERT_FALSE(calls(QStringLiteral("TNomina.ActualizarConcepto")).isEmpty());
    EXPECT_TRUE(fd::tableRows(calls(QStringLiteral("TNomina.ActualizarConcepto")).last().param(QStringLiteral("PlanillasXConc")))
                    .isEmpty());

    // A nature outside the table keeps the plain caption.
    catalog->close(f);
    CatalogEditorForm* otro = conceptEditor(0, 4);
    EXPECT_EQ(otro->Caption(), QStringLiteral("Concepto"));
}

TEST_F(EditorTest, EachNatureShowsItsPartsOfTheForm)
{
    struct Case {
        int n;
        bool cartera, amounts, periods, tercero, entidad, bases, contable;
        bool payable, employee, employer;
        const char* employeeCaption;
        const char* employerCaption;
    } const cases[] = {
        {1, false, true, true, false, false, true, true, false, true, false, " Cuenta x Tipo de Gasto : ", " Aporte Empresa : "},
        {2, true, true, false, false, false, true, true, false, true, false, " Cuenta x Tipo de Gasto : ", " Aporte Empresa : "},
        {6, false, false, true, false, false, false, true, true, false, true, " Empleado : ", " Aporte de la Empresa : "},
        {7, true, true, false, true, false, false, true, true, false, true, " Empleado : ", " Aporte de la Empresa : "},
        {8, false, false, true, false, true, false, true, true, false, true, " Empleado : ", " Provisión / Aporte : "},
        {9, false, true, true, false, true, false, true, true, false, true, " Empleado : ", " Provisión / Aporte : "},
        {3, false, false, false, false, false, false, false, true, true, true, " Empleado : ", " Aporte Empresa : "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // The record's own nature rules, whatever the tab said.
        reply(QStringLiteral("TNomina.getConceptoTipoNom"), cargue(concepto(c.n)));
        CatalogEditorForm* f = conceptEditor(1, 1);
        ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
        for (const char* name : {"dbIndCartera", "dbProyecto"})
            EXPECT_EQ(visible(f, name), c.cartera) << name;
        for (const char* name : {"dbIndCantidad", "dbIndValor", "dbIndSaldo"})
            EXPECT_EQ(visible(f, name), c.amounts) << name;
        for (const char* name : {"dbIndTercero", "dbIndBase", "dbIndLiquida", "dbInformativo", "dbIndPlanilla"})
            EXPECT_TRUE(visible(f, name)) << name;
        EXPECT_EQ(visible(f, "dbFrecuencia"), c.periods);
        EXPECT_EQ(visible(f, "dbPerGracia"), c.periods);
        EXPECT_EQ(visible(f, "dbNumeroNit"), c.tercero);
        EXPECT_EQ(visible(f, "dbNombreTerc"), c.tercero);
        EXPECT_EQ(visible(f, "dbCodigoFdo"), c.entidad);
        EXPECT_EQ(visible(f, "lbCodigoFdo"), c.entidad);
        EXPECT_EQ(visible(f, "dbProSalario"), c.bases);
        EXPECT_EQ(f->sheet(QStringLiteral("tsContabilizacion"))->TabVisible(), c.contable);
        EXPECT_EQ(!group(f, "gbCuentaXPagar")->isHidden(), c.payable);
        EXPECT_EQ(!group(f, "gbEmpleado")->isHidden(), c.employee);
        EXPECT_EQ(!group(f, "gbEmpresa")->isHidden(), c.employer);
        EXPECT_EQ(group(f, "gbEmpleado")->title(), QString::fromUtf8(c.employeeCaption));
        EXPECT_EQ(group(f, "gbEmpresa")->title(), QString::fromUtf8(c.employerCaption));
        // The entity is on the row of the third party.
        auto* grid = qobject_cast<QGridLayout*>(group(f, "gbDatos")->layout());
        int rowNit = -1, rowFdo = -2, span = 0, col = 0;
        grid->getItemPosition(grid->indexOf(f->control(QStringLiteral("dbNumeroNit"))), &rowNit, &col, &span, &span);
        grid->getItemPosition(grid->indexOf(f->control(QStringLiteral("dbCodigoFdo"))), &rowFdo, &col, &span, &span);
        EXPECT_EQ(rowNit, rowFdo);
        // A modified concept keeps its data, its settings going to the type viewed.
        EXPECT_EQ(f->Caption(), QStringLiteral("Concepto"));
        EXPECT_EQ(campo(f, "CodigoConc"), QStringLiteral("HEX"));
        EXPECT_EQ(campo(f, "TipoNomId"), QStringLiteral("3"));
        catalog->close(f);
    }
}

TEST_F(EditorTest, TheListsFollowThePayrollTypeAndTheReply)
{
    struct Case {
        int frecuencia;
        QStringList frecuencias;
        const char* unidad;
        const char* unidades;
    } const cases[] = {
        {4, {"4=Mensual", "5=Cada 2 Meses", "6=Cada 3 Meses", "7=Cada 4 Meses", "8=Cada 6 Meses", "9=Cada Año"}, "Mes", "Meses"},
        {3,
         {"3=Quincenal", "4=Mensual", "5=Cada 2 Meses", "6=Cada 3 Meses", "7=Cada 4 Meses", "8=Cada 6 Meses", "9=Cada Año"},
         "Quincena",
         "Quincenas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frecuencia);
        reply(QStringLiteral("TNomina.getConceptoTipoNom"), cargue(concepto(1), c.frecuencia, {1, 3}));
        CatalogEditorForm* f = conceptEditor(1, 1);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(catalog->items(*f, QStringLiteral("dbFrecuencia")), c.frecuencias);
        const QStringList gracias = catalog->items(*f, QStringLiteral("dbPerGracia"));
        ASSERT_EQ(gracias.size(), 13);
        EXPECT_EQ(gracias.at(0), QStringLiteral("0=Este(a) ") + QLatin1String(c.unidad));
        EXPECT_EQ(gracias.at(1), QStringLiteral("1=Dentro de 1 ") + QLatin1String(c.unidad));
        EXPECT_EQ(gracias.at(2), QStringLiteral("2=Dentro de 2 ") + QLatin1String(c.unidades));
        EXPECT_EQ(gracias.at(12), QStringLiteral("12=Dentro de 12 ") + QLatin1String(c.unidades));
        // The concept's stored choices are shown.
        EXPECT_EQ(qobject_cast<ImageComboBox*>(f->control(QStringLiteral("dbPerGracia")))->currentText(),
                  QStringLiteral("Dentro de 2 ") + QLatin1String(c.unidades));
        EXPECT_EQ(catalog->items(*f, QStringLiteral("dbCodigoLiq")),
                  (QStringList{"=-- No Aplica --", "SALARIO=SALARIO BASICO", "AUXTRA=AUXILIO DE TRANSPORTE"}));
        EXPECT_EQ(catalog->items(*f, QStringLiteral("dbCodigoNE")), (QStringList{"=-- No Definido --", "NIE001=SUELDO"}));
        EXPECT_EQ(catalog->items(*f, QStringLiteral("dbGrupoPila")).first(), QStringLiteral("=-- No Aplica --"));
        const QStringList dian = catalog->items(*f, QStringLiteral("dbGrupoDIAN"));
        EXPECT_EQ(dian.size(), 20);
        EXPECT_FALSE(dian.join(',').contains(QStringLiteral("49=")));
        EXPECT_EQ(qobject_cast<ImageComboBox*>(f->control(QStringLiteral("dbGrupoDIAN")))->currentText(),
                  QStringLiteral("36. Pagos por salarios o emolumentos eclesiásticos"));
        // The sheet types, those of the concept checked, by their short titles.
        auto* planillas = f->findChild<CheckComboBox*>(QStringLiteral("cbPlanilla"));
        ASSERT_EQ(planillas->count(), 3);
        EXPECT_EQ(planillas->itemText(0), QStringLiteral("PLANILLA QUINCENAL"));
        EXPECT_EQ(planillas->checkedTags(), (QList<qint64>{1, 3}));
        EXPECT_EQ(planillas->displayValue().toString(), QStringLiteral("QUI, PRI"));
        catalog->close(f);
    }
    // Nothing checked: the box says so.
    reply(QStringLiteral("TNomina.getConceptoTipoNom"), cargue(concepto(1), 4, {}));
    CatalogEditorForm* f = conceptEditor(1, 1);
    EXPECT_EQ(f->findChild<CheckComboBox*>(QStringLiteral("cbPlanilla"))->displayValue().toString(),
              QStringLiteral("-- Ninguna Planilla --"));
}

// Aceptar stores the sheet types as checked: a reply that left out the list, or the stored
// concept's own, opens no editor that would store the concept with none.
TEST_F(EditorTest, AReplyWithoutTheSheetTypesOpensNoEditorThatWouldStoreNone)
{
    const auto sin = [](const char* AMissing) {
        Reply r = Reply().member("result", fd::rowsJson(kConcCols, {concepto(1)}))
                      .table("TipoNom", kTipoCols, {{3, "NOMINA ADMIN", "", 4, "", "", "", "", "N"}});
        if (QLatin1String(AMissing) != QLatin1String("Planillas"))
            r.table("Planillas", {"TipoLiqId:I", "NombreTLiq:S60", "Titulo:S10"}, {{1, "PLANILLA QUINCENAL", "QUI"}});
        if (QLatin1String(AMissing) != QLatin1String("PlanillasXConc"))
            r.table("PlanillasXConc", {"ConceptoId:I", "TipoLiqId:I"}, {{55, 1}});
        return r;
    };
    struct Case {
        const char* missing;
        int op;
    } const cases[] = {{"Planillas", 1}, {"PlanillasXConc", 1}, {"Planillas", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.missing) + " " + std::to_string(c.op));
        reply(QStringLiteral("TNomina.getConceptoTipoNom"), sin(c.missing));
        QString refusal;
        try {
            conceptEditor(c.op, 1);
        } catch (const AppError& e) {
            refusal = e.message();
        }
        EXPECT_EQ(refusal, QStringLiteral("El servidor no devolvió los tipos de planilla del concepto."));
    }
    EXPECT_TRUE(calls(QStringLiteral("TNomina.ActualizarConcepto")).isEmpty());
    // A new concept starts with none of its own: the list is all it needs.
    reply(QStringLiteral("TNomina.getConceptoTipoNom"), sin("PlanillasXConc"));
    CatalogEditorForm* f = conceptEditor(0, 1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->findChild<CheckComboBox*>(QStringLiteral("cbPlanilla"))->count(), 1);
    catalog->close(f);
}

TEST_F(EditorTest, TheBudgetPageNeedsTheCompanysBudget)
{
    for (const char* flag : {"S", "N"}) {
        SCOPED_TRACE(flag);
        sessionRow(QStringLiteral("PresuptoOf"), QLatin1String(flag));
        CatalogEditorForm* f = conceptEditor(1, 1);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->sheet(QStringLiteral("tsPresupuesto"))->TabVisible(), QLatin1String(flag) == QLatin1String("S"));
        catalog->close(f);
    }
}

TEST_F(EditorTest, SavingSendsTheCheckedSheetTypesAndTheListShowsTheirTitles)
{
    struct Case {
        QList<int> checked;
        int rows;
        const char* plan;
    } const cases[] = {{{1, 2}, 2, "QUI;MEN;"}, {{}, 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plan);
        reply(QStringLiteral("TNomina.getConceptoTipoNom"), cargue(concepto(1), 4, {3}));
        reply(QStringLiteral("TNomina.ActualizarConcepto"), Reply().member("result", fd::rowsJson(kListaConcCols, {concepto(1)})));
        CatalogEditorForm* f = conceptKeepingResult(1, 1);
        ASSERT_NE(f, nullptr);
        auto* planillas = f->findChild<CheckComboBox*>(QStringLiteral("cbPlanilla"));
        for (int i = 0; i < planillas->count(); ++i)
            planillas->setChecked(i, c.checked.contains(int(planillas->ItemTag(i))));
        EXPECT_EQ(catalog->accept(*f), QString());
        const auto sent = calls(QStringLiteral("TNomina.ActualizarConcepto"));
        ASSERT_FALSE(sent.isEmpty());
        EXPECT_EQ(sent.last().paramNames(), (QStringList{"Registro", "PlanillasXConc", "Operacion"}));
        EXPECT_EQ(sent.last().param(QStringLiteral("Operacion")), QStringLiteral("1"));
        EXPECT_EQ(savedRecord(QStringLiteral("TNomina.ActualizarConcepto")).value(QStringLiteral("TipoNomId")).toInt(), 3);
        // Exactly the payroll type and the sheet type of each row.
        const QJsonObject table = QJsonDocument::fromJson(sent.last().param(QStringLiteral("PlanillasXConc")).toUtf8()).object();
        EXPECT_EQ(table.value(QStringLiteral("table")).toArray(),
                  (QJsonArray{QJsonArray{"TipoNomId", 3, 0}, QJsonArray{"TipoLiqId", 3, 0}}));
        const QList<QVariantMap> rows = fd::tableRows(sent.last().param(QStringLiteral("PlanillasXConc")));
        ASSERT_EQ(rows.size(), c.rows);
        for (int i = 0; i < c.rows; ++i) {
            EXPECT_EQ(rows[i].value(QStringLiteral("TipoNomId")).toInt(), 3);
            EXPECT_EQ(rows[i].value(QStringLiteral("TipoLiqId")).toInt(), c.checked[i]);
        }
        // The stored row handed back carries the display fields, the titles among them.
        EXPECT_EQ(kept.value(QStringLiteral("NombreConc")).toString(), QStringLiteral("HORAS EXTRA"));
        EXPECT_EQ(kept.value(QStringLiteral("NombrePlan")).toString(), QLatin1String(c.plan));
        EXPECT_TRUE(kept.contains(QStringLiteral("PerGraciaNom")));
        EXPECT_EQ(keptOperacion, QStringLiteral("1"));
    }
}

TEST_F(EditorTest, TheCodesAreCheckedWhenTheirBoxesAreLeft)
{
    reply(QStringLiteral("TNomina.getConceptoTipoNom"), cargue(concepto(7)));
    CatalogEditorForm* f = conceptEditor(1, 7);
    ASSERT_NE(f, nullptr);
    const QString noAuxiliar =
        QStringLiteral("Solo se permite especificar cuentas Auxiliares. La cuenta especificada no es una cuenta Auxiliar");
    // An account without a point is refused before any call.
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCuentaCXP"), QStringLiteral("110505")), noAuxiliar);
    EXPECT_TRUE(calls(QStringLiteral("TContable.getCuentaContable")).isEmpty());
    reply(QStringLiteral("TContable.getCuentaContable"), Reply().table("result", {"CuentaId:S20", "NombreCuenta"}, {}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCuentaIdEA"), QStringLiteral("510506.99")),
              QStringLiteral("La cuenta contable especificada no es una cuenta válida"));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getCuentaContable")), QStringList{"CuentaId=510506.99"});
    reply(QStringLiteral("TContable.getCuentaContable"),
          Reply().table("result", {"CuentaId:S20", "NombreCuenta"}, {{"238030.01", "FONDOS DE EMPLEADOS"}}));
    struct Account {
        const char* box;
        const char* name;
    } const accounts[] = {{"dbCuentaCXP", "NombreCXP"},   {"dbCuentaCXPE", "NombreCXPE"}, {"dbCuentaIdA", "NombreAdm"},
                          {"dbCuentaIdV", "NombreVta"},   {"dbCuentaIdP", "NombrePro"},   {"dbCuentaIdEA", "NombreEAdm"},
                          {"dbCuentaIdEV", "NombreEVta"}, {"dbCuentaIdEP", "NombreEPro"}};
    for (const Account& a : accounts) {
        EXPECT_EQ(typeAndLeave(f, QLatin1String(a.box), QStringLiteral("238030.01")), QString()) << a.box;
        EXPECT_EQ(campo(f, a.name), QStringLiteral("FONDOS DE EMPLEADOS")) << a.box;
    }

    // The third party: found, refused, and emptied (its id and name go with it).
    reply(QStringLiteral("TContable.getTerceroXNit"),
          Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{77, "FONDO DE EMPLEADOS SALUD"}}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbNumeroNit"), QStringLiteral("900123")), QString());
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getTerceroXNit")), QStringList{"NumeroNit=900123"});
    EXPECT_EQ(campo(f, "TerceroId"), QStringLiteral("77"));
    EXPECT_EQ(campo(f, "NombreTerc"), QStringLiteral("FONDO DE EMPLEADOS SALUD"));
    reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table("result", {"TerceroId:I", "NombreTerc"}, {}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbNumeroNit"), QStringLiteral("1")),
              QStringLiteral("El número de Identificación especificado no es válido"));
    const int calls3 = int(calls(QStringLiteral("TContable.getTerceroXNit")).size());
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbNumeroNit"), QString()), QString());
    EXPECT_EQ(calls(QStringLiteral("TContable.getTerceroXNit")).size(), calls3);
    EXPECT_EQ(campo(f, "TerceroId"), QStringLiteral("0"));
    EXPECT_EQ(campo(f, "NombreTerc"), QString());

    // The entity of a parafiscal contribution: any fund type; refused and emptied codes leave no id.
    catalog->close(f);
    reply(QStringLiteral("TNomina.getConceptoTipoNom"), cargue(concepto(8)));
    f = conceptEditor(1, 8);
    ASSERT_NE(f, nullptr);
    reply(QStringLiteral("TNomina.getFondoXCodigo"), Reply().table("result", {"FondoId:I", "NombreFdo"}, {{12, "SENA"}}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoFdo"), QStringLiteral("PASENA")), QString());
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getFondoXCodigo")), (QStringList{"TipoFondo=", "CodigoFdo=PASENA"}));
    EXPECT_EQ(campo(f, "EntidadId"), QStringLiteral("12"));
    EXPECT_EQ(campo(f, "NombreFdo"), QStringLiteral("SENA"));
    reply(QStringLiteral("TNomina.getFondoXCodigo"), Reply().table("result", {"FondoId:I", "NombreFdo"}, {}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoFdo"), QStringLiteral("XX")),
              QStringLiteral("El Código especificado no corresponde a una Administradora de Seguridad Social registrada"));
    EXPECT_EQ(campo(f, "EntidadId"), QStringLiteral("0"));
    const int fondos = int(calls(QStringLiteral("TNomina.getFondoXCodigo")).size());
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoFdo"), QString()), QString());
    EXPECT_EQ(calls(QStringLiteral("TNomina.getFondoXCodigo")).size(), fondos);
    EXPECT_EQ(campo(f, "EntidadId"), QStringLiteral("0"));
}

TEST_F(EditorTest, PickListsFillTheirBoxes)
{
    reply(QStringLiteral("TNomina.getConceptoTipoNom"), cargue(concepto(8)));
    reply(QStringLiteral("TNomina.getFondoXCodigo"), Reply().table("result", {"FondoId:I", "NombreFdo"}, {{12, "SENA"}}));
    reply(QStringLiteral("TContable.getCuentaContable"),
          Reply().table("result", {"CuentaId:S20", "NombreCuenta"}, {{"510568.01", "APORTES ARL"}}));
    CatalogEditorForm* f = conceptEditor(1, 8);
    ASSERT_NE(f, nullptr);
    struct Case {
        const char* box;
        const char* cls;
        const char* result;
        const char* field;
    } const cases[] = {{"dbCodigoFdo", "TfrmHealthFundAdminsView", "PASENA", "CodigoFdo"},
                       {"dbCuentaIdEA", "TfrmChartOfAccountsView", "510568.01", "CuentaIdEA"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        picklists::script(QLatin1String(c.cls), {QStringLiteral("result=") + QLatin1String(c.result)});
        ASSERT_TRUE(f->pickLists()->open(f->control(QLatin1String(c.box))));
        EXPECT_EQ(picklists::openings(QLatin1String(c.cls)).last(), QStringList{"RETURN=SI"});
        EXPECT_EQ(campo(f, c.field), QLatin1String(c.result));
    }
    // What the lists gave is checked before the save.
    reply(QStringLiteral("TNomina.ActualizarConcepto"), Reply().member("result", fd::rowsJson(kListaConcCols, {concepto(8)})));
    EXPECT_EQ(catalog->accept(*f), QString());
    const QVariantMap sent = savedRecord(QStringLiteral("TNomina.ActualizarConcepto"));
    EXPECT_EQ(sent.value(QStringLiteral("EntidadId")).toInt(), 12);
    EXPECT_EQ(sent.value(QStringLiteral("NombreFdo")).toString(), QStringLiteral("SENA"));
    EXPECT_EQ(sent.value(QStringLiteral("NombreEAdm")).toString(), QStringLiteral("APORTES ARL"));
}

TEST_F(EditorTest, RequiredValuesRightsAndDeletion)
{
    // No code: nothing is sent.
    CatalogEditorForm* f = conceptEditor(0, 1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el Código para el concepto de Liquidación"));
    catalog->type(*f, QStringLiteral("dbCodigoConc"), QStringLiteral("HEX"));
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el Nombre para el concepto de Liquidación"));
    EXPECT_TRUE(calls(QStringLiteral("TNomina.ActualizarConcepto")).isEmpty());
    catalog->close(f);

    // Deleting: asked by the caption, the data page locked, operation 2 sent.
    reply(QStringLiteral("TNomina.ActualizarConcepto"), Reply().member("result", fd::rowsJson(kListaConcCols, {concepto(1)})));
    f = conceptEditor(2, 1);
    EXPECT_EQ(f->Caption(), QStringLiteral("Eliminar Concepto?"));
    EXPECT_FALSE(f->tsCaptura()->isEnabled());
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.ActualizarConcepto")).last(), QStringLiteral("Operacion=2"));

    // Without "CON" the concept is only looked at.
    rights("RUN=S,TNM=S,PRC=S,CTA=S");
    f = conceptEditor(1, 1);
    EXPECT_FALSE(f->btAceptar()->isEnabled());
    EXPECT_FALSE(f->tsCaptura()->isEnabled());
    EXPECT_TRUE(f->sheet(QStringLiteral("tsContabilizacion"))->isEnabled());
    EXPECT_TRUE(f->btCerrar()->isEnabled());
}

// The order of liquidation is a whole number: typed with decimals or below zero it is
// refused on Aceptar, kept as typed, instead of being stored rounded (2.5 as 3).
TEST_F(EditorTest, AnOrderOfLiquidationThatIsNoWholeNumberIsRefusedAsTyped)
{
    for (const char* typed : {"2.5", "-1", "0.0001"}) {
        SCOPED_TRACE(typed);
        CatalogEditorForm* f = conceptEditor(1, 1);
        ASSERT_NE(f, nullptr);
        auto* orden = qobject_cast<QLineEdit*>(f->requireControl(QStringLiteral("dbPrioridad")));
        ASSERT_NE(orden, nullptr);
        fd::focus(orden);
        orden->selectAll();
        fd::typeText(orden, QLatin1String(typed));
        EXPECT_EQ(catalog->accept(*f),
                  QStringLiteral("El Orden de Liquidación debe ser un número entero, cero o mayor"));
        EXPECT_TRUE(calls(QStringLiteral("TNomina.ActualizarConcepto")).isEmpty());
        EXPECT_EQ(orden->text(), QLatin1String(typed));
        catalog->close(f);
    }
    // A whole number is the order stored.
    reply(QStringLiteral("TNomina.ActualizarConcepto"), Reply().member("result", fd::rowsJson(kListaConcCols, {concepto(1)})));
    CatalogEditorForm* f = conceptEditor(1, 1);
    ASSERT_NE(f, nullptr);
    catalog->type(*f, QStringLiteral("dbPrioridad"), QStringLiteral("12"));
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(savedRecord(QStringLiteral("TNomina.ActualizarConcepto")).value(QStringLiteral("Prioridad")).toInt(), 12);
}

// ---------------------------------------------------------------- payroll type editor

TEST_F(EditorTest, APayrollTypeIsMadeCheckedAndSaved)
{
    CatalogEditorForm* f = payrollType(0);
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(f->Caption(), QStringLiteral("Tipo de Nómina"));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getTipoNomina")), QStringList{"TipoNomId=3"});
    EXPECT_EQ(catalog->items(*f, QStringLiteral("dbFrecuencia")), (QStringList{"3=Liquidación Quincenal", "4=Liquidacion Mensual"}));
    // A new type: fortnightly, not for service contracts, no key.
    EXPECT_EQ(campo(f, "Frecuencia"), QStringLiteral("3"));
    EXPECT_EQ(campo(f, "PrestacionServ"), QStringLiteral("N"));
    EXPECT_TRUE(f->tbRegistro()->FieldByName(QStringLiteral("TipoNomId"))->IsNull());
    EXPECT_EQ(campo(f, "NombreTNom"), QString());
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el Nombre del Tipo de Nómina"));

    // The accounts: auxiliary ones only, looked up, their names kept.
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCuentaId"), QStringLiteral("110505")),
              QStringLiteral("Solo se permite especificar cuentas Auxiliares. La cuenta especificada no es una cuenta Auxiliar"));
    // A refused box keeps the focus until it holds something it accepts.
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCuentaId"), QString()), QString());
    reply(QStringLiteral("TContable.getCuentaContable"), Reply().table("result", {"CuentaId:S20", "NombreCuenta"}, {}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCuentaLq"), QStringLiteral("250505.09")),
              QStringLiteral("La cuenta contable especificada no es una cuenta válida"));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCuentaLq"), QString()), QString());
    for (const auto& [box, name, cuenta] : {std::tuple{"dbCuentaId", "NombreCuenta", "SALARIOS POR PAGAR"},
                                            std::tuple{"dbCuentaLq", "NombreCtaLiq", "LIQUIDACIONES POR PAGAR"}}) {
        reply(QStringLiteral("TContable.getCuentaContable"),
              Reply().table("result", {"CuentaId:S20", "NombreCuenta"}, {{"250505.01", QString::fromUtf8(cuenta)}}));
        EXPECT_EQ(typeAndLeave(f, QLatin1String(box), QStringLiteral("250505.01")), QString()) << box;
        EXPECT_EQ(campo(f, name), QString::fromUtf8(cuenta));
    }
    catalog->type(*f, QStringLiteral("dbNombreTNom"), QStringLiteral("X"));
    reply(QStringLiteral("TNomina.ActualizarTipoNomina"),
          Reply().table("result", kTipoCols, {{9, "X", "", 3, "250505.01", "SALARIOS POR PAGAR", "", "", "N"}}));
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(lastParamNames(QStringLiteral("TNomina.ActualizarTipoNomina")), (QStringList{"Registro", "Operacion"}));
    const QVariantMap sent = savedRecord(QStringLiteral("TNomina.ActualizarTipoNomina"));
    EXPECT_EQ(sent.value(QStringLiteral("NombreTNom")).toString(), QStringLiteral("X"));
    EXPECT_EQ(sent.value(QStringLiteral("Frecuencia")).toInt(), 3);
    EXPECT_EQ(sent.value(QStringLiteral("NombreCtaLiq")).toString(), QStringLiteral("LIQUIDACIONES POR PAGAR"));
    EXPECT_TRUE(request(QStringLiteral("TfrmPayrollConceptsTNom"))->resultObjects.contains(QStringLiteral("TipoNomina")));
}

TEST_F(EditorTest, APayrollTypeDeletedOrOnlyLookedAt)
{
    CatalogEditorForm* f = payrollType(2);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), QStringLiteral("Anular Tipo de Nómina: NOMINA ADMIN?"));
    EXPECT_FALSE(f->tsCaptura()->isEnabled());
    reply(QStringLiteral("TNomina.ActualizarTipoNomina"),
          Reply().table("result", kTipoCols, {{3, "NOMINA ADMIN", "", 4, "", "", "", "", "N"}}));
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.ActualizarTipoNomina")).last(), QStringLiteral("Operacion=2"));

    rights("RUN=S,CON=S");
    f = payrollType(1);
    EXPECT_EQ(campo(f, "NombreTNom"), QStringLiteral("NOMINA ADMIN"));
    EXPECT_FALSE(f->btAceptar()->isEnabled());
    EXPECT_FALSE(f->tsCaptura()->isEnabled());
}

// ---------------------------------------------------------------- from the catalogue

class FromTheCatalogueTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        reply(QStringLiteral("TNomina.getTiposNomina"),
              Reply().table("result", kListaTipoCols, {{3, "NOMINA ADMIN", 4, ""}}));
        reply(QStringLiteral("TNomina.getConceptosTipoNom"),
              Reply()
                  .member("result", fd::rowsJson(kListaConcCols, {concepto(1)}))
                  .table("Planillas", {"ConceptoId:I", "TipoLiqId:I", "Titulo:S20"}, {{55, 1, "QUI"}}));
    }
};

TEST_F(FromTheCatalogueTest, TheStoredConceptReplacesItsRow)
{
    TfrmBase* view = open(QStringLiteral("TfrmPayrollConceptsView"));
    ASSERT_NE(view, nullptr) << s(messages.texts().join('\n'));
    auto* lista = view->findChild<TClientDataSet*>(QStringLiteral("tbConceptos"));
    ASSERT_EQ(lista->FieldByName(QStringLiteral("NombrePlan"))->AsString(), QStringLiteral("QUI;"));
    QVariantMap guardado = concepto(1);
    guardado.insert(QStringLiteral("NombreConc"), QStringLiteral("HORAS EXTRA DIURNAS"));
    reply(QStringLiteral("TNomina.ActualizarConcepto"), Reply().member("result", fd::rowsJson(kListaConcCols, {guardado})));
    catalog->onEditor(QStringLiteral("TfrmPayrollConceptsConc"), [this](CatalogEditorForm& ed) {
        auto* planillas = ed.findChild<CheckComboBox*>(QStringLiteral("cbPlanilla"));
        planillas->setChecked(1, true);
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(run(view, QStringLiteral("acEditarConc")));
    EXPECT_EQ(params(QStringLiteral("TfrmPayrollConceptsConc")),
              (QStringList{"Operacion=1", "ConceptoId=55", "TipoNomId=3", "NombreTipoNom=NOMINA ADMIN - (Mensual)",
                           "Naturaleza=1"}));
    ASSERT_EQ(lista->RecordCount(), 1);
    EXPECT_EQ(lista->FieldByName(QStringLiteral("NombreConc"))->AsString(), QStringLiteral("HORAS EXTRA DIURNAS"));
    EXPECT_EQ(lista->FieldByName(QStringLiteral("NombrePlan"))->AsString(), QStringLiteral("QUI;MEN;"));
    EXPECT_EQ(lista->FieldByName(QStringLiteral("PerGraciaNom"))->AsString(), QStringLiteral("Dentro de 2 Meses"));
}

TEST_F(FromTheCatalogueTest, ANewPayrollTypeJoinsTheTreeAndIsSelected)
{
    TfrmBase* view = open(QStringLiteral("TfrmPayrollConceptsView"));
    ASSERT_NE(view, nullptr);
    reply(QStringLiteral("TNomina.ActualizarTipoNomina"),
          Reply().table("result", kTipoCols, {{9, "X", "", 3, "", "", "", "", "N"}}));
    catalog->onEditor(QStringLiteral("TfrmPayrollConceptsTNom"), [this](CatalogEditorForm& ed) {
        catalog->type(ed, QStringLiteral("dbNombreTNom"), QStringLiteral("X"));
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(run(view, QStringLiteral("acNuevoTNom")));
    EXPECT_EQ(savedRecord(QStringLiteral("TNomina.ActualizarTipoNomina")).value(QStringLiteral("PrestacionServ")).toString(),
              QStringLiteral("N"));
    auto* tree = find<TreeList>(view, QStringLiteral("tvTipoNom"));
    TreeListNode* root = tree->topNode(0);
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->childNode(1)->Caption(), QStringLiteral("X - (Quincenal)"));
    EXPECT_EQ(tree->focusedNode(), root->childNode(1));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getConceptosTipoNom")), QStringList{"TipoNomId=9"});
}

// A save answered without the stored type adds no node: the tree gets no second node of
// the type focused before, with its id and concepts.
TEST_F(FromTheCatalogueTest, ANewPayrollTypeAnsweredWithoutItsRowAddsNoNode)
{
    TfrmBase* view = open(QStringLiteral("TfrmPayrollConceptsView"));
    ASSERT_NE(view, nullptr);
    auto* tree = find<TreeList>(view, QStringLiteral("tvTipoNom"));
    TreeListNode* root = tree->topNode(0);
    ASSERT_EQ(root->childCount(), 1);
    const QString before = root->childNode(0)->Caption();
    reply(QStringLiteral("TNomina.ActualizarTipoNomina"), Reply());
    catalog->onEditor(QStringLiteral("TfrmPayrollConceptsTNom"), [this](CatalogEditorForm& ed) {
        catalog->type(ed, QStringLiteral("dbNombreTNom"), QStringLiteral("X"));
        catalog->accept(ed);
    });
    run(view, QStringLiteral("acNuevoTNom"));
    QStringList captions;
    for (int i = 0; i < root->childCount(); ++i)
        captions << root->childNode(i)->Caption();
    EXPECT_EQ(captions, QStringList{before});
}

} // namespace
} // namespace editortest
