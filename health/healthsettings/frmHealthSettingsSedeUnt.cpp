// Sites of the provider ("Sede / Puesto de Salud"): the list, with the way to each
// site's surgery rooms and cost-centre accounts, and the site editor with its look-ups,
// its logo (read in the background, sent after the site) and its enabled REPS services.
#include "health/healthsettings/frmHealthSettingsSedeUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/files/ServerPhoto.h"
#include "health/healthsettings/dmHealthSettingsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kSdeLibrary = QStringLiteral("HEALTHSETTINGSSDE");

const CatalogListSpec kSede{
    .formClass = "TfrmHealthSettingsSede",
    .caption = "Tabla Sedes",
    .editorClass = "TfrmHealthSettingsSeEd",
    .list = {.method = "getSedes", .index = "CodigoSede"},
    .columns = {{.objectName = "tvDatosCodigoSede", .field = "CodigoSede", .caption = "Sede"},
                {.objectName = "tvDatosNombreSede", .field = "NombreSede", .caption = "Nombre Sede/Puesto de Salud"},
                {.objectName = "tvDatosDireccion", .field = "Direccion", .caption = "Dirección"},
                {.objectName = "tvDatosNombreCiudad", .field = "NombreCiudad", .caption = "Ciudad"},
                {.objectName = "tvDatosCodigoIPS", .field = "CodigoIPS", .caption = "Código I.P.S."}},
    .editorParams = {opLine(), rowLine("SedeId")},
    .keyFields = {"SedeId"},
    .resultName = "Sede",
    // Without the right a site can still be opened (its editor is then read only).
    .gates = {{.rule = byOption("SDE"), .withheld = ActionSet(Act::New | Act::Delete)}},
    .details = {{.name = "acCuentas",
                 .caption = "Interface Contable",
                 .formClass = "TfrmHealthSettingsCSed",
                 .params = {rowLine("SedeId")},
                 .library = kSdeLibrary,
                 .sameForm = true,
                 .withFinish = false,
                 .shortcut = QKeySequence()},
                {.name = "acSalas",
                 .caption = "Salas de Cirugía",
                 .formClass = "TfrmHealthSettingsSala",
                 .params = {rowLine("SedeId")},
                 .library = kSdeLibrary,
                 .withFinish = false,
                 .shortcut = QKeySequence()}},
    .dataModule = makeHealthSettingsData,
};

const QString kTipoDocNoValido = AccountingTexts::TipoDocumentoNoValido;
const QString kTransaccionNoValida = QStringLiteral("La transacción de inventario especificado no es una transacción válida");
const QString kBodegaNoValida = QStringLiteral("El código de bodega especificado no es una bodega válida");

FieldSpec lookupField(const char* object, const char* field, const char* label, const char* lookup,
                      const char* nameField, const QString& sheet = QString(), const QString& alcance = QString())
{
    FieldSpec f;
    f.objectName = QString::fromUtf8(object);
    f.field = QString::fromUtf8(field);
    f.label = QString::fromUtf8(label);
    f.kind = EditorKind::Lookup;
    f.lookup = QString::fromUtf8(lookup);
    if (!alcance.isEmpty())
        f.lookupParams = {{QStringLiteral("Alcance"), constant(alcance)}};
    f.nameField = QString::fromUtf8(nameField);
    f.upperCase = true;
    f.sheet = sheet;
    return f;
}

CodeCheck tipoDocCheck(const char* object, const char* nameField)
{
    CodeCheck c = documentTypeCheck(QString::fromUtf8(object), {.notFound = kTipoDocNoValido});
    c.assign = {{QString::fromUtf8(nameField), QStringLiteral("NombreTDoc")}};
    return c;
}

CodeCheck inventarioCheck(const char* object, const char* method, const char* param, const QString& notFound,
                          StringPairs assign)
{
    CodeCheck c;
    c.objectName = QString::fromUtf8(object);
    c.cls = QStringLiteral("TInventar");
    c.method = QString::fromUtf8(method);
    c.params = {{.src = CodeCheckParam::Text, .name = QString::fromUtf8(param)}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = notFound}};
    c.assign = std::move(assign);
    // An emptied code leaves the site without it: its id and name go too.
    for (const auto& [recordField, replyField] : c.assign)
        c.emptiedClears.append(recordField);
    return c;
}

CodeCheck bodegaCheck(const char* object, const char* idField, const char* nameField)
{
    CodeCheck c = inventarioCheck(object, "getBodegaXCod", "CodigoBod", kBodegaNoValida,
                                  {{QString::fromUtf8(idField), QStringLiteral("BodegaId")},
                                   {QString::fromUtf8(nameField), QStringLiteral("NombreBod")}});
    // The warehouse id goes with its code: a changed or emptied code drops the old one
    // (left empty); an emptied code takes its name too.
    c.preClear = {QString::fromUtf8(idField)};
    c.clearWhenEmpty = true;
    c.emptiedClears = {QString::fromUtf8(nameField)};
    return c;
}

CodeCheck ciudadCheck()
{
    // The city is asked by its number: a text that is none is refused without a call.
    const QString notFound = QStringLiteral("La Ciudad especificada no es una ciudad válida");
    CodeCheck c = cityCheck(QStringLiteral("dbCiudadId"), notFound);
    c.params = {{.src = CodeCheckParam::IntText, .name = QStringLiteral("CiudadId")}};
    c.refusals = {{.kind = CodeRefusal::NotWholeNumber, .message = notFound}, {.kind = CodeRefusal::NoRow, .message = notFound}};
    return c;
}

CodeCheck sucursalCheck()
{
    CodeCheck c;
    c.objectName = QStringLiteral("dbCodigoSuc");
    c.cls = QStringLiteral("TContable");
    c.method = QStringLiteral("getSucursalXCod");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoSuc")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("El código de sucursal especificado no fue encontrado")}};
    c.assign = {{QStringLiteral("SucursalId"), QStringLiteral("SucursalId")}, {QStringLiteral("NombreSuc"), QStringLiteral("NombreSuc")}};
    c.emptiedClears = {QStringLiteral("SucursalId"), QStringLiteral("NombreSuc")};
    return c;
}

CodeCheck motivoCheck()
{
    CodeCheck c = inventarioCheck("dbCodigoMot", "getMotivoXCod", "CodigoMot", kTransaccionNoValida,
                                  {{QStringLiteral("MotivoCns"), QStringLiteral("MotivoId")},
                                   {QStringLiteral("NombreMot"), QStringLiteral("NombreMot")}});
    // Only adjustment entries (30) and exits (40) may move stock for consumption.
    c.refusals.append({.kind = CodeRefusal::FieldNotIn,
                       .field = QStringLiteral("GrupoMovito"),
                       .values = {QStringLiteral("30"), QStringLiteral("40")},
                       .message = QStringLiteral("Transacción de Inventario no permitida. Solo se permiten transacciones de "
                                                 "Inventario de Ajuste de Entrada o de Saluda")});
    return c;
}

CodeCheck repsCheck()
{
    CodeCheck c;
    c.objectName = QStringLiteral("dbCodigoSvr");
    c.cls = QStringLiteral("TNomina");
    c.method = QStringLiteral("getRepsXNumero");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoSvr")}};
    c.target = QStringLiteral("tbServicio");
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("El Número de REPS especificado no fue encontrado")}};
    c.labelObject = QStringLiteral("lbNombreSvr");
    c.labelField = QStringLiteral("NombreSvr");
    return c;
}

const CatalogEditorSpec kSeEd{
    .formClass = "TfrmHealthSettingsSeEd",
    .caption = "Sede / Puesto de Salud",
    .page = " Sede / Puesto de Salud ",
    .dataModule = makeHealthSettingsData,
    .keys = {"SedeId"},
    .load = {.method = "getSede", .params = {ctx("SedeId")}, .sides = {{"Reps", "tbReps"}}},
    .fields = {{.objectName = "dbCodigoSede", .field = "CodigoSede", .label = "Código :", .kind = EditorKind::Upper},
               {.objectName = "dbNombreSede", .field = "NombreSede", .label = "Nombre :"},
               {.objectName = "dbDireccion", .field = "Direccion", .label = "Dirección :"},
               {.objectName = "dbCodigoIPS", .field = "CodigoIPS", .label = "Codigo IPS :", .kind = EditorKind::Upper},
               lookupField("dbCiudadId", "CiudadId", "Ciudad :", "BuscarCiudad", "NombreCiudad"),
               lookupField("dbCodigoSuc", "CodigoSuc", "Sucursal :", "BuscarSucursal", "NombreSuc"),
               lookupField("dbTipoDocId", "TipoDocId", "Tipo Factura :", "BuscarTipoDoc", "NombreTDoc", {}, "'FV'"),
               lookupField("dbTipoDocOt", "TipoDocOt", "Orden Servicio :", "BuscarTipoDoc", "NombreTipoOt", {}, "'FV'"),
               lookupField("dbTipoDocFE", "TipoDocFE", "Tipo Factura FE :", "BuscarTipoDoc", "NombreTipoFe", {}, "'FV'"),
               lookupField("dbTipoDocPr", "TipoDocPr", "Tipo Factura Particular:", "BuscarTipoDoc", "NombreTipoPr", {}, "'FV'"),
               {.objectName = "dbProyecto", .field = "Proyecto", .label = "Proyecto :", .kind = EditorKind::Upper},
               {.objectName = "dbComplejidad",
                .field = "Complejidad",
                .label = "Complejidad :",
                .kind = EditorKind::ImageCombo,
                .items = {{"1", "ALTA"}, {"2", "MEDIA"}, {"3", "BAJA"}}},
               {.objectName = "dbContactoUrg", .field = "ContactoUrg", .label = "Area Urgencias :", .sheet = "tsContactos"},
               {.objectName = "dbCargoUrg", .field = "CargoUrg", .label = "Cargo :", .sheet = "tsContactos"},
               {.objectName = "dbTelefonoUrg", .field = "TelefonoUrg", .label = "Teléfonos :", .sheet = "tsContactos"},
               {.objectName = "dbEMailUrg", .field = "EMailUrg", .label = "E-Mail :", .kind = EditorKind::Lower, .sheet = "tsContactos"},
               {.objectName = "dbContactoAut", .field = "ContactoAut", .label = "Area Autorizaciones :", .sheet = "tsContactos"},
               {.objectName = "dbCargoAut", .field = "CargoAut", .label = "Cargo :", .sheet = "tsContactos"},
               {.objectName = "dbTelefonoAut", .field = "TelefonoAut", .label = "Teléfonos :", .sheet = "tsContactos"},
               {.objectName = "dbEMailAut", .field = "EMailAut", .label = "E-Mail :", .kind = EditorKind::Lower, .sheet = "tsContactos"},
               lookupField("dbCodigoBod", "CodigoBod", "Bod.  Pacientes :", "BuscarBodega", "NombreBod", "tsInventario"),
               lookupField("dbCodigoFar", "CodigoFar", "Bod.  Farmacia :", "BuscarBodega", "NombreFar", "tsInventario"),
               lookupField("dbTipoDocCn", "TipoDocCn", "Tipo Nota Consumo :", "BuscarTipoDoc", "NombreTipoCn", "tsInventario", "'NI'"),
               lookupField("dbCodigoMot", "CodigoMot", "Motivo Consumo:", "BuscarMotivoMov", "NombreMot", "tsInventario"),
               lookupField("dbCodigoTra", "CodigoTra", "Devolución Farmacia :", "BuscarTipoTraslado", "NombreTTra", "tsInventario"),
               lookupField("dbCodigoTSol", "CodigoTSol", "Tipo de Solicitud :", "BuscarTipoSolicitud", "NombreTSol", "tsInventario"),
               {.objectName = "dbCodSanitas", .field = "CodSanitas", .label = "Codigo Sucursal :", .kind = EditorKind::Upper,
                .sheet = "tsSanitas"},
               {.objectName = "dbCodAplicacion", .field = "CodAplicacion", .label = "Codigo Aplcacion :", .kind = EditorKind::Upper,
                .sheet = "tsSanitas"},
               // The service looked up before "Agregar ": a code of the form's own, not of the site.
               {.objectName = "dbCodigoSvr", .field = "CodigoSvr", .label = "Código REPS :", .kind = EditorKind::Lookup,
                .lookup = "BuscarReps", .upperCase = true, .sheet = "tsServicios", .dataset = "tbRepsCodigo"},
               {.objectName = "lbNombreSvr", .kind = EditorKind::Display, .sheet = "tsServicios"}},
    .sheets = {{.objectName = "tsContactos", .caption = " Contactos "},
               {.objectName = "tsInventario", .caption = " Inventario "},
               {.objectName = "tsServicios", .caption = " Servicios "},
               {.objectName = "tsSanitas", .caption = "InterOperabilidad Sanitas"},
               {.objectName = "tsLogo", .caption = " Logo "}},
    .required = {{.objectName = "dbCodigoSede", .message = "No se ha especificado un Código para la Sede"},
                 {.objectName = "dbNombreSede", .message = "No se ha especificado un Nombre para la Sede"},
                 {.objectName = "dbCodigoIPS", .message = "No se ha especificado el Código de la IPS"}},
    .checks = {ciudadCheck(), sucursalCheck(), tipoDocCheck("dbTipoDocId", "NombreTDoc"),
               tipoDocCheck("dbTipoDocOt", "NombreTipoOt"), tipoDocCheck("dbTipoDocFE", "NombreTipoFe"),
               tipoDocCheck("dbTipoDocPr", "NombreTipoPr"), tipoDocCheck("dbTipoDocCn", "NombreTipoCn"),
               bodegaCheck("dbCodigoBod", "BodegaId", "NombreBod"), bodegaCheck("dbCodigoFar", "FarmaciaId", "NombreFar"),
               motivoCheck(),
               inventarioCheck("dbCodigoTra", "getTipoTrasladoFind", "CodigoMot", kTransaccionNoValida,
                               {{QStringLiteral("TipoTraId"), QStringLiteral("TipoTraId")},
                                {QStringLiteral("NombreTTra"), QStringLiteral("NombreTTra")}}),
               inventarioCheck("dbCodigoTSol", "getTipoSolicitudFind", "CodigoTSol", kTransaccionNoValida,
                               {{QStringLiteral("TipoSolId"), QStringLiteral("TipoSolId")},
                                {QStringLiteral("NombreTSol"), QStringLiteral("NombreTSol")}}),
               repsCheck()},
    .saveMethod = "ActualizarSede",
    .saveParams = {{.src = SaveParam::Registro}, {.src = SaveParam::Dataset, .name = "Reps", .dataset = "tbReps"},
                   {.src = SaveParam::Op}},
    .resultName = "Sede",
    // The list opens a site for a user without the right; the editor then saves nothing.
    .gate = byOption("SDE"),
};

const ServerPhotoSpec kLogo{.serverClass = "THospital",
                            .loadMethod = "getLogoSede",
                            .saveMethod = "ActualizarLogoSede",
                            .keyParam = "SedeId",
                            .stream = "Foto",
                            .caption = "Logo",
                            .noShow = "No ha sido posible mostrar el Logo.",
                            .noStore = "Los datos de la Sede fueron actualizados correctamente pero\r"
                                       "no fue posible actualizar el Logo de la Sede.",
                            .keyAsText = true};

} // namespace

TfrmHealthSettingsSeEd::TfrmHealthSettingsSeEd(QObject* AOwner) : CatalogEditorForm(kSeEd, AOwner) {}

TfrmHealthSettingsSeEd::~TfrmHealthSettingsSeEd() = default;

TdmHealthSettings* TfrmHealthSettingsSeEd::dm() const { return static_cast<TdmHealthSettings*>(dmLocal()); }

void TfrmHealthSettingsSeEd::afterBuild()
{
    // Enabled services: the grid of the site's services under the look-up, and "Agregar ".
    TabSheet* servicios = sheet(QStringLiteral("tsServicios"));
    auto* grid = static_cast<QGridLayout*>(servicios->layout());
    btAgregar = new QPushButton(QStringLiteral("Agregar "), servicios);
    btAgregar->setObjectName(QStringLiteral("btAgregar"));
    grid->addWidget(btAgregar, 0, 3);
    dsReps = new TDataSource(QStringLiteral("dsReps"), this);
    gvReps = new GridView(servicios, QStringLiteral("gvReps"));
    gvReps->addColumn(QStringLiteral("gvRepsCodigoSvr"), QStringLiteral("CodigoSvr"), QStringLiteral("Código"), 90);
    gvReps->addColumn(QStringLiteral("gvRepsNombreSvr"), QStringLiteral("NombreSvr"), QStringLiteral("Nombre del Servicio"), 320);
    gvReps->setDataSource(dsReps);
    grid->addWidget(gvReps, grid->rowCount(), 0, 1, 4);
    connect(btAgregar, &QPushButton::clicked, this, [this] { guarded([this] { btAgregarClick(); }); });
    // Rows go with Delete, without confirmation; the grid neither inserts nor edits.
    auto* borrar = new QAction(gvReps);
    borrar->setShortcut(QKeySequence(Qt::Key_Delete));
    borrar->setShortcutContext(Qt::WidgetShortcut);
    gvReps->addAction(borrar);
    connect(borrar, &QAction::triggered, this, [this] { guarded([this] { EliminarServicio(); }); });

    // The logo.
    TabSheet* logo = sheet(QStringLiteral("tsLogo"));
    auto* logoGrid = static_cast<QGridLayout*>(logo->layout());
    FLogo = new ServerPhoto(this, kLogo, logo, {"gbLogo", "imLogo", "btCargarLogo", "btBorrarLogo", QSize(160, 120)});
    logoGrid->addWidget(FLogo->group(), logoGrid->rowCount(), 0, 1, 3);
}

void TfrmHealthSettingsSeEd::afterLoad()
{
    CatalogEditorForm::afterLoad();
    // The code looked up before "Agregar ": one row the look-up edits.
    TClientDataSet* codigo = dataset(QStringLiteral("tbRepsCodigo"));
    codigo->Close();
    codigo->FieldDefs().Clear();
    codigo->FieldDefs().Add(QStringLiteral("CodigoSvr"), ftString, 20);
    codigo->CreateDataSet();
    codigo->Append();
    codigo->Post();
    dm()->tbServicio->Close();
    dsReps->SetDataSet(dm()->tbReps);
    const bool editable = FOperacion() == rcAdd || FOperacion() == rcMod;
    btAgregar->setEnabled(editable && !refused());
    if (FOperacion() == rcDel || refused())
        FLogo->group()->setEnabled(false);
    FLogo->load(svrCont(), keyInt(QStringLiteral("SedeId")));
}

void TfrmHealthSettingsSeEd::afterSave()
{
    if (FOperacion() != rcDel)
        FLogo->saveAfter(svrCont(), tbTrabajo(), QStringLiteral("SedeId"));
    CatalogEditorForm::afterSave();
}

void TfrmHealthSettingsSeEd::btAgregarClick()
{
    TClientDataSet* codigo = dataset(QStringLiteral("tbRepsCodigo"));
    // The code typed is checked first, as leaving the combo does.
    VerificarOnExits(control(QStringLiteral("dbCodigoSvr")));
    const QString typed = codigo->Active() && !codigo->IsEmpty() ? codigo->FieldByName(QStringLiteral("CodigoSvr"))->AsString().trimmed()
                                                                  : QString();
    TClientDataSet* servicio = dm()->tbServicio;
    if (typed.isEmpty() || !servicio->Active() || servicio->IsEmpty()) {
        if (QWidget* w = control(QStringLiteral("dbCodigoSvr")))
            w->setFocus();
        throw AppError(QStringLiteral("No se ha especificado un Código de servicio"));
    }
    TClientDataSet* reps = dm()->tbReps;
    const QString code = servicio->FieldByName(QStringLiteral("CodigoSvr"))->AsString();
    const bool listed = reps->Active() && reps->Locate(QStringLiteral("CodigoSvr"), code);
    if (!listed) {
        if (!reps->Active())
            CreateFromDataSet(servicio, reps);
        UpdateRecordCDS(servicio, reps, rcAdd);
    }
    servicio->Close();
    if (codigo->State() == dsBrowse)
        codigo->Edit();
    codigo->FieldByName(QStringLiteral("CodigoSvr"))->Clear();
    codigo->Post();
    if (auto* name = qobject_cast<QLabel*>(control(QStringLiteral("lbNombreSvr"))))
        name->clear();
    if (QWidget* w = control(QStringLiteral("dbCodigoSvr")))
        w->setFocus();
}

void TfrmHealthSettingsSeEd::EliminarServicio()
{
    if (!btAgregar->isEnabled())
        return;
    TClientDataSet* reps = dm()->tbReps;
    if (reps->Active() && !reps->IsEmpty() && gvReps->isFocusedRowDataRow())
        reps->Delete();
}

QUORLA_REGISTER_CATALOG_LIST(kSede);
QUORLA_REGISTER_FORM(TfrmHealthSettingsSeEd);
