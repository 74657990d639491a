#include "budget/common/BudgetDocReport.h"

#include "budget/common/BudgetExecutionReport.h"
#include "framework/budgetlookup/FindPresUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>

namespace {

const QString kDocRubro = QStringLiteral("edRubro");
const QString kDocCuenta = QStringLiteral("edCuenta");
const QString kDocDetalle = QStringLiteral("chRubros");
const QString kDocTipoDoc = QStringLiteral("cbTipoDoc");

ReportField itemCode(const char* AName, const char* ALabel, const char* AField)
{
    return {.objectName = QLatin1String(AName), .label = QString::fromUtf8(ALabel), .codeField = QLatin1String(AField)};
}

// The item typed, checked on the budget year once the form knows it (doCreateForm).
ReportField docCheckedItem(const BudgetDocReportDef& ADef)
{
    ReportField f = itemCode("edRubro", "Rubro :", "RubroId");
    f.check = CodeCheck{.objectName = kDocRubro, .cls = QStringLiteral("TPresupto"), .method = ADef.itemMethod,
                        .tagField = QStringLiteral("RubroId"), .labelField = QStringLiteral("NombreRubro")};
    return f;
}

ReportField docThirdParty()
{
    CodeCheck check = thirdPartyCheck(QStringLiteral("edTercero"));
    check.tagField = QStringLiteral("TerceroId");
    check.labelField = QStringLiteral("NombreTerc");
    return {.objectName = QStringLiteral("edTercero"), .label = QStringLiteral("&Tercero :"),
            .field = QStringLiteral("TerceroId"), .lookup = QStringLiteral("BuscarTercero"),
            .lookupParams = {{QStringLiteral("TipoTerc"), constant("")}}, .check = check};
}

ReportField docAccount()
{
    CodeCheck check{.objectName = kDocCuenta, .cls = QStringLiteral("TContable"), .method = QStringLiteral("getCuentaContable"),
                    .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CuentaId")}},
                    .refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("La Cuenta especificada no es válida")}},
                    .tagField = QStringLiteral("CuentaId"), .labelField = QStringLiteral("NombreCuenta")};
    return {.objectName = kDocCuenta, .label = QStringLiteral("Cuenta :"), .lookup = QStringLiteral("BuscarCuenta"),
            .check = check, .codeField = QStringLiteral("CuentaId")};
}

SpecList<ReportField> docPanel(const BudgetDocReportDef& ADef)
{
    QList<ReportField> f;
    switch (ADef.kind) {
    case BudgetDocReportKind::Range:
        f << itemCode("edRubroIni", "Rubro Inicial :", "RubroIni") << itemCode("edRubroFin", "Rubro Final :", "RubroFin");
        break;
    case BudgetDocReportKind::Listing:
        f << docCheckedItem(ADef);
        f << ReportField{.objectName = kDocDetalle, .kind = ReportFieldKind::Check, .label = QStringLiteral("Mostrar Detalle de Rubros"),
                         .field = QStringLiteral("Rubros")};
        f << docThirdParty();
        break;
    case BudgetDocReportKind::Accounting:
        f << docCheckedItem(ADef);
        f << ReportField{.objectName = kDocTipoDoc, .kind = ReportFieldKind::CheckList, .label = QStringLiteral(" Tipo Documento :"),
                         .field = QStringLiteral("TipoDocId"),
                         .source = {.dataset = QStringLiteral("tbTrabajo"),
                                    .descFields = {QStringLiteral("TipoDocId"), QStringLiteral("NombreTDoc")},
                                    .valueField = QStringLiteral("TipoDocId"), .shortField = QStringLiteral("TipoDocId")},
                         .shape = CodeListShape::Quoted, .emptyText = QStringLiteral("Todos los Tipos de Documento")};
        f << docAccount();
        break;
    }
    return SpecList<ReportField>(f);
}

} // namespace

ReportSpec budgetDocReportSpec(const BudgetDocReportDef& ADef)
{
    const bool accounting = ADef.kind == BudgetDocReportKind::Accounting;
    ReportSpec spec{
        .formClass = ADef.formClass,
        .caption = ADef.caption,
        .title = ADef.caption,
        .module = ADef.module,
        .programCode = ADef.programCode,
        .dataModule = ADef.dataModule,
        // The listings ask for the item first, the dates under it.
        .dates = {.after = ADef.kind == BudgetDocReportKind::Listing ? kDocRubro : QString(),
                  .fromLabel = QStringLiteral("Fe&cha Inicial :"), .toLabel = QStringLiteral("Fecha Fi&nal :"),
                  .preset = accounting ? DatePreset::Today : DatePreset::CurrentMonth, .send = DateSend::Day},
        .fields = docPanel(ADef),
        .paramsRow = ParamsRow::Edited,
        .query = {.method = ADef.method, .serverClass = QStringLiteral("TPresupto"), .fieldsTemplate = QString(),
                  .index = ADef.index},
        .print = {.code = ADef.printCode},
        .result = {.formClass = ADef.resultClass, .library = ADef.resultLibrary},
        // The listings' button previews, as the family's; "Imprimir Informe" prints.
        .mainButton = accounting ? MainButton::Data : MainButton::Preview,
        .dataCaption = accounting ? QStringLiteral("Ver Datos") : QStringLiteral("Vista de Datos"),
        .verifyOnExits = false,
        .focus = ADef.kind == BudgetDocReportKind::Listing ? kDocRubro : QStringLiteral("edFechaIni"),
    };
    return spec;
}

BudgetDocReportForm::BudgetDocReportForm(const ReportSpec& ASpec, const BudgetDocReportDef& ADef, QObject* AOwner)
    : ReportLauncherForm(ASpec, AOwner), FDef(ADef)
{
    lbVigencia = addBudgetYearRow(tsInforme);
    if (FDef.kind == BudgetDocReportKind::Accounting)
        FAlcance = FDef.alcance;
}

void BudgetDocReportForm::doCreateForm(StringList& AParams)
{
    FVigencia = dmData()->sessionInt(QStringLiteral("VigenciaPr"));
    const QString year = QString::number(FVigencia);
    QList<ReportField> fields = FSpec.fields.list();
    for (ReportField& f : fields) {
        if (f.objectName != kDocRubro || !f.check)
            continue;
        f.check->params = {{.src = CodeCheckParam::Const, .name = QStringLiteral("Vigencia"), .value = year},
                           {.src = CodeCheckParam::Text, .name = QStringLiteral("RubroId")}};
        f.check->refusals = {{.kind = CodeRefusal::NoRow,
                              .message = QStringLiteral("El Rubro especificado no es válido para la Vigencia ") + year}};
    }
    FSpec.fields = SpecList<ReportField>(fields);
    const FormHelpers::ScopeExit active([this] {
        if (FFindPres)
            FFindPres->setActive(true);
    });
    ReportLauncherForm::doCreateForm(AParams);
}

void BudgetDocReportForm::afterCreate()
{
    lbVigencia->setText(QString::number(FVigencia));
    if (FDef.kind != BudgetDocReportKind::Accounting) {
        // The whole current month.
        const QDate first = naive::today().date();
        edFechaFin->setDate(QDateTime(QDate(first.year(), first.month(), first.daysInMonth()), QTime(0, 0)));
    }

    FFindPres = bindBudgetItemLookups(*this, FVigencia, FDef.income);

    if (auto* detail = qobject_cast<CheckBox*>(control(kDocDetalle))) {
        // The item is chosen only to see its detail.
        QWidget* rubro = control(kDocRubro);
        rubro->setEnabled(false);
        connect(detail, &QCheckBox::toggled, this, [this, rubro](bool AOn) {
            rubro->setEnabled(AOn);
            if (!AOn) {
                editor(kDocRubro)->setEditValue(QString());
                if (QLabel* name = nameLabel(kDocRubro))
                    name->clear();
            }
        });
    }

    if (FDef.kind == BudgetDocReportKind::Accounting) {
        TTCPClientCall call(svrCont(), QStringLiteral("getTiposDocumento"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TipoDocId"), editor(kDocTipoDoc)->displayValue().toString());
        if (!FAlcance.isEmpty())
            call->AddParam(QStringLiteral("Alcance"), FAlcance);
        call->getDataSet(tbTrabajo());
    }
}

void BudgetDocReportForm::validate()
{
    if (FDef.kind == BudgetDocReportKind::Accounting) {
        if (editor(kDocCuenta)->displayValue().toString().isEmpty())
            refuse(control(kDocCuenta), QStringLiteral("No se ha especificado la Cuenta"));
        if (editor(kDocRubro)->displayValue().toString().isEmpty())
            refuse(control(kDocRubro), QStringLiteral("No se ha especificado el Rubro"));
    }
}

void BudgetDocReportForm::fillParams(TClientDataSet& AParams)
{
    AParams.FieldByName(QStringLiteral("Vigencia"))->SetAsInteger(FVigencia);
}

QString BudgetDocReportForm::printCode()
{
    auto* detail = qobject_cast<CheckBox*>(control(kDocDetalle));
    if (detail && detail->Checked() && !FDef.detailCode.isEmpty())
        return FDef.detailCode;
    return ReportLauncherForm::printCode();
}
