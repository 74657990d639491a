// "Indicadores de Calidad" of the fiscal recovery plan: the plan's indicators settled for
// the contracts ticked of the chosen insurer and the contract type, shown in the quality
// indicators' table (opened by name from their module).
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/common/HealthChecks.h"
#include "health/common/IndicatorSettlement.h"
#include "health/common/RegulatoryParams.h"
#include "health/fiscalrecoveryplan/dmFiscalRecoveryPlanUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/QuotedCodes.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/SmallEditors.h"

#include <QPointer>

namespace {

const QString kModule = QStringLiteral("FISCALRECOVERYPLAN");
const QString kContratos = QStringLiteral("EdContratoId");

ModuleData* fiscalData(QObject* AOwner)
{
    return new TdmFiscalRecoveryPlan(AOwner);
}

TdmFiscalRecoveryPlan& dmOf(ReportLauncherForm& AForm)
{
    auto* dm = qobject_cast<TdmFiscalRecoveryPlan*>(AForm.dmLocal);
    if (!dm)
        throw AppError(QStringLiteral("El informe %1 no tiene su módulo de datos.").arg(AForm.spec().formClass));
    return *dm;
}

ReportLauncherForm* launcherOf(QWidget* AWidget)
{
    for (QObject* o = AWidget; o; o = o->parent())
        if (auto* f = qobject_cast<ReportLauncherForm*>(o))
            return f;
    return nullptr;
}

CheckComboBox* contractList(const ReportLauncherForm& AForm)
{
    return qobject_cast<CheckComboBox*>(AForm.control(kContratos));
}

// The insurer's contracts, by number: each item's text its number, its tag its id.
void loadContracts(ReportLauncherForm& AForm, qint64 AEntidadId)
{
    TdmFiscalRecoveryPlan& dm = dmOf(AForm);
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getContratosXEntidad"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("EntidadId"), int64_t(AEntidadId));
        call->AddParam(QStringLiteral("Contratos"), quotedCodes({QStringLiteral("CON000")}, CodeListShape::Quoted));
        dm.tbContrato->Close();
        call->getDataSet(dm.tbContrato);
    }
    if (!dm.tbContrato->Active()) {
        if (CheckComboBox* list = contractList(AForm))
            list->clear();
        return;
    }
    // The insurer checked again keeps the contracts ticked that it still has.
    CheckComboBox* list = contractList(AForm);
    const QList<qint64> ticked = list ? list->checkedTags() : QList<qint64>();
    dm.tbContrato->SetIndexFieldNames(QStringLiteral("ContratoNro"));
    AForm.fillItems(kContratos, *dm.tbContrato,
                    ReportItems{.descFields = {QStringLiteral("ContratoNro")}, .valueField = QStringLiteral("ContratoNro"),
                                .tagField = QStringLiteral("ContratoId")});
    for (int i = 0; list && i < list->ItemCount(); ++i)
        list->setChecked(i, ticked.contains(list->ItemTag(i)));
}

ReportField insurerField()
{
    CodeCheck check = insurerCheck(
        QStringLiteral("dbEntidadId"),
        InsurerCheckTexts{.notFound = QStringLiteral("El Numero de Identificación especificado no fue encontrado"),
                          .inactive = QString()});
    check.labelObject = QStringLiteral("lbEntidadId");
    check.labelField = QStringLiteral("NombreFdo");
    check.after = [](TClientDataSet& AReply, DataEditor& AEditor) {
        if (ReportLauncherForm* form = launcherOf(AEditor.widget()))
            loadContracts(*form, AReply.FieldByName(QStringLiteral("FondoId"))->AsLargeInt());
    };
    return {.objectName = QStringLiteral("dbEntidadId"),
            .label = QStringLiteral("Entidad :"),
            .field = QStringLiteral("EntidadId"),
            .lookup = QStringLiteral("BuscarEntidad"),
            .check = check};
}

// "0", then "," and the id of each contract ticked: 0,12,15.
QString contractIds(const CheckComboBox& AList)
{
    QStringList ids{QStringLiteral("0")};
    for (const qint64 id : AList.checkedTags())
        ids << QString::number(id);
    return quotedCodes(ids, CodeListShape::Plain);
}

const ReportSpec kIndicadoresFiscales{
    .formClass = "TfrmFiscalRecoveryPlanView",
    .caption = "Indicadores de Calidad",
    .title = " Indicadores de Calidad ",
    .module = kModule,
    .dataModule = fiscalData,
    .dates = {.after = QStringLiteral("dbSedeId"), .fromMissing = QString(), .toMissing = QString()},
    .fields = {{.objectName = "dbSedeId",
                .label = "Sede :",
                .field = "SedeId",
                .lookup = "BuscarSede",
                .check = siteCheck(QStringLiteral("dbSedeId"), QStringLiteral("El código de sede especificado no fue encontrado"),
                                   QStringLiteral("lbSedeId")),
                .sessionSite = true},
               insurerField(),
               {.objectName = kContratos, .kind = ReportFieldKind::CheckList, .label = "Contrato :", .listValue = ListValue::Tags},
               {.objectName = "edTipoCont",
                .kind = ReportFieldKind::Choice,
                .label = "Tipo Contrato :",
                .field = "TipoCont",
                .items = {{"E", "Por Evento"}, {"C", "Capitado"}},
                .initial = QStringLiteral("E")}},
    .paramsRow = ParamsRow::Edited,
    .query = {.target = "tbLiquida", .fieldsTemplate = "", .company = ""},
    .result = {.formClass = "TfrmQualityIndicatorsData",
               .library = "QUALITYINDICATORS.BPL",
               .objects = {{QStringLiteral("Indicador"), QStringLiteral("tbLiquida")},
                           {QStringLiteral("Variables"), QStringLiteral("tbValores")}}},
    .mainButton = MainButton::Data,
    .dataCaption = "Ver Datos",
    .focus = "dbSedeId",
    .afterCreate =
        [](ReportLauncherForm& f) {
            if (CheckComboBox* list = contractList(f))
                list->setItemHeight(21);
            // A changed insurer takes its contracts away until its code is found again.
            QPointer<ReportLauncherForm> self(&f);
            f.editor(QStringLiteral("dbEntidadId"))->OnChange = [self] {
                if (self)
                    if (CheckComboBox* list = contractList(*self))
                        list->clear();
            };
        },
    // The contracts' ids must fit their field whole.
    .validate =
        [](ReportLauncherForm& f) {
            CheckComboBox* list = contractList(f);
            const TField* field = f.tbParams()->FieldByName(QStringLiteral("Contratos"));
            if (list && contractIds(*list).size() > field->Size())
                f.refuse(list, tooManyItemsText(QStringLiteral("Contrato")));
        },
    .fillParams =
        [](ReportLauncherForm& f, TClientDataSet& params) {
            CheckComboBox* list = contractList(f);
            params.FieldByName(QStringLiteral("Contratos"))->SetAsString(list ? contractIds(*list) : QStringLiteral("0"));
        },
    .load =
        [](ReportLauncherForm& f) {
            TdmFiscalRecoveryPlan& dm = dmOf(f);
            IndicatorSettlement::settle(f.svrCont(), 2, QStringLiteral("LiquidarIndicaFiscal"),
                                        {*dm.tbParams, *dm.tbIndica, *dm.tbLiquida, *dm.tbValores, *dm.tbTrabajo});
        },
    .hasOutput = [](ReportLauncherForm& f) { return dmOf(f).tbLiquida->Active(); },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kIndicadoresFiscales);

} // namespace
