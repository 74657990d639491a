#include "health/clinicalrecordforms/frmClinicalRecordFormsCPatUnt.h"

#include "health/clinicalrecordforms/ClinicalRecordFormsForms.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <iterator>

TfrmBase* newTfrmClinicalRecordFormsCPat(QObject* AOwner) { return new TfrmClinicalRecordFormsCPat(AOwner); }

namespace {

const CareEventSpec& cicloPatologia()
{
    static const CareEventSpec kCicloPatologia = [] {
        CareEventSpec s = labResultSpec();
        s.className = QStringLiteral("TfrmClinicalRecordFormsCPat");
        s.caption = QStringLiteral("Ciclo Patología");
        s.saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId),
            careParam(CareParam::NovedadIn), careParam(CareParam::ItemId), careParam(CareParam::Operacion),
            careParam(CareParam::FormId), careMember(QStringLiteral("ArchivoId")), careMember(QStringLiteral("Estado")),
            careParam(CareParam::FechaIni), careParam(CareParam::DatosForm),
            careDataSet(QStringLiteral("Detalle"), QStringLiteral("tbDetalle"))};
        s.lockNoun = QStringLiteral("El Ciclo de Patologia");
        s.rights = {{.option = QStringLiteral("DSG"), .actions = {QStringLiteral("acDiseno")}},
            {.option = QStringLiteral("AYD"), .actions = {QStringLiteral("acEditar")}}};
        return s;
    }();
    return kCicloPatologia;
}

const LabGridColumn kCPatColumns[] = {
    {"colTitulo", "Titulo", "Variable", 260, true, false, ""},
    {"colResultado", "ResultadoCar", "Resultado", 160, true, true, ""},
    {"colUnidad", "Unidad", "Unidad", 120, true, false, ""},
    {"colNombreUsr", "NombreUsr", "Capturado Por", 180, true, false, ""},
    {"colFechaMod", "FechaMod", "Fecha Captura", 120, true, false, "dd/mm/yyyy hh:nn"},
    {"colVariableId", "VariableId", "VariableId", 0, false, false, ""},
    {"colProcedimId", "ProcedimId", "ProcedimId", 0, false, false, ""},
    {"colTipoDato", "TipoDato", "Tipo Dato", 0, false, false, ""},
    {"colValores", "Valores", "Valores", 0, false, false, ""},
};

const LabFormLayout kCPatLayout{.columns = kCPatColumns,
    .columnCount = int(std::size(kCPatColumns)),
    .resultFirst = true,
    .finalizar = true,
    .ownerOnly = false};

} // namespace

TfrmClinicalRecordFormsCPat::TfrmClinicalRecordFormsCPat(QObject* AOwner)
        : TfrmClinicalRecordFormsLab(cicloPatologia(), kCPatLayout, AOwner)
{
    // The attachments' one page shows without its tab.
    if (auto* archivos = findChild<PageControl*>(QStringLiteral("pcArchivos")))
        archivos->setTabsVisible(false);
}

QVariant TfrmClinicalRecordFormsCPat::memberValue(const QString& AName) const
{
    if (AName == QLatin1String("Estado"))
        return cbFinalizar->isChecked() ? QStringLiteral("CE") : QStringLiteral("SU");
    return TfrmClinicalRecordFormsLab::memberValue(AName);
}

void TfrmClinicalRecordFormsCPat::afterMergeSaved()
{
    TClientDataSet* detalle = dataset(QStringLiteral("tbDetalle"));
    TField* resultado = detalle->FindField(QStringLiteral("Resultado"));
    if (!detalle->Active() || !resultado)
        return;
    TField* usuario = detalle->FindField(QStringLiteral("NombreUsr"));
    TField* fecha = detalle->FindField(QStringLiteral("FechaMod"));
    detalle->DisableControls();
    for (detalle->First(); !detalle->Eof(); detalle->Next()) {
        if (!resultado->AsString().isEmpty())
            continue;
        detalle->Edit();
        if (usuario)
            usuario->SetAsString(QString());
        if (fecha)
            fecha->Clear();
        detalle->Post();
    }
    detalle->First();
    detalle->EnableControls();
}
