#include "health/medicalagenda/frmMedicalAgendaEstCUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/medicalagenda/dmMedicalAgendaUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmMedicalAgendaEstC::TfrmMedicalAgendaEstC(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmMedicalAgendaEstC"));
    // The caption as the desk knows it.
    setCaption(QStringLiteral("Esatdo de la Cita"));
    auto* layout = new QVBoxLayout(this);
    pcDatos = new PageControl(this, QStringLiteral("pcDatos"));
    tsEstado = pcDatos->addSheet(QStringLiteral("tsEstado"), QStringLiteral(" Estado de la Cita "));
    auto* form = new QFormLayout(tsEstado);
    dbEstado = new ImageComboBox(tsEstado, QStringLiteral("dbEstado"));
    form->addRow(QStringLiteral("Estado :"), dbEstado);
    dbIngreso = new ImageComboBox(tsEstado, QStringLiteral("dbIngreso"));
    form->addRow(QStringLiteral("Ingreso :"), dbIngreso);
    layout->addWidget(pcDatos, 1);
    FormHelpers::addDialogButtons(this, layout, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
}

TfrmMedicalAgendaEstC::~TfrmMedicalAgendaEstC() = default;

void TfrmMedicalAgendaEstC::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para cambiar el estado de la cita."));
    dmLocal = new TdmMedicalAgenda(this);
    dmLocal->setConexion(*dm);
    FCitaId = TdmMedicalAgenda::paramInt(AParams, QStringLiteral("CitaId"));
    FIngresoId = AParams.values(QStringLiteral("IngresoId")).trimmed();
    if (FIngresoId.isEmpty())
        FIngresoId = QStringLiteral("0");
    FCausaEst = AParams.values(QStringLiteral("CausaEst")).trimmed();
    if (FCausaEst.isEmpty())
        FCausaEst = QStringLiteral(".");

    FillImageComboBox(dbEstado->Items(), dmLocal->tbEstadoCita, QStringLiteral("Nombre"), QStringLiteral("CausaEst"));
    dbEstado->setItemIndex(dbEstado->Items().indexOfValue(FCausaEst));

    ImageComboItems& ingresos = dbIngreso->Items();
    ingresos.Clear();
    if (FIngresoId != QLatin1String("0")) {
        ingresos.Add(FIngresoId, FIngresoId);
        dbIngreso->setItemIndex(0);
    } else {
        TClientDataSet* tb = dmLocal->tbTrabajo;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getIngresoSinSalida"), kAgendaServer);
            call->AddParam(QStringLiteral("CitaId"), FCitaId);
            call->getDataSet(tb);
        }
        ingresos.Add(QStringLiteral("Ninguno"), QStringLiteral("0"));
        if (tb->Active())
            FormHelpers::forEachRow(*tb, [&] {
                const QString id = FormHelpers::fieldText(tb, QStringLiteral("IngresoId"));
                ingresos.Add(id, id);
            });
        dbIngreso->setItemIndex(-1);
    }
    setFocusCtl(dbEstado);
}

void TfrmMedicalAgendaEstC::btAceptarClick()
{
    if (dbEstado->ItemIndex() < 0)
        RaiseException(dbEstado, QStringLiteral("No se ha especificado el Estado de la Cita"));
    if (dbIngreso->ItemIndex() < 0)
        RaiseException(dbIngreso, QStringLiteral("No se ha especificado el Ingreso"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActulizarEstadoCita"), kAgendaServer);
        call->AddParam(QStringLiteral("CitaId"), FCitaId);
        call->AddParam(QStringLiteral("CausaEst"), dbEstado->editValue().toString());
        call->AddParam(QStringLiteral("IngresoId"), dbIngreso->editValue().toString());
        // Only this reply goes back: an earlier one left in the scratch set never does.
        dmLocal->tbTrabajo->Close();
        call->getDataSet(dmLocal->tbTrabajo);
    }
    AddResultParam(QStringLiteral("Cita"), static_cast<QObject*>(dmLocal->tbTrabajo), true);
    AddResultParam(QStringLiteral("Operacion"), 1);
    // Stored: the dialog closes even when the board fails to take the row, or a second
    // "Aceptar" would change the state again.
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmMedicalAgendaEstC);
