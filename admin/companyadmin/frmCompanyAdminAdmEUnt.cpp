// "Empresa", the full company editor: basic data, the modules the company may use, the
// health services it offers (kept as the line ServiciosHC of its Params), its
// commercial and legal data. A new company is created from a base company, and only
// the installation's administrator (user type 9) may give it an id of his choice.
#include "admin/companyadmin/dmCompanyAdminUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>

namespace companyeditor {

const QString kLibrary = QString::fromLatin1(kCompanyAdminLibrary);

// The health services in the order their codes are stored.
struct Servicio {
    const char* field;
    char code;
};
const Servicio kServicios[] = {{"Externa", 'E'}, {"Ambulatorio", 'A'}, {"Urgencias", 'U'}, {"Observacion", 'O'},
    {"Hospitalizacion", 'H'}, {"UCI", 'I'}};

const char* const kModulos = "tsModulos";
const char* const kOtros = "tsOtros";
const char* const kDatos = "tsEmpresa";

FieldSpec fld(const char* AField, const char* ALabel, EditorKind AKind = EditorKind::Text, const char* ASheet = "",
    const char* AMask = "")
{
    return {.field = QLatin1String(AField),
        .label = QString::fromUtf8(ALabel),
        .kind = AKind,
        .mask = QLatin1String(AMask),
        .sheet = QLatin1String(ASheet)};
}

FieldSpec choice(const char* AField, const char* ALabel, ValueList AItems)
{
    return {.field = QLatin1String(AField),
        .label = QString::fromUtf8(ALabel),
        .kind = EditorKind::ImageCombo,
        .items = AItems,
        .sheet = QLatin1String(kDatos)};
}

FieldSpec lookup(
    const char* AField, const char* ALabel, const char* ABinding, const char* AName, const char* ASheet = "")
{
    return {.field = QLatin1String(AField),
        .label = QString::fromUtf8(ALabel),
        .kind = EditorKind::Lookup,
        .lookup = QLatin1String(ABinding),
        .nameField = QLatin1String(AName),
        .upperCase = true,
        .sheet = QLatin1String(ASheet)};
}

CodeCheck porCodigo(const char* AObject, const char* ACls, const char* AMethod, const char* AParam,
    const char* AMessage, const char* AName)
{
    return {.objectName = QLatin1String(AObject),
        .cls = QLatin1String(ACls),
        .method = QLatin1String(AMethod),
        .params = {{.src = CodeCheckParam::Text, .name = QLatin1String(AParam)}},
        .refusals = {{.kind = CodeRefusal::NoRow, .message = QString::fromUtf8(AMessage)}},
        .assign = {{QLatin1String(AName), QLatin1String(AName)}}};
}

QList<FieldSpec> fields()
{
    QList<FieldSpec> f{
        fld("NumeroNit", "&Identificación :", EditorKind::Upper, "", "\\d+"),
        {.field = "TipoDoc", .label = "Tipo Documento :", .kind = EditorKind::ImageCombo, .items = {{"N", "N.I.T."}}},
        fld("NombreEmpr", "&Razón Social :", EditorKind::Upper),
        fld("Direccion", "&Dirección :", EditorKind::Upper, "", "[a-zA-Z' '0-9]+"),
        lookup("CiudadId", "Ciu&dad :", "BuscarCiudad", "NombreCiudad"),
        fld("Telefono", "&Teléfono :", EditorKind::Upper),
        fld("Fax", "Fa&x :", EditorKind::Upper),
        fld("Celular", "Mó&vil :", EditorKind::Upper),
        fld("EMail", "Correo (e-&Mail) :", EditorKind::Lower, "", "[a-zA-Z0-9_.]+@[a-zA-Z0-9_.]+"),
        fld("Pagina", "Página &WEB :"),
        fld("Dominio", "Domi&nio :", EditorKind::Lower),
        fld("InicioOper", "Inicio O&peración :", EditorKind::Date),
        fld("InicioNIIF", "Inicio O&peración NIIF :", EditorKind::Date),
        fld("Usuarios", "Máximo de &Usuarios :", EditorKind::Spin),
        fld("EmpresaId", "Crear con Id :", EditorKind::Spin),
        fld("EmprBase", "Crear de Empresa (Base) :", EditorKind::Spin),
        // " Otros Parámetros "
        fld("Empleados", "Máx. Empleados :", EditorKind::Spin, kOtros),
        {.objectName = "lbServicios", .label = "Servicios Salud :", .kind = EditorKind::Display, .sheet = kOtros},
        fld("Externa", "Consulta Externa", EditorKind::Check, kOtros),
        fld("Ambulatorio", "Ambulatorio", EditorKind::Check, kOtros),
        fld("Urgencias", "Urgencias", EditorKind::Check, kOtros),
        fld("Hospitalizacion", "Hospitalización", EditorKind::Check, kOtros),
        fld("Observacion", "Observación", EditorKind::Check, kOtros),
        fld("UCI", "U.C.I.", EditorKind::Check, kOtros),
        {.objectName = "lbInterOperabilidad",
            .label = "Inter operabilidad :",
            .kind = EditorKind::Display,
            .sheet = kOtros},
        fld("eComerce", "Tienda(s) Virtual(es)", EditorKind::Check, kOtros),
        {.field = "AgendaWa",
            .label = "Whatsapp Citas :",
            .kind = EditorKind::Upper,
            .sheet = kOtros,
            .unit = "(Número de whatsapp para chat box agendamiento)"},
        // " Datos Empresa "
        fld("TipoEmp", "Tipo Empresa :", EditorKind::Text, kDatos),
        fld("CamaraCom", "Camara Comercio :", EditorKind::Text, kDatos),
        fld("FechaCons", "Fecha Constitución :", EditorKind::Date, kDatos),
        lookup("CiuuId", "Act. Económica :", "BuscarCiuu", "NombreAct", kDatos),
        fld("NombreRepr", "Repres. Legal :", EditorKind::Upper, kDatos),
        fld("CedulaRepr", "Cédula :", EditorKind::Upper, kDatos),
        fld("CiuCamaraCom", "Expedida en :", EditorKind::Text, kDatos),
        fld("TelefonoRepr", "Teléfono :", EditorKind::Upper, kDatos),
        fld("EMailRepr", "E Mail :", EditorKind::Lower, kDatos),
        choice("Producto",
            "Producto :", {{"ERP", "QUORLA ERP"}, {"SALUD", "QUORLA SALUD"}, {"ERP_SALUD", "QUORLA SALUD Y ERP"}}),
        fld("Propuesta", "Prop. Comercial :", EditorKind::Text, kDatos),
        fld("Funcionalidad", "Funcionalidad :", EditorKind::Text, kDatos),
        choice("ModPago", "Modalidad Pago :", {{"4", "Mensual"}, {"8", "Anual"}}),
        {.field = "ValorMes",
            .label = "Valor Servicio :",
            .kind = EditorKind::Calc,
            .format = "#,##0.00",
            .sheet = kDatos},
        choice("TipoAjuste",
            "Ajuste del Valor del Servicio :", {{"I", "Indice Precios I.P.C."}, {"S", "Incremento Salario Mínimo"}}),
    };
    return f;
}

const CatalogEditorSpec kAdmE{
    .formClass = "TfrmCompanyAdminAdmE",
    .caption = "Empresa",
    .page = " Datos Básicos ",
    .dataModule = [](QObject* o) -> ModuleData* { return new TdmCompanyAdmin(o); },
    .keys = {"EmpresaId"},
    .load = {.method = "getEmpresaModulos",
        .params = {ctx("EmpresaId")},
        .target = "tbEmpresa",
        .sides = {{"Modulos", "tbModulos"}},
        .cls = "TConsole",
        .fieldsTemplate = "tbEmpresaFld"},
    .fields = fields(),
    .sheets = {{.objectName = kModulos, .caption = " Módulos "},
        {.objectName = kOtros, .caption = " Otros Parámetros "}, {.objectName = kDatos, .caption = " Datos Empresa "}},
    .newDefaults = {{"TipoDoc", "N"}, {"Usuarios", 5}, {"Estado", "AC"}},
    .lockedOnModify = {"dbDominio"},
    .checks = {porCodigo("dbCiudadId", "TConsole", "getCiudad", "CiudadId",
                   "El código de ciudad especificado no es válido", "NombreCiudad"),
        porCodigo("dbCiuuId", "TContable", "getCiuuXCodigo", "CiuuId",
            "El código CIUU especificado no es un código válido", "NombreAct")},
    .saveMethod = "ActualizarEmpresa",
    .saveParams = {{.src = SaveParam::Registro}, {.src = SaveParam::Op},
        {.src = SaveParam::Dataset, .name = "Modulos", .dataset = "tbModulos"}},
    .saveClass = "TConsole",
    .resultName = "Empresa",
    // Without MOD the company is only read: its basic data and Accept are off.
    .gate = fixedRule(kLibrary, QStringLiteral("MOD")),
    .gateDisablesPage = true,
};

QString fieldText(TClientDataSet& ARec, const char* AField)
{
    TField* f = ARec.FindField(QLatin1String(AField));
    return f ? f->AsString() : QString();
}

} // namespace companyeditor

namespace {

class TfrmCompanyAdminAdmE : public CatalogEditorForm {
public:
    explicit TfrmCompanyAdminAdmE(QObject* AOwner = nullptr) : CatalogEditorForm(companyeditor::kAdmE, AOwner) { }

    GridView* tvModulos = nullptr;
    TDataSource* dsModulos = nullptr;
    bool FAdministrador = false;

protected:
    void afterBuild() override
    {
        TabSheet* modulos = sheet(QLatin1String(companyeditor::kModulos));
        auto* grid = static_cast<QGridLayout*>(modulos->layout());
        dsModulos = new TDataSource(QStringLiteral("dsModulos"), this);
        tvModulos = new GridView(modulos, QStringLiteral("tvModulos"));
        GridColumn* modulo = tvModulos->addColumn(
            QStringLiteral("tvModulosNombreMod"), QStringLiteral("NombreMod"), QStringLiteral("Módulo"), 200);
        modulo->MergeCells = true;
        modulo->Alignment = Qt::AlignLeft | Qt::AlignTop;
        modulo->Options.Focusing = false;
        tvModulos
            ->addColumn(
                QStringLiteral("tvModulosNombreGrp"), QStringLiteral("NombreGrp"), QStringLiteral("Sub Módulo"), 260)
            ->Options.Focusing
            = false;
        for (const auto& [field, caption] : {std::pair{"Aplica", "Autr"}, std::pair{"Publico", "Cons"}}) {
            GridColumn* c = tvModulos->addColumn(
                QStringLiteral("tvModulos") + QLatin1String(field), QLatin1String(field), QLatin1String(caption), 50);
            c->Kind = GridCellKind::Check;
            c->Alignment = Qt::AlignCenter;
        }
        tvModulos->setDataSource(dsModulos);
        // The grid fills the page.
        const int row = grid->rowCount();
        for (int r = 0; r < row; ++r)
            grid->setRowStretch(r, 0);
        grid->addWidget(tvModulos, row, 0, 1, grid->columnCount() > 0 ? grid->columnCount() : 1);
        grid->setRowStretch(row, 1);
        setGridParams(tvModulos);
        // Only the two marks are edited.
        for (int i = 0; i < tvModulos->ColumnCount(); ++i)
            tvModulos->Columns(i)->Options.Editing = tvModulos->Columns(i)->Kind == GridCellKind::Check;

        TdmBase* session = dmData();
        FAdministrador = session && session->sessionText(QStringLiteral("TipoUsr")) == QLatin1String("9");
        requireControl(QStringLiteral("dbEmpresaId"))->setEnabled(FAdministrador);
        // The id and the base company are asked only of a new company.
        setFieldShown(QStringLiteral("EmpresaId"), false);
        setFieldShown(QStringLiteral("EmprBase"), false);
    }

    void CrearRegistroNuevo() override
    {
        // The module rows stay those of the company the list was on.
        CatalogEditorForm::CrearRegistroNuevo();
        setFieldShown(QStringLiteral("EmpresaId"), true);
        setFieldShown(QStringLiteral("EmprBase"), true);
    }

    void afterLoad() override
    {
        CatalogEditorForm::afterLoad();
        TClientDataSet* modulos = dataset(QStringLiteral("tbModulos"));
        // Aceptar sends the module rows as the grid holds them: without them in the reply
        // the company would be stored with no module.
        if (!modulos->Active() && FOperacion() != rcDel)
            throw AppError(QStringLiteral("El servidor no devolvió los módulos de la empresa."));
        if (modulos->Active()) {
            QStringList order;
            for (const char* name : {"ModuloId", "OrdenId", "OrdenDet"})
                if (modulos->FindField(QLatin1String(name)))
                    order << QLatin1String(name);
            modulos->SetIndexFieldNames(order.join(QLatin1Char(';')));
            modulos->First();
        }
        unpackServicios();
        dsModulos->SetDataSet(modulos);
    }

    void extraChecks() override
    {
        if (FOperacion() == rcDel)
            return;
        const std::pair<const char*, const char*> required[]
            = {{"dbNumeroNit", "No se ha especificado Número de Identificación"},
                {"dbNombreEmpr", "No se ha especificado el Nombre de la Empresa"},
                {"dbDireccion", "No se ha especificado la Dirección de la Empresa"},
                {"dbCiudadId", "No se ha especificado la Ciudad de la Empresa"},
                {"dbEMail", "No se ha especificado una dirección de correo electrónico"},
                {"dbDominio", "No se ha especificado un dominio para la Empresa"},
                {"dbInicioOper", "No se ha especificado la Fecha de Inicio de Operaciones de la Empresa"}};
        for (const auto& [name, message] : required)
            VerificarRequerido(requireControl(QLatin1String(name)), QString::fromUtf8(message));
        if (FOperacion() == rcAdd) {
            TField* base = tbRegistro()->FindField(QStringLiteral("EmprBase"));
            if (!base || base->IsNull() || base->AsInteger() == 0)
                RaiseException(requireControl(QStringLiteral("dbEmprBase")),
                    QStringLiteral("No se ha especificado una empresa base para crear la nueva empresa"));
        }
    }

    void beforeSave() override { packServicios(); }

private:
    // The ticked services from the line ServiciosHC of Params.
    void unpackServicios()
    {
        TClientDataSet* rec = tbRegistro();
        if (!rec->Active() || rec->IsEmpty())
            return;
        StringList params;
        params.setText(companyeditor::fieldText(*rec, "Params"));
        const QString servicios = params.values(QStringLiteral("ServiciosHC"));
        rec->Edit();
        for (const companyeditor::Servicio& s : companyeditor::kServicios)
            if (TField* f = rec->FindField(QLatin1String(s.field)))
                f->SetAsString(servicios.contains(QLatin1Char(s.code)) ? QStringLiteral("S") : QStringLiteral("N"));
        rec->Post();
    }

    // The ticked services back into Params ('E','I'), the other lines as they were; none
    // ticked removes the line.
    void packServicios()
    {
        TClientDataSet* rec = tbRegistro();
        TField* campo = rec->Active() && !rec->IsEmpty() ? rec->FindField(QStringLiteral("Params")) : nullptr;
        if (!campo)
            return;
        const QString before = campo->AsString();
        StringList params;
        // Lines the server wrote with bare line feeds are given back so.
        if (before.contains(QLatin1Char('\n')) && !before.contains(QStringLiteral("\r\n")))
            params.setLineBreak(QStringLiteral("\n"));
        params.setText(before);
        QStringList codes;
        for (const companyeditor::Servicio& s : companyeditor::kServicios)
            if (companyeditor::fieldText(*rec, s.field) == QLatin1String("S"))
                codes << QStringLiteral("'%1'").arg(QLatin1Char(s.code));
        params.setValue(QStringLiteral("ServiciosHC"), codes.join(QLatin1Char(',')));
        rec->Edit();
        campo->SetAsString(params.text());
        rec->Post();
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmCompanyAdminAdmE);
