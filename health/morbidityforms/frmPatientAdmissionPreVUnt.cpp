// "Asesoría Pre-Prueba VIH" (FormId 84): the counselling before an HIV test, on the
// counselling pages both tests share, with the checklist of the items the counsellor
// must have gone through (every one evaluated before saving) and the plan of action.
#include "framework/formfoundation/ClientValidUnt.h"
#include "health/formengine/CareEventSpec.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/RecordLayout.h"
#include "health/morbidityforms/HivCounselling.h"
#include "health/morbidityforms/MorbidityFormsForms.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/GridView.h"

#include <QFormLayout>

namespace prev {

using K = LayoutKind;

const QString kAsesoria = QStringLiteral("tbAsesoria");

const LayoutRow kAsesoriaPagina[] = {
    {K::Page, "tsAsesoria", "4. Asesoria Pre-test"},
    {K::Group, "gbAsesoria", nullptr},
    {K::Memo, "PlanAccion", "Plan de acción a desarrollar :", nullptr, 3},
};

const std::vector<LayoutRow>& prevLayout()
{
    static const std::vector<LayoutRow> kDiagnostico = HivCounsellingForm::diagnosisRows("5. Diagnóstico ");
    static const std::vector<LayoutRow> kRows = joinRows({HivCounsellingForm::sharedRows(), kAsesoriaPagina, kDiagnostico});
    return kRows;
}

const CareEventSpec kSpec{
    .className = QStringLiteral("TfrmPatientAdmissionPreV"),
    .caption = QStringLiteral("Asesoría Pre-Prueba VIH"),
    .library = QStringLiteral("MORBIDITYFORMS.BPL"),
    .defaultFormId = 84,
    .openMethod = QStringLiteral("getParamsFormAsesPreVIH"),
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careRows(QStringLiteral("Asesoria"), kAsesoria),
                    careRows(QStringLiteral("Habitos"), QStringLiteral("tbHabito")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaNombre"),
                              QStringLiteral("CausaCod")),
                    careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"), QStringLiteral("ValorCar"),
                              QStringLiteral("Codigo")),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataPreVIH"),
    .loadMerges = {{QStringLiteral("Habitos"), QStringLiteral("tbHabito"), QStringLiteral("Codigo")},
                   {QStringLiteral("Asesoria"), kAsesoria, QStringLiteral("Codigo")}},
    .saveMethod = QStringLiteral("guardarNovedadPreVIH"),
    .saveParams = careRecordSaveParams({careDataSet(QStringLiteral("Habitos"), QStringLiteral("tbHabito")),
                                        careDataSet(QStringLiteral("Asesoria"), kAsesoria)}),
    .printMethod = QStringLiteral("getDatosEmpresa"),
    .printParams = {},
    .printResults = {careTable(QStringLiteral("result"), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("PATIENTADMISSIONPRVIH"),
    .reportDataSets = careRecordReportData({{QStringLiteral("Asesorias"), kAsesoria}}),
    .lockNoun = QStringLiteral("Asesoria Pre-Prueba VIH"),
    .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
    .editRule = CareEditRule::OpenAdmission,
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .rights = {{.option = QStringLiteral("DSG"), .actions = {QStringLiteral("acDiseno")}},
               {.option = QStringLiteral("MED"), .actions = {QStringLiteral("acEditar")}},
               {.option = QStringLiteral("ACT"), .library = QStringLiteral("PATIENTADMISSION.BPL")}},
    .checks = HivCounsellingForm::sharedChecks(),
    .diagnoses = careDiagnoses(),
    .historyBar = true,
    .attentionTime = false,
    .focusControl = QStringLiteral("MotivoConsulta"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
};

class TfrmPatientAdmissionPreV : public HivCounsellingForm {
public:
    explicit TfrmPatientAdmissionPreV(QObject* AOwner) : HivCounsellingForm(kSpec, prevLayout(), AOwner)
    {
        dsAsesoria = new TDataSource(QStringLiteral("dsAsesoria"), this);
        QWidget* host = ctl("gbAsesoria");
        tvDatos = new GridView(host, QStringLiteral("tvDatos"));
        tvDatos->setDataSource(dsAsesoria);
        tvDatos->setMinimumHeight(320);
        tvDatos->CellHeightExtra += 10;
        tvDatos->addColumn(QStringLiteral("colNombre"), QStringLiteral("Nombre"), QStringLiteral("EVALUA"), 240)->Options.Editing = false;
        GridColumn* items = tvDatos->addColumn(QStringLiteral("colValorCar"), QStringLiteral("ValorCar"), QStringLiteral("ITEMS"), 420);
        items->Kind = GridCellKind::Memo;
        items->Options.Editing = false;
        GridColumn* marca = tvDatos->addColumn(QStringLiteral("colIndicador"), QStringLiteral("Indicador"), QString(), 40);
        marca->Kind = GridCellKind::Check;
        marca->ValueChecked = QStringLiteral("SI");
        marca->ValueUnchecked = QStringLiteral("NO");
        marca->Options.Editing = true;
        qobject_cast<QFormLayout*>(host->layout())->insertRow(0, tvDatos);
    }
    ~TfrmPatientAdmissionPreV() override { dsAsesoria->SetDataSet(nullptr); }

protected:
    ClinicalDataModule* createDataModule() override
    {
        ClinicalDataModule* dm = HivCounsellingForm::createDataModule();
        dm->addDataSet({.name = kAsesoria,
                        .fields = {{QStringLiteral("Codigo"), ftString, 8},
                                   {QStringLiteral("Nombre"), ftString, 120},
                                   {QStringLiteral("Indicador"), ftString, 2},
                                   {QStringLiteral("ValorCar"), ftMemo}}})
            ->OnNewRecord = [](TClientDataSet& ARow) { ARow.FieldByName(QStringLiteral("Indicador"))->SetValue(QStringLiteral("NO")); };
        return dm;
    }
    void afterOpeningCall() override
    {
        HivCounsellingForm::afterOpeningCall();
        dsAsesoria->SetDataSet(dataset(kAsesoria));
    }
    void beforeSave() override
    {
        HivCounsellingForm::beforeSave();
        if (!tvDatos->postEditor())
            Abort();
    }
    // Every item of the counselling evaluated, looked for from the first row whatever
    // row the counsellor stands on.
    void memberChecks() override
    {
        if (!tvDatos->postEditor())
            Abort();
        TClientDataSet* rows = dataset(kAsesoria);
        for (rows->First(); !rows->Eof(); rows->Next())
            if (rows->FieldByName(QStringLiteral("Indicador"))->AsString() == QLatin1String("NO")) {
                tvDatos->focusRecNo(rows->RecNo());
                RaiseException(tvDatos, QStringLiteral("No se han evaluado todos los items de la asesoria"));
            }
        rows->First();
    }

private:
    GridView* tvDatos = nullptr;
    TDataSource* dsAsesoria = nullptr;
};

} // namespace prev

TfrmBase* newTfrmPatientAdmissionPreV(QObject* AOwner)
{
    return new prev::TfrmPatientAdmissionPreV(AOwner);
}
