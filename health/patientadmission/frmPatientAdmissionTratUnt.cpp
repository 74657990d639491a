#include "health/patientadmission/frmPatientAdmissionTratUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionGrids.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/rtl/MessageService.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"

#include <QKeyEvent>
#include <QVBoxLayout>

TfrmBase* newTfrmPatientAdmissionTrat(QObject* AOwner) { return new TfrmPatientAdmissionTrat(AOwner); }

TfrmPatientAdmissionTrat::TfrmPatientAdmissionTrat(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientAdmissionTrat"));
    setCaption(QStringLiteral("Seleccionar Tratamiento"));
    resize(640, 300);
    dsTratamiento = new TDataSource(QStringLiteral("dsTratamiento"), this);
    auto* layout = new QVBoxLayout(this);
    tvTratamiento = new GridView(this, QStringLiteral("tvTratamiento"));
    tvTratamiento->setDataSource(dsTratamiento);
    addGridColumns(tvTratamiento, {
        {"tvTratamientoTratamId", "TratamId", "Id", "", 50},
        {"tvTratamientoTipoTrtId", "TipoTrtId", "Tipo Tratamiento", "", 140},
        {"tvTratamientoFechaIni", "FechaIni", "Fecha Inicio", "dd/mm/yyyy", 90},
        {"tvTratamientoFechaFin", "FechaFin", "Fecha Final", "dd/mm/yyyy", 90},
        {"tvTratamientoNombreUsr", "NombreUsr", "Profesional", "", 220},
        {"tvTratamientoEstado", "Estado", "Estado", "", 50},
    });
    tvTratamiento->columnByName(QStringLiteral("tvTratamientoTratamId"))->HeaderAlignment = Qt::AlignRight | Qt::AlignVCenter;
    tvTratamiento->columnByName(QStringLiteral("tvTratamientoEstado"))->setVisible(false);
    tvTratamiento->columnByName(QStringLiteral("tvTratamientoTipoTrtId"))->OnGetDisplayText =
        [](const GridRecord&, QString& text) {
            if (text == QLatin1String("1"))
                text = QStringLiteral("Odontológico");
        };
    layout->addWidget(tvTratamiento, 1);
    tvTratamiento->OnKeyPress = [this](QKeyEvent* key) { tvTratamientoKeyPress(key->key()); };
}

TfrmPatientAdmissionTrat::~TfrmPatientAdmissionTrat()
{
    dsTratamiento->SetDataSet(nullptr);
}

void TfrmPatientAdmissionTrat::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir los tratamientos."));
    dmLocal = new TdmPatientAdmission(this);
    dmLocal->setConexion(*dm, true);
    setGridParams(tvTratamiento);
    TTCPClient& cn = *dmLocal->svrCont;
    FormHelpers::ScopeExit close([&cn] { cn.CloseConexion(); });
    bool ok = false;
    const qint64 historia = AParams.values(QStringLiteral("HistoriaId")).trimmed().toLongLong(&ok);
    {
        TTCPClientCall call(cn, QStringLiteral("getTratamientosActivos"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("HistoriaId"), int64_t(ok ? historia : 0));
        call->getDataSet(dmLocal->tbNovedad, nullptr, QStringLiteral("result"), true, true);
    }
    dsTratamiento->SetDataSet(dmLocal->tbNovedad);
    setFocusCtl(tvTratamiento);
}

void TfrmPatientAdmissionTrat::tvTratamientoKeyPress(int AKey)
{
    if (AKey == Qt::Key_Escape) {
        Close(mrCancel);
        return;
    }
    if (AKey != Qt::Key_Return && AKey != Qt::Key_Enter)
        return;
    TClientDataSet* rows = dmLocal ? dmLocal->tbNovedad : nullptr;
    if (!rows || !rows->Active() || rows->IsEmpty())
        return;
    AddResultParam(QStringLiteral("TratamId"), FormHelpers::fieldText(rows, QStringLiteral("TratamId")), true);
    Close(mrOk);
}
