// "Anotaciones Empresa": the notes the server keeps for one company, each with the state
// and cause it was recorded with; read only, with its spreadsheet copy.
#include "admin/companyadmin/dmCompanyAdminUnt.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"

namespace {

const CatalogListSpec kComm{
    .formClass = "TfrmCompanyAdminComm",
    .caption = "Anotaciones Empresa",
    .library = kCompanyAdminLibrary,
    .serverClass = "TConsole",
    .contextKeys = {"EmpresaId"},
    .list = {.method = "getAnotacionesEmp",
             .params = {ctx("EmpresaId")},
             .target = "tbDetalle",
             .sides = {{"Empresa", "tbEmpresa"}}},
    .columns = {{.field = "FechaIng", .caption = "Fecha / Hora", .format = "dd/mm/yyyy hh:nn", .width = 110,
                 .align = Qt::AlignCenter, .sizable = false},
                {.field = "Descripcion", .caption = "Descripción", .width = 420},
                {.field = "NombreUsr", .caption = "Capturado por", .width = 160, .sizable = false},
                {.field = "Estado",
                 .caption = "Estado",
                 .valueMap = {{"AC", "Activa"}, {"CE", "Inactiva"}, {"BL", "Bloqueada"}, {"SU", "Suspendida"}, {"CA", "Creada"}}},
                {.field = "NombreEstd", .caption = "Causal", .width = 200}},
    .dblClick = CatalogListSpec::Dbl::None,
    .barTitle = "Anotación",
    .excelName = "Anotaciones",
    .dataModule = [](QObject* o) -> ModuleData* { return new TdmCompanyAdmin(o); },
    .columnAutoWidth = true,
    .header = {{.caption = "Empresa :",
                .value = [](CatalogListForm& f) { return f.str(QStringLiteral("tbEmpresa"), QStringLiteral("NombreEmpr")); }}},
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kComm);
