// "Imprimir Solicitud": prints, previews or designs one store request given by its id
// (the request a pharmacy request just created). The request's header, lines and the
// company come from the server in one reply; the design is the module's own.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "inventory/storerequests/dmStoreRequestsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QToolButton>

namespace {

const PrintBinding kSolicitud{.code = "STOREREQUESTSSOL",
                              .datasets = {{.userName = "Solicitud", .dataset = "tbSolicitud"},
                                           {.userName = "Detalle", .dataset = "tbDetalle"},
                                           {.userName = "Empresa", .dataset = "tbEmpresa"}}};

// "B01 - FARMACIA": a code and its name, or whichever of them there is.
QString codeAndName(TClientDataSet* ds, const char* ACode, const char* AName)
{
    const QString code = FormHelpers::fieldText(ds, QLatin1String(ACode));
    const QString name = FormHelpers::fieldText(ds, QLatin1String(AName));
    return code.isEmpty() || name.isEmpty() ? code + name : code + QStringLiteral(" - ") + name;
}

} // namespace

class TfrmStoreRequestsISol : public PrintOutputDialog {
public:
    explicit TfrmStoreRequestsISol(QObject* AOwner = nullptr)
        : PrintOutputDialog(QStringLiteral(" Solicitud "), QStringLiteral("Imprimir Solicitud"), AOwner)
    {
        setObjectName(QStringLiteral("frmStoreRequestsISol"));
        setFormClassName(QStringLiteral("TfrmStoreRequestsISol"));
        setCaption(QStringLiteral("Imprimir Solicitud"));
        lbSolicitud = addHeader(QStringLiteral("Solicitud :"), QStringLiteral("lbSolicitud"));
        lbTipoSol = addHeader(QStringLiteral("Tipo :"), QStringLiteral("lbTipoSol"));
        lbBodega = addHeader(QStringLiteral("Bodega :"), QStringLiteral("lbBodega"));
        lbSolicitante = addHeader(QStringLiteral("Solicitado por :"), QStringLiteral("lbSolicitante"));
    }

    void doCreateForm(StringList& AParams) override
    {
        TdmBase* session = dmData();
        if (!session)
            throw AppError(QStringLiteral("No hay una sesión activa para imprimir la solicitud."));
        dmLocal = new TdmStoreRequests(this);
        dmPrint = new TdmPrint(this);
        dmLocal->setConexion(*session);
        dmPrint->setServerConn(dmLocal->svrCont, session->getEmpresaId());
        checkDesignRight(kStoreRequestsBpl);
        bool ok = false;
        FSolicitaId = AParams.values(QStringLiteral("SolicitaId")).trimmed().toInt(&ok);
        if (!ok || FSolicitaId <= 0)
            throw AppError(QStringLiteral("No se ha especificado la Solicitud a imprimir"));
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getSolicitudImpr"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("SolicitaId"), int64_t(FSolicitaId));
            call->getDataSet(dmLocal->tbDetalle, nullptr, QStringLiteral("result"), true);
            call->getDataSet(dmLocal->tbSolicitud, nullptr, QStringLiteral("Solicitud"), false);
            call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
        }
        // A request the server does not know prints nothing: say so rather than an empty page.
        if (!dmLocal->tbSolicitud->Active() || dmLocal->tbSolicitud->IsEmpty())
            throw AppError(QStringLiteral("La Solicitud %1 no se encuentra registrada").arg(FSolicitaId));
        MostrarDatosSolicitud();
        bindPrintBinding(*dmPrint, kSolicitud, [this](const QString& name) { return dmLocal->dataset(name); });
        setFocusCtl(btImprimir);
    }

    Label* lbSolicitud = nullptr;
    Label* lbTipoSol = nullptr;
    Label* lbBodega = nullptr;
    Label* lbSolicitante = nullptr;

protected:
    // Tag 0 prints (the dialog then closes, also when the report could not be made),
    // 1 previews, 2 designs.
    void imprimir(int ATag) override { runReportOutput(*dmPrint, ATag); }

private:
    void MostrarDatosSolicitud()
    {
        TClientDataSet* h = dmLocal->tbSolicitud;
        const TField* fecha = h->FindField(QStringLiteral("FechaSol"));
        QString solicitud = QString::number(FSolicitaId);
        if (fecha && !fecha->IsNull())
            solicitud += QStringLiteral(" del ") + fecha->AsDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
        lbSolicitud->setText(solicitud);
        lbTipoSol->setText(codeAndName(h, "CodigoTSol", "NombreTSol"));
        lbBodega->setText(codeAndName(h, "CodigoBod", "NombreBod"));
        lbSolicitante->setText(FormHelpers::fieldText(h, QStringLiteral("NombreUsr")));
    }

    TdmStoreRequests* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;
    int FSolicitaId = 0;
};

QUORLA_REGISTER_FORM(TfrmStoreRequestsISol);
