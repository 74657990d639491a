// The relations of invoices of a period, as tables on the report family: the relation
// of invoices (View: four layouts, each printed with its own design and ordered by its
// own keys, or shown in the Data view) and the relation of invoices by product (VFdp:
// the rows with the data module's derived columns, shown in the DataP view). Both filter
// by site, dates, document types of the user, biller, insurer and contract.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/common/HealthChecks.h"
#include "health/common/ReportLookups.h"
#include "health/healthfilereports/dmHealthFileReportsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"

namespace {


// ---------------------------------------------------------------- the editors

SpecList<ReportField> filters(bool AInvoices)
{
    ReportField user = ReportLookups::professional(QStringLiteral("edUsuarioId"), QStringLiteral("Usuario :"),
                                                   QStringLiteral("UsuarioId"), QStringLiteral("lbUsuarioId"),
                                                   HealthTexts::IdentificacionNoEncontrada);
    user.codeField = QStringLiteral("CodigoUsr");
    user.nameField = QStringLiteral("NombreUsr");
    // Any insurer by its code, active or not.
    ReportField insurer = ReportLookups::insurer(QStringLiteral("edEntidadId"), QStringLiteral("Entidad :"));
    // Any contract by its number, of whatever insurer; no name beside it.
    ReportField contract{.objectName = QStringLiteral("edContratoId"),
                         .label = QStringLiteral("Contrato :"),
                         .field = QStringLiteral("ContratoId"),
                         .lookup = QStringLiteral("BuscarContrato"),
                         .check = contractCheck(QStringLiteral("edContratoId")),
                         .codeField = QStringLiteral("ContratoNro")};
    QList<ReportField> f{ReportLookups::site(QStringLiteral("Sede :")),
                         {.objectName = QStringLiteral("cbTipoDoc"),
                          .kind = ReportFieldKind::CheckList,
                          .label = QStringLiteral("&Tipo Factura :"),
                          .field = QStringLiteral("TiposDoc"),
                          .shape = CodeListShape::Quoted,
                          .namesField = QStringLiteral("NomTiposDoc"),
                          .emptyText = QStringLiteral("Todos los Tipos de Factura")},
                         user,
                         insurer,
                         contract};
    if (AInvoices) {
        f << ReportField{.objectName = QStringLiteral("cbEstado"),
                         .kind = ReportFieldKind::Choice,
                         .label = QStringLiteral("Estado :"),
                         .field = QStringLiteral("Estado"),
                         .items = {{QStringLiteral("TD"), QStringLiteral("Todas las Facturas")},
                                   {QStringLiteral("AC"), QStringLiteral("Facturas Abiertas")},
                                   {QStringLiteral("CE"), QStringLiteral("Facturas Cerradas")}},
                         .initial = QStringLiteral("CE")};
        f << ReportField{.objectName = QStringLiteral("cbFormato"),
                         .kind = ReportFieldKind::Choice,
                         .label = QStringLiteral("Formato :"),
                         .field = QStringLiteral("Formato"),
                         .items = {{QStringLiteral("1"), QStringLiteral("Informe para Auditoria de Facturas")},
                                   {QStringLiteral("2"), QStringLiteral("Informe para la Administradora de Salud (EPS)")},
                                   {QStringLiteral("3"), QStringLiteral("Informe Relacionado por Paciente")},
                                   {QStringLiteral("4"), QStringLiteral("Informe Ordenado por Factura")}},
                         .initial = QStringLiteral("1")};
    }
    return SpecList<ReportField>(f);
}

// The invoice document types the user may use: those of the scopes of sales invoices,
// returns and debit notes ("FV", "DV", "ND", written so), in the order of the reply.
void loadDocumentTypes(ReportLauncherForm& AForm)
{
    TClientDataSet& rows = *AForm.tbTrabajo();
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getPrefijosTiposDocXUsu"), QStringLiteral("TContable"));
        call->getDataSet(&rows, nullptr, QStringLiteral("TiposDoc"));
    }
    if (!rows.Active())
        return;
    const QStringList scopes{QStringLiteral("FV"), QStringLiteral("DV"), QStringLiteral("ND")};
    rows.First();
    while (!rows.Eof()) {
        if (scopes.contains(rows.FieldByName(QStringLiteral("Alcance"))->AsString()))
            rows.Next();
        else
            rows.Delete();
    }
    AForm.fillItems(QStringLiteral("cbTipoDoc"), rows,
                    {.descFields = {QStringLiteral("TipoDocId"), QStringLiteral("NombreTDoc")},
                     .valueField = QStringLiteral("TipoDocId"),
                     .shortField = QStringLiteral("TipoDocId")});
}

// The layout chosen in the relation of invoices (1 to 4).
int layoutOf(ReportLauncherForm& AForm)
{
    bool ok = false;
    const int n = AForm.editor(QStringLiteral("cbFormato"))->editValue().toInt(&ok);
    return ok && n >= 1 && n <= 4 ? n : 1;
}

// The order of the rows each layout's design groups them by.
QString layoutIndex(int ALayout)
{
    switch (ALayout) {
    case 2: return QStringLiteral("CodigoFdo;ContratoId;PaqueteId;ItemPaqId;TipoDocId;Documento");
    case 3: return QStringLiteral("NumeroNit;FechaDoc;TipoDocId;Documento");
    case 4: return QStringLiteral("FechaDoc;TipoDocId;Documento");
    default: return QStringLiteral("NombreUsr;CodigoFdo;ContratoId;TipoDocId;Documento");
    }
}

ReportDates period(const QString& AFromMissing, const QString& AToMissing)
{
    return {.after = QStringLiteral("dbSedeId"),
            .fromLabel = QStringLiteral("Fecha Inicial :"),
            .toLabel = QStringLiteral("Fecha Final :"),
            .preset = DatePreset::LastWeek,
            .fromMissing = AFromMissing,
            .toMissing = AToMissing};
}

// ---------------------------------------------------------------- relation of invoices

const ReportSpec kRelacionFacturas{
    .formClass = QStringLiteral("TfrmHealthFileReportsView"),
    .caption = QStringLiteral("Relación de Facturas"),
    .title = QStringLiteral(" Relación de Facturas "),
    .module = kHealthFileReportsModule,
    .library = kHealthFileReportsLibrary,
    .dataModule = makeHealthFileReportsData,
    // The relation runs with whatever dates are there.
    .dates = period(QString(), QString()),
    .fields = filters(true),
    .paramsRow = ParamsRow::Edited,
    .query = {.method = QStringLiteral("getListaFacturasImpr"), .fieldsTemplate = QString()},
    .print = {.code = QStringLiteral("HEALTHFILEREPORTSFCT1")},
    .result = {.formClass = QStringLiteral("TfrmHealthFileReportsData"), .library = kHealthFileReportsLibrary},
    .focus = QStringLiteral("dbSedeId"),
    .runFocus = QStringLiteral("edFechaIni"),
    .afterCreate = loadDocumentTypes,
    .afterLoad =
        [](ReportLauncherForm& AForm) {
            if (AForm.tbInforme()->Active())
                AForm.tbInforme()->SetIndexFieldNames(layoutIndex(layoutOf(AForm)));
        },
    .printCode =
        [](ReportLauncherForm& AForm) { return QStringLiteral("HEALTHFILEREPORTSFCT") + QString::number(layoutOf(AForm)); },
    .resultLines =
        [](ReportLauncherForm& AForm, StringList& ALines) {
            ALines.add(QStringLiteral("TipoRepId=") + QString::number(layoutOf(AForm)));
        },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kRelacionFacturas);

// ---------------------------------------------------------------- relation by product

const ReportSpec kFacturasProductos{
    .formClass = QStringLiteral("TfrmHealthFileReportsVFdp"),
    .caption = QStringLiteral("Relación Facturas x Productos"),
    .title = QStringLiteral(" Relación Facturas x Productos "),
    .module = kHealthFileReportsModule,
    .library = kHealthFileReportsLibrary,
    .dataModule = makeHealthFileReportsData,
    .dates = period(QStringLiteral("No se ha especificado la fecha inicial"),
                    QStringLiteral("No se ha especificado la fecha final")),
    .fields = filters(false),
    .paramsRow = ParamsRow::Edited,
    .query = {.method = QStringLiteral("getListaFacturasXproductos"), .fieldsTemplate = QStringLiteral("tbInformefld")},
    .result = {.formClass = QStringLiteral("TfrmHealthFileReportsDataP"), .library = QStringLiteral("HEALTHFILEREPORTSRFDP")},
    .mainButton = MainButton::Data,
    .dataCaption = QStringLiteral("Generar"),
    .dataAction = QStringLiteral("acGenerar"),
    .dataButton = QStringLiteral("btGenerar"),
    .focus = QStringLiteral("dbSedeId"),
    .afterCreate = loadDocumentTypes,
};
QUORLA_REGISTER_REPORT_LAUNCHER(kFacturasProductos);

} // namespace
