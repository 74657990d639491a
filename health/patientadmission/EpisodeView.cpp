#include "health/patientadmission/EpisodeView.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormDock.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"

#include <optional>

namespace EpisodeView {

void cargarDetalle(TdmPatientAdmission& ADm, int AIngresoId, const QString& AIndexHistoria)
{
    TClientDataSet* historia = ADm.tbHistoria;
    TClientDataSet* atencion = ADm.tbAtencion;
    historia->SetIndexFieldNames(QString());
    atencion->SetIndexFieldNames(QString());
    {
        TTCPClientCall call(*ADm.svrCont, QStringLiteral("getIngresoDetalle"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), AIngresoId);
        // This admission's row, episodes and events alone: a reply without them shows none
        // of the admission loaded before, nor opens its events under this one.
        takeReplyRows(call.client(), ADm.tbIngreso, ADm.tbIngresoFld);
        takeReplyTable(call.client(), atencion, nullptr, QStringLiteral("Atencion"), false, true);
        takeReplyTable(call.client(), historia, nullptr, QStringLiteral("Detalle"), false, true);
    }
    if (atencion->Active() && atencion->FindField(QStringLiteral("AtencionId")))
        atencion->SetIndexFieldNames(QStringLiteral("AtencionId"));
    if (historia->Active() && historia->FindField(QStringLiteral("AtencionId"))
        && historia->FindField(QStringLiteral("NovedadIn")))
        historia->SetIndexFieldNames(AIndexHistoria);
}

void dockForm(TfrmBase& AOpener, FormDock& ADock, const QString& ALibrary, const QString& AClass,
              StringList& AParams, std::function<void(QObject*, StringList&)> AFinish, bool AOnlyEvents)
{
    // The docked form goes before the next one is asked for.
    ADock.release();
    TfrmBase* form = nullptr;
    {
        std::optional<FormRegistry::RequiredMarks> onlyEvents;
        if (AOnlyEvents)
            onlyEvents.emplace(FormRegistry::EventForm);
        form = AOpener.CreateNewForm(ALibrary, AClass, &AParams, std::move(AFinish), nullptr);
    }
    if (form)
        ADock.dock(form);
}

} // namespace EpisodeView
