#include "payroll/healthfundadmins/frmHealthFundAdminsFondUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/DeletableRows.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "payroll/healthfundadmins/dmHealthFundAdminsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

ValueList itemsTipo()
{
    ValueList out;
    for (const TipoFondo& t : kTiposFondo)
        out.append({QLatin1String(t.codigo), QString::fromUtf8(t.caption)});
    return out;
}

const ValueList kCobertura{{"01", "Plan de Beneficios en Salud Financiado con UPC"},
                           {"02", "Presupuesto Máximo"},
                           {"03", "Prima EPS / EOC, No Asegurados SOAT"},
                           {"04", "Cobertura Póliza SOAT"},
                           {"05", "Cobertura ARL"},
                           {"6", "Cobertura ADRES"},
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

// The accounts of the two accounting pages: by row, the payable and the expense account.
struct FilaCuenta {
    const char* caption;
    const char* porPagar;
    const char* gasto;
};
const FilaCuenta kFilas[] = {{"Radicado :", "CuentaRad", "CuentaGasto"},
                             {"Para Pago :", "CuentaPago", "CuentaGtoPag"},
                             {"Objeción :", "CuentaObj", "CuentaGtoObj"}};
// The two validities each row repeats, and what the field names take for each.
const char* const kVigencias[2][2] = {{"Act", "Vigencia Actual"}, {"Ante", "Vigencia Anterior"}};

// The 24 account fields of the two pages ("" and "C" pages), in layout order.
QStringList cuentasDe(const QString& ASuffix)
{
    QStringList out;
    for (const auto& v : kVigencias)
        for (const FilaCuenta& f : kFilas)
            out << QLatin1String(f.porPagar) + QLatin1String(v[0]) + ASuffix << QLatin1String(f.gasto) + QLatin1String(v[0]) + ASuffix;
    return out;
}

SpecList<FieldSpec> campos()
{
    SpecList<FieldSpec> f{
        {.field = "TipoFondo", .label = "Tipo Administradora :", .kind = EditorKind::ImageCombo, .items = itemsTipo()},
        {.field = "CodigoFdo", .label = "Código :", .kind = EditorKind::Upper},
        {.field = "NumeroNit", .label = "Identificación :", .kind = EditorKind::Lookup, .lookup = "BuscarTercero",
         .lookupParams = {{"TipoTerc", constant("")}}},
        {.field = "NombreFdo", .label = "Nombre :"},
        {.field = "Direccion", .label = "Dirección :"},
        {.field = "Telefono", .label = "Teléfono :"},
        {.field = "Regimen", .label = "Régimen :", .kind = EditorKind::ImageCombo,
         .source = {.dataset = "tbRegimen", .descFields = {"NombreReg"}, .valueField = "Regimen"}},
        {.field = "EMail", .label = "e-Mail :", .kind = EditorKind::Lower},
        {.field = "CodigoHab", .label = "Código Habilitación :"},
        {.field = "Latitud", .label = "Latitud :"},
        {.field = "Longitud", .label = "Longitud :"},
        // "Datos Salud "
        {.field = "CuentaIdIng", .label = "Cuenta CxC :", .kind = EditorKind::Lookup, .lookup = "BuscarCuenta", .upperCase = true,
         .sheet = "tsSalud"},
        {.field = "CuentaIdSvr", .label = "Cuenta Orden :", .kind = EditorKind::Lookup, .lookup = "BuscarCuenta", .upperCase = true,
         .sheet = "tsSalud"},
        {.field = "CuentaGlsDB", .label = "Cta Glosa (DB) :", .kind = EditorKind::Lookup, .lookup = "BuscarCuenta", .upperCase = true,
         .sheet = "tsSalud"},
        {.field = "CodigoUsr", .label = "Auditor :", .kind = EditorKind::Lookup, .lookup = "BuscarPersonal", .nameField = "NombreUsr",
         .upperCase = true, .sheet = "tsSalud"},
        {.field = "CodigoRIPS", .label = "Generar RIPS por :", .kind = EditorKind::ImageCombo,
         .items = {{"ATC", "Código ATC"}, {"CUM", "Código CUM"}, {"LCM", "Código CUM x Lote"}}, .sheet = "tsSalud"},
        {.field = "CodigoAdm", .label = "Código para RIPS :", .sheet = "tsSalud"},
        {.field = "Cobertura", .label = "Cobertura :", .kind = EditorKind::ImageCombo, .items = kCobertura, .sheet = "tsSalud"},
        {.field = "CodigoConc", .label = "Concepto :", .kind = EditorKind::Lookup, .lookup = "BuscarConceptoTes",
         .lookupParams = {{"Alcance", constant("CC")}}, .nameField = "NombreConc", .upperCase = true, .sheet = "tsSalud"},
        {.field = "IndDescAF", .label = "Reportar cuota moderadora de procedimientos como descuentos AF", .kind = EditorKind::Check,
         .sheet = "tsSalud"},
        {.field = "IndRepSede", .label = "Reportar en RIPS el código de habilitación por sede de la factura",
         .kind = EditorKind::Check, .sheet = "tsSalud"},
        {.field = "IndDescInc", .label = "Reportar RIPS con Valor de Factura con  Neto a Pagar ", .kind = EditorKind::Check,
         .sheet = "tsSalud"},
        // " Servicios ": the box of the service to add (its found name beside it)
        {.objectName = "edCodigoSvr", .label = "Servicio :", .kind = EditorKind::Lookup, .lookup = "BuscarReps",
         .upperCase = true, .sheet = "tsServicios"},
        {.objectName = "lbNombreSvr", .kind = EditorKind::Display, .sheet = "tsServicios"}};
    for (const auto& [sheet, suffix, dataset] :
         {std::tuple{"tsRips", "", "tbContable"}, std::tuple{"tsCobros", "C", "tbCobros"}})
        for (const QString& c : cuentasDe(QLatin1String(suffix)))
            f.append({.field = c, .kind = EditorKind::Lookup, .lookup = "BuscarCuenta", .upperCase = true,
                      .sheet = QLatin1String(sheet), .dataset = QLatin1String(dataset)});
    return f;
}

SpecList<CodeCheck> checks()
{
    // The identification: the third party's fields go into the record by name, its name is the administrator's.
    CodeCheck nit = thirdPartyCheck(QStringLiteral("dbNumeroNit"));
    nit.cls = QStringLiteral("TContable");
    nit.tagField = QStringLiteral("TerceroId");
    nit.after = [](TClientDataSet& reply, DataEditor& editor) {
        TField* bound = editor.Field();
        TClientDataSet* rec = bound ? bound->DataSet() : nullptr;
        if (!rec)
            return;
        if (rec->State() != dsEdit && rec->State() != dsInsert)
            rec->Edit();
        for (int i = 0; i < reply.FieldCount(); ++i) {
            TField* from = reply.Fields(i);
            if (TField* to = rec->FindField(from->FieldName()); to && to != bound)
                copyFieldValue(from, to);
        }
        if (TField* nombre = rec->FindField(QStringLiteral("NombreFdo")))
            nombre->SetAsString(reply.FieldByName(QStringLiteral("NombreTerc"))->AsString());
    };
    CodeCheck auditor{.objectName = "dbCodigoUsr",
                      .cls = "THospital",
                      .method = "getPersonalXCodigo",
                      .params = {{.src = CodeCheckParam::Text, .name = "CodigoUsr"}},
                      .preClear = {"AuditorId"},
                      .clearWhenEmpty = true,
                      .clearToZero = true,
                      .refusals = {{.kind = CodeRefusal::NoRow, .message = "El código del Auditor especificado no fue encontrado"}},
                      .assign = {{"AuditorId", "UsuarioId"}, {"NombreUsr", "NombreUsr"}}};
    CodeCheck concepto = conceptCheck(QStringLiteral("dbCodigoConc"), {.scopes = {QStringLiteral("CC")}});
    concepto.preClear = {QStringLiteral("ConceptoId"), QStringLiteral("NombreConc")};
    concepto.clearWhenEmpty = true;
    CodeCheck servicio{.objectName = "edCodigoSvr",
                       .cls = "TNomina",
                       .method = "getRepsXNumero",
                       .params = {{.src = CodeCheckParam::Text, .name = "CodigoSvr"}},
                       .preClear = {},
                       .clearWhenEmpty = true,
                       .refusals = {{.kind = CodeRefusal::NoRow, .message = "El Número de REPS especificado no fue encontrado"}},
                       .labelObject = "lbNombreSvr",
                       .labelField = "NombreSvr"};
    // The service found waits in tbServicio for "Agregar ".
    servicio.after = [](TClientDataSet& reply, DataEditor& editor) {
        auto* w = dynamic_cast<QWidget*>(&editor);
        auto* rows = w ? w->window()->findChild<TClientDataSet*>(QStringLiteral("tbServicio")) : nullptr;
        if (!rows || !rows->Active())
            return;
        if (rows->IsEmpty())
            rows->Append();
        else if (rows->State() != dsEdit && rows->State() != dsInsert)
            rows->Edit();
        for (int i = 0; i < rows->FieldCount(); ++i)
            if (TField* from = reply.FindField(rows->Fields(i)->FieldName()))
                copyFieldValue(from, rows->Fields(i));
        rows->Post();
    };
    SpecList<CodeCheck> out{nit, auditor, concepto, servicio};
    for (const char* suffix : {"", "C"})
        for (const QString& c : cuentasDe(QLatin1String(suffix)))
            out.append(accountCheck(QStringLiteral("db") + c));
    return out;
}

SpecList<PickBinding> picks()
{
    SpecList<PickBinding> out{{.objectName = "dbNumeroNit", .library = "THIRDPARTYREGISTRY.BPL", .cls = "TfrmThirdPartyRegistryView"},
                              {.objectName = "dbCodigoConc", .library = "GENERALSETTINGS.BPL", .cls = "TfrmGeneralSettingsConc",
                               .extra = {"Alcance=CC"}}};
    QStringList cuentas{QStringLiteral("CuentaIdIng"), QStringLiteral("CuentaIdSvr"), QStringLiteral("CuentaGlsDB")};
    cuentas << cuentasDe(QString()) << cuentasDe(QStringLiteral("C"));
    for (const QString& c : cuentas)
        out.append({.objectName = QStringLiteral("db") + c, .library = "CHARTOFACCOUNTS.BPL", .cls = "TfrmChartOfAccountsView"});
    return out;
}

const CatalogEditorSpec kFond{
    .formClass = "TfrmHealthFundAdminsFond",
    .caption = "Administradora de Seguridad Social",
    .page = " Administradora ",
    .dataModule = makeHealthFundAdminsData,
    .keys = {"FondoId", {"TipoFondo", EditorKey::Str}, {"Modulo", EditorKey::Str}},
    .load = {.method = "getFondoReg", .params = {ctx("FondoId")}, .sides = {{"Regimen", "tbRegimen"}, {"Reps", "tbReps"}}},
    .fields = campos(),
    .sheets = {{.objectName = "tsSalud", .caption = "Datos Salud "},
               {.objectName = "tsServicios", .caption = " Servicios "},
               {.objectName = "tsRips", .caption = " RIPS / Recobros"},
               {.objectName = "tsCobros", .caption = " Cobros "}},
    .newDefaults = {{"TipoFondo", "EPS"}, {"Regimen", "1"}, {"IndRepSede", "N"}, {"IndDescAF", "N"}},
    .required = {{.objectName = "dbCodigoFdo", .message = "No se ha especificado el código asignado a la Administrador de Seguridad Social"}},
    .checks = checks(),
    .picks = picks(),
    .saveMethod = "ActualizarFondo",
    .saveParams = {{.src = SaveParam::Registro},
                   {.src = SaveParam::Dataset, .name = "Reps", .dataset = "tbReps"},
                   {.src = SaveParam::Dataset, .name = "Contable", .dataset = "tbContable", .onlyIfLoaded = true},
                   {.src = SaveParam::Dataset, .name = "Cobros", .dataset = "tbCobros", .onlyIfLoaded = true},
                   {.src = SaveParam::Op}},
    .resultName = "Fondo",
    .gate = variant("HEALTHFUNDADMINS", QString(), "MOD"),
    .gateDisablesPage = true,
};

} // namespace

TfrmHealthFundAdminsFond::TfrmHealthFundAdminsFond(QObject* AOwner) : CatalogEditorForm(kFond, AOwner) {}

PermissionRule TfrmHealthFundAdminsFond::gateRule() const
{
    // From "4.0" an editor opened for a module asks that module's program.
    PermissionRule rule = CatalogEditorForm::gateRule();
    rule.suffix = keyStr(QStringLiteral("Modulo"));
    return rule;
}

void TfrmHealthFundAdminsFond::afterBuild()
{
    ordenarCuentas(QStringLiteral("tsRips"), QString());
    ordenarCuentas(QStringLiteral("tsCobros"), QStringLiteral("C"));

    // The services: "Agregar " and the list (rows deleted with the delete key, unasked).
    TabSheet* servicios = sheet(QStringLiteral("tsServicios"));
    auto* grid = servicios ? qobject_cast<QGridLayout*>(servicios->layout()) : nullptr;
    if (grid) {
        const int row = grid->rowCount();
        auto* agregar = new QPushButton(QStringLiteral("Agregar "), servicios);
        agregar->setObjectName(QStringLiteral("btAgregar"));
        connect(agregar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAgregarClick(); }));
        grid->addWidget(agregar, row, 1, Qt::AlignLeft);
        tvReps = new GridView(servicios);
        tvReps->setObjectName(QStringLiteral("tvReps"));
        tvReps->addColumn(QStringLiteral("tvRepsCodigoSvr"), QStringLiteral("CodigoSvr"), QStringLiteral("Código"), 100);
        tvReps->addColumn(QStringLiteral("tvRepsNombreSvr"), QStringLiteral("NombreSvr"), QStringLiteral("Servicio"), 400);
        setGridParams(tvReps);
        auto* source = new TDataSource(QStringLiteral("dsReps"), this);
        source->SetDataSet(dataset(QStringLiteral("tbReps")));
        tvReps->setDataSource(source);
        grid->addWidget(tvReps, row + 1, 0, 1, 3);
        grid->setRowStretch(row + 1, 1);
        deleteRowsWithKey(tvReps, dataset(QStringLiteral("tbReps")), this);
    }
    connect(pcCaptura(), &QTabWidget::currentChanged, this, guardedSlot([this](int) { paginaCambiada(); }));
}

void TfrmHealthFundAdminsFond::ordenarCuentas(const QString& ASheet, const QString& ASuffix)
{
    TabSheet* page = sheet(ASheet);
    auto* grid = page ? qobject_cast<QGridLayout*>(page->layout()) : nullptr;
    if (!grid)
        return;
    auto* blocks = new QHBoxLayout;
    for (const auto& v : kVigencias) {
        auto* box = new QGroupBox(QString::fromUtf8(v[1]), page);
        box->setObjectName(QStringLiteral("gb") + QLatin1String(v[0]) + ASuffix);
        auto* inner = new QGridLayout(box);
        inner->addWidget(new QLabel(QStringLiteral("Cuenta x Pagar :"), box), 0, 1);
        inner->addWidget(new QLabel(QStringLiteral("Gastos :"), box), 0, 2);
        int row = 1;
        for (const FilaCuenta& f : kFilas) {
            inner->addWidget(new QLabel(QString::fromUtf8(f.caption), box), row, 0);
            for (const auto& [column, stem] : {std::pair{1, f.porPagar}, std::pair{2, f.gasto}})
                if (QWidget* w = control(QStringLiteral("db") + QLatin1String(stem) + QLatin1String(v[0]) + ASuffix)) {
                    grid->removeWidget(w);
                    w->setParent(box);
                    inner->addWidget(w, row, column);
                }
            ++row;
        }
        blocks->addWidget(box);
    }
    grid->addLayout(blocks, grid->rowCount(), 0, 1, 3);
}

void TfrmHealthFundAdminsFond::afterLoad()
{
    CatalogEditorForm::afterLoad();
    // The service being added has the fields of the listed ones.
    TClientDataSet* reps = dataset(QStringLiteral("tbReps"));
    TClientDataSet* servicio = dataset(QStringLiteral("tbServicio"));
    if (reps->FieldDefs().Count() == 0) {
        reps->FieldDefs().Add(QStringLiteral("CodigoSvr"), ftString, 20);
        reps->FieldDefs().Add(QStringLiteral("NombreSvr"), ftString, 250);
        reps->CreateDataSet();
    }
    CreateFromDataSet(reps, servicio);
    mostrarDatosForma();
}

void TfrmHealthFundAdminsFond::onNewRecord(TClientDataSet& rec)
{
    CatalogEditorForm::onNewRecord(rec);
    if (const QString tipo = keyStr(QStringLiteral("TipoFondo")); !tipo.isEmpty())
        rec.FieldByName(QStringLiteral("TipoFondo"))->SetAsString(tipo);
    if (TClientDataSet* reps = dataset(QStringLiteral("tbReps")); reps->Active())
        reps->EmptyDataSet();
}

void TfrmHealthFundAdminsFond::mostrarDatosForma()
{
    const QString tipo = keyStr(QStringLiteral("TipoFondo"));
    const bool salud = keyStr(QStringLiteral("Modulo")) == QLatin1String("HSP");
    if (!tipo.isEmpty()) {
        setFieldShown(QStringLiteral("TipoFondo"), false);
        if (const QString nombre = TdmHealthFundAdmins::nombreTipo(tipo); !nombre.isEmpty())
            setCaption(FOperacion() == rcDel ? QStringLiteral("Eliminar ") + nombre + QStringLiteral("?") : nombre);
    }
    for (const char* s : {"tsSalud", "tsServicios", "tsRips"})
        sheet(QLatin1String(s))->setTabVisible(salud);
    sheet(QStringLiteral("tsCobros"))->setTabVisible(salud && tipo.isEmpty());
    setFieldShown(QStringLiteral("Regimen"), salud);
    setFieldShown(QStringLiteral("CodigoRIPS"), salud);
    setFieldShown(QStringLiteral("CodigoHab"), tipo == QLatin1String("IPS"));
}

void TfrmHealthFundAdminsFond::paginaCambiada()
{
    QWidget* current = pcCaptura()->currentWidget();
    if (current == sheet(QStringLiteral("tsRips")) && !FCuentas)
        cargarCuentas(QStringLiteral("getCuentasFondo"), QStringLiteral("tbContable"), FCuentas);
    else if (current == sheet(QStringLiteral("tsCobros")) && !FCobro)
        cargarCuentas(QStringLiteral("getCuentasCobro"), QStringLiteral("tbCobros"), FCobro);
}

void TfrmHealthFundAdminsFond::cargarCuentas(const QString& AMethod, const QString& ADataSet, bool& ALoaded)
{
    TClientDataSet* cuentas = dataset(ADataSet);
    {
        TTCPClientCall call(svrCont(), AMethod, QStringLiteral("TNomina"));
        // A new administrator is opened over the one focused in the list: it has no accounts yet.
        call->AddParam(QStringLiteral("FondoId"), FOperacion() == rcAdd ? 0 : keyInt(QStringLiteral("FondoId")));
        call->getDataSet(cuentas);
    }
    // Without the accounts the page can neither show nor save them (the save leaves them
    // out): it stays locked, and a later visit reads them again.
    QWidget* page = pcCaptura()->currentWidget();
    if (!cuentas->Active()) {
        if (page) {
            page->setEnabled(false);
            page->setProperty("cuentasSinLeer", true);
        }
        throw AppError(QStringLiteral("El servidor no devolvió las cuentas del administrador: no se pueden ver ni modificar "
                                      "ahora."));
    }
    if (page && page->property("cuentasSinLeer").toBool()) {
        page->setEnabled(true);
        page->setProperty("cuentasSinLeer", false);
    }
    // A page of a new administrator starts with one row to type into.
    if (cuentas->Active() && cuentas->IsEmpty()) {
        cuentas->Append();
        cuentas->Post();
    }
    ALoaded = true;
    if (TDataSource* source = dataSourceOf(ADataSet))
        source->SetDataSet(cuentas);
}

void TfrmHealthFundAdminsFond::extraChecks()
{
    // The type only where it is asked; then the identification.
    if (QWidget* tipo = control(QStringLiteral("dbTipoFondo")); tipo && !tipo->isHidden())
        VerificarRequerido(tipo, QStringLiteral("No se ha especificado el TIPO de Administrador de Seguridad Social"));
    VerificarRequerido(requireControl(QStringLiteral("dbNumeroNit")),
                       QStringLiteral("No se ha especificado la Identificación de la Administrador de Seguridad Social"));
}

void TfrmHealthFundAdminsFond::btAgregarClick()
{
    auto* box = dynamic_cast<LookupComboBox*>(control(QStringLiteral("edCodigoSvr")));
    if (!box)
        return;
    // A code typed and not yet checked is checked first.
    VerificarOnExits(box);
    VerificarRequerido(box, QStringLiteral("No se ha especificado un Código de servicio"));
    TClientDataSet* reps = dataset(QStringLiteral("tbReps"));
    TClientDataSet* servicio = dataset(QStringLiteral("tbServicio"));
    TField* campo = servicio->Active() && !servicio->IsEmpty() ? servicio->FindField(QStringLiteral("CodigoSvr")) : nullptr;
    const QString codigo = campo ? campo->AsString() : QString();
    if (!codigo.isEmpty() && !reps->Locate(QStringLiteral("CodigoSvr"), codigo)) {
        if (servicio->State() == dsEdit || servicio->State() == dsInsert)
            servicio->Post();
        AppendRecordCDS(servicio, reps);
        servicio->EmptyDataSet();
        box->setText(QString());
        box->setEditModified(false);
        if (auto* nombre = qobject_cast<QLabel*>(control(QStringLiteral("lbNombreSvr"))))
            nombre->clear();
    }
    SetFocusControl(box);
}

QUORLA_REGISTER_FORM(TfrmHealthFundAdminsFond);
