// "Informe de Empresas": the installation's companies of a date range, optionally of one
// state, listed by the server and shown in "Listado de Empresas" (a read-only grid copied to
// a spreadsheet). Nothing is printed: every entry of "&Generar" shows the listing.
#include "admin/companyadmin/dmCompanyAdminUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"

#include <QMenu>
#include <QPushButton>

namespace {

// The drop-down of "&Generar": its entries all show the listing.
void addGenerateMenu(ReportLauncherForm& AForm)
{
    if (auto* estado = qobject_cast<ImageComboBox*>(AForm.control(QStringLiteral("cbEstado"))))
        estado->setItemIndex(-1);   // no state: every company
    auto* button = qobject_cast<QPushButton*>(AForm.btAceptar);
    if (!button || !AForm.acDatos)
        return;
    auto* menu = new QMenu(button);
    menu->setObjectName(QStringLiteral("pGenerar"));
    for (const char* caption : {"Imprimir Informe", "Presentación Preliminar", "Vista de Datos"})
        QObject::connect(menu->addAction(QString::fromUtf8(caption)), &QAction::triggered, AForm.acDatos, &QAction::trigger);
    menu->addSeparator();
    QObject::connect(menu->addAction(QStringLiteral("Modificar Diseño Informe")), &QAction::triggered, AForm.acDatos,
                     &QAction::trigger);
    button->setMenu(menu);
}

const ReportSpec kEmpresas{
    .formClass = "TfrmCompanyAdminVEmp",
    .caption = "Informe de Empresas",
    .title = "Informe ",
    .module = "COMPANYADMIN",
    .library = QString::fromLatin1(kCompanyAdminLibrary),
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmCompanyAdmin(AOwner); },
    .dates = {.fromLabel = QStringLiteral("Fecha Inicial :"),
              .toLabel = QStringLiteral("Fecha Final :"),
              .fromMissing = QStringLiteral("No se ha especificado la fecha inicial"),
              .toMissing = QStringLiteral("No se ha especificado la fecha final")},
    .fields = {{.objectName = "cbEstado", .kind = ReportFieldKind::Choice, .label = " Estado :", .field = "Estado",
                .items = {{"AC", "Activa"}, {"BL", "Bloqueada"}, {"SU", "Suspendida"}, {"CE", "Inactiva"}}}},
    .query = {.method = "getListadoEmpresas", .serverClass = "TConsole", .target = "tbArchivo",
              .fieldsTemplate = "tbArchivoFld", .company = ""},
    .result = {.formClass = "TfrmCompanyAdminDato", .newTab = true,
               .objects = {{"Informe", "tbArchivo"}, {"Params", "tbParams"}}},
    .mainButton = MainButton::Data,
    .dataCaption = "&Generar",
    .focus = "edFechaIni",
    .afterCreate = addGenerateMenu,
};
QUORLA_REGISTER_REPORT_LAUNCHER(kEmpresas);

const StringPairs kEstados{{"AC", "Activa"}, {"CE", "Inactiva"}, {"BL", "Bloqueada"}, {"SU", "Suspendida"}, {"CA", "Creada"}};

const ReportGridSpec kListado{
    .formClass = "TfrmCompanyAdminDato",
    .caption = "Listado de Empresas",
    .columns = {{.field = "EmpresaId", .caption = "Id", .align = Qt::AlignRight},
                {.field = "NumeroNit", .caption = "Numero Nit", .align = Qt::AlignRight},
                {.field = "NombreEmpr", .caption = "Nombre de la Empresa/ Cliente"},
                {.field = "CedulaRepr", .caption = "Documento"},
                {.field = "NombreRepr", .caption = "Gerente General"},
                {.field = "CiuuId", .caption = "Act. Económica", .align = Qt::AlignHCenter},
                {.field = "Direccion", .caption = "Dirección"},
                {.field = "TelefonoRepr", .caption = "Teléfono"},
                {.field = "CiuCamaraCom", .caption = "Ciudad"},
                {.field = "FechaCons", .caption = "F. Constitución"},
                {.field = "NombreEmpr", .caption = "Nombre Comercial", .objectName = "tvDatosNombreComr"},
                {.field = "FechaCrea", .caption = "Fecha Suscripción"},
                {.field = "Producto", .caption = "Producto"},
                {.field = "ActividadEco", .caption = "Tipo Servicio"},
                {.field = "Funcionalidad", .caption = "Funcionalidad"},
                {.field = "FechaCons", .caption = "F. Constitución", .objectName = "tvDatosFechaConsD", .format = "dd/mm/yyyy"},
                {.field = "Usuarios", .caption = "N° Usuarios"},
                {.field = "Empleados", .caption = "N° Empleados"},
                {.field = "EMailRepr", .caption = "Correo Electrónico"},
                {.field = "Pagina", .caption = "Página Web"},
                {.field = "Estado", .caption = "Estado", .valueMap = kEstados},
                {.field = "FechaEst", .caption = "F. Estado", .format = "dd/mm/yyyy"},
                {.field = "NombreEstd", .caption = "Causal"},
                {.field = "NombreDist", .caption = "Vendedor"},
                {.field = "ContratoNro", .caption = "Contrato", .hidden = true}},
    .excelName = "Listaod_empresa",
    .toolbarCaption = "Comunicaciones",
};
QUORLA_REGISTER_REPORT_GRID(kListado);

} // namespace
