#include "health/accountingexport/TnsPanel.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/accountingexport/TnsFiles.h"
#include "health/accountingexport/dmAccountingExportUnt.h"
#include "health/common/HealthChecks.h"
#include "health/common/RegulatoryParams.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/SmallEditors.h"

#include <QApplication>
#include <QLayout>
#include <QPushButton>
#include <QLabel>

namespace TnsPanel {

namespace {

ReportField lookup(const QString& AObject, const QString& ALabel, const QString& AField, const QString& ALookup,
                   CodeCheck ACheck, const QString& ALabelObject, const QString& ALabelField)
{
    // A check without a label field fills its label itself (after).
    ACheck.labelObject = ALabelField.isEmpty() ? QString() : ALabelObject;
    ACheck.labelField = ALabelField;
    return {.objectName = AObject,
            .label = ALabel,
            .field = AField,
            .lookup = ALookup,
            .check = ACheck,
            .labelName = ALabelObject};
}

// A contract box: the label shows the insurer, ASeparator and the contract's object.
ReportField contract(const QString& AObject, const QString& ALabel, const QString& AField, const QString& ALabelObject,
                     const QString& ASeparator)
{
    CodeCheck check = contractCheck(AObject);
    check.after = [ALabelObject, ASeparator](TClientDataSet& reply, DataEditor& editor) {
        QWidget* box = editor.widget();
        QLabel* label = box && box->parentWidget() ? box->parentWidget()->findChild<QLabel*>(ALabelObject) : nullptr;
        if (!label)
            return;
        TField* name = reply.FindField(QStringLiteral("NombreFdo"));
        TField* object = reply.FindField(QStringLiteral("Objeto"));
        label->setText((name ? name->AsString() : QString()) + ASeparator + (object ? object->AsString() : QString()));
    };
    return lookup(AObject, ALabel, AField, QStringLiteral("BuscarContrato"), check, ALabelObject, QString());
}

} // namespace

ReportField site()
{
    ReportField f = lookup(QStringLiteral("dbSede"), QStringLiteral("Sede :"), QStringLiteral("SedeId"),
                           QStringLiteral("BuscarSede"), siteCheck(QStringLiteral("dbSede"), kSedeNoValida, QString()),
                           QStringLiteral("lbSede"), QStringLiteral("NombreSede"));
    f.sessionSite = true;
    return f;
}

ReportField documentTypes(const QString& ALabel)
{
    return {.objectName = QStringLiteral("cbTipoDocId"),
            .kind = ReportFieldKind::CheckList,
            .label = ALabel,
            .field = QStringLiteral("TipoDoc"),
            .shape = CodeListShape::Quoted,
            .emptyText = kTiposVacio};
}

ReportField documentNumber(const QString& ALabel)
{
    return {.objectName = QStringLiteral("edNumDoc"),
            .kind = ReportFieldKind::Number,
            .label = ALabel,
            .field = QStringLiteral("NumDoc"),
            .initial = 0};
}

SpecList<ReportField> interfaceFields(const QString& ATotalField)
{
    return {lookup(QStringLiteral("dbEntidadId"), QStringLiteral("Entidad :"), QStringLiteral("EntidadId"),
                   QStringLiteral("BuscarEntidad"),
                   insurerCheck(QStringLiteral("dbEntidadId"),
                                {.notFound = HealthTexts::AseguradoraNoEncontrada, .inactive = QString()}),
                   QStringLiteral("lbEntidadId"), QStringLiteral("NombreFdo")),
            contract(QStringLiteral("dbContratoId"), QStringLiteral("Contrato :"), QStringLiteral("ContratoId"),
                     QStringLiteral("lbContrato"), QStringLiteral(".  ")),
            contract(QStringLiteral("dbContratoOt"), QStringLiteral("Contrato II :"), QStringLiteral("ContratoOt"),
                     QStringLiteral("lbContratoOt"), QStringLiteral(". ")),
            {.objectName = QStringLiteral("cbTipoCargue"),
             .kind = ReportFieldKind::Choice,
             .label = QStringLiteral("Tipo Cargue :"),
             .items = {{QStringLiteral("1"), QStringLiteral("Cargar Facturas directamente a TNS")},
                       {QStringLiteral("2"), QStringLiteral("Generar Facturas en Archivo Plano")}},
             .initial = QStringLiteral("1")},
            {.objectName = QStringLiteral("cbTotalizado"),
             .kind = ReportFieldKind::Choice,
             .label = QStringLiteral("&Totalizado Por :"),
             .field = ATotalField,
             .items = {{QStringLiteral("C"), QStringLiteral("Por Cuenta")},
                       {QStringLiteral("P"), QStringLiteral("Por Cuenta - Proyecto")}},
             .initial = QStringLiteral("C")}};
}

ReportDates period(const QString& AAfter, DateSend ASend)
{
    return {.after = AAfter,
            .fromLabel = QStringLiteral("Fecha Inicial :"),
            .toLabel = QStringLiteral("Fecha Final :"),
            .preset = DatePreset::PreviousMonth,
            .send = ASend,
            .fromMissing = QString(),
            .toMissing = QString()};
}

ReportSpec interfaceSpec(const char* AFormClass, const QString& ATotalField)
{
    SpecList<ReportField> fields{site(), documentTypes(), documentNumber()};
    for (const ReportField& f : interfaceFields(ATotalField))
        fields.append(f);
    return {.formClass = QLatin1String(AFormClass),
            .caption = QStringLiteral("Interface Contable A TNS"),
            .title = QStringLiteral(" Interface Contable TNS "),
            .module = QStringLiteral("ACCOUNTINGEXPORT"),
            .library = kAccountingExportLibrary,
            .dataModule = accountingExportData,
            .dates = period(QStringLiteral("edNumDoc"), DateSend::Unchanged),
            .fields = fields,
            .paramsRow = ParamsRow::Edited,
            .query = {.target = QStringLiteral("tbContable"), .fieldsTemplate = QString(), .company = QString(),
                      .index = kSortContable},
            .print = {.code = QStringLiteral("ContableTNS"), .datasets = printDatasets(), .forData = false},
            .focus = QStringLiteral("edFechaIni"),
            .load = [](ReportLauncherForm&) {}};
}

void loadDocumentTypes(ReportLauncherForm& AForm, TClientDataSet& ATrabajo, const QString& AAlcance)
{
    auto* list = qobject_cast<CheckComboBox*>(AForm.control(QStringLiteral("cbTipoDocId")));
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getTiposDocumento"), QStringLiteral("TContable"));
        call->getDataSet(&ATrabajo);
    }
    list->clear();
    list->setItemHeight(21);
    if (!ATrabajo.Active())
        return;
    for (ATrabajo.First(); !ATrabajo.Eof(); ATrabajo.Next()) {
        TField* scope = ATrabajo.FindField(QStringLiteral("Alcance"));
        if (!scope || scope->AsString() != AAlcance)
            continue;
        const QString code = ATrabajo.FieldByName(QStringLiteral("TipoDocId"))->AsString();
        TField* name = ATrabajo.FindField(QStringLiteral("NombreTDoc"));
        list->addItem(code + QStringLiteral(" - ") + (name ? name->AsString() : QString()), code);
        list->setItemShortText(list->ItemCount() - 1, code);
    }
}

SpecList<PrintDataSet> printDatasets()
{
    return {{.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
            {.userName = QStringLiteral("Registros"), .dataset = QStringLiteral("tbContable"), .slot = QStringLiteral("dbDatos1")},
            {.userName = QStringLiteral("Params"), .dataset = QStringLiteral("tbParams"), .slot = QStringLiteral("dbDatos3")}};
}

TdmAccountingExport& dm(ReportLauncherForm& AForm)
{
    return *static_cast<TdmAccountingExport*>(AForm.dmLocal);
}

QString startMonth(ReportLauncherForm& AForm)
{
    return AForm.edFechaIni->isNull() ? QString() : AForm.edFechaIni->Date().date().toString(QStringLiteral("yyyyMM"));
}

void writeParams(ReportLauncherForm& AForm)
{
    QWidget* focused = QApplication::focusWidget();
    if (focused && AForm.isAncestorOf(focused))
        VerificarOnExits(focused);
    AForm.CargarDatosInforme();
}

bool flatFile(ReportLauncherForm& AForm)
{
    return AForm.editor(QStringLiteral("cbTipoCargue"))->editValue().toString() == QStringLiteral("2");
}

void replaceMainButton(ReportLauncherForm& AForm, Action* AAction)
{
    auto* button = new QPushButton(AAction->text(), AForm.pnOpciones);
    QObject::connect(button, &QPushButton::clicked, AAction, guardedSlot([AAction](bool) { AAction->execute(); }));
    QAbstractButton* old = AForm.btAceptar;
    delete AForm.pnOpciones->layout()->replaceWidget(old, button);
    old->hide();
    old->deleteLater();
    button->setObjectName(QStringLiteral("btAceptar"));
    AForm.btAceptar = button;
}

void writeLog(ReportLauncherForm& AForm, bool APlainLog)
{
    TClientDataSet& rows = *dm(AForm).tbTrabajo;
    if (!rows.Active() || rows.IsEmpty())
        return;
    rows.First();
    if (APlainLog)
        TnsFiles::saveLines(TnsFiles::plainLoadLog(rows), QStringLiteral("Cargue_TNS"));
    else
        TnsFiles::saveLines(TnsFiles::loadLog(rows), QStringLiteral("Log_Cargue_") + startMonth(AForm));
}

void directLoad(ReportLauncherForm& AForm, const QString& AMethod, const QString& AEmptyMessage, bool APlainLog)
{
    TdmAccountingExport& d = dm(AForm);
    {
        TTCPClientCall call(AForm.svrCont(), AMethod, QStringLiteral("TTNS"));
        call->AddParam(QStringLiteral("Params"), d.tbParams);
        takeReplyTable(call.client(), d.tbTrabajo);
    }
    if (!d.tbTrabajo->Active() || d.tbTrabajo->IsEmpty()) {
        ShowMessage(AEmptyMessage);
        return;
    }
    writeLog(AForm, APlainLog);
}

} // namespace TnsPanel
