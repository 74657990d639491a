// The third party listing ("Informe de Terceros") on the report family: its parameter
// form (TfrmThirdPartyReportView) with the page "Otros Filtros" of the company's four
// classifications, and its data view (TfrmThirdPartyReportData), whose classification
// columns are named as the company names them.
#include "accounting/receivablescommon/ReceivablesFields.h"
#include "accounting/thirdpartyreport/dmThirdPartyReportUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportParams.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>

namespace thirdpartyreport {

const QString kLibrary = QStringLiteral("ThirdPartyReport.BPL");
const QString kSellerLabel = QStringLiteral("Nombre Vendedor");

QString classEditor(const char* AEnd, int ANumber)
{
    return QStringLiteral("edClasiTer%1%2").arg(QLatin1String(AEnd)).arg(ANumber);
}

// The initial or final code of classification ANumber (11 + ANumber - 1 for the server);
// its Tag (1 to 8) tells the editors apart.
ReportField classification(const char* AEnd, int ANumber)
{
    const QString name = classEditor(AEnd, ANumber);
    const QString codClasif = QString::number(10 + ANumber);
    CodeCheck check;
    check.objectName = name;
    check.cls = QStringLiteral("TInventar");
    check.method = QStringLiteral("getClasificaProdXCodigo");
    check.params = {{.src = CodeCheckParam::Const, .name = QStringLiteral("CodClasif"), .value = codClasif},
                    {.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoAlt")}};
    check.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("El valor especificado no es un valor válido")}};
    check.labelField = QStringLiteral("NombreClas");
    const bool ini = QLatin1String(AEnd) == QLatin1String("Ini");
    return {.objectName = name,
            .label = QStringLiteral("Cod. Clas. :"),
            .lookup = QStringLiteral("BuscarCodClasif"),
            .lookupParams = {{QStringLiteral("CodClasif"), constant(codClasif)}},
            .check = check,
            .codeField = QStringLiteral("CodClaTer%1%2").arg(QLatin1String(AEnd)).arg(ANumber),
            .labelName = QStringLiteral("lbClasiTer%1%2").arg(QLatin1String(AEnd)).arg(ANumber),
            .fixedTag = (ANumber - 1) * 2 + (ini ? 1 : 2)};
}

SpecList<ReportField> fields()
{
    CodeCheck city = cityCheck(QStringLiteral("edCiudad"));
    city.assign = {};
    city.tagField = QStringLiteral("CiudadId");
    city.labelField = QStringLiteral("NombreCiudad");
    city.after = [](TClientDataSet& AReply, DataEditor& AEditor) {
        if (QWidget* w = AEditor.widget())
            if (auto* depto = w->window()->findChild<QLabel*>(QStringLiteral("NomDepto")))
                depto->setText(AReply.FieldByName(QStringLiteral("Region"))->AsString());
    };
    SpecList<ReportField> list = {
        // The identification goes as typed; the names in upper case.
        {.objectName = QStringLiteral("edNumeroNit"), .kind = ReportFieldKind::Text, .label = QStringLiteral("&Identificación :"),
         .field = QStringLiteral("NumeroNit"), .upperCase = false},
        {.objectName = QStringLiteral("edNombre1"), .kind = ReportFieldKind::Text, .label = QStringLiteral("&Nombre  :"),
         .field = QStringLiteral("Nombre1")},
        {.objectName = QStringLiteral("edNombre2"), .kind = ReportFieldKind::Text, .field = QStringLiteral("Nombre2")},
        {.objectName = QStringLiteral("cbCliente"), .kind = ReportFieldKind::Check, .label = QStringLiteral("Cliente"),
         .field = QStringLiteral("Cliente"), .initial = false},
        {.objectName = QStringLiteral("cbProveedor"), .kind = ReportFieldKind::Check, .label = QStringLiteral("Proveedor"),
         .field = QStringLiteral("Proveedor"), .initial = false},
        {.objectName = QStringLiteral("cbVendedor"), .kind = ReportFieldKind::Check, .label = QStringLiteral("Vendedor"),
         .field = QStringLiteral("Vendedor"), .initial = false},
        {.objectName = QStringLiteral("cbEmpleado"), .kind = ReportFieldKind::Check, .label = QStringLiteral("Empleado"),
         .field = QStringLiteral("Empleado"), .initial = false},
        {.objectName = QStringLiteral("edCiudad"), .label = QStringLiteral("Ciudad :"), .field = QStringLiteral("CiudadId"),
         .lookup = QStringLiteral("BuscarCiudad"), .check = city, .labelName = QStringLiteral("NomCiudad")},
        ReceivablesFields::thirdParty("edVendedorId", "&Vendedor :", "AgenteId", "", "", "V", AccountingTexts::TerceroNoValido)};
    for (int n = 1; n <= 4; ++n) {
        list.append(classification("Ini", n));
        list.append(classification("Fin", n));
    }
    return list;
}

// A label cleared with its editor's check, whatever the check found or refused; the
// seller's name label reads "Nombre Vendedor" while no seller is found.
void clearWithCheck(ReportLauncherForm& AForm, const QString& AEditor, QLabel* ALabel, const QString& AEmptyText)
{
    DataEditor* ed = AForm.editor(AEditor);
    QPointer<QLabel> label(ALabel);
    auto check = ed->OnValidate;
    ed->OnValidate = [check, label, AEmptyText](QVariant& value, QString& errorText, bool& error) {
        if (label)
            label->setText(AEmptyText);
        if (check)
            check(value, errorText, error);
        if (label && label->text().isEmpty())
            label->setText(AEmptyText);
    };
    if (ALabel)
        ALabel->setText(AEmptyText);
}

// The page "Otros Filtros": each classification's initial and final codes (the third's
// final row above its initial one), captioned with the company's name for it and shown
// only when the company uses it (the page only when it uses one).
void placeClassifications(ReportLauncherForm& AForm, TClientDataSet& AEmpresa)
{
    TabSheet* page = AForm.pcInforme->addSheet(QStringLiteral("tsOtrosFiltros"), QStringLiteral("Otros Filtros"));
    auto* grid = new QGridLayout(page);
    int row = 0;
    bool anyShown = false;
    for (int n = 1; n <= 4; ++n) {
        TField* nombre = AEmpresa.Active() ? AEmpresa.FindField(QStringLiteral("CodClasif%1").arg(n)) : nullptr;
        const ReportParams::ClassificationCaptions captions =
            ReportParams::classificationCaptions(nombre ? nombre->AsString().trimmed() : QString());
        const bool finFirst = n == 3;
        const char* const order[] = {finFirst ? "Fin" : "Ini", finFirst ? "Ini" : "Fin"};
        for (const char* end : order) {
            const QString name = classEditor(end, n);
            QWidget* box = AForm.control(name);
            QLabel* caption = ReceivablesFields::captionOf(AForm, name);
            QLabel* label = AForm.nameLabel(name);
            for (QWidget* w : {static_cast<QWidget*>(caption), box, static_cast<QWidget*>(label)})
                if (w)
                    w->setParent(page);
            if (caption) {
                caption->setText(QLatin1String(end) == QLatin1String("Ini") ? captions.from : captions.to);
                grid->addWidget(caption, row, 0);
            }
            grid->addWidget(box, row, 1);
            if (label)
                grid->addWidget(label, row, 2);
            ReceivablesFields::showRow(AForm, name, captions.shown);
            ++row;
        }
        anyShown = anyShown || captions.shown;
    }
    // A company that names no classification has no such filter.
    AForm.pcInforme->setTabVisible(AForm.pcInforme->indexOf(page), anyShown);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(row, 1);
}

void createPanel(ReportLauncherForm& AForm)
{
    auto* dm = qobject_cast<TdmThirdPartyReport*>(AForm.dmLocal);
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getParamsEmpresa"), QStringLiteral("TConsole"));
        call->getDataSet(dm->tbEmpresa);
    }
    // The region beside the city's name.
    QLabel* ciudad = AForm.findChild<QLabel*>(QStringLiteral("NomCiudad"));
    auto* depto = new QLabel(ciudad ? ciudad->parentWidget() : AForm.tsInforme);
    depto->setObjectName(QStringLiteral("NomDepto"));
    if (auto* grid = ciudad ? qobject_cast<QGridLayout*>(ciudad->parentWidget()->layout()) : nullptr) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(ciudad), &row, &column, &rows, &columns);
        grid->addWidget(ciudad, row, column);
        grid->addWidget(depto, row, column + 1);
    }
    clearWithCheck(AForm, QStringLiteral("edCiudad"), depto, QString());
    clearWithCheck(AForm, QStringLiteral("edVendedorId"), AForm.nameLabel(QStringLiteral("edVendedorId")), kSellerLabel);
    placeClassifications(AForm, *dm->tbEmpresa);
}

// A classification's range of one code when its final code is left empty.
void fillListParams(ReportLauncherForm&, TClientDataSet& AParams)
{
    for (int n = 1; n <= 4; ++n) {
        TField* fin = AParams.FieldByName(QStringLiteral("CodClaTerFin%1").arg(n));
        if (fin->AsString().isEmpty())
            fin->SetAsString(AParams.FieldByName(QStringLiteral("CodClaTerIni%1").arg(n))->AsString());
    }
}

// Each role the server marks "S" shows as a cross, the others empty.
void markRoles(ReportLauncherForm&, TClientDataSet& ARow)
{
    for (const char* role : {"Cliente", "Proveedor", "Vendedor", "Empleado"})
        if (TField* f = ARow.FindField(QLatin1String(role)))
            f->SetAsString(f->AsString() == QLatin1String("S") ? QStringLiteral("X") : QString());
}

const ReportSpec kTerceros{
    .formClass = QStringLiteral("TfrmThirdPartyReportView"),
    .caption = QStringLiteral("Informe de Terceros"),
    .title = QStringLiteral(" Informe de Terceros "),
    .module = QStringLiteral("THIRDPARTYREPORT"),
    .library = kLibrary,
    .programCode = kLibrary,
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmThirdPartyReport(AOwner); },
    .dates = {.shown = false},
    .fields = fields(),
    .query = {.method = QStringLiteral("getInformeTerceros"),
              .serverClass = QStringLiteral("TContableInf"),
              .fieldsTemplate = QString(),
              .index = QStringLiteral("NumeroNit")},
    .print = {.code = QStringLiteral("ThirdPartyReportTerc")},
    .result = {.formClass = QStringLiteral("TfrmThirdPartyReportData"),
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")},
                           {QStringLiteral("Params"), QStringLiteral("tbParams")},
                           {QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")}}},
    .mainButton = MainButton::Preview,
    .focus = QStringLiteral("edNumeroNit"),
    .afterCreate = createPanel,
    .fillParams = fillListParams,
    .computeRow = markRoles,
};
QUORLA_REGISTER_REPORT_LAUNCHER(kTerceros);

// ---------------------------------------------------------------- data view

// The classification columns named as the company names them; one it does not use is
// hidden. The filter row (which ignores case) filters once its text is confirmed.
void dataViewSetUp(ReportResultGridForm& AForm)
{
    AForm.tvDatos->FilterOnEnter = true;
    TClientDataSet* empresa = AForm.object(QStringLiteral("Empresa"));
    for (int n = 1; n <= 4; ++n) {
        GridColumn* c = AForm.column(QStringLiteral("NombreClas%1").arg(n));
        if (!c)
            continue;
        TField* nombre = empresa && empresa->Active() ? empresa->FindField(QStringLiteral("CodClasif%1").arg(n)) : nullptr;
        const QString caption = nombre ? nombre->AsString().trimmed() : QString();
        c->setCaption(caption);
        c->setVisible(!caption.isEmpty());
    }
}

ReportColumn role(const char* AField, const char* ACaption)
{
    return {.field = QLatin1String(AField), .caption = QLatin1String(ACaption), .width = 35, .align = Qt::AlignCenter};
}

ReportColumn clase(int ANumber)
{
    return {.field = QStringLiteral("NombreClas%1").arg(ANumber), .caption = QString(), .width = 140};
}

const ReportGridSpec kTercerosData{
    .formClass = QStringLiteral("TfrmThirdPartyReportData"),
    .caption = QStringLiteral("Informe de Terceros"),
    .columns = {{.field = QStringLiteral("NumeroNit"), .caption = QStringLiteral("Identificación")},
                {.field = QStringLiteral("Chequeo"), .caption = QStringLiteral("D.V."), .width = 35},
                {.field = QStringLiteral("NombreTerc"), .caption = QStringLiteral("Nombre del Tercero"), .width = 220},
                {.field = QStringLiteral("NombreComr"), .caption = QStringLiteral("Nombre Comercial"), .width = 180},
                {.field = QStringLiteral("Direccion"), .caption = QStringLiteral("Dirección"), .width = 180},
                {.field = QStringLiteral("Telefono"), .caption = QStringLiteral("Teléfono")},
                {.field = QStringLiteral("Celular"), .caption = QStringLiteral("Celular")},
                {.field = QStringLiteral("NombreCiudad"), .caption = QStringLiteral("Ciudad"), .width = 120},
                {.field = QStringLiteral("EMail"), .caption = QStringLiteral("Correo Electrónico"), .width = 180},
                role("Cliente", "Cli"),
                role("Proveedor", "Pro"),
                role("Vendedor", "Ven"),
                role("Empleado", "Emp"),
                clase(1),
                clase(2),
                clase(3),
                clase(4),
                {.field = QStringLiteral("NitAgente"), .caption = QStringLiteral("Vendedor")},
                {.field = QStringLiteral("NombreAgen"), .caption = QStringLiteral("Nombre del Vendedor"), .width = 200}},
    .excelName = QStringLiteral("Listado_Terceros"),
    .toolbarCaption = QStringLiteral("Informe Ventas"),
    .afterCreate = dataViewSetUp,
};
QUORLA_REGISTER_REPORT_GRID(kTercerosData);

} // namespace thirdpartyreport
