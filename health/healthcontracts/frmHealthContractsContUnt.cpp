#include "health/healthcontracts/frmHealthContractsContUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/common/HealthChecks.h"
#include "health/healthcontracts/dmHealthContractsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Guarded.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <array>

namespace {

// The accounts of the accounting page: the combo, its field and the field showing its name.
struct Cuenta {
    const char* control;
    const char* field;
    const char* name;
};
constexpr std::array<Cuenta, 8> kCuentas{{{"dbRadicaAct", "CuentaRadAct", "CtaRadAct"},
                                          {"dbPagoAct", "CuentaPagoAct", "CtaPagAct"},
                                          {"dbGastoAct", "CuentaGastoAct", "CtaGstAct"},
                                          {"dbObjAct", "CuentaObjAct", "CtaObjAct"},
                                          {"dbRadicaAnte", "CuentaRadAnt", "CtaRadAnt"},
                                          {"dbPagoAnte", "CuentaPagoAnte", "CtaPagAnt"},
                                          {"dbGastoAnte", "CuentaGastoAnte", "CtaGstAnt"},
                                          {"dbObjAnte", "CuentaObjAnte", "CtaObjAnt"}}};

bool esCuenta(const QString& AControl)
{
    for (const Cuenta& c : kCuentas)
        if (AControl == QLatin1String(c.control))
            return true;
    return false;
}

const QString kPorcentaje = QStringLiteral("0.0000;-0.0000");

FieldSpec cuentaField(const Cuenta& c, const char* label)
{
    return {.objectName = c.control, .field = c.field, .label = label, .kind = EditorKind::Lookup,
            .lookup = "BuscarCuenta", .nameField = c.name, .upperCase = true, .sheet = "tsContabilidad",
            .dataset = "tbContable"};
}

// An account of the accounting record: its name goes into that record's name field.
CodeCheck cuentaCheck(const Cuenta& c)
{
    CodeCheck check = accountCheck(QString::fromLatin1(c.control));
    const QString name = QString::fromLatin1(c.name);
    check.after = [name](TClientDataSet& reply, DataEditor& editor) {
        TField* field = editor.Field();
        TClientDataSet* contable = field ? field->DataSet() : nullptr;
        if (!contable || !contable->Active())
            return;
        if (contable->State() == dsBrowse)
            contable->Edit();
        if (TField* shown = contable->FindField(name))
            shown->SetAsString(reply.FieldByName(QStringLiteral("NombreCuenta"))->AsString());
    };
    return check;
}

CodeCheck entidadCheck()
{
    InsurerCheckTexts texts;
    texts.notFound = QStringLiteral("El código de Entidad especificado no fue encontrado");
    texts.inactive = QStringLiteral("La Entidad especificada no se encuentra Activa");
    CodeCheck check = insurerCheck(QStringLiteral("dbEntidadId"), texts);
    check.assign = {{"EntidadId", "FondoId"}, {"NombreFdo", "NombreFdo"}};
    return check;
}

CodeCheck conceptoCheck()
{
    CodeCheck check = conceptCheck(QStringLiteral("dbConcepto"), {.scopes = {QStringLiteral("CC")}});
    // The budget concept is optional: an emptied code takes its id away too.
    check.emptiedClears = {QStringLiteral("ConceptoId"), QStringLiteral("NombreConc")};
    return check;
}

CodeCheck glosaCheck()
{
    CodeCheck check = accountCheck(QStringLiteral("dbCuentaGlsDB"));
    check.assign = {{"NombreCuenta", "NombreCuenta"}};
    return check;
}

const ValueList kCobertura{{"01", "Plan de Beneficios en Salud Financiado con UPC"},
                           {"02", "Presupuesto Máximo"},
                           {"03", "Prima EPS / EOC, No Asegurados SOAT"},
                           {"04", "Cobertura Póliza SOAT"},
                           {"5", "Cobertura ARL"},
                           {"06", "Cobertura ADRES"},
                           {"07", "Cobertura Salud Pública"},
                           {"08", "Cobertura Entidad Territorial, Recursos de Oferta"},
                           {"09", "Urgencias Población Migrante"},
                           {"10", "Plan Complementario en Salud"},
                           {"11", "Plan Medicina Prepagada"},
                           {"12", "Otras Pólizas en Salud"},
                           {"13", "Cobertura Régimen Especial o Excepción"},
                           {"14", "Cobertura Fondo Nacional de Salud de las Personas Privadas de la Libertad"},
                           {"15", "Particular"},
                           {"", "Ninguna"}};

const ValueList kModalidad{{"01", "Paquete / Canasta / Conjunto Integral en Salud"},
                           {"02", "Grupos relacionados por diagnóstico"},
                           {"03", "Integral por grupo de riesgo"},
                           {"04", "Pago por contacto por especialidad"},
                           {"05", "Pago por escenario de atención"},
                           {"06", "Pago por tipo de servicio"},
                           {"07", "Pago global prospectivo por episodio"},
                           {"08", "Pago global prospectivo por grupo de riesgo"},
                           {"09", "Pago global prospectivo por especialidad"},
                           {"10", "Pago global prospectivo por nivel de complejidad"},
                           {"11", "Capitación"},
                           {"12", "Por Servicio"}};

const ItemSource kTarifas{.dataset = "tbTarifas", .descFields = {"NombreLst"}, .valueField = "PrecioId"};

const CatalogEditorSpec kCont{
    .formClass = "TfrmHealthContractsCont",
    .caption = "Administrador de Contratos",
    .page = " Contrato ",
    .dataModule = makeHealthContractsData,
    .keys = {"ContratoId"},
    .load = {.method = "getContratoRegPrecio",
             .params = {ctx("ContratoId")},
             .sides = {{"Regimen", "tbRegimen"}, {"Tarifas", "tbTarifas"}}},
    .fields =
        {{.objectName = "dbContratoNro", .field = "ContratoNro", .label = "&Contrato # :", .kind = EditorKind::Upper},
         {.objectName = "dbEntidadId", .field = "CodigoFdo", .label = "&Entidad :", .kind = EditorKind::Lookup,
          .lookup = "BuscarEntidad", .nameField = "NombreFdo", .upperCase = true},
         {.objectName = "dbFechaIni", .field = "FechaIni", .label = "Fecha &Inicio :", .kind = EditorKind::Date},
         {.objectName = "dbFechaFin", .field = "FechaFin", .label = "Fecha Final :", .kind = EditorKind::Date},
         {.objectName = "dbValorCont", .field = "ValorCont", .label = "Valor :", .kind = EditorKind::Calc,
          .format = "#,##0.00;-#,##0.00"},
         {.objectName = "dbObjeto", .field = "Objeto", .label = "Objeto :", .kind = EditorKind::Memo},
         {.objectName = "dbRegimen", .field = "Regimen", .label = "&Regimen :", .kind = EditorKind::ImageCombo,
          .source = {.dataset = "tbRegimen", .descFields = {"NombreReg"}, .valueField = "Regimen"}},
         {.objectName = "dbTipoCont", .field = "TipoCont", .label = "Tipo Contrato :", .kind = EditorKind::ImageCombo,
          .items = {{"C", "Capitado"}, {"E", "Por Evento"}}},
         {.objectName = "dbTarifa", .field = "PrecioId", .label = "&Tarifa CUPs :", .kind = EditorKind::ImageCombo,
          .source = kTarifas},
         {.objectName = "dbPorcentaje", .field = "Porcentaje", .label = "Porcentaje :", .kind = EditorKind::Calc,
          .format = kPorcentaje},
         {.objectName = "dbTarifa2", .field = "Precio2Id", .label = "Tarifa CU&Ms :", .kind = EditorKind::ImageCombo,
          .source = kTarifas},
         {.objectName = "dbPorcentaje2", .field = "Porcentaje2", .label = "Porcentaje :", .kind = EditorKind::Calc,
          .format = kPorcentaje},
         {.objectName = "dbContratoEnt", .field = "ContratoEnt", .label = "Contrato según Entidad :",
          .kind = EditorKind::Upper},
         {.objectName = "dbNivelComp", .field = "NivelComp", .label = "Nivel :", .kind = EditorKind::ImageCombo,
          .items = {{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}}},
         {.objectName = "dbCiudadId", .field = "CiudadCt", .label = "Ci&udad :", .kind = EditorKind::Lookup,
          .lookup = "BuscarCiudad", .nameField = "NombreCiudad", .upperCase = true},
         // " Cubrimiento "
         {.objectName = "dbAlcance", .field = "Alcance", .label = "Alcance :", .kind = EditorKind::ImageCombo,
          .items = {{"M", "Morbilidad"}, {"P", "Promoción / Prevención"}, {"A", "Morbilidad y PyP"},
                    {"R", "Rutas Integrales (RIAS)"}, {"T", "Morbilidad y RIAS"}},
          .sheet = "tsCubrimiento"},
         {.objectName = "dbCobertura", .field = "Cobertura", .label = "&Cobertura :", .kind = EditorKind::ImageCombo,
          .items = kCobertura, .sheet = "tsCubrimiento"},
         {.objectName = "dbModalidad", .field = "Modalidad", .label = "Modalidad :", .kind = EditorKind::ImageCombo,
          .items = kModalidad, .sheet = "tsCubrimiento"},
         {.objectName = "dbAplicaPro", .field = "AplicaPro", .label = "Cubre todos los Procedimientos",
          .kind = EditorKind::Check, .sheet = "tsCubrimiento"},
         {.objectName = "dbPorcenPro", .field = "PorcenPro", .label = "% Cubrimiento :", .kind = EditorKind::Calc,
          .format = kPorcentaje, .sheet = "tsCubrimiento"},
         {.objectName = "dbAplicaMed", .field = "AplicaMed", .label = "Cubre todos los Medicamentos",
          .kind = EditorKind::Check, .sheet = "tsCubrimiento"},
         {.objectName = "dbPorcenMed", .field = "PorcenMed", .label = "% Cubrimiento :", .kind = EditorKind::Calc,
          .format = kPorcentaje, .sheet = "tsCubrimiento"},
         {.objectName = "dbAplicaMat", .field = "AplicaMat", .label = "Cubre todos los Materiales",
          .kind = EditorKind::Check, .sheet = "tsCubrimiento"},
         {.objectName = "dbPorcenMat", .field = "PorcenMat", .label = "% Cubrimiento :", .kind = EditorKind::Calc,
          .format = kPorcentaje, .sheet = "tsCubrimiento"},
         // " Cobro / Autorización "
         {.objectName = "dbIndCoPago", .field = "IndCoPago", .label = "Cubre Servicios Ambulatorios y de Hospitalización",
          .kind = EditorKind::CheckInverted, .sheet = "tsCobro"},
         {.objectName = "cxDBCheckBox3", .field = "IndActPago", .label = "Permite Modificar Copago",
          .kind = EditorKind::Check, .sheet = "tsCobro"},
         {.objectName = "dbRequiereAut", .field = "RequiereAut",
          .label = "Requiere Autorización para la Atención de Pacientes / Facturación de Servicios",
          .kind = EditorKind::Check, .sheet = "tsCobro"},
         {.objectName = "cxDBCheckBox1", .field = "IndVale", .label = "Requiere número de Vale (Prepagada)",
          .kind = EditorKind::Check, .sheet = "tsCobro"},
         {.objectName = "cxDBCheckBox2", .field = "IndValidacion", .label = "Requiere Código de Validación",
          .kind = EditorKind::Check, .sheet = "tsCobro"},
         // Not bound: the record takes its value (or "N") when the contract is saved.
         {.objectName = "cgCobraCuota", .kind = EditorKind::CheckGroup,
          .items = {{"S", "Se cobra cuota moderadora"}, {"R", "Se cobra cuota de recuperación"}}, .sheet = "tsCobro"},
         {.objectName = "dbPolizaNro", .field = "PolizaNro", .label = "Póliza :", .kind = EditorKind::Upper,
          .sheet = "tsCobro"},
         // " Cuentas por Pagar  "
         {.objectName = "lbVigenciaAct", .kind = EditorKind::Display, .text = "Vigencia Actual", .sheet = "tsContabilidad"},
         cuentaField(kCuentas[0], "Cuenta Radicado :"),
         cuentaField(kCuentas[1], "Cuenta por Pagar :"),
         cuentaField(kCuentas[2], "Gastos :"),
         cuentaField(kCuentas[3], "Cuenta en Objeción :"),
         {.objectName = "lbVigenciaAnt", .kind = EditorKind::Display, .text = "Vigencia Anterior", .sheet = "tsContabilidad"},
         cuentaField(kCuentas[4], "Cuenta Radicado :"),
         cuentaField(kCuentas[5], "Cuenta por Pagar :"),
         cuentaField(kCuentas[6], "Gastos :"),
         cuentaField(kCuentas[7], "Cuenta en Objeción :"),
         // " Información Adicional "
         {.objectName = "dbDescripcion", .field = "DescContrato", .label = "Descripción :", .sheet = "cxTabSheet3"},
         {.objectName = "lbDescripcion", .kind = EditorKind::Display,
          .text = "Información adicional requerida por la Policia en la factura electrónica (contrato;auditor)",
          .sheet = "cxTabSheet3"},
         {.objectName = "dbCuentaGlsDB", .field = "CuentaGlsDB", .label = "Cta Glosa (DB) :", .kind = EditorKind::Lookup,
          .lookup = "BuscarCuenta", .nameField = "NombreCuenta", .upperCase = true, .sheet = "cxTabSheet3"},
         // " Presupuesto "
         {.objectName = "dbConcepto", .field = "CodigoConc", .label = "&Concepto :", .kind = EditorKind::Lookup,
          .lookup = "BuscarConceptoTes", .lookupParams = {{"Alcance", constant("CC")}}, .nameField = "NombreConc",
          .upperCase = true, .sheet = "tsPresupto"}},
    .sheets = {{.objectName = "tsCubrimiento", .caption = " Cubrimiento ", .parent = "tsCaptura", .pageControl = "pcContrato"},
               {.objectName = "tsCobro", .caption = " Cobro / Autorización ", .parent = "tsCaptura",
                .pageControl = "pcContrato"},
               {.objectName = "tsContabilidad", .caption = " Cuentas por Pagar  "},
               {.objectName = "cxTabSheet3", .caption = " Información Adicional "},
               {.objectName = "tsPresupto", .caption = " Presupuesto "}},
    .newDefaults = {{"Alcance", "M"},      {"NivelComp", 1},     {"TipoCont", "E"},   {"ValorCont", 0},
                    {"Porcentaje", 0},     {"AplicaPro", "N"},   {"PorcenPro", 0},    {"AplicaMed", "N"},
                    {"PorcenMed", 0},      {"AplicaMat", "N"},   {"PorcenMat", 0},    {"CuotaMod", "N"},
                    {"IndCoPago", "S"},    {"IndActPago", "N"},  {"RequiereAut", "N"}, {"IndVale", "N"},
                    {"IndValidacion", "N"}},
    .required = {{.objectName = "dbContratoNro", .message = "No se ha especificado el Numero del Contrato"},
                 {.objectName = "dbEntidadId", .message = "No se ha especificado la Entidad de Salud"},
                 {.objectName = "dbFechaIni", .message = "No se ha especificado la fecha inicial del Contrato"},
                 {.objectName = "dbFechaFin", .message = "No se ha especificado la fecha final del Contrato"},
                 {.objectName = "dbObjeto", .message = "No se ha especificado el Objeto del Contrato"},
                 {.objectName = "dbRegimen", .message = "No se ha especificado el Regimen para el Contrato"},
                 {.objectName = "dbTarifa", .message = "No se ha especificado el manual Tarifario (tarifa) para el Contrato"}},
    .checks = {entidadCheck(), cityCheck("dbCiudadId"),
               conceptoCheck(), cuentaCheck(kCuentas[0]), cuentaCheck(kCuentas[1]),
               cuentaCheck(kCuentas[2]), cuentaCheck(kCuentas[3]), cuentaCheck(kCuentas[4]), cuentaCheck(kCuentas[5]),
               cuentaCheck(kCuentas[6]), cuentaCheck(kCuentas[7]), glosaCheck()},
    // The objection account has no pick list.
    .picks = {{.objectName = "dbEntidadId", .library = "HEALTHFUNDADMINS.BPL", .cls = "TfrmHealthFundAdminsView"},
              {.objectName = "dbCiudadId", .library = "GENERALSETTINGS.BPL", .cls = "TfrmGeneralSettingsCiud"},
              {.objectName = "dbRadicaAct", .library = "CHARTOFACCOUNTS.BPL", .cls = "TfrmChartOfAccountsView"},
              {.objectName = "dbPagoAct", .library = "CHARTOFACCOUNTS.BPL", .cls = "TfrmChartOfAccountsView"},
              {.objectName = "dbGastoAct", .library = "CHARTOFACCOUNTS.BPL", .cls = "TfrmChartOfAccountsView"},
              {.objectName = "dbObjAct", .library = "CHARTOFACCOUNTS.BPL", .cls = "TfrmChartOfAccountsView"},
              {.objectName = "dbRadicaAnte", .library = "CHARTOFACCOUNTS.BPL", .cls = "TfrmChartOfAccountsView"},
              {.objectName = "dbPagoAnte", .library = "CHARTOFACCOUNTS.BPL", .cls = "TfrmChartOfAccountsView"},
              {.objectName = "dbGastoAnte", .library = "CHARTOFACCOUNTS.BPL", .cls = "TfrmChartOfAccountsView"},
              {.objectName = "dbObjAnte", .library = "CHARTOFACCOUNTS.BPL", .cls = "TfrmChartOfAccountsView"},
              {.objectName = "dbConcepto", .library = "GENERALSETTINGS.BPL", .cls = "TfrmGeneralSettingsConc",
               .extra = {"Alcance=CC"}}},
    .saveMethod = "ActualizarContrato",
    // The accounting record goes only when its page was shown (and so fetched).
    .saveParams = {{.src = SaveParam::Registro}, {.src = SaveParam::Op},
                   {.src = SaveParam::Dataset, .name = "Contable", .dataset = "tbContable", .onlyIfLoaded = true}},
    .resultName = "Contrato",
    .gate = fixedRule(kHealthContractsProgram, "MOD"),
    .gateDisablesPage = true,
};

} // namespace

TfrmHealthContractsCont::TfrmHealthContractsCont(QObject* AOwner) : CatalogEditorForm(kCont, AOwner)
{
    resize(640, 620);
}

void TfrmHealthContractsCont::afterBuild()
{
    cgCobraCuota = qobject_cast<TCheckGroup*>(control(QStringLiteral("cgCobraCuota")));
    if (cgCobraCuota)
        cgCobraCuota->setColumns(2);

    if (PickListOpener* picks = pickLists()) {
        picks->beforeWrite = [this](const PickBinding& binding) {
            for (TClientDataSet* ds : {tbRegistro(), esCuenta(binding.objectName) ? dataset(QStringLiteral("tbContable")) : nullptr})
                if (ds && ds->Active() && ds->State() == dsBrowse)
                    ds->Edit();
        };
    }

    // An empty concept clears the concept's name shown; a typed one is checked.
    if (DataEditor* concepto = editor(QStringLiteral("dbConcepto"))) {
        auto check = concepto->OnValidate;
        concepto->OnValidate = [this, check](QVariant& value, QString& errorText, bool& error) {
            TClientDataSet* rec = tbRegistro();
            if (value.toString().isEmpty() && rec && rec->Active()) {
                if (TField* nombre = rec->FindField(QStringLiteral("NombreConc"))) {
                    if (rec->State() == dsBrowse)
                        rec->Edit();
                    nombre->Clear();
                }
            }
            if (check)
                check(value, errorText, error);
        };
    }

    // The accounts come from the server when their page shows: a failed call is shown, not
    // thrown out of the page change, and the page asks again the next time.
    connect(pcCaptura(), &QTabWidget::currentChanged, this, [this] { guarded([this] { pcCapturaChange(); }); });
}

void TfrmHealthContractsCont::afterLoad()
{
    CatalogEditorForm::afterLoad();
    TdmBase* dm = dmData();
    if (TabSheet* presupuesto = sheet(QStringLiteral("tsPresupto")))
        presupuesto->setTabVisible(dm && dm->sessionFlag(QStringLiteral("PresuptoOf")));
    // Only the two fees select an option; any other value selects none.
    const QString cuota = FormHelpers::fieldText(tbRegistro(), QStringLiteral("CuotaMod"));
    if (cgCobraCuota && (cuota == QLatin1String("S") || cuota == QLatin1String("R")))
        cgCobraCuota->setValue(cuota);
}

void TfrmHealthContractsCont::pcCapturaChange()
{
    if (pcCaptura()->ActivePage() != sheet(QStringLiteral("tsContabilidad")) || FTabCuenta)
        return;
    TClientDataSet* contable = dataset(QStringLiteral("tbContable"));
    {
        // A new contract starts from the accounts of the contract the list was on.
        TTCPClientCall call(svrCont(), QStringLiteral("getCuentasContrato"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("ContratoId"), keyInt(QStringLiteral("ContratoId")));
        call->getDataSet(contable);
    }
    FTabCuenta = true;
}

void TfrmHealthContractsCont::extraChecks()
{
    TClientDataSet* rec = tbRegistro();
    if (TField* cuota = rec->FindField(QStringLiteral("CuotaMod"))) {
        const QString value = cgCobraCuota ? cgCobraCuota->Value() : QString();
        rec->Edit();
        cuota->SetAsString(value.isEmpty() ? QStringLiteral("N") : value);
        rec->Post();
    }
    TField* porcentaje = rec->FindField(QStringLiteral("Porcentaje"));
    if (!porcentaje || porcentaje->IsNull() || porcentaje->AsCurrency() <= Currency())
        RaiseException(control(QStringLiteral("dbPorcentaje")),
                       QStringLiteral("No se ha especificado el porentaje sobre la tarifa aplicado al Contrato"));
}

void TfrmHealthContractsCont::beforeSave()
{
    // A new contract takes another contract's accounts as its starting point: sent
    // without that contract's id, they can only ever become the new contract's own.
    TClientDataSet* contable = dataset(QStringLiteral("tbContable"));
    if (FOperacion() != rcAdd || !contable->Active() || contable->IsEmpty())
        return;
    TField* id = contable->FindField(QStringLiteral("ContratoId"));
    if (!id || id->IsNull())
        return;
    if (contable->State() == dsBrowse)
        contable->Edit();
    id->Clear();
    contable->Post();
}

QUORLA_REGISTER_FORM(TfrmHealthContractsCont);
