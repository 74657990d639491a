// The company's health parameters ("Gestión Salud"): the one parameter row of the
// session's company on four pages, its code look-ups and pick lists, and the
// name=value lines of its Params text that unbound editors keep.
#include "health/healthsettings/frmHealthSettingsConfUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/GridRows.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "health/common/HealthChecks.h"
#include "health/healthsettings/dmHealthSettingsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/NameValueLines.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {

FieldSpec codeBox(const char* object, const char* field, const char* label, const char* lookup, const char* nameField,
                  const QString& sheet, CallParams params = {})
{
    FieldSpec f;
    f.objectName = QString::fromUtf8(object);
    f.field = QString::fromUtf8(field);
    f.label = QString::fromUtf8(label);
    f.kind = EditorKind::Lookup;
    f.lookup = QString::fromUtf8(lookup);
    f.lookupParams = std::move(params);
    f.nameField = QString::fromUtf8(nameField);
    f.upperCase = true;
    f.sheet = sheet;
    return f;
}

FieldSpec check(const char* object, const char* field, const char* label, const QString& sheet = QString())
{
    FieldSpec f;
    f.objectName = QString::fromUtf8(object);
    f.field = QString::fromUtf8(field);
    f.label = QString::fromUtf8(label);
    f.kind = EditorKind::Check;
    f.sheet = sheet;
    return f;
}

const QString kContable = QStringLiteral("tsContable");
const QString kFactura = QStringLiteral("tsFactura");

CodeCheck cuenta(const char* object, const char* nameField)
{
    CodeCheck c = accountCheck(
        QString::fromUtf8(object),
        {.notAuxiliary = QStringLiteral("Solo se permite especificar cuentas Auxiliares. La cuenta especificada no es una cuenta Auxiliar"),
         .notFound = QStringLiteral("La cuenta contable especificada no es una cuenta válida")});
    c.assign = {{QString::fromUtf8(nameField), QStringLiteral("NombreCuenta")}};
    return c;
}

CodeCheck tipoDoc(const char* object, const char* nameField)
{
    CodeCheck c = documentTypeCheck(QString::fromUtf8(object));
    c.assign = {{QString::fromUtf8(nameField), QStringLiteral("NombreTDoc")}};
    return c;
}

// A product of the inventory catalogue for the consultation codes.
CodeCheck consulta(const char* object, const char* idField, const char* nameField)
{
    CodeCheck c;
    c.objectName = QString::fromUtf8(object);
    c.cls = QStringLiteral("TInventar");
    c.method = QStringLiteral("getProductoXCodigo");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoProd")}};
    c.preClear = {QString::fromUtf8(nameField)};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = AccountingTexts::ConceptoNoValido}};
    c.assign = {{QString::fromUtf8(idField), QStringLiteral("ProductoId")}, {QString::fromUtf8(nameField), QStringLiteral("NombreProd")}};
    // An emptied code leaves the company without that product: its id and name go too.
    c.emptiedClears = {QString::fromUtf8(idField), QString::fromUtf8(nameField)};
    return c;
}

CodeCheck capita()
{
    CodeCheck c = productCheck(QStringLiteral("dbCodigoProd"),
                               {.notFound = QStringLiteral("El código de Servicio especificado no fue encontrado"),
                                .blocked = QStringLiteral("El servicio / producto especificado se encuentra bloqueado")});
    c.assign = {{QStringLiteral("Capitado"), QStringLiteral("ProductoId")}, {QStringLiteral("NombreCapit"), QStringLiteral("NombreProd")}};
    c.emptiedClears = {QStringLiteral("Capitado"), QStringLiteral("NombreCapit")};
    return c;
}

CodeCheck concepto()
{
    CodeCheck c = conceptCheck(QStringLiteral("dbCodigoConc"), {.scopes = {QStringLiteral("CC")}});
    c.preClear = {QStringLiteral("NombreConc")};
    c.assign = {{QStringLiteral("ConceptoRC"), QStringLiteral("ConceptoId")}, {QStringLiteral("NombreConc"), QStringLiteral("NombreConc")}};
    c.emptiedClears = {QStringLiteral("ConceptoRC"), QStringLiteral("NombreConc")};
    return c;
}

const PickBinding pick(const char* object, const char* library, const char* cls, QStringList extra = {})
{
    return {.objectName = QString::fromUtf8(object), .library = QString::fromUtf8(library), .cls = QString::fromUtf8(cls), .extra = extra};
}

const CatalogEditorSpec kConf{
    .formClass = "TfrmHealthSettingsConf",
    .caption = "Gestión Salud",
    .page = " Historia Clínica ",
    .dataModule = makeHealthSettingsData,
    .load = {.method = "getParamsEmpresa", .target = "tbDatos", .sides = {{"Correos", "tbCuentas"}}},
    .fields = {{.objectName = "dbTiempoEvl", .field = "TiempoEvl", .label = "Bloquear Evoluciones después de :", .kind = EditorKind::Calc,
                .format = "0", .unit = "Minutos"},
               check("dbIndOrdenado", "IndOrdenado", " Replicar Profesional en \"Ordenado Por\" :"),
               {.objectName = "dbCodigoHab", .field = "CodigoHab", .label = "Código de Habilitación :"},
               check("dbIndCita", "IndCita", "Requiere cita para Consultas Médicas :"),
               check("dbAmalgama", "Amalgama", "Aplican Amalgamas :"),
               check("dbIndConfBen", "IndConfBen", "Confirmación datos al guardar beneficiario :"),
               codeBox("dbCodConUrg", "CodConUrg", "Código para Consultas de Urgencia :", "BuscarProcedimiento", "NomConUrg", {},
                       {{"ProgPyPId", constant("0")}}),
               codeBox("dbCodConQx", "CodConQx", "Código de servico para acto quirúrgico :", "BuscarProcedimiento", "NomConQx", {},
                       {{"ProgPyPId", constant("0")}}),
               check("dbIndCtlCons", "IndCtlCons", "Validar Ingresos Por Profesional :"),
               check("dbMuestraLab", "MuestraLab", "Asignar Número de Muestra al Ingreso :"),
               check("dbIndCantFind", "IndCantFind", "Mostrar solo Productos con Existencia :"),
               {.objectName = "dbFormUrgId", .field = "FormUrgId", .label = "Formulario de Atención de Urgencia :",
                .kind = EditorKind::ImageCombo},
               check("dbCtlAdmMed", "CtlAdmMed", "Controlar Administración de Medicamentos :"),
               {.objectName = "dbCorreoId", .field = "CorreoId", .label = "Correo Saliente :", .kind = EditorKind::ImageCombo,
                .source = {.dataset = "tbCuentas", .descFields = {"Codigo"}, .valueField = "CorreoId"}},
               // " Contable "
               {.objectName = "lbGlosas", .kind = EditorKind::Display, .text = "Glosas :", .sheet = kContable},
               codeBox("dbTipoDocNC", "TipoDocNC", "Tipo Nota Crédito :", "BuscarTipoDoc", "NombreTDoc", kContable,
                       {{"Alcance", constant("'DV'")}}),
               codeBox("dbTipoDocGls", "TipoDocGls", "Tipo Doc. Radicado :", "BuscarTipoDoc", "NombreTDocGls", kContable,
                       {{"Alcance", constant("")}}),
               codeBox("dbCuentaGlsDB", "CuentaGlsDB", "Cuenta Debito :", "BuscarCuenta", "NombreCtaGlsDb", kContable),
               codeBox("dbCuentaGlsCR", "CuentaGlsCR", "Cuenta Crédito :", "BuscarCuenta", "NombreCtaGlsCr", kContable),
               codeBox("dbCuentaNC", "CuentaNC", "Cuenta NC Sin Servicio :", "BuscarCuenta", "NombreCuentaNC", kContable),
               codeBox("dbCuentaNCA", "CuentaNCA", "Cuenta NC Vigencia Ant.:", "BuscarCuenta", "NombreCuentaNCA", kContable),
               {.objectName = "lbCapitadas", .kind = EditorKind::Display, .text = "Liquidación Facturas Capitadas :", .sheet = kContable},
               codeBox("dbCuentaUtl", "CuentaUtl", "Cuenta Utilidad :", "BuscarCuenta", "NombreCtaUtl", kContable),
               codeBox("dbCuentaPrd", "CuentaPrd", "Cuenta Perdida :", "BuscarCuenta", "NombreCtaPrd", kContable),
               // " Facturación "
               {.objectName = "lbRecibos", .kind = EditorKind::Display, .text = "Recibos de Caja :", .sheet = kFactura},
               codeBox("dbTipoDocRC", "TipoDocRC", "Tipo Documento :", "BuscarTipoDoc", "NombreTDocRc", kFactura,
                       {{"Alcance", constant("'RC'")}}),
               codeBox("dbCodigoConc", "CodigoConc", "&Concepto :", "BuscarConceptoTes", "NombreConc", kFactura,
                       {{"Alcance", constant("CC")}}),
               codeBox("dbCodigoProd", "CodigoProd", "&Facturación Capita :", "BuscarProcedimiento", "NombreCapit", kFactura,
                       {{"ProgPyPId", constant("0")}}),
               check("dbIndRadica", "IndRadica", "NO permitir abonos a Facturas no radicadas ?", kFactura)},
    .sheets = {{.objectName = "tsContable", .caption = " Contable "},
               {.objectName = "tsFactura", .caption = " Facturación "},
               {.objectName = "tsInterop", .caption = "InterOperabilidad"}},
    .checks = {consulta("dbCodConUrg", "ConsultaUrg", "NomConUrg"), consulta("dbCodConQx", "ActoQx", "NomConQx"), capita(),
               concepto(), tipoDoc("dbTipoDocNC", "NombreTDoc"), tipoDoc("dbTipoDocGls", "NombreTDocGls"),
               tipoDoc("dbTipoDocRC", "NombreTDocRc"), cuenta("dbCuentaGlsDB", "NombreCtaGlsDb"),
               cuenta("dbCuentaGlsCR", "NombreCtaGlsCr"), cuenta("dbCuentaNC", "NombreCuentaNC"),
               cuenta("dbCuentaNCA", "NombreCuentaNCA"), cuenta("dbCuentaUtl", "NombreCtaUtl"), cuenta("dbCuentaPrd", "NombreCtaPrd")},
    .picks = {pick("dbTipoDocNC", "DOCUMENTTYPES.BPL", "TfrmDocumentTypesView"),
              pick("dbTipoDocGls", "DOCUMENTTYPES.BPL", "TfrmDocumentTypesView"),
              pick("dbTipoDocRC", "DOCUMENTTYPES.BPL", "TfrmDocumentTypesView"),
              pick("dbCuentaGlsDB", "CHARTOFACCOUNTS.BPL", "TfrmChartOfAccountsView"),
              pick("dbCuentaGlsCR", "CHARTOFACCOUNTS.BPL", "TfrmChartOfAccountsView"),
              pick("dbCuentaNC", "CHARTOFACCOUNTS.BPL", "TfrmChartOfAccountsView"),
              pick("dbCuentaNCA", "CHARTOFACCOUNTS.BPL", "TfrmChartOfAccountsView"),
              pick("dbCuentaUtl", "CHARTOFACCOUNTS.BPL", "TfrmChartOfAccountsView"),
              pick("dbCuentaPrd", "CHARTOFACCOUNTS.BPL", "TfrmChartOfAccountsView"),
              pick("dbCodConUrg", "PRODUCTCATALOG.BPL", "TfrmProductCatalogView"),
              pick("dbCodConQx", "PRODUCTCATALOG.BPL", "TfrmProductCatalogView"),
              pick("dbCodigoProd", "PRODUCTCATALOG.BPL", "TfrmProductCatalogView"),
              pick("dbCodigoConc", "GENERALSETTINGS.BPL", "TfrmGeneralSettingsConc", {QStringLiteral("Alcance=CC")})},
    .saveMethod = "ActualizarParamsEmpresa",
    .saveParams = {{.src = SaveParam::Registro}},
    .resultName = "Registro",
    // The parameters are the module's: without its right they are only shown.
    .gate = moduleWide(),
    .extraChecks =
        [](CatalogEditorForm& f) {
            requireWholeNumber(f, QStringLiteral("dbTiempoEvl"),
                               QStringLiteral("Los minutos para bloquear las evoluciones deben ser un número entero"));
        },
};

// A row for an unbound editor: at the end of the page, or opened at row AAt (-1 = the end).
QWidget* addRow(TabSheet* sheet, const QString& caption, QWidget* editor, const QString& unit = {}, int AAt = -1)
{
    auto* grid = static_cast<QGridLayout*>(sheet->layout());
    int row = grid->rowCount();
    if (AAt >= 0) {
        openGridRow(*grid, AAt);
        row = AAt;
    }
    if (!caption.isEmpty()) {
        auto* label = new QLabel(caption, sheet);
        label->setObjectName(QStringLiteral("lb") + editor->objectName().mid(2));
        label->setBuddy(editor);
        grid->addWidget(label, row, 0);
        grid->addWidget(editor, row, 1);
        if (!unit.isEmpty()) {
            auto* after = new QLabel(unit, sheet);
            after->setObjectName(QStringLiteral("lb") + editor->objectName().mid(2) + QStringLiteral("Unidad"));
            grid->addWidget(after, row, 2);
        }
    } else {
        grid->addWidget(editor, row, 0, 1, 3);
    }
    return editor;
}

} // namespace

TfrmHealthSettingsConf::TfrmHealthSettingsConf(QObject* AOwner) : CatalogEditorForm(kConf, AOwner) {}

TfrmHealthSettingsConf::~TfrmHealthSettingsConf() = default;

void TfrmHealthSettingsConf::afterBuild()
{
    TabSheet* historia = tsCaptura();
    historia->setObjectName(QStringLiteral("tsParams"));
    // The Params lines take their places among the bound editors: the appointment limit
    // after the surgical act's code, the reminder and the four flags after the control of
    // the administration of medicines.
    auto* grid = static_cast<QGridLayout*>(historia->layout());
    const auto rowAfter = [grid](QWidget* w) {
        int row = -1, column = 0, rows = 1, columns = 0;
        if (const int i = w ? grid->indexOf(w) : -1; i >= 0)
            grid->getItemPosition(i, &row, &column, &rows, &columns);
        return row < 0 ? -1 : row + rows;
    };
    edRestrinCitas = new QSpinBox(historia);
    edRestrinCitas->setObjectName(QStringLiteral("edRestrinCitas"));
    edRestrinCitas->setRange(0, 9999);
    addRow(historia, QStringLiteral("Restringir citas médicas a :"), edRestrinCitas, QStringLiteral("días calendario"),
           rowAfter(control(QStringLiteral("dbCodConQx"))));
    int at = rowAfter(control(QStringLiteral("dbCtlAdmMed")));
    const auto next = [&at] { return at < 0 ? -1 : at++; };
    edCitaPreSMS = new QLineEdit(historia);
    edCitaPreSMS->setObjectName(QStringLiteral("edCitaPreSMS"));
    addRow(historia, QStringLiteral("Recordatorio de Cita vía MSM :"), edCitaPreSMS, QStringLiteral("horas antes"), next());
    const auto checkBox = [historia, &next](const char* name, const char* caption) {
        auto* c = new QCheckBox(QString::fromUtf8(caption), historia);
        c->setObjectName(QString::fromLatin1(name));
        addRow(historia, QString(), c, {}, next());
        return c;
    };
    chIndCitaSMS = checkBox("chIndCitaSMS", "Notificar agenda medica por mensaje de Texto :");
    chIndResponsable = checkBox("chIndResponsable", "En la Admisión de pacientes solicitar Responsable :");
    chFechaFacturar = checkBox("chFechaFacturar", "Solicitar fechas al momento de facturar :");
    chpresplanmanejo = checkBox("chpresplanmanejo", "Validar Prescripción en plan de manejo :");

    // The insurer's web service: what the user types, never shown or kept elsewhere.
    TabSheet* interop = sheet(QStringLiteral("tsInterop"));
    edToken = new QLineEdit(interop);
    edToken->setObjectName(QStringLiteral("edToken"));
    edToken->setEchoMode(QLineEdit::Password);
    addRow(interop, QStringLiteral("Token Autorización :"), edToken);
    edUsuario = new QLineEdit(interop);
    edUsuario->setObjectName(QStringLiteral("edUsuario"));
    addRow(interop, QStringLiteral("Usuario :"), edUsuario);
    edPassword = new QLineEdit(interop);
    edPassword->setObjectName(QStringLiteral("edPassword"));
    edPassword->setEchoMode(QLineEdit::Password);
    addRow(interop, QStringLiteral("Password :"), edPassword);
}

void TfrmHealthSettingsConf::CrearRegistroNuevo()
{
    // The company's one row: appended when it has none, kept otherwise.
    TClientDataSet* rec = tbRegistro();
    if (!rec->Active())
        rec->CreateDataSet();
    if (rec->IsEmpty())
        rec->Append();
    else
        rec->Edit();
    const auto defaultIfEmpty = [rec](const QString& name, const QString& value) {
        if (TField* f = rec->FindField(name); f && f->AsString().isEmpty())
            f->SetAsString(value);
    };
    defaultIfEmpty(QStringLiteral("IndCita"), QStringLiteral("N"));
    defaultIfEmpty(QStringLiteral("IndOrdenado"), QStringLiteral("S"));
    defaultIfEmpty(QStringLiteral("CtlAdmMed"), QStringLiteral("N"));
    rec->Post();
}

void TfrmHealthSettingsConf::afterLoad()
{
    CatalogEditorForm::afterLoad();
    auto* dm = static_cast<TdmHealthSettings*>(dmLocal());
    {
        TTCPClientCall call(svrCont(), QStringLiteral("getProductoParamSalud"), QStringLiteral("TInventar"));
        call->getDataSet(dm->tbTrabajo, nullptr, QStringLiteral("Formulario"));
    }
    if (auto* combo = dynamic_cast<ImageComboBox*>(editor(QStringLiteral("dbFormUrgId")))) {
        fillFromDataSet(combo, *dm->tbTrabajo, ItemSource{.descFields = {QStringLiteral("NombreFrm")}, .valueField = QStringLiteral("FormId")});
        combo->Items().Insert(0, QStringLiteral("-- No Tiene Formulario de Atención --"), 0);
    }
    CargarParams();
}

void TfrmHealthSettingsConf::CargarParams()
{
    TField* f = tbRegistro()->FindField(QStringLiteral("Params"));
    const NameValueLines params(f && !tbRegistro()->IsEmpty() ? f->AsString() : QString());
    edRestrinCitas->setValue(params.value(QStringLiteral("RestrinCitas")).toInt());
    edToken->setText(params.value(QStringLiteral("token_san")));
    edUsuario->setText(params.value(QStringLiteral("usuario_san")));
    edPassword->setText(params.value(QStringLiteral("password_san")));
    edCitaPreSMS->setText(params.value(QStringLiteral("CitaPreSMS")));
    chIndCitaSMS->setChecked(params.value(QStringLiteral("IndCitaSMS")) == QLatin1String("S"));
    chIndResponsable->setChecked(params.value(QStringLiteral("IndResponsable")) == QLatin1String("S"));
    chFechaFacturar->setChecked(params.value(QStringLiteral("FechaFacturar")) == QLatin1String("S"));
    chpresplanmanejo->setChecked(params.value(QStringLiteral("presplanmanejo")) == QLatin1String("S"));
    // The kit's gate runs after this; the unbound editors and the further pages follow
    // the same right.
    const bool editable = dmData() && moduleWide().granted(*dmData());
    if (!editable)
        for (const char* name : {"tsContable", "tsFactura"})
            setControlReadOnly(sheet(QString::fromLatin1(name)), true);
    for (QWidget* w : {static_cast<QWidget*>(edRestrinCitas), static_cast<QWidget*>(edToken), static_cast<QWidget*>(edUsuario),
                       static_cast<QWidget*>(edPassword), static_cast<QWidget*>(edCitaPreSMS), static_cast<QWidget*>(chIndCitaSMS),
                       static_cast<QWidget*>(chIndResponsable), static_cast<QWidget*>(chFechaFacturar),
                       static_cast<QWidget*>(chpresplanmanejo)})
        w->setEnabled(editable);
}

void TfrmHealthSettingsConf::beforeSave()
{
    TClientDataSet* rec = tbRegistro();
    TField* f = rec->FindField(QStringLiteral("Params"));
    if (!f)
        return;
    const auto sn = [](QCheckBox* c) { return c->isChecked() ? QStringLiteral("S") : QStringLiteral("N"); };
    NameValueLines params(f->AsString());
    params.setValues({{QStringLiteral("RestrinCitas"), QString::number(edRestrinCitas->value())},
                      {QStringLiteral("token_san"), edToken->text()},
                      {QStringLiteral("usuario_san"), edUsuario->text()},
                      {QStringLiteral("password_san"), edPassword->text()},
                      {QStringLiteral("CitaPreSMS"), edCitaPreSMS->text()},
                      {QStringLiteral("IndCitaSMS"), sn(chIndCitaSMS)},
                      {QStringLiteral("IndResponsable"), sn(chIndResponsable)},
                      {QStringLiteral("FechaFacturar"), sn(chFechaFacturar)},
                      {QStringLiteral("presplanmanejo"), sn(chpresplanmanejo)}});
    rec->Edit();
    f->SetAsString(params.text());
    rec->Post();
}

void TfrmHealthSettingsConf::afterSave()
{
    // The saved row, as the server keeps it, replaces the one edited.
    TClientDataSet* saved = tbTrabajo();
    TClientDataSet* rec = tbRegistro();
    if (saved->Active() && !saved->IsEmpty()) {
        CopyRecordCDS(saved, rec, false);
        if (rec->State() != dsBrowse)
            rec->Post();
    }
    // The parameters are stored: an opener that fails to take them says so, and the dialog
    // never stays open to store them a second time.
    if (isShownModally())
        CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmHealthSettingsConf);
