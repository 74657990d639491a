#include "payroll/payrollconcepts/frmPayrollConceptsConcUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "payroll/common/PayrollVocabulary.h"
#include "payroll/payrollconcepts/ConceptTexts.h"
#include "payroll/payrollconcepts/dmPayrollConceptsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QAbstractItemView>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The flags of "Datos Básicos", in the order shown.
struct Flag {
    const char* field;
    const char* caption;
};
const Flag kIndicadores[] = {{"IndCantidad", "Pedir la Cantidad"},
                             {"IndValor", "Pedir el Valor"},
                             {"IndTercero", "Pedir el Tercero"},
                             {"IndBase", "Pedir el valor base"},
                             {"IndLiquida", "Liquidación de Contrato"},
                             {"IndSaldo", "Control de saldo"},
                             {"IndCartera", "Control de saldo por Cartera"},
                             {"Proyecto", "Centro de Costo"},
                             {"Informativo", "Concepto Informativo"},
                             {"IndPlanilla", "Mostrar en la planilla "}};
// The bases of "Promedios / Totales".
const Flag kBases[] = {{"ProSalario", "Base para el cálculo de pensión y salud"},
                       {"ProSalarioLiq", "Liquidacion del Contrato es base para pensión y Salud"},
                       {"proFiscal", "Base para el cálculo de parafiscales"},
                       {"proFiscalLiq", "Liquidacion del Contrato es base para Parafiscales"},
                       {"ProVacacion", "Base para cálculo de las Vacaciones"},
                       {"ProServicio", "Base para cálculo de la prima de Servicios"},
                       {"ProCesantia", "Base para cálculo de las Cesantias"},
                       {"ProRiesgo", "Base para el cálculo de Riesgos Profesionales"}};

// The accounts of "Contabilización" by group: field, caption, the field of the name shown.
struct Cuenta {
    const char* field;
    const char* caption;
    const char* name;
};
struct GrupoCuentas {
    const char* group;
    const char* caption;
    Cuenta cuentas[3];
};
const GrupoCuentas kGruposCuentas[] = {
    {"gbCuentaXPagar", " Cuenta x Pagar : ", {{"CuentaCXP", "CxP Empleado :", "NombreCXP"}, {"CuentaCXPE", "CxP Empleador :", "NombreCXPE"}, {}}},
    {"gbEmpleado",
     " Empleado : ",
     {{"CuentaIdA", "Administración :", "NombreAdm"}, {"CuentaIdV", "Ventas :", "NombreVta"}, {"CuentaIdP", "Producción :", "NombrePro"}}},
    {"gbEmpresa",
     " Aporte Empresa : ",
     {{"CuentaIdEA", "Administración :", "NombreEAdm"}, {"CuentaIdEV", "Ventas :", "NombreEVta"}, {"CuentaIdEP", "Producción :", "NombreEPro"}}},
};

// The budget items: the expense's and the public entities'.
const Flag kRubros[] = {{"RubroAPrv", "Administrativo :"}, {"RubroPPrv", "Operativo :"}, {"RubroJPrv", "Jubilados :"},
                        {"RubroAPbl", "Administrativo :"}, {"RubroPPbl", "Operativo :"}, {"RubroJPbl", "Jubilados :"}};

const ValueList kGrupoPila{{"", "-- No Aplica --"},
                           {"VST", "Salario Variable (VST)"},
                           {"INC", "Incapacidad Enfermedad General"},
                           {"LIC", "Licencia de Maternidad"},
                           {"ACC", "Accidente de Trabajo"},
                           {"LNR", "Licencia no Remunerada"},
                           {"LR", "Licencia Remunerada"},
                           {"LPF", "Licencia Parental Flexible Tiempo parcial"}};

const ValueList kGrupoDian{
    {"0", "No aplica"},
    {"36", "36. Pagos por salarios o emolumentos eclesiásticos"},
    {"37", "37. Pagos realizados con bonos electrónicos o de papel de servicio, cheques, tarjetas, vales, etc."},
    {"38", "38. Pagos por Honorarios"},
    {"39", "39. Pagos por Servicios"},
    {"40", "40. Pagos por Comisiones"},
    {"41", "41. Pagos por prestaciones sociales"},
    {"42", "42. Pagos por viáticos"},
    {"43", "43. Pagos por gastos de representación"},
    {"44", "44. Pagos por compensaciones por el trabajo asociado cooperativo"},
    {"45", "45. Otros pagos"},
    {"46", "46. Cesantías e intereses de cesantías efectivamente pagadas al empleado"},
    {"47", "47. Cesantías consignadas al fondo de cesantias"},
    {"48", "48. Pensiones de jubilación, vejez o invalidez"},
    {"50", "50. Aportes obligatorios por salud a cargo del trabajador"},
    {"51", "51. Aportes obligatorios a fondos de pensiones y solidaridad pensional a cargo del trabajador"},
    {"52", "52. Cotizaciones voluntarias al régimen de ahorro individual con solidaridad - RAIS"},
    {"53", "53. Aportes voluntarios a fondos de pensiones"},
    {"54", "54. Aportes a cuentas AFC o AVC"},
    {"55", "55. Valor de la retención en la fuente por ingresos laborales y de pensiones"}};

SpecList<FieldSpec> campos()
{
    SpecList<FieldSpec> f{
        {.field = "CodigoConc", .label = "Concepto :", .kind = EditorKind::Upper},
        {.field = "NombreConc", .label = "Nombre Largo :"},
        {.field = "Titulo", .label = "Nombre Corto :"},
        {.field = "Unidad", .label = "Unidad :"},
        {.field = "Prioridad", .label = "Orden de Liquidación :", .kind = EditorKind::Calc},
        {.field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo},
        {.field = "NumeroNit", .label = "Tercero :", .kind = EditorKind::Lookup, .lookup = "BuscarTercero",
         .lookupParams = {{"TipoTerc", constant("")}}, .nameField = "NombreTerc"},
        {.field = "CodigoFdo", .label = "Entidad :", .kind = EditorKind::Lookup, .lookup = "BuscarFondo",
         .lookupParams = {{"TipoFondo", constant("")}}, .nameField = "NombreFdo", .upperCase = true}};
    for (const Flag& i : kIndicadores)
        f.append({.field = QLatin1String(i.field), .label = QString::fromUtf8(i.caption), .kind = EditorKind::Check});
    f.append({.field = "Frecuencia", .label = "Frecuencia :", .kind = EditorKind::ImageCombo});
    f.append({.field = "PerGracia", .label = "Aplica :", .kind = EditorKind::ImageCombo});
    f.append({.field = "Aplica", .label = "APLICA para el tipo de Nómina", .kind = EditorKind::Check});
    for (const GrupoCuentas& g : kGruposCuentas)
        for (const Cuenta& c : g.cuentas)
            if (c.field)
                f.append({.field = QLatin1String(c.field), .label = QString::fromUtf8(c.caption), .kind = EditorKind::Lookup,
                          .lookup = "BuscarCuenta", .nameField = QLatin1String(c.name), .upperCase = true,
                          .sheet = "tsContabilizacion"});
    for (const Flag& b : kBases)
        f.append({.field = QLatin1String(b.field), .label = QString::fromUtf8(b.caption), .kind = EditorKind::Check,
                  .sheet = "tsPromedios"});
    f.append({.field = "GrupoPila", .label = "Concepto PILA :", .kind = EditorKind::ImageCombo, .items = kGrupoPila,
              .sheet = "tsPromedios"});
    f.append({.field = "GrupoDIAN", .label = "Concepto DIAN :", .kind = EditorKind::ImageCombo, .items = kGrupoDian,
              .sheet = "tsPromedios"});
    f.append({.objectName = "lbNotaDIAN", .kind = EditorKind::Display,
              .text = "Clasificación del concepto para Generación del Certificado de Ingresos y Retenciones",
              .sheet = "tsPromedios"});
    f.append({.field = "CodigoNE", .label = "Nomina Electrónica :", .kind = EditorKind::ImageCombo, .sheet = "tsPromedios"});
    f.append({.field = "CodigoLiq", .label = "Proced. Liquidación :", .kind = EditorKind::ImageCombo, .sheet = "tsPromedios"});
    for (const Flag& r : kRubros)
        f.append({.field = QLatin1String(r.field), .label = QString::fromUtf8(r.caption), .kind = EditorKind::Upper,
                  .sheet = "tsPresupuesto"});
    return f;
}

SpecList<CodeCheck> checks()
{
    // An emptied identification takes its third party with it (no id is kept without its number).
    CodeCheck tercero = thirdPartyCheck(QStringLiteral("dbNumeroNit"),
                                        QStringLiteral("El número de Identificación especificado no es válido"));
    tercero.assign = {{QStringLiteral("TerceroId"), QStringLiteral("TerceroId")},
                      {QStringLiteral("NombreTerc"), QStringLiteral("NombreTerc")}};
    tercero.emptiedClears = {QStringLiteral("TerceroId"), QStringLiteral("NombreTerc")};
    // The entity loses its id first; an emptied code ends there.
    CodeCheck fondo{.objectName = "dbCodigoFdo",
                    .cls = "TNomina",
                    .method = "getFondoXCodigo",
                    .params = {{.src = CodeCheckParam::Const, .name = "TipoFondo", .value = ""},
                               {.src = CodeCheckParam::Text, .name = "CodigoFdo"}},
                    .preClear = {"EntidadId"},
                    .clearWhenEmpty = true,
                    .clearToZero = true,
                    .emptiedClears = {"NombreFdo"},
                    .refusals = {{.kind = CodeRefusal::NoRow,
                                  .message = "El Código especificado no corresponde a una Administradora de Seguridad Social registrada"}},
                    .assign = {{"EntidadId", "FondoId"}, {"NombreFdo", "NombreFdo"}}};
    SpecList<CodeCheck> out{tercero, fondo};
    for (const GrupoCuentas& g : kGruposCuentas)
        for (const Cuenta& c : g.cuentas)
            if (c.field) {
                CodeCheck cuenta = accountCheck(QStringLiteral("db") + QLatin1String(c.field), ConceptTexts::cuentas());
                cuenta.assign = {{QLatin1String(c.name), QStringLiteral("NombreCuenta")}};
                out.append(cuenta);
            }
    return out;
}

SpecList<PickBinding> picks()
{
    SpecList<PickBinding> out{
        {.objectName = "dbNumeroNit", .library = "THIRDPARTYREGISTRY.BPL", .cls = "TfrmThirdPartyRegistryView"},
        {.objectName = "dbCodigoFdo", .library = "HEALTHFUNDADMINS.BPL", .cls = "TfrmHealthFundAdminsView"}};
    for (const GrupoCuentas& g : kGruposCuentas)
        for (const Cuenta& c : g.cuentas)
            if (c.field)
                out.append({.objectName = QStringLiteral("db") + QLatin1String(c.field), .library = "CHARTOFACCOUNTS.BPL",
                            .cls = "TfrmChartOfAccountsView"});
    return out;
}

SpecList<NewDefault> nuevos()
{
    SpecList<NewDefault> d{{"TipoNomId", NewDefault::Key}, {"Naturaleza", NewDefault::Key}, {"PerGracia", 0},
                           {"IndLiquida", "S"},           {"Aplica", "S"}};
    for (const char* flag : {"Informativo", "IndPlanilla", "IndTercero", "IndCantidad", "IndValor", "IndBase", "IndSaldo",
                             "IndCartera", "Proyecto", "ProSalario", "ProSalarioLiq", "ProRiesgo", "proFiscal",
                             "proFiscalLiq", "ProVacacion", "ProServicio", "ProCesantia"})
        d.append({flag, "N"});
    return d;
}

const CatalogEditorSpec kConc{
    .formClass = "TfrmPayrollConceptsConc",
    .caption = "Concepto",
    .page = "Datos Básicos",
    .dataModule = makePayrollConceptsData,
    .keys = {"ConceptoId", "TipoNomId", {"NombreTipoNom", EditorKey::Str}, "Naturaleza"},
    .load = {.method = "getConceptoTipoNom",
             .params = {ctx("TipoNomId"), ctx("ConceptoId")},
             .target = "tbConcepto",
             .sides = {{"TipoNom", "tbTipoNom"},
                       {"Planillas", "tbPlanilla"},
                       {"PlanillasXConc", "tbPlanXConc"},
                       {"CodigosLiq", "tbCodigoLiq"},
                       {"CodigosNE", "tbCodigoNE"}}},
    .fields = campos(),
    .sheets = {{.objectName = "tsContabilizacion", .caption = "Contabilización"},
               {.objectName = "tsPromedios", .caption = "Promedios / Totales"},
               {.objectName = "tsPresupuesto", .caption = " Presupuesto "}},
    .newDefaults = nuevos(),
    .required = {{.objectName = "dbCodigoConc", .message = "No se ha especificado el Código para el concepto de Liquidación"},
                 {.objectName = "dbNombreConc", .message = "No se ha especificado el Nombre para el concepto de Liquidación"}},
    .checks = checks(),
    .picks = picks(),
    .saveMethod = "ActualizarConcepto",
    .saveParams = {{.src = SaveParam::Registro},
                   {.src = SaveParam::Dataset, .name = "PlanillasXConc", .dataset = "tbPlanXConc"},
                   {.src = SaveParam::Op}},
    .resultName = "Concepto",
    .resultFields = "tbConceptoFld",
    .gate = fixedRule(QStringLiteral("PAYROLLCONCEPTS.BPL"), QStringLiteral("CON")),
    .gateDisablesPage = true,
};

// A group box holding a grid, added to a layout.
QGridLayout* addGroup(QWidget* page, QBoxLayout* into, const QString& name, const QString& caption)
{
    auto* box = new QGroupBox(caption, page);
    box->setObjectName(name);
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(1, 1);
    into->addWidget(box);
    return grid;
}

} // namespace

TfrmPayrollConceptsConc::TfrmPayrollConceptsConc(QObject* AOwner) : CatalogEditorForm(kConc, AOwner) {}

QGroupBox* TfrmPayrollConceptsConc::group(const char* AName) const
{
    return findChild<QGroupBox*>(QLatin1String(AName));
}

// ---------------------------------------------------------------- layout

void TfrmPayrollConceptsConc::afterBuild()
{
    // The kit lays the fields one under the other; the form groups them.
    const auto move = [this](const QString& field, QGridLayout* to, int row, const QString& nameField = QString()) {
        QWidget* editor = control(field);
        if (!editor)
            return;
        to->addWidget(editor, row, 1);
        if (auto* label = findChild<QLabel*>(QStringLiteral("lb") + field))
            to->addWidget(label, row, 0);
        if (!nameField.isEmpty())
            if (QWidget* name = control(QStringLiteral("db") + nameField))
                to->addWidget(name, row, 2);
    };
    const auto moveCheck = [this](const QString& field, QGridLayout* to, int row) {
        if (QWidget* box = control(field))
            to->addWidget(box, row, 0, 1, 3);
    };
    const auto pageLayout = [](TabSheet* page) {
        // The kit's grid keeps its place; the groups go into a column below it.
        auto* grid = static_cast<QGridLayout*>(page->layout());
        for (int r = 0; r < grid->rowCount(); ++r)
            grid->setRowStretch(r, 0);
        auto* column = new QVBoxLayout;
        const int row = grid->rowCount();
        grid->addLayout(column, row, 0, 1, 3);
        // The room left stays below the groups.
        grid->setRowStretch(row + 1, 1);
        return column;
    };

    // "Datos Básicos": the concept above, its flags and periods below, then "Aplica".
    TabSheet* basicos = tsCaptura();
    QVBoxLayout* column = pageLayout(basicos);
    QGridLayout* datos = addGroup(basicos, column, QStringLiteral("gbDatos"), QString());
    int row = 0;
    for (const char* f : {"CodigoConc", "NombreConc", "Titulo", "Unidad", "Prioridad", "Descripcion"})
        move(QLatin1String(f), datos, row++);
    cbPlanilla = new CheckComboBox(basicos, QStringLiteral("cbPlanilla"));
    cbPlanilla->setEmptyText(QStringLiteral("-- Ninguna Planilla --"));
    cbPlanilla->view()->setStyleSheet(QStringLiteral("QListView::item { height: 21px; }"));
    auto* lbPlanilla = new QLabel(QStringLiteral("Planilla(s) :"), basicos);
    lbPlanilla->setObjectName(QStringLiteral("lbPlanilla"));
    lbPlanilla->setBuddy(cbPlanilla);
    datos->addWidget(lbPlanilla, row, 0);
    datos->addWidget(cbPlanilla, row++, 1, 1, 2);
    // The entity sits where the third party would: a nature shows one or the other.
    move(QStringLiteral("NumeroNit"), datos, row, QStringLiteral("NombreTerc"));
    move(QStringLiteral("CodigoFdo"), datos, row, QStringLiteral("NombreFdo"));

    auto* lower = new QHBoxLayout;
    column->addLayout(lower);
    QGridLayout* indicadores = addGroup(basicos, lower, QStringLiteral("gbIndicadores"), QString());
    row = 0;
    for (const Flag& i : kIndicadores)
        moveCheck(QLatin1String(i.field), indicadores, row++);
    QGridLayout* periodos = addGroup(basicos, lower, QStringLiteral("gbFrecuencia"), QString());
    move(QStringLiteral("Frecuencia"), periodos, 0);
    move(QStringLiteral("PerGracia"), periodos, 1);
    periodos->setRowStretch(2, 1);
    auto* aplica = new QHBoxLayout;
    column->addLayout(aplica);
    if (QWidget* box = control(QStringLiteral("Aplica")))
        aplica->addWidget(box);

    // "Contabilización": the three groups of accounts.
    TabSheet* contable = sheet(QStringLiteral("tsContabilizacion"));
    column = pageLayout(contable);
    for (const GrupoCuentas& g : kGruposCuentas) {
        QGridLayout* grid = addGroup(contable, column, QLatin1String(g.group), QString::fromUtf8(g.caption));
        row = 0;
        for (const Cuenta& c : g.cuentas)
            if (c.field)
                move(QLatin1String(c.field), grid, row++, QLatin1String(c.name));
    }

    // "Promedios / Totales": the bases above, the classes below.
    TabSheet* promedios = sheet(QStringLiteral("tsPromedios"));
    column = pageLayout(promedios);
    QGridLayout* bases = addGroup(promedios, column, QStringLiteral("gbBases"), QString());
    row = 0;
    for (const Flag& b : kBases)
        moveCheck(QLatin1String(b.field), bases, row++);
    QGridLayout* clases = addGroup(promedios, column, QStringLiteral("gbClases"), QString());
    move(QStringLiteral("GrupoPila"), clases, 0);
    move(QStringLiteral("GrupoDIAN"), clases, 1);
    if (QWidget* nota = control(QStringLiteral("lbNotaDIAN"))) {
        nota->setProperty("wordWrap", true);
        clases->addWidget(nota, 2, 1, 1, 2);
    }
    move(QStringLiteral("CodigoNE"), clases, 3);
    move(QStringLiteral("CodigoLiq"), clases, 4);

    // " Presupuesto ": the items of the expense, private and public.
    TabSheet* presupuesto = sheet(QStringLiteral("tsPresupuesto"));
    column = pageLayout(presupuesto);
    QGridLayout* privados = addGroup(presupuesto, column, QStringLiteral("gbRubrosPrv"), QStringLiteral(" Rubros del Gasto "));
    QGridLayout* publicos =
        addGroup(presupuesto, column, QStringLiteral("gbRubrosPbl"), QStringLiteral(" Rubros del Gasto para Entidades Públicas"));
    row = 0;
    for (const Flag& r : kRubros) {
        move(QLatin1String(r.field), row < 3 ? privados : publicos, row % 3);
        ++row;
    }
}

// ---------------------------------------------------------------- record

void TfrmPayrollConceptsConc::CrearRegistroNuevo()
{
    CatalogEditorForm::CrearRegistroNuevo();
    // The catalogue passes the concept it had focused: its sheet types are not the new one's.
    if (TClientDataSet* deConcepto = dataset(QStringLiteral("tbPlanXConc")); deConcepto->Active())
        deConcepto->EmptyDataSet();
    // The caption names the nature of the tab the concept is made from.
    const int position = Payroll::naturePosition(keyInt(QStringLiteral("Naturaleza")));
    if (position >= 0)
        setCaption(QStringLiteral("Nuevo concepto: ") + Payroll::natureName(position));
}

void TfrmPayrollConceptsConc::onNewRecord(TClientDataSet& rec)
{
    CatalogEditorForm::onNewRecord(rec);
    // A new concept is liquidated at its payroll type's frequency.
    TClientDataSet* tipo = dataset(QStringLiteral("tbTipoNom"));
    TField* frecuencia = tipo->Active() && !tipo->IsEmpty() ? tipo->FindField(QStringLiteral("Frecuencia")) : nullptr;
    if (TField* own = rec.FindField(QStringLiteral("Frecuencia")); own && frecuencia)
        own->SetAsInteger(frecuencia->AsInteger());
}

void TfrmPayrollConceptsConc::ModificarRegistro()
{
    CatalogEditorForm::ModificarRegistro();
    // The settings are stored for the payroll type being viewed.
    TClientDataSet* rec = tbRegistro();
    if (!rec->Active() || rec->IsEmpty())
        return;
    rec->Edit();
    rec->FieldByName(QStringLiteral("TipoNomId"))->SetAsInteger(keyInt(QStringLiteral("TipoNomId")));
    rec->Post();
}

// ---------------------------------------------------------------- set-up by nature

void TfrmPayrollConceptsConc::afterLoad()
{
    CatalogEditorForm::afterLoad();
    // Aceptar stores the sheet types as checked in the box: without the list, or without
    // those of a stored concept, it would store the concept with none.
    const bool sinPlanillas = !dataset(QStringLiteral("tbPlanilla"))->Active() ||
                              (FOperacion() != rcAdd && !dataset(QStringLiteral("tbPlanXConc"))->Active());
    if (sinPlanillas && FOperacion() != rcDel)
        throw AppError(QStringLiteral("El servidor no devolvió los tipos de planilla del concepto."));
    CargarDatosForma();
}

void TfrmPayrollConceptsConc::CargarDatosForma()
{
    TClientDataSet* rec = tbRegistro();
    TField* naturaleza = rec->Active() && !rec->IsEmpty() ? rec->FindField(QStringLiteral("Naturaleza")) : nullptr;
    FNaturaleza = naturaleza ? naturaleza->AsInteger() : keyInt(QStringLiteral("Naturaleza"));

    if (auto* aplica = qobject_cast<QAbstractButton*>(control(QStringLiteral("Aplica"))))
        aplica->setText(QStringLiteral("APLICA para el tipo de Nómina \"") + keyStr(QStringLiteral("NombreTipoNom")) +
                        QLatin1Char('"'));

    const Payroll::ConceptShape shape = Payroll::conceptShape(FNaturaleza);
    for (const char* f : {"IndCartera", "Proyecto"})
        setFieldShown(QLatin1String(f), shape.cartera);
    for (const char* f : {"IndCantidad", "IndValor", "IndSaldo"})
        setFieldShown(QLatin1String(f), shape.amounts);
    group("gbFrecuencia")->setVisible(shape.periods);
    setFieldShown(QStringLiteral("NumeroNit"), shape.thirdParty);
    setFieldShown(QStringLiteral("CodigoFdo"), shape.entity);
    group("gbBases")->setVisible(shape.bases);
    sheet(QStringLiteral("tsContabilizacion"))->setTabVisible(shape.accounts);
    TdmBase* session = dmData();
    sheet(QStringLiteral("tsPresupuesto"))->setTabVisible(session && session->sessionFlag(QStringLiteral("PresuptoOf")));
    group("gbCuentaXPagar")->setVisible(shape.payable);
    group("gbEmpleado")->setVisible(shape.employee);
    group("gbEmpleado")->setTitle(shape.employeeCaption);
    group("gbEmpresa")->setVisible(shape.employer);
    group("gbEmpresa")->setTitle(shape.employerCaption);

    // The sheet types, checked where the concept is liquidated.
    TClientDataSet* planillas = dataset(QStringLiteral("tbPlanilla"));
    TClientDataSet* deConcepto = dataset(QStringLiteral("tbPlanXConc"));
    cbPlanilla->clear();
    if (planillas->Active())
        for (planillas->First(); !planillas->Eof(); planillas->Next()) {
            const int id = planillas->FieldByName(QStringLiteral("TipoLiqId"))->AsInteger();
            const bool checked = deConcepto->Active() && deConcepto->Locate(QStringLiteral("TipoLiqId"), id);
            cbPlanilla->addItem(planillas->FieldByName(QStringLiteral("NombreTLiq"))->AsString(), QString::number(id), checked);
            cbPlanilla->setItemTag(cbPlanilla->count() - 1, id);
            cbPlanilla->setItemShortText(cbPlanilla->count() - 1, planillas->FieldByName(QStringLiteral("Titulo"))->AsString());
        }

    // The frequencies and grace periods of the payroll type.
    TClientDataSet* tipo = dataset(QStringLiteral("tbTipoNom"));
    TField* frecuenciaTipo = tipo->Active() && !tipo->IsEmpty() ? tipo->FindField(QStringLiteral("Frecuencia")) : nullptr;
    const int frecuencia = frecuenciaTipo ? frecuenciaTipo->AsInteger() : 0;
    if (auto* box = dynamic_cast<ImageComboBox*>(editor(QStringLiteral("Frecuencia")))) {
        box->Items().Clear();
        for (int code : Payroll::conceptFrequencies(frecuencia))
            box->Items().Add(Payroll::getNombreFrecuencia(code), QString::number(code));
    }
    if (auto* box = dynamic_cast<ImageComboBox*>(editor(QStringLiteral("PerGracia")))) {
        box->Items().Clear();
        const QStringList names = Payroll::gracePeriodNames(frecuencia);
        for (int n = 0; n < names.size(); ++n)
            box->Items().Add(names.at(n), QString::number(n));
    }

    // The predefined procedures and the electronic-payroll codes, each after its "none".
    const auto fill = [this](const char* field, const char* none, const char* rows, const char* desc, const char* value) {
        auto* box = dynamic_cast<ImageComboBox*>(editor(QLatin1String(field)));
        if (!box)
            return;
        fillFromDataSet(box, *dataset(QLatin1String(rows)), {.descFields = {QLatin1String(desc)}, .valueField = QLatin1String(value)});
        box->Items().Insert(0, QString::fromUtf8(none), QString());
    };
    fill("CodigoLiq", "-- No Aplica --", "tbCodigoLiq", "NombreLiq", "CodigoLiq");
    fill("CodigoNE", "-- No Definido --", "tbCodigoNE", "NombreCodNE", "CodigoNE");
}

// ---------------------------------------------------------------- accept

void TfrmPayrollConceptsConc::ValidarPlanillasXConcepto()
{
    TClientDataSet* rows = dataset(QStringLiteral("tbPlanXConc"));
    rows->Close();
    rows->FieldDefs().Clear();
    rows->FieldDefs().Add(QStringLiteral("TipoNomId"), ftInteger);
    rows->FieldDefs().Add(QStringLiteral("TipoLiqId"), ftInteger);
    rows->CreateDataSet();
    FNombrePlan.clear();
    const int tipo = keyInt(QStringLiteral("TipoNomId"));
    for (int i = 0; i < cbPlanilla->count(); ++i) {
        if (!cbPlanilla->Checked(i))
            continue;
        rows->Append();
        rows->FieldByName(QStringLiteral("TipoNomId"))->SetAsInteger(tipo);
        rows->FieldByName(QStringLiteral("TipoLiqId"))->SetAsInteger(int(cbPlanilla->ItemTag(i)));
        rows->Post();
        FNombrePlan += cbPlanilla->ItemShortText(i) + QLatin1Char(';');
    }
}

// The order of liquidation is a whole number: one typed with decimals or below zero is
// refused as typed, never rounded into another concept's place. A stored concept is
// deleted as it stands.
void TfrmPayrollConceptsConc::extraChecks()
{
    CatalogEditorForm::extraChecks();
    if (FOperacion() == rcDel)
        return;
    VerificarEntero(qobject_cast<CalcEdit*>(control(QStringLiteral("dbPrioridad"))),
                    QStringLiteral("El Orden de Liquidación debe ser un número entero, cero o mayor"));
}

void TfrmPayrollConceptsConc::beforeSave()
{
    ValidarPlanillasXConcepto();
}

void TfrmPayrollConceptsConc::afterSave()
{
    // The list shows the titles of the sheet types just stored.
    TClientDataSet* saved = tbTrabajo();
    if (saved->Active() && !saved->IsEmpty())
        if (TField* plan = saved->FindField(QStringLiteral("NombrePlan"))) {
            saved->Edit();
            plan->SetAsString(FNombrePlan);
            saved->Post();
        }
    CatalogEditorForm::afterSave();
}

QUORLA_REGISTER_FORM(TfrmPayrollConceptsConc);
