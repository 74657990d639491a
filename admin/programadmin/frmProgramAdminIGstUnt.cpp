// "Actividades x Responsable": the help-desk work one person logged in a date range, with
// the requests involved and how many met their commitment, printed (SUPPORTREQUESTSIGST)
// or listed (TfrmProgramAdminData). The person starts as the signed-in user; a person once
// chosen stays chosen when the box is emptied.
#include "admin/programadmin/dmProgramAdminUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/GridView.h"

#include <QLabel>

namespace {

const char* const kEjecutaId = "quorlaEjecutaId";
const char* const kNombreEje = "quorlaNombreEje";

ReportField responsable()
{
    CodeCheck c;
    c.objectName = QStringLiteral("edCodigoUsr");
    c.cls = QStringLiteral("TConsole");
    c.method = QStringLiteral("getUsuarioGenXCod");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoUsr")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("El código de usuario especificado no es un usuario válido")}};
    c.tagField = QStringLiteral("UsuarioId");
    c.labelField = QStringLiteral("NombreUsr");
    return {.objectName = QStringLiteral("edCodigoUsr"),
            .kind = ReportFieldKind::Lookup,
            .label = QStringLiteral("Responsable :"),
            .lookup = QStringLiteral("BuscarUsuario"),
            .check = c,
            .labelName = QStringLiteral("lbNombreUsr")};
}

// The person of the run: the one the box holds now, else the last one chosen.
void fillPerson(ReportLauncherForm& AForm, TClientDataSet& AParams)
{
    DataEditor* box = AForm.editor(QStringLiteral("edCodigoUsr"));
    QLabel* name = AForm.nameLabel(QStringLiteral("edCodigoUsr"));
    if (box && box->Tag() > 0) {
        AForm.setProperty(kEjecutaId, qlonglong(box->Tag()));
        AForm.setProperty(kNombreEje, name ? name->text() : QString());
    }
    AParams.FieldByName(QStringLiteral("EjecutaId"))->SetAsLargeInt(AForm.property(kEjecutaId).toLongLong());
    AParams.FieldByName(QStringLiteral("NombreEje"))->SetAsString(AForm.property(kNombreEje).toString());
}

// The signed-in user, as the session row holds them.
void startWithUser(ReportLauncherForm& AForm)
{
    TdmBase* dm = AForm.dmData();
    if (!dm)
        return;
    const qlonglong id = dm->sessionText(QStringLiteral("UsuarioId")).toLongLong();
    const QString nombre = dm->sessionText(QStringLiteral("NombreUsr"));
    AForm.setProperty(kEjecutaId, id);
    AForm.setProperty(kNombreEje, nombre);
    if (DataEditor* box = AForm.editor(QStringLiteral("edCodigoUsr"))) {
        box->setEditValue(dm->sessionText(QStringLiteral("CodigoUsr")));
        box->setTag(id);
    }
    if (QLabel* name = AForm.nameLabel(QStringLiteral("edCodigoUsr")))
        name->setText(nombre);
}

// A log entry of kind 0 or more has no end; kinds -1 and 1 are advances.
void markAdvance(ReportLauncherForm&, TClientDataSet& ARow)
{
    const int tipo = ARow.FieldByName(QStringLiteral("TipoNovId"))->AsInteger();
    ARow.FieldByName(QStringLiteral("IndAvance"))->SetAsString(tipo == -1 || tipo == 1 ? QStringLiteral("A") : QStringLiteral("N"));
    if (tipo >= 0)
        ARow.FieldByName(QStringLiteral("FechaFin"))->Clear();
}

// The counts of the reply go with the parameters to the report.
void keepCounts(ReportLauncherForm& AForm)
{
    TClientDataSet* params = AForm.tbParams();
    if (!params->Active() || params->IsEmpty())
        return;
    params->Edit();
    params->FieldByName(QStringLiteral("Cantidad"))->SetAsInteger(AForm.replyValue(QStringLiteral("Cantidad")).toInt());
    params->FieldByName(QStringLiteral("Cumplido"))->SetAsInteger(AForm.replyValue(QStringLiteral("Cumplido")).toInt());
    params->Post();
}

const ReportSpec kActividades{
    .formClass = "TfrmProgramAdminIGst",
    .caption = "Actividades x Responsable",
    .title = " Actividades x Responsable ",
    .module = "PROGRAMADMIN",
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmProgramAdmin(AOwner); },
    .dates = {.after = QStringLiteral("edCodigoUsr"),
              .fromLabel = QStringLiteral("Fecha Inical :"),
              .toLabel = QStringLiteral("Fecha Final :"),
              .preset = DatePreset::Today},
    .fields = {responsable()},
    .query = {.method = "getBitacoraEstadoImpr",
              .serverClass = "TConsole",
              .target = "tbAvances",
              .fieldsTemplate = "tbDocsFld",
              .sides = {{"Solicitudes", "tbSolicitudes"}},
              .values = {"Cantidad", "Cumplido"},
              .index = "IndAvance;TicketId;FechaIni"},
    .print = {.code = "SUPPORTREQUESTSIGST",
              .datasets = {{.userName = "Avance", .dataset = "tbAvances", .slot = "dbDatos2"},
                           {.userName = "Empresa", .dataset = "tbEmpresa"},
                           {.userName = "Params", .dataset = "tbParams", .slot = "dbDatos3"},
                           {.userName = "Solicitudes", .dataset = "tbSolicitudes", .slot = "dbDatos7"}}},
    .result = {.formClass = "TfrmProgramAdminData", .objects = {{"Informe", "tbAvances"}}},
    .focus = "edCodigoUsr",
    .afterCreate = startWithUser,
    .fillParams = fillPerson,
    .computeRow = markAdvance,
    .afterLoad = keepCounts,
};
QUORLA_REGISTER_REPORT_LAUNCHER(kActividades);

const ReportGridSpec kActividadesData{
    .formClass = "TfrmProgramAdminData",
    .caption = "Actividades x Responsable",
    .columns = {{.field = "TicketId", .caption = "Ticket Id", .sortable = false},
                {.field = "FechaIni", .caption = "Fecha Inicial", .format = "dd/mm/yyyy hh:nn", .sortable = false},
                {.field = "FechaFin", .caption = "Fecha Final", .format = "dd/mm/yyyy hh:nn", .sortable = false},
                {.field = "TipoNovId", .caption = "Tipo Novedad", .sortable = false},
                {.field = "Asunto", .caption = "Asunto", .sortable = false},
                {.field = "Descripcion", .caption = "Descripción", .sortable = false}},
    .excelName = "Actividades",
    .stateField = "TipoNovId",
    .stateStyles = {{"-1", "StateSU"}},
};
QUORLA_REGISTER_REPORT_GRID(kActividadesData);

} // namespace
