// The objection reports as tables on the report family: the list of objections (View,
// with its Data view) in three layouts, and the report kinds over billing, receivables
// and objections (GlfV, with the GlfD view of kind GLF and the GlID view of the others),
// whose views also write their rows as tab-separated text.
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/files/GridFlatFile.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/common/HealthChecks.h"
#include "health/common/RegulatoryParams.h"
#include "health/common/ReportLookups.h"
#include "health/objectionreport/ObjectionInvoices.h"
#include "health/objectionreport/dmObjectionReportUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QLabel>
#include <QPointer>

namespace {

const QString kModule = QStringLiteral("OBJECTIONREPORT");

// ---------------------------------------------------------------- shared pieces

QString chosenValue(ReportLauncherForm& AForm, const char* AName)
{
    auto* box = qobject_cast<ImageComboBox*>(AForm.control(QLatin1String(AName)));
    if (!box)
        return {};
    const int i = box->ItemIndex();
    return i >= 0 && i < box->Items().Count() ? box->Items()[i].Value : QString();
}

QString typed(ReportLauncherForm& AForm, const char* AName)
{
    DataEditor* ed = AForm.editor(QLatin1String(AName));
    return ed ? ed->displayValue().toString().trimmed() : QString();
}

void setField(TClientDataSet& AParams, const char* AField, const QVariant& AValue)
{
    if (TField* f = AParams.FindField(QLatin1String(AField)))
        f->SetValue(AValue);
}

ReportField insurerField()
{
    return ReportLookups::insurer(QStringLiteral("edEntidadId"), QStringLiteral("Entidad :"));
}

// ---------------------------------------------------------------- the list of objections

const StringPairs kFormatos{{QStringLiteral("1"), QStringLiteral("Formato Respuestas a E.P.S")},
                            {QStringLiteral("2"), QStringLiteral("Formato  Ordenado por Entidad - Contrato - Causa Estado")},
                            {QStringLiteral("3"), QStringLiteral("Formato Detallado de Glosas")}};

QString layout(ReportLauncherForm& AForm)
{
    const QString v = chosenValue(AForm, "cbFormato");
    return v.isEmpty() ? QStringLiteral("1") : v;
}

// A filing and a document type are found by what is typed, and their replies carry no
// id: the box's Tag only marks that the code was found (the filing's id is its text).
constexpr int kFound = 1;

// The filing: THospital.getRadicaGlosa by its id; the label shows its description.
CodeCheck filingCheck()
{
    CodeCheck c;
    c.objectName = QStringLiteral("dbRadicaId");
    c.method = QStringLiteral("getRadicaGlosa");
    c.params = {{.src = CodeCheckParam::Integer, .name = QStringLiteral("RadicaId")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("El número de radicado especificado no fue encontrado")}};
    c.labelObject = QStringLiteral("lbRadicaId");
    c.labelField = QStringLiteral("Descripcion");
    return c;
}

CodeCheck docTypeCheck()
{
    CodeCheck c;
    c.objectName = QStringLiteral("EdTipodocId");
    c.cls = QStringLiteral("TContable");
    c.method = QStringLiteral("getTiposDocumento");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("TipoDocId")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("El Tipo de Documento especificado no es válido")}};
    c.labelObject = QStringLiteral("lbTipodocId");
    c.labelField = QStringLiteral("NombreTDoc");
    return c;
}

// The causes of the chosen state (getCausaEstado of group "GD") into "Causa Estado :".
void fillCauses(ReportLauncherForm& AForm)
{
    auto* causa = qobject_cast<ImageComboBox*>(AForm.control(QStringLiteral("cbCausaEstado")));
    if (!causa)
        return;
    causa->Items().Clear();
    const QString estado = chosenValue(AForm, "cbEstado");
    if (estado.isEmpty())
        return;
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getCausaEstado"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("GrupoId"), QStringLiteral("GD"));
        call->AddParam(QStringLiteral("Estado"), estado);
        // A reply without causes offers none, not the rows of the call before.
        takeReplyTable(call.client(), AForm.tbTrabajo(), nullptr, QStringLiteral("result"), true);
    }
    if (!AForm.tbTrabajo()->Active())
        return;
    FillImageComboBox(causa->Items(), AForm.tbTrabajo(), QStringLiteral("NombreEstd"), QStringLiteral("CausaEst"));
    causa->setItemIndex(-1);
}

const ReportSpec kRelacionGlosas{
    .formClass = "TfrmObjectionReportView",
    .caption = "Relación de Glosas",
    .title = " Informe de Glosas ",
    .module = kModule,
    .dataModule = makeObjectionReportData,
    .dates = {.fromLabel = QStringLiteral("Fecha Inicial :"),
              .toLabel = QStringLiteral("Fecha Final :"),
              .preset = DatePreset::LastWeek,
              .send = DateSend::Day,
              .fromMissing = QString(),
              .toMissing = QString()},
    .fields = {{.objectName = QStringLiteral("dbRadicaId"),
                .label = QStringLiteral("Radicado :"),
                .check = filingCheck(),
                .nameField = QStringLiteral("Descripcion"),
                .labelName = QStringLiteral("lbRadicaId"),
                .fixedTag = kFound,
                .upperCase = false},
               insurerField(),
               {.objectName = QStringLiteral("EdTipodocId"),
                .label = QStringLiteral("Tipo Doc:"),
                .lookup = QStringLiteral("BuscarTipoDoc"),
                .lookupParams = {{QStringLiteral("Alcance"), constant("'FV'")}},
                .check = docTypeCheck(),
                .codeField = QStringLiteral("TipoDocId"),
                .labelName = QStringLiteral("lbTipodocId"),
                .fixedTag = kFound},
               {.objectName = QStringLiteral("edFacturas"), .kind = ReportFieldKind::Memo, .label = QStringLiteral("Facturas :")},
               {.objectName = QStringLiteral("cbEstado"),
                .kind = ReportFieldKind::Choice,
                .label = QStringLiteral("Estado :"),
                .items = {{QStringLiteral("AC"), QStringLiteral("AC-Documentos Abiertos")},
                          {QStringLiteral("CE"), QStringLiteral("CE-Documentos Cerrados")},
                          {QStringLiteral("AN"), QStringLiteral("AN-Documentos Anulados")}}},
               {.objectName = QStringLiteral("cbCausaEstado"), .kind = ReportFieldKind::Choice, .label = QStringLiteral("Causa Estado :")},
               {.objectName = QStringLiteral("cbFormato"),
                .kind = ReportFieldKind::Choice,
                .label = QStringLiteral("Formato :"),
                .field = QStringLiteral("Formato"),
                .items = kFormatos,
                .initial = QStringLiteral("1")}},
    .paramsRow = ParamsRow::Edited,
    .query = {.method = "getListaGlosasImpr", .fieldsTemplate = "tbInformefld"},
    .print = {.code = "OBJECTIONREPORTGLO1"},
    .result = {.formClass = "TfrmObjectionReportData"},
    .focus = QStringLiteral("edFechaIni"),
    .afterCreate = [](ReportLauncherForm& f) {
        if (DataEditor* estado = f.editor(QStringLiteral("cbEstado"))) {
            QPointer<ReportLauncherForm> form(&f);
            estado->OnChange = [form] {
                if (form)
                    fillCauses(*form);
            };
        }
        // No state nor cause is chosen at first: the list is not narrowed by them.
        for (const char* name : {"cbEstado", "cbCausaEstado"})
            if (auto* box = qobject_cast<ImageComboBox*>(f.control(QLatin1String(name))))
                box->setItemIndex(-1);
        f.setFocusCtl(f.control(QStringLiteral("dbRadicaId")));
    },
    .validate = [](ReportLauncherForm& f) {
        const QString refused = ObjectionInvoices::refusal(typed(f, "EdTipodocId"), typed(f, "edFacturas"));
        if (!refused.isEmpty())
            f.refuse(f.control(typed(f, "EdTipodocId").isEmpty() || refused.startsWith(QLatin1String("Debe Especificar al"))
                                   ? QStringLiteral("EdTipodocId")
                                   : QStringLiteral("edFacturas")),
                     refused);
        bool ok = true;
        const QString radicado = typed(f, "dbRadicaId");
        if (!radicado.isEmpty())
            radicado.toLongLong(&ok);
        if (!ok)
            f.refuse(f.control(QStringLiteral("dbRadicaId")), QStringLiteral("El número de radicado especificado no es válido"));
    },
    .fillParams = [](ReportLauncherForm& f, TClientDataSet& params) {
        // A box emptied since the last run sends nothing for it, not the earlier value.
        setField(params, "RadicaId", typed(f, "dbRadicaId").toLongLong());
        setField(params, "Facturas", typed(f, "edFacturas"));
        setField(params, "Estado", chosenValue(f, "cbEstado"));
        setField(params, "CausaEstado", chosenValue(f, "cbCausaEstado"));
        setField(params, "Formato", layout(f).toInt());
        setField(params, "Radicado", QString());
    },
    .afterLoad = [](ReportLauncherForm& f) {
        TClientDataSet* rows = f.tbInforme();
        const QString l = layout(f);
        const QString order = l == QLatin1String("1")   ? QStringLiteral("EntidadId;ContratoId;FechaGls;GlosaId;Factura")
                              : l == QLatin1String("2") ? QStringLiteral("CausaEstNov;EstadoNov;GlosaId;EntidadId;ContratoId;Factura")
                                                        : QString();
        if (rows->Active())
            rows->SetIndexFieldNames(order);
    },
    .printCode = [](ReportLauncherForm& f) { return QStringLiteral("OBJECTIONREPORTGLO") + layout(f); },
    .resultLines = [](ReportLauncherForm& f, StringList& lines) { lines.add(QStringLiteral("TipoRepId=") + layout(f)); },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kRelacionGlosas);

const ReportGridSpec kRelacionGlosasData{
    .formClass = "TfrmObjectionReportData",
    .caption = "Formato Respuestas a E.P.S",
    .columns = {{.field = "GlosaId", .caption = "Glosa"},
                {.field = "FechaGls", .caption = "Fecha Glosa", .format = "dd/mm/yyyy"},
                {.field = "RadicaId", .caption = "Radicado"},
                {.field = "TipoDocId", .caption = "Tipo Doc."},
                {.field = "Documento", .caption = "Documento"},
                {.field = "FechaDoc", .caption = "Fecha Documento", .format = "dd/mm/yyyy"},
                {.field = "CodigoFdo", .caption = "Entidad"},
                {.field = "NombreFdo", .caption = "Nombre de la Entidad"},
                {.field = "ContratoNro", .caption = "Contrato"},
                {.field = "Descripcion", .caption = "Descripción Glosa"},
                {.field = "ValorGlosa", .caption = "Valor Glosa", .format = "#,##0.00"},
                {.field = "SaldoGlosa", .caption = "Saldo Glosa", .format = "#,##0.00"},
                {.field = "NombreEstd", .caption = "Estado Glosa"},
                {.field = "CodigoUsr", .caption = "Glosado por"},
                {.field = "NombreUsr", .caption = "Nombre"},
                {.field = "NumeroNit", .caption = "Beneficiario"},
                {.field = "NombreBen", .caption = "Nombre Beneficiario"},
                {.field = "DescripcionCT", .caption = "Observación Documento"},
                {.field = "DescripNov", .caption = "Observación Glosa - Avance"},
                {.field = "IngresoId", .caption = "Ingreso"}},
    .excelName = "Glosas",
    .toolbarCaption = "Informe Glosas",
    .afterCreate = [](ReportResultGridForm& v) {
        const QString l = v.line(QStringLiteral("TipoRepId")).trimmed();
        for (const auto& [value, caption] : kFormatos)
            if (value == (l.isEmpty() ? QStringLiteral("1") : l))
                v.setCaption(QString(caption).replace(QStringLiteral("  "), QStringLiteral(" ")));
    },
};
QUORLA_REGISTER_REPORT_GRID(kRelacionGlosasData);

// ---------------------------------------------------------------- the report kinds

struct Kind {
    const char* code;
    const char* caption;
};
constexpr Kind kKinds[] = {{"GLF", "Facturación Cartera y Glosas"},
                           {"GLI", "Informe de Glosas Iniciales"},
                           {"GLA", "Informe de Glosas Acumuladas Abiertas"},
                           {"GLC", "Informe de Glosas Acumuladas Cerradas"}};

QString kindCaption(const QString& AKind, const QString& AOtherwise)
{
    for (const Kind& k : kKinds)
        if (AKind == QLatin1String(k.code))
            return QString::fromUtf8(k.caption);
    return AOtherwise;
}

bool balancesAsked(ReportLauncherForm& AForm)
{
    auto* check = qobject_cast<CheckBox*>(AForm.control(QStringLiteral("cbSaldos")));
    return check && check->isChecked();
}

ReportField siteField()
{
    return ReportLookups::site(QStringLiteral("Sede :"));
}

ReportField contractField()
{
    CodeCheck check = contractCheck(QStringLiteral("edContratoId"), QString(), QStringLiteral("El contrato especificado no fue encontrado"));
    return {.objectName = QStringLiteral("edContratoId"),
            .label = QStringLiteral("Contrato :"),
            .field = QStringLiteral("ContratoId"),
            .lookup = QStringLiteral("BuscarContrato"),
            .check = check,
            .codeField = QStringLiteral("ContratoNro")};
}

ReportField thirdPartyField()
{
    CodeCheck check = thirdPartyCheck(QStringLiteral("edTerceroId"), QStringLiteral("El Número de Identificación especificado no es válido"));
    check.tagField = QStringLiteral("TerceroId");
    check.labelObject = QStringLiteral("lbTerceroId");
    check.labelField = QStringLiteral("NombreTerc");
    return {.objectName = QStringLiteral("edTerceroId"),
            .label = QStringLiteral("&Tercero :"),
            .field = QStringLiteral("TerceroId"),
            .lookup = QStringLiteral("BuscarTercero"),
            .lookupParams = {{QStringLiteral("TipoTerc"), constant("")}},
            .check = check};
}

const ReportSpec kInformes{
    .formClass = "TfrmObjectionReportGlfV",
    .caption = "Facturación Cartera y Glosas",
    .title = " Facturación Cartera y Glosas ",
    .module = kModule,
    .library = kObjectionReportLibrary,
    .program = ReportProgram::VariantCode,
    .designOption = QStringLiteral("RUN"),
    .dataModule = makeObjectionReportData,
    .dates = {.after = QStringLiteral("dbSedeId"),
              .fromLabel = QStringLiteral("Fecha Inicial :"),
              .toLabel = QStringLiteral("Fecha Final :"),
              .preset = DatePreset::LastWeek,
              .send = DateSend::Day,
              .fromMissing = QStringLiteral("La fecha inicial es obligatoria"),
              .toMissing = QStringLiteral("La fecha final es obligatoria")},
    .fields = {siteField(), insurerField(), contractField(), thirdPartyField(),
               {.objectName = QStringLiteral("cbSaldos"),
                .kind = ReportFieldKind::Check,
                .label = QStringLiteral("Incluir Facturas desde Contablidad")}},
    .paramsRow = ParamsRow::Edited,
    .query = {.method = "getInformeGlosasIniciales", .fieldsTemplate = ""},
    .print = {.code = "OBJECTIONREPORTGGLF"},
    .result = {.formClass = "TfrmObjectionReportGlID"},
    .focus = QStringLiteral("dbSedeId"),
    .afterCreate = [](ReportLauncherForm& f) {
        const QString caption = kindCaption(f.FInforme, QStringLiteral("Facturación Cartera y Glosas"));
        f.setCaption(caption);
        if (f.tsInforme)
            f.tsInforme->setCaption(QStringLiteral(" ") + caption + QStringLiteral(" "));
    },
    .fillParams = [](ReportLauncherForm& f, TClientDataSet& params) { setField(params, "Informe", f.FInforme); },
    .queryMethod = [](ReportLauncherForm& f) {
        if (f.FInforme != QLatin1String("GLF"))
            return QStringLiteral("getInformeGlosasIniciales");
        return balancesAsked(f) ? QStringLiteral("getInformeFactuGlosasSaldos") : QStringLiteral("getInformeFactuGlosas");
    },
    .printCode = [](ReportLauncherForm& f) { return QStringLiteral("OBJECTIONREPORTG") + f.FInforme; },
    .resultClass = [](ReportLauncherForm& f) {
        return f.FInforme == QLatin1String("GLF") ? QStringLiteral("TfrmObjectionReportGlfD") : QStringLiteral("TfrmObjectionReportGlID");
    },
    .resultLines = [](ReportLauncherForm& f, StringList& lines) { lines.add(QStringLiteral("Informe=") + f.FInforme); },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kInformes);

} // namespace
