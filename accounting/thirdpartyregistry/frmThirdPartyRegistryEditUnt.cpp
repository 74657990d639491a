#include "accounting/thirdpartyregistry/frmThirdPartyRegistryEditUnt.h"

#include "accounting/thirdpartyregistry/dmThirdPartyRegistryUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/files/ServerPhoto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {


const ValueList kRegimen{{"S", "No Responsable de IVA"},
                         {"C", "Responsable de IVA"},
                         {"X", "Simple de Tributación"},
                         {"E", "Régimen Especial"},
                         {"N", "No Aplica"}};

// A withholding box: its code field, rate id and rate name, the tax type of its
// type-ahead list and the option of its pick list. No rate is id 0.
CodeCheck retencion(const char* AObject, const char* ATarifa, const char* ANombre)
{
    return {.objectName = QLatin1String(AObject),
            .cls = "TInventar",
            .method = "getTarifaImptoXCod",
            .params = {{.src = CodeCheckParam::Text, .name = "CodigoTar"}},
            .preClear = {QLatin1String(ATarifa)},
            .clearWhenEmpty = true,
            .clearToZero = true,
            .refusals = {{.kind = CodeRefusal::NoRow, .message = "La tarifa de Impuesto especificada no es una tarifa válida"}},
            .assign = {{QLatin1String(ATarifa), "TarifaId"}, {QLatin1String(ANombre), "NombreTarf"}}};
}

CodeCheck clasificacion(int ANumero)
{
    const QString n = QString::number(ANumero);
    return {.objectName = QStringLiteral("dbCodigoClas") + n,
            .cls = "TInventar",
            .method = "getClasificaProdXCodigo",
            .params = {{.src = CodeCheckParam::Tag, .name = "CodClasif"}, {.src = CodeCheckParam::Text, .name = "CodigoAlt"}},
            // A classification taken away takes its id and name with it.
            .emptiedClears = {QStringLiteral("CodigoClas") + n, QStringLiteral("NombreClas") + n},
            .refusals = {{.kind = CodeRefusal::NoRow, .message = "El valor especificado no es un valor válido"}},
            .assign = {{QStringLiteral("NombreClas") + n, "NombreClas"}, {QStringLiteral("CodigoClas") + n, "CodigoClas"}}};
}

CodeCheck agente()
{
    CodeCheck c = thirdPartyCheck(QStringLiteral("dbAgenteId"));
    c.preClear = {QStringLiteral("AgenteId")};
    c.clearWhenEmpty = true;
    c.clearToZero = true;
    c.assign = {{"AgenteId", "TerceroId"}, {"NombreAgen", "NombreTerc"}};
    return c;
}

FieldSpec lookupBox(const char* AObject, const char* AField, const char* ALabel, const char* ABinding, const char* AName,
                    CallParams AParams = {})
{
    return {.objectName = QLatin1String(AObject),
            .field = QLatin1String(AField),
            .label = QString::fromUtf8(ALabel),
            .kind = EditorKind::Lookup,
            .lookup = QLatin1String(ABinding),
            .lookupParams = AParams,
            .nameField = QLatin1String(AName),
            .upperCase = true};
}

FieldSpec retBox(const char* AObject, const char* AField, const char* ALabel, const char* AName, int ATipo)
{
    return lookupBox(AObject, AField, ALabel, "BuscarTarifaImp", AName, {{"TipoImpto", constant(QString::number(ATipo))}});
}

FieldSpec clasBox(int ANumero)
{
    const QString n = QString::number(ANumero);
    return {.objectName = QStringLiteral("dbCodigoClas") + n,
            .field = QStringLiteral("CodigoCAlt") + n,
            .label = QStringLiteral("Clasificación ") + n + QStringLiteral(" :"),
            .kind = EditorKind::Lookup,
            .lookup = "BuscarCodClasif",
            .lookupParams = {{"CodClasif", constant(QString::number(10 + ANumero))}},
            .nameField = QStringLiteral("NombreClas") + n,
            .upperCase = true};
}

PickBinding tarifaPick(const char* AObject, const char* AOpcion)
{
    return {.objectName = QLatin1String(AObject),
            .library = "INVENTORYSETTINGS.BPL",
            .cls = "TfrmInventorySettingsTImp",
            .extra = {QStringLiteral("OpcionId=") + QLatin1String(AOpcion)}};
}

PickBinding clasPick(int ANumero)
{
    return {.objectName = QStringLiteral("dbCodigoClas%1").arg(ANumero),
            .library = "INVENTORYSETTINGS.BPL",
            .cls = "TfrmInventorySettingsClas",
            .extra = {QStringLiteral("CodClasif=%1").arg(10 + ANumero), QStringLiteral("Modulo=CONTABLE")}};
}

CodeCheck porCodigo(const char* AObject, const char* ACls, const char* AMethod, const char* AParam, CodeCheckParam::Src ASrc,
                    const char* AMessage, StringPairs AAssign, QStringList APreClear = {})
{
    return {.objectName = QLatin1String(AObject),
            .cls = QLatin1String(ACls),
            .method = QLatin1String(AMethod),
            .params = {{.src = ASrc, .name = QLatin1String(AParam)}},
            .preClear = APreClear,
            .clearWhenEmpty = !APreClear.isEmpty(),
            // No warehouse, template or price list is id 0, as the party is saved.
            .clearToZero = !APreClear.isEmpty(),
            .refusals = {{.kind = CodeRefusal::NoRow, .message = QString::fromUtf8(AMessage)}},
            .assign = AAssign};
}

const CatalogEditorSpec kEdit{
    .formClass = "TfrmThirdPartyRegistryEdit",
    .caption = "Tercero",
    .page = " Datos básicos",
    .dataModule = makeThirdPartyRegistryData,
    .keys = {"TerceroId", {"TipoTer", EditorKey::Str}, {"NumeroNit", EditorKey::Str}},
    .load = {.method = "getTerceroParams",
             .params = {ctx("TerceroId")},
             .target = "tbTercero",
             .sides = {{"TipoDocs", "tbTipoDoc"},
                       {"Contactos", "tbContacto"},
                       {"Empresa", "tbEmpresa"},
                       {"Bancos", "tbTrabajo"},
                       {"Ciuu", "tbCiuu"}}},
    .fields =
        {// identification
         {.objectName = "dbTipoDoc",
          .field = "TipoDoc",
          .label = "Ti&po Documento :",
          .kind = EditorKind::ImageCombo,
          .source = {.dataset = "tbTipoDoc", .descFields = {"NombreTipDoc"}, .valueField = "TipoDoc"}},
         {.objectName = "dbTipoTerc",
          .field = "TipoTercero",
          .label = "Naturaleza :",
          .kind = EditorKind::ImageCombo,
          .items = {{"N", "Persona Natural"}, {"J", "Persona Juridica"}}},
         {.objectName = "dbNumeroNit", .field = "NumeroNit", .label = "Cód&igo :", .kind = EditorKind::Upper, .mask = "[a-zA-Z0-9]+"},
         {.objectName = "dbChequeo", .field = "Chequeo", .label = "DV :", .maxLength = 1},
         {.objectName = "dbNitFiscal", .field = "NitFiscal", .label = "&Identificación :", .kind = EditorKind::Upper, .mask = "\\d+"},
         // natural person
         {.objectName = "dbApellido1", .field = "Apellido1", .label = "1. Apellido", .kind = EditorKind::Upper},
         {.objectName = "dbApellido2", .field = "Apellido2", .label = "2. Apellido", .kind = EditorKind::Upper},
         {.objectName = "dbNombre1", .field = "Nombre1", .label = "1. Nombre", .kind = EditorKind::Upper},
         {.objectName = "dbNombre2", .field = "Nombre2", .label = "2. Nombre", .kind = EditorKind::Upper},
         {.objectName = "dbNombreComN", .field = "NombreComr", .label = "Nombre Co&mercial :", .kind = EditorKind::Upper},
         // legal entity
         {.objectName = "dbNombre", .field = "NombreTerc", .label = "&Razón Social :", .kind = EditorKind::Upper},
         {.objectName = "dbRepLegal", .field = "RepresLegal", .label = "Co&ntacto :", .kind = EditorKind::Upper},
         {.objectName = "dbNombreCom", .field = "NombreComr", .label = "Nom&bre Comercial :", .kind = EditorKind::Upper},
         // person
         {.objectName = "dbGenero", .field = "Genero", .label = "&Genero :", .kind = EditorKind::ImageCombo,
          .items = {{"M", "Masculino"}, {"F", "Femenino"}}},
         {.objectName = "dbTipoSangre",
          .field = "TipoSangre",
          .label = "Tipo de &Sangre :",
          .kind = EditorKind::ImageCombo,
          .items = {{"A+", "A+ (A Positivo)"},
                    {"A-", "A- (A Negativo)"},
                    {"B+", "B+ (B Positivo)"},
                    {"B-", "B- (B Negativo)"},
                    {"AB+", "AB+ (AB Positivo)"},
                    {"AB-", "AB- (AB Negativo)"},
                    {"O+", "O+ (O Positivo)"},
                    {"O-", "O- (O Negativo)"}}},
         {.objectName = "dbFechaNac", .field = "FechaNac", .label = "Fecha Nacimiento :", .kind = EditorKind::Date},
         // address
         {.objectName = "dbDireccion", .field = "Direccion", .label = "&Dirección :", .kind = EditorKind::Upper,
          .mask = "[a-zA-ZñÑ' '0-9]+"},
         lookupBox("dbCiudadId", "CiudadId", "&Ciudad :", "BuscarCiudad", "NombreCiudad"),
         {.objectName = "dbTelefono", .field = "Telefono", .label = "&Teléfono :", .kind = EditorKind::Upper},
         {.objectName = "dbFax", .field = "Fax", .label = "Fax :", .kind = EditorKind::Upper},
         {.objectName = "dbCelular", .field = "Celular", .label = "Móvil :", .kind = EditorKind::Upper},
         {.objectName = "dbEMail", .field = "EMail", .label = "Correo (e-&Mail) :", .kind = EditorKind::Lower},
         // administrative
         {.objectName = "dbTipoRegimen", .field = "TipoRegimen", .label = "&Régimen :", .kind = EditorKind::ImageCombo,
          .items = kRegimen},
         {.objectName = "dbAutoRetFte", .field = "AutoRetFte", .label = "Auto Retenedor", .kind = EditorKind::Check},
         {.objectName = "dbGranContrib", .field = "GranContrib", .label = "Gran Contribuyente", .kind = EditorKind::Check},
         {.objectName = "dbRetieneIVA", .field = "RetieneIVA", .label = "Retenedor I.V.A.", .kind = EditorKind::Check},
         {.objectName = "dbRetieneICA", .field = "RetieneICA", .label = "Retenedor I.C.A.", .kind = EditorKind::Check},
         {.objectName = "dbCliente", .field = "Cliente", .label = "C&liente", .kind = EditorKind::Check},
         {.objectName = "dbProveedor", .field = "Proveedor", .label = "Proveedor", .kind = EditorKind::Check},
         {.objectName = "dbVendedor", .field = "Vendedor", .label = "Vendedor", .kind = EditorKind::Check},
         {.objectName = "dbEmpleado", .field = "Empleado", .label = "Empleado", .kind = EditorKind::Check},
         {.objectName = "dbSocio", .field = "Socio", .label = "Asociado", .kind = EditorKind::Check},
         {.objectName = "dbTransportador", .field = "Transportador", .label = "Transportador", .kind = EditorKind::Check},
         // customer
         clasBox(1),
         clasBox(2),
         clasBox(3),
         clasBox(4),
         retBox("dbRetRtaVta", "CodRtaVta", "Ret. Renta :", "NomRtaVta", 2),
         retBox("dbRetIvaVta", "CodIvaVta", "Ret. IVA :", "NomIvaVta", 5),
         retBox("dbRetIcaVta", "CodIcaVta", "Ret. ICA :", "NomIcaVta", 3),
         retBox("dbRetCreVta", "CodCreVta", "Ret. CREE :", "NomCreVta", 4),
         {.objectName = "dbDescuento", .field = "Descuento", .label = "&Descuento (%) :", .kind = EditorKind::Calc, .format = "0.00"},
         {.objectName = "dbPlazo", .field = "Plazo", .label = "&Plazo :", .kind = EditorKind::Spin},
         {.objectName = "dbCupo", .field = "Cupo", .label = "&Cupo Cartera :", .kind = EditorKind::Calc, .format = "#,##0.00"},
         {.objectName = "dbctlCartVen", .field = "ctlCartVen", .label = "Bloquear Facturación si presenta Cartera Vencida",
          .kind = EditorKind::Check},
         // billing
         lookupBox("dbBodegaId", "CodigoBod", "&Bodega despacho :", "BuscarBodega", "NombreBod"),
         lookupBox("dbAgenteId", "NitAgente", "Vendedor :", "BuscarTercero", "NombreAgen", {{"TipoTerc", constant("V")}}),
         {.objectName = "dbComision", .field = "Comision", .label = "Comisión (%) :", .kind = EditorKind::Calc, .format = "0.00"},
         {.objectName = "dbLimiteFact", .field = "LimiteFact", .label = "Facturar antes del :", .kind = EditorKind::Spin,
          .maxValue = 31},
         lookupBox("dbPlantillaId", "CodigoPlan", "Fact. Periodica :", "BuscarPlantillaFact", "NombrePlan"),
         lookupBox("dbPrecioId", "CodigoLst", "&Lista de Precios :", "BuscarListaPrecio", "NombreLst"),
         {.objectName = "dbFechaFac", .field = "FechaFac", .label = "Factu&rado Hasta :", .kind = EditorKind::Date},
         // supplier
         retBox("dbRetRtaCom", "CodRtaCom", "Ret. Renta :", "NomRtaCom", 2),
         retBox("dbRetIvaCom", "CodIvaCom", "Ret. IVA :", "NomIvaCom", 5),
         retBox("dbRetIcaCom", "CodIcaCom", "Ret. ICA :", "NomIcaCom", 3),
         {.objectName = "dbCuentaNro", .field = "CuentaNro", .label = "Cuenta Nro :", .kind = EditorKind::Upper},
         {.objectName = "dbBancoId",
          .field = "BancoId",
          .label = "Banco :",
          .kind = EditorKind::ImageCombo,
          .source = {.dataset = "tbTrabajo", .descFields = {"NombreBco"}, .valueField = "BancoId"}},
         {.objectName = "dbTipoCta", .field = "TipoCta", .label = "Tipo Cuenta :", .kind = EditorKind::ImageCombo,
          .items = {{"A", "Cuenta de Ahorros"}, {"C", "Cuenta Corriente"}}},
         {.objectName = "dbNaturaleza", .field = "Naturaleza", .label = "Naturaleza :", .kind = EditorKind::ImageCombo,
          .items = {{"P", "Entidad Pública"}, {"V", "Entidad Privada"}}},
         lookupBox("dbCiuuId", "CiuuId", "Act. Económica :", "BuscarCiuu", "NombreAct"),
         {.objectName = "dbProcedencia", .field = "Procedencia", .label = "Procedencia :", .kind = EditorKind::ImageCombo,
          .items = {{"10", "Residente"}, {"11", "No Residente"}}},
         // official budget
         {.objectName = "dbCodigoRec", .field = "CodigoRec", .label = "Entidad Recíproca :", .kind = EditorKind::Upper}},
    .del = CatalogEditorSpec::Delete::Shown,
    .checks = {porCodigo("dbCiudadId", "TContable", "getCiudad", "CiudadId", CodeCheckParam::IntText,
                         "La Ciudad especificada no es una ciudad válida", {{"NombreCiudad", "NombreCiudad"}}),
               porCodigo("dbBodegaId", "TInventar", "getBodega", "BodegaId", CodeCheckParam::Integer,
                         "La bodega especificada no es una bodega válida", {{"BodegaId", "BodegaId"}, {"NombreBod", "NombreBod"}},
                         {"BodegaId"}),
               agente(),
               porCodigo("dbPlantillaId", "TInventar", "getPlantillaXCodigo", "CodigoPlan", CodeCheckParam::Text,
                         "El código de Plantilla de Facturación especificado no es válido",
                         {{"PlantillaId", "PlantillaId"}, {"NombrePlan", "NombrePlan"}}, {"PlantillaId"}),
               porCodigo("dbPrecioId", "TInventar", "getPrecioXCodigo", "CodigoLst", CodeCheckParam::Text,
                         "La lista de precios especificada no es una lista de precios válida",
                         {{"PrecioId", "PrecioId"}, {"NombreLst", "NombreLst"}}, {"PrecioId"}),
               porCodigo("dbCiuuId", "TContable", "getCiuuXCodigo", "CiuuId", CodeCheckParam::Text,
                         "El código CIUU especificado no es un código válido", {{"CiuuId", "CiuuId"}, {"NombreAct", "NombreAct"}}),
               retencion("dbRetRtaVta", "TarifaRtaVta", "NomRtaVta"),
               retencion("dbRetIvaVta", "TarifaIvaVta", "NomIvaVta"),
               retencion("dbRetIcaVta", "TarifaIcaVta", "NomIcaVta"),
               retencion("dbRetCreVta", "TarifaCreVta", "NomCreVta"),
               retencion("dbRetRtaCom", "TarifaRtaCom", "NomRtaCom"),
               retencion("dbRetIvaCom", "TarifaIvaCom", "NomIvaCom"),
               retencion("dbRetIcaCom", "TarifaIcaCom", "NomIcaCom"),
               clasificacion(1),
               clasificacion(2),
               clasificacion(3),
               clasificacion(4)},
    .picks = {{.objectName = "dbCiudadId", .library = "GENERALSETTINGS.BPL", .cls = "TfrmGeneralSettingsCiud"},
              {.objectName = "dbCiuuId", .library = "GENERALSETTINGS.BPL", .cls = "TfrmGeneralSettingsAcEc"},
              {.objectName = "dbBodegaId", .library = "INVENTORYSETTINGS.BPL", .cls = "TfrmInventorySettingsBode"},
              tarifaPick("dbRetRtaVta", "FTE"),
              tarifaPick("dbRetRtaCom", "FTE"),
              tarifaPick("dbRetIvaVta", "RIV"),
              tarifaPick("dbRetIvaCom", "RIV"),
              tarifaPick("dbRetIcaVta", "ICA"),
              tarifaPick("dbRetIcaCom", "ICA"),
              tarifaPick("dbRetCreVta", "CRE"),
              {.objectName = "dbAgenteId",
               .library = "THIRDPARTYREGISTRY.BPL",
               .cls = "TfrmThirdPartyRegistryView",
               .extra = {"TIPOTER=V"}},
              clasPick(1),
              clasPick(2),
              clasPick(3),
              clasPick(4)},
    .saveMethod = "ActualizarTercero",
    .resultName = "Tercero",
};

// Where each box of the table goes: the sections of the pages.
enum Seccion { Identificacion, Natural, Juridica, Persona, Direccion, Administrativo, Roles, Clasificacion, Condiciones,
               Facturacion, Proveedor, Oficial };

Seccion seccionDe(const QString& AName)
{
    static const QHash<QString, Seccion> kSecciones = [] {
        QHash<QString, Seccion> h;
        const auto put = [&h](Seccion s, std::initializer_list<const char*> names) {
            for (const char* n : names)
                h.insert(QLatin1String(n), s);
        };
        put(Identificacion, {"dbTipoDoc", "dbTipoTerc", "dbNumeroNit", "dbChequeo", "dbNitFiscal"});
        put(Natural, {"dbApellido1", "dbApellido2", "dbNombre1", "dbNombre2", "dbNombreComN"});
        put(Juridica, {"dbNombre", "dbRepLegal", "dbNombreCom"});
        put(Persona, {"dbGenero", "dbTipoSangre", "dbFechaNac"});
        put(Direccion, {"dbDireccion", "dbCiudadId", "dbTelefono", "dbFax", "dbCelular", "dbEMail"});
        put(Administrativo, {"dbTipoRegimen", "dbAutoRetFte", "dbGranContrib", "dbRetieneIVA", "dbRetieneICA"});
        put(Roles, {"dbCliente", "dbProveedor", "dbVendedor", "dbEmpleado", "dbSocio", "dbTransportador"});
        put(Clasificacion, {"dbCodigoClas1", "dbCodigoClas2", "dbCodigoClas3", "dbCodigoClas4"});
        put(Condiciones, {"dbRetRtaVta", "dbRetIvaVta", "dbRetIcaVta", "dbRetCreVta", "dbDescuento", "dbPlazo", "dbCupo",
                          "dbctlCartVen"});
        put(Facturacion, {"dbBodegaId", "dbAgenteId", "dbComision", "dbLimiteFact", "dbPlantillaId", "dbPrecioId", "dbFechaFac"});
        put(Proveedor, {"dbRetRtaCom", "dbRetIvaCom", "dbRetIcaCom", "dbCuentaNro", "dbBancoId", "dbTipoCta", "dbNaturaleza",
                        "dbCiuuId", "dbProcedencia"});
        put(Oficial, {"dbCodigoRec"});
        return h;
    }();
    return kSecciones.value(AName, Identificacion);
}

} // namespace

TfrmThirdPartyRegistryEdit::TfrmThirdPartyRegistryEdit(QObject* AOwner) : CatalogEditorForm(kEdit, AOwner) {}

TfrmThirdPartyRegistryEdit::~TfrmThirdPartyRegistryEdit()
{
    if (tvContacto)
        tvContacto->setDataSource(nullptr);
}

TdmThirdPartyRegistry* TfrmThirdPartyRegistryEdit::dm() const
{
    auto* d = qobject_cast<TdmThirdPartyRegistry*>(dmLocal());
    if (!d || !d->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    return d;
}

QString TfrmThirdPartyRegistryEdit::valor(const QString& AField) const
{
    auto* d = qobject_cast<TdmThirdPartyRegistry*>(dmLocal());
    return d ? FormHelpers::fieldText(d->tbTercero, AField) : QString();
}

QString TfrmThirdPartyRegistryEdit::valorEditor(const QString& AName) const
{
    DataEditor* ed = editor(AName);
    return ed && ed->editValue().isValid() ? ed->editValue().toString() : QString();
}

// ---------------------------------------------------------------- building

void TfrmThirdPartyRegistryEdit::afterBuild()
{
    FTipoTer = keyStr(QStringLiteral("TipoTer")).trimmed().toUpper();
    colocarCampos();
    crearContactos();

    // The edited record's own code is no duplicate.
    for (const char* box : {"dbNumeroNit", "dbNitFiscal"}) {
        CodeCheck check{.objectName = QLatin1String(box),
                        .cls = "TContable",
                        .method = "getTerceroXNit",
                        .params = {box == std::string_view("dbNumeroNit")
                                       ? CodeCheckParam{.src = CodeCheckParam::Text, .name = "NumeroNit"}
                                       : CodeCheckParam{.src = CodeCheckParam::RecordField, .name = "NumeroNit", .field = "NumeroNit"}}};
        QPointer<TfrmThirdPartyRegistryEdit> self(this);
        check.refuseIf = [self](TClientDataSet& reply) -> QString {
            TField* id = reply.FindField(QStringLiteral("TerceroId"));
            if (!self || !id || id->AsInteger() == self->valor(QStringLiteral("TerceroId")).toInt())
                return QString();
            TField* nombre = reply.FindField(QStringLiteral("NombreTerc"));
            return QStringLiteral("El número de Identificación especificado se encuentra registrado a nombre de otro tercero. (") +
                   (nombre ? nombre->AsString() : QString()) + QStringLiteral(")");
        };
        if (DataEditor* ed = editor(QLatin1String(box)))
            bindCodeCheck(*ed, check, codeCheckEnv());
    }
    for (int i = 1; i <= 4; ++i)
        if (DataEditor* ed = editor(QStringLiteral("dbCodigoClas%1").arg(i)))
            ed->setTag(10 + i);

    // Roles post at once and show their pages.
    for (const char* box : {"dbCliente", "dbProveedor", "dbVendedor", "dbEmpleado", "dbSocio", "dbTransportador"})
        if (auto* cb = qobject_cast<CheckBox*>(control(QLatin1String(box))))
            connect(cb, &QCheckBox::clicked, this, [this, cb] {
                guarded([this, cb] {
                    // Posted at once, so the pages and the checks of the save see the role.
                    TClientDataSet* rec = dm()->tbTercero;
                    if (TField* f = rec->FindField(cb->DataField())) {
                        if (rec->State() != dsEdit && rec->State() != dsInsert)
                            rec->Edit();
                        f->SetAsString(cb->editValue().toString());
                        rec->Post();
                        cb->setEditModified(false);
                    }
                    cbClienteClick();
                });
            });
    if (DataEditor* ed = editor(QStringLiteral("dbTipoTerc")))
        ed->OnChange = [this] { dbTipoTercChange(); };
    if (DataEditor* ed = editor(QStringLiteral("dbTipoDoc")))
        ed->OnChange = [this] { dbTipoDocPropertiesChange(); };
}

void TfrmThirdPartyRegistryEdit::colocarCampos()
{
    TabSheet* basicos = tsCaptura();
    auto* pages = pcCaptura();
    tsAdministrativo = pages->addSheet(QStringLiteral("tsAdministrativo"), QStringLiteral(" Administrativo / Contable "));
    tsContactos = pages->addSheet(QStringLiteral("tsContactos"), QStringLiteral("Contactos"));

    // The labels the kit put in front of each box, found by their buddy.
    QHash<QWidget*, QLabel*> etiquetas;
    for (QLabel* l : basicos->findChildren<QLabel*>())
        if (l->buddy())
            etiquetas.insert(l->buddy(), l);

    // Basic data: identification and photo on top, the names (natural or legal), the
    // person's data, the address.
    auto* host = new QWidget(basicos);
    host->setObjectName(QStringLiteral("pnBasicos"));
    auto* v = new QVBoxLayout(host);
    auto* top = new QHBoxLayout;
    v->addLayout(top);
    auto* gIdent = new QGridLayout;
    top->addLayout(gIdent, 1);
    FFoto = new ServerPhoto(this, kThirdPartyPhoto, host, {"gbFoto", "imFotoTerc", "btCargarFoto", "btBorrarFoto"});
    top->addWidget(FFoto->group());
    const auto grupo = [&](QGroupBox*& box, const QString& name, const QString& title) {
        box = new QGroupBox(title, host);
        box->setObjectName(name);
        v->addWidget(box);
        return new QGridLayout(box);
    };
    QGridLayout* gNatural = grupo(gbNatural, QStringLiteral("gbNatural"), QString());
    QGridLayout* gJuridica = grupo(gbJuridica, QStringLiteral("gbJuridica"), QString());
    QGridLayout* gPersona = grupo(gbGenero, QStringLiteral("gbGenero"), QString());
    auto* gDireccion = new QGridLayout;
    v->addLayout(gDireccion);
    v->addStretch(1);
    if (auto* g = qobject_cast<QGridLayout*>(basicos->layout())) {
        g->addWidget(host, 0, 0, 1, 3);
        g->setRowStretch(0, 10);
    }

    // Administrative: regime and tax marks, roles, the role pages.
    auto* vAdm = new QVBoxLayout(tsAdministrativo);
    auto* gAdm = new QGridLayout;
    vAdm->addLayout(gAdm);
    auto* gbRoles = new QGroupBox(QStringLiteral("Tipo de Tercero"), tsAdministrativo);
    gbRoles->setObjectName(QStringLiteral("gbRoles"));
    auto* gRoles = new QGridLayout(gbRoles);
    vAdm->addWidget(gbRoles);
    pcTipoTercero = new PageControl(tsAdministrativo, QStringLiteral("pcTipoTercero"));
    vAdm->addWidget(pcTipoTercero, 1);
    tsCliente = pcTipoTercero->addSheet(QStringLiteral("tsCliente"), QStringLiteral("Cliente"));
    tsFacturacion = pcTipoTercero->addSheet(QStringLiteral("tsFacturacion"), QStringLiteral("Facturación"));
    tsProveedor = pcTipoTercero->addSheet(QStringLiteral("tsProveedor"), QStringLiteral("Proveedor"));
    tsVendedor = pcTipoTercero->addSheet(QStringLiteral("tsVendedor"), QStringLiteral("Vendedor"));
    tsEmpleado = pcTipoTercero->addSheet(QStringLiteral("tsEmpleado"), QStringLiteral("Empleado"));
    tsOficial = pcTipoTercero->addSheet(QStringLiteral("tsOficial"), QStringLiteral(" Oficial "));
    auto* vCli = new QVBoxLayout(tsCliente);
    auto* gClas = new QGridLayout;
    vCli->addLayout(gClas);
    pnCliente = new QWidget(tsCliente);
    pnCliente->setObjectName(QStringLiteral("pnCliente"));
    auto* gCond = new QGridLayout(pnCliente);
    vCli->addWidget(pnCliente);
    vCli->addStretch(1);
    auto* gFac = new QGridLayout(tsFacturacion);
    auto* gPro = new QGridLayout(tsProveedor);
    auto* gOfi = new QGridLayout(tsOficial);

    QHash<QGridLayout*, int> filas;
    const auto destino = [&](Seccion s) -> QGridLayout* {
        switch (s) {
        case Identificacion: return gIdent;
        case Natural: return gNatural;
        case Juridica: return gJuridica;
        case Persona: return gPersona;
        case Direccion: return gDireccion;
        case Administrativo: return gAdm;
        case Roles: return gRoles;
        case Clasificacion: return gClas;
        case Condiciones: return gCond;
        case Facturacion: return gFac;
        case Proveedor: return gPro;
        case Oficial: return gOfi;
        }
        return gIdent;
    };
    for (const FieldSpec& f : spec().fields) {
        QWidget* w = control(f.objectName);
        if (!w)
            continue;
        const Seccion s = seccionDe(f.objectName);
        QGridLayout* g = destino(s);
        QWidget* parent = g->parentWidget() ? g->parentWidget() : host;
        if (s == Roles) {
            // The six roles side by side.
            const int n = filas[g]++;
            w->setParent(parent);
            g->addWidget(w, 0, n);
            continue;
        }
        const int fila = filas.value(g);
        if (f.objectName == QLatin1String("dbChequeo")) {
            // The check digit sits beside the code.
            w->setParent(parent);
            g->addWidget(w, fila - 1, 2);
            if (QLabel* l = etiquetas.value(w))
                l->hide();
            continue;
        }
        filas[g] = fila + 1;
        if (QLabel* l = etiquetas.value(w)) {
            l->setParent(parent);
            g->addWidget(l, fila, 0);
        }
        w->setParent(parent);
        const bool check = f.kind == EditorKind::Check;
        g->addWidget(w, fila, check ? 0 : 1, 1, check ? 3 : 1);
        if (!f.nameField.isEmpty())
            if (QWidget* nombre = control(QStringLiteral("db") + f.nameField)) {
                nombre->setParent(parent);
                g->addWidget(nombre, fila, 2);
            }
        if (f.objectName == QLatin1String("dbPlazo"))
            g->addWidget(new QLabel(QStringLiteral("día(s)"), parent), fila, 2);
        if (f.objectName == QLatin1String("dbLimiteFact"))
            g->addWidget(new QLabel(QStringLiteral("de cada mes"), parent), fila, 2);
    }
    for (QGridLayout* g : {gIdent, gNatural, gJuridica, gPersona, gDireccion, gAdm, gClas, gCond, gFac, gPro, gOfi})
        g->setColumnStretch(2, 1);
    for (QGridLayout* g : {gFac, gPro, gOfi})
        g->setRowStretch(filas.value(g), 1);

    // The identity card reader, beside the code, for new records.
    btNuevoBen = new QPushButton(QStringLiteral("..."), host);
    btNuevoBen->setObjectName(QStringLiteral("btNuevoBen"));
    btNuevoBen->setToolTip(QStringLiteral("Leer Código de Barra"));
    btNuevoBen->setVisible(false);
    gIdent->addWidget(btNuevoBen, 2, 3);
    connect(btNuevoBen, &QPushButton::clicked, this, [this] { guarded([this] { btNuevoBenClick(); }); });

    // The identification apart from the code is asked where the company keeps one.
    TdmBase* base = dmData();
    FNitFiscal = base && base->sessionFlag(QStringLiteral("IndNumNit"));
    if (!FNitFiscal) {
        campo(QStringLiteral("dbNitFiscal"))->hide();
        if (QLabel* l = etiquetas.value(campo(QStringLiteral("dbNitFiscal"))))
            l->hide();
        if (QLabel* l = etiquetas.value(campo(QStringLiteral("dbNumeroNit"))))
            l->setText(QStringLiteral("&Identificación :"));
    }
}

void TfrmThirdPartyRegistryEdit::crearContactos()
{
    auto* v = new QVBoxLayout(tsContactos);
    acContactos = new ActionList(this);
    acContactos->setObjectName(QStringLiteral("acContactos"));
    tbContactos = new ToolBar(tsContactos, QStringLiteral("tbContactos"));
    tbContactos->setWindowTitle(QStringLiteral("Menú Principal"));
    v->addWidget(tbContactos);
    const auto accion = [this](Action*& a, const QString& name, const QString& caption, const QString& image, int tag) {
        a = FormHelpers::addAction(*acContactos, this, name, caption, image, tag);
        a->setExecuteHandler([this, tag](Action&) { abrirContacto(tag); });
        tbContactos->addActionButton(a)->setObjectName(QStringLiteral("bt") + name.mid(2));
    };
    accion(acNuevo, QStringLiteral("acNuevo"), QStringLiteral("Agregar Contacto"), QStringLiteral("new"), 0);
    accion(acModificar, QStringLiteral("acModificar"), QStringLiteral("Modificar Contacto"), QStringLiteral("edit"), 1);
    accion(acEliminar, QStringLiteral("acEliminar"), QStringLiteral("Eliminar Contacto"), QStringLiteral("delete"), 2);
    acNuevo->setUpdateHandler([](Action& a) { a.setEnabled(true); });
    const auto conFila = [this](Action& a) { a.setEnabled(GridHaveRecords(tvContacto)); };
    acModificar->setUpdateHandler(conFila);
    acEliminar->setUpdateHandler(conFila);
    tvContacto = new GridView(tsContactos, QStringLiteral("tvContacto"));
    tvContacto->addColumn(QStringLiteral("tvContactoNumeroNit"), QStringLiteral("NumeroNit"), QStringLiteral("Identificacion"), 110);
    tvContacto->addColumn(QStringLiteral("tvContactoNombreTerc"), QStringLiteral("NombreTerc"), QStringLiteral("Nombre"), 260);
    tvContacto->addColumn(QStringLiteral("tvContactoCargo"), QStringLiteral("Cargo"), QStringLiteral("Cargo"), 160);
    tvContacto->addColumn(QStringLiteral("tvContactoTelefono"), QStringLiteral("Telefono"), QStringLiteral("Telefonos"), 160);
    v->addWidget(tvContacto, 1);
    dsContacto = new TDataSource(QStringLiteral("dsContacto"), this);
    setGridParams(tvContacto);
    if (TdmBase* base = dmData()) {
        tbContactos->setImages(base->ilImages);
        FormHelpers::setActionImages(base, *acContactos);
    }
}

// ---------------------------------------------------------------- opening

void TfrmThirdPartyRegistryEdit::onNewRecord(TClientDataSet& rec)
{
    const auto set = [&rec](const char* field, const QVariant& value) {
        if (TField* f = rec.FindField(QLatin1String(field)))
            f->SetValue(value);
    };
    set("TerceroId", 0);
    set("TipoRegimen", QStringLiteral("C"));
    for (const char* f : {"GranContrib", "AutoRetFte", "RetieneIVA", "Cliente", "Vendedor", "Proveedor", "Socio", "Empleado",
                          "ctlCartVen"})
        set(f, QStringLiteral("N"));
    set("NumeroNit", keyStr(QStringLiteral("NumeroNit")));
    auto* d = qobject_cast<TdmThirdPartyRegistry*>(dmLocal());
    if (d && d->tbEmpresa->Active() && !d->tbEmpresa->IsEmpty()) {
        if (TField* ciudad = d->tbEmpresa->FindField(QStringLiteral("CiudadId")))
            set("CiudadId", ciudad->Value());
        if (TField* nombre = d->tbEmpresa->FindField(QStringLiteral("NombreCiudad")))
            set("NombreCiudad", nombre->Value());
    }
    const std::pair<const char*, const char*> roles[] = {{"C", "Cliente"}, {"P", "Proveedor"}, {"V", "Vendedor"}, {"E", "Empleado"}};
    for (const auto& [tipo, field] : roles)
        if (FTipoTer == QLatin1String(tipo))
            set(field, QStringLiteral("S"));
}

void TfrmThirdPartyRegistryEdit::CrearRegistroNuevo()
{
    btNuevoBen->setVisible(true);
    CatalogEditorForm::CrearRegistroNuevo();
    if (TClientDataSet* contactos = dataset(QStringLiteral("tbContacto")); contactos && contactos->Active())
        contactos->EmptyDataSet();
}

void TfrmThirdPartyRegistryEdit::EliminarRegistro()
{
    CatalogEditorForm::EliminarRegistro();
    for (QWidget* page : {static_cast<QWidget*>(tsCaptura()), static_cast<QWidget*>(tsAdministrativo),
                          static_cast<QWidget*>(tsContactos)})
        page->setEnabled(false);
}

void TfrmThirdPartyRegistryEdit::afterLoad()
{
    auto* d = dm();
    // The bank list starts with the choice of none.
    if (auto* bancos = dynamic_cast<ImageComboBox*>(editor(QStringLiteral("dbBancoId"))))
        bancos->Items().Insert(0, QStringLiteral("-- Seleccione un Banco -- "), QString());
    dsContacto->SetDataSet(d->tbContacto);
    tvContacto->setDataSource(dsContacto);

    // Pages of what the session and the company keep.
    TdmBase* base = dmData();
    tsOficial->setTabVisible(base && base->sessionFlag(QStringLiteral("PresuptoOf")));
    tsAdministrativo->setTabVisible(FTipoTer != QLatin1String("E"));
    for (int i = 1; i <= 4; ++i) {
        const QString nombre = FormHelpers::fieldText(d->tbEmpresa, QStringLiteral("CodClasif%1").arg(i));
        QWidget* box = campo(QStringLiteral("dbCodigoClas%1").arg(i));
        const bool visible = !nombre.isEmpty();
        box->setVisible(visible);
        for (QLabel* l : tsCliente->findChildren<QLabel*>())
            if (l->buddy() == box) {
                l->setText(nombre + QStringLiteral(" :"));
                l->setVisible(visible);
            }
        if (QWidget* shown = control(QStringLiteral("dbNombreClas%1").arg(i)))
            shown->setVisible(visible);
    }

    // Permissions of the module: changing third parties, and their commercial terms.
    const bool modifica = base && base->getPermiso(kThirdPartyRegistryLibrary, QStringLiteral("MOD"));
    const bool condiciones = base && base->getPermiso(kThirdPartyRegistryLibrary, QStringLiteral("CNF"));
    if (!modifica) {
        tsCaptura()->setEnabled(false);
        tsAdministrativo->setEnabled(false);
        btAceptar()->setEnabled(false);
    }
    pnCliente->setEnabled(condiciones);
    tsFacturacion->setEnabled(condiciones);
    tsProveedor->setEnabled(condiciones);

    dbTipoTercChange();
    dbTipoDocPropertiesChange();
    cbClienteClick();
    acContactos->updateNow();
    FFoto->load(*dm()->svrCont, valor(QStringLiteral("TerceroId")).toInt());
}

// ---------------------------------------------------------------- pages

void TfrmThirdPartyRegistryEdit::dbTipoTercChange()
{
    QString tipo = valorEditor(QStringLiteral("dbTipoTerc"));
    if (tipo.isEmpty())
        tipo = valor(QStringLiteral("TipoTercero"));
    if (tipo.isEmpty())
        return;
    const bool juridica = tipo == QLatin1String("J");
    gbJuridica->setVisible(juridica);
    gbNatural->setVisible(!juridica);
    gbGenero->setVisible(!juridica);
}

void TfrmThirdPartyRegistryEdit::dbTipoDocPropertiesChange()
{
    QString tipo = valorEditor(QStringLiteral("dbTipoDoc"));
    if (tipo.isEmpty())
        tipo = valor(QStringLiteral("TipoDoc"));
    auto* nit = qobject_cast<TextEdit*>(campo(QStringLiteral("dbNitFiscal")));
    const bool letras = tipo == QLatin1String("E") || tipo == QLatin1String("X");
    nit->setRegExMask(letras ? QStringLiteral("[a-zA-Z0-9]+") : QStringLiteral("\\d+"));
}

void TfrmThirdPartyRegistryEdit::cbClienteClick()
{
    const auto marcado = [this](const char* field) { return valor(QLatin1String(field)) == QLatin1String("S"); };
    tsCliente->setTabVisible(marcado("Cliente"));
    tsFacturacion->setTabVisible(marcado("Cliente"));
    tsProveedor->setTabVisible(marcado("Proveedor"));
    tsVendedor->setTabVisible(marcado("Vendedor"));
    tsEmpleado->setTabVisible(marcado("Empleado"));
    auto* activa = qobject_cast<TabSheet*>(pcTipoTercero->currentWidget());
    if (!activa || !activa->TabVisible())
        for (int i = 0; i < pcTipoTercero->count(); ++i)
            if (auto* t = qobject_cast<TabSheet*>(pcTipoTercero->widget(i)); t && t->TabVisible()) {
                pcTipoTercero->setCurrentIndex(i);
                break;
            }
}

// ---------------------------------------------------------------- saving

void TfrmThirdPartyRegistryEdit::extraChecks()
{
    TClientDataSet* rec = dm()->tbTercero;
    // One identification only: the code is also the fiscal one.
    if (!FNitFiscal) {
        if (rec->State() != dsEdit && rec->State() != dsInsert)
            rec->Edit();
        rec->FieldByName(QStringLiteral("NitFiscal"))->SetAsString(rec->FieldByName(QStringLiteral("NumeroNit"))->AsString());
        rec->Post();
    }
    const QString sinNit = QStringLiteral("No se ha especificado Número de Identificación");
    VerificarRequerido(campo(QStringLiteral("dbNumeroNit")), sinNit);
    if (FNitFiscal)
        VerificarRequerido(campo(QStringLiteral("dbNitFiscal")), sinNit);
    VerificarRequerido(campo(QStringLiteral("dbTipoDoc")), QStringLiteral("No se ha especificado el Tipo de Identificación"));
    VerificarRequerido(campo(QStringLiteral("dbTipoTerc")), QStringLiteral("No se ha especificado la Naturaleza del Tercero"));
    const QString sinNombre = QStringLiteral("No se ha especificado el Nombre del Tercero");
    if (gbJuridica->isHidden()) {
        VerificarRequerido(campo(QStringLiteral("dbApellido1")), sinNombre);
        VerificarRequerido(campo(QStringLiteral("dbNombre1")), sinNombre);
    } else {
        VerificarRequerido(campo(QStringLiteral("dbNombre")), sinNombre);
    }
    VerificarRequerido(campo(QStringLiteral("dbDireccion")), QStringLiteral("No se ha especificado la Dirección del Tercero"));
    if (valor(QStringLiteral("Cliente")) == QLatin1String("S")) {
        VerificarRequerido(campo(QStringLiteral("dbCiudadId")), QStringLiteral("No se ha especificado la Ciudad para el Tercero"));
        VerificarRequerido(campo(QStringLiteral("dbTelefono")), QStringLiteral("No se ha especificado un numero de Teléfono"));
        VerificarRequerido(campo(QStringLiteral("dbEMail")),
                           QStringLiteral("No se ha especificado una dirección de Correo Electrónico"));
        verificarCondiciones();
    }
}

void TfrmThirdPartyRegistryEdit::verificarCondiciones()
{
    TClientDataSet* rec = dm()->tbTercero;
    // A customer's terms are a share of the price or an amount owed: none can be below
    // zero, nor a share above the whole. Terms the user may not change are not held to it.
    const Currency cien = Currency::fromInt(100);
    const struct {
        const char* box;
        const char* field;
        bool porcentaje;
        const char* mensaje;
    } condiciones[] = {
        {"dbDescuento", "Descuento", true, "El porcentaje de descuento especificado no es un valor válido"},
        {"dbCupo", "Cupo", false, "El cupo de cartera especificado no es un valor válido"},
        {"dbComision", "Comision", true, "El porcentaje de comisión especificado no es un valor válido"},
    };
    for (const auto& c : condiciones) {
        QWidget* box = campo(QLatin1String(c.box));
        TField* field = rec->FindField(QLatin1String(c.field));
        if (!box->isEnabled() || !field || field->IsNull())
            continue;
        const Currency valor = field->AsCurrency();
        if (valor < Currency() || (c.porcentaje && valor > cien))
            RaiseException(box, QString::fromUtf8(c.mensaje));
    }
}

void TfrmThirdPartyRegistryEdit::afterSave()
{
    if (FOperacion() != rcDel)
        FFoto->saveAfter(*dm()->svrCont, tbTrabajo(), QStringLiteral("TerceroId"));
    CatalogEditorForm::afterSave();
}

// ---------------------------------------------------------------- identity card and contacts

void TfrmThirdPartyRegistryEdit::btNuevoBenClick()
{
    auto* d = dm();
    if (d->tbTercero->State() != dsEdit && d->tbTercero->State() != dsInsert)
        d->tbTercero->Edit();
    StringList params;
    params.addObject(QStringLiteral("TipoDoc"), d->tbTipoDoc);
    params.addObject(QStringLiteral("Tercero"), d->tbTercero);
    TfrmBase* reader = CreateNewForm(kThirdPartyRegistryLibrary, QStringLiteral("TfrmThirdPartyRegistryRCod"), &params, nullptr);
    if (reader)
        reader->showModal();
    dbTipoTercChange();
}

void TfrmThirdPartyRegistryEdit::abrirContacto(int AOperacion)
{
    auto* d = dm();
    if (AOperacion != 0 && !GridHaveRecords(tvContacto))
        return;
    // A contact is stored under its third party: one not saved yet has no id to hold it.
    if (AOperacion == 0 && valor(QStringLiteral("TerceroId")).toLongLong() <= 0) {
        MessageService::instance().showMessage(
            QStringLiteral("Guarde primero el tercero para poder agregarle contactos."));
        return;
    }
    StringList params;
    params.add(QStringLiteral("Operacion=%1").arg(AOperacion));
    params.add(QStringLiteral("TerceroId=") + valor(QStringLiteral("TerceroId")));
    // Every operation names the focused contact (a new one too); 0 only when there is none.
    const bool conContacto = GridHaveRecords(tvContacto) && d->tbContacto->Active() && !d->tbContacto->IsEmpty();
    params.add(QStringLiteral("ContactoId=") +
               (conContacto ? FormHelpers::fieldText(d->tbContacto, QStringLiteral("ContactoId")) : QStringLiteral("0")));
    QPointer<TfrmThirdPartyRegistryEdit> self(this);
    TfrmBase* form = CreateNewForm(kThirdPartyRegistryLibrary, QStringLiteral("TfrmThirdPartyRegistryCont"), &params,
                                   [self](QObject*, StringList& r) {
                                       if (!self)
                                           return;
                                       TClientDataSet* contactos = self->dm()->tbContacto;
                                       TClientDataSet* contacto = getClientDataSet(r, QStringLiteral("Contacto"));
                                       if (contacto && !contactos->Active())
                                           CreateFromDataSet(contacto, contactos);
                                       UpdateRecordEdit(contactos, r, QStringLiteral("Contacto"), rcNone,
                                                        QStringLiteral("ContactoId"));
                                       self->tvContacto->refresh();
                                   });
    if (form)
        form->showModal();
    if (self)
        acContactos->updateNow();
}

QUORLA_REGISTER_FORM(TfrmThirdPartyRegistryEdit);
