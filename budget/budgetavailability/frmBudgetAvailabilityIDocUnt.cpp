#include "budget/budgetavailability/frmBudgetAvailabilityIDocUnt.h"

#include "budget/budgetavailability/dmBudgetAvailabilityUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

BudgetAvailabilityPrint::BudgetAvailabilityPrint(const QString& ACode, const QString& ACaption, QObject* AOwner)
    : PrintOutputDialog(QStringLiteral(" Disponibilidad Presupuestal "), QStringLiteral("Imprimir Disponibilidad"), AOwner),
      FCode(ACode)
{
    setCaption(ACaption);
    lbDocumento = addHeader(QStringLiteral("Documento :"), QStringLiteral("lbDocumento"));
    lbSolicitado = addHeader(QStringLiteral("Solicitado :"), QStringLiteral("lbSolicitado"));
    lbConcepto = addHeader(QStringLiteral("Concepto :"), QStringLiteral("lbConcepto"));
}

BudgetAvailabilityPrint::~BudgetAvailabilityPrint() = default;

void BudgetAvailabilityPrint::doCreateForm(StringList& AParams)
{
    dmPrint = new TdmPrint(this);
    dmLocal = new TdmBudgetAvailability(this);
    TdmBase* session = dmData();
    if (!session)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    dmLocal->setConexion(*session);
    dmPrint->setServerConn(dmLocal->svrCont, session->getEmpresaId());
    checkDesignRight(kBudgetAvailabilityBpl);
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDisponibilidadImpr"), QStringLiteral("TPresupto"));
        call->AddParam(QStringLiteral("Vigencia"), AParams.values(QStringLiteral("Vigencia")).trimmed().toInt());
        call->AddParam(QStringLiteral("DisponId"), AParams.values(QStringLiteral("DisponId")).trimmed().toInt());
        call->getDataSet(dmLocal->tbDocumento, nullptr, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbDetalle, dmLocal->tbDocsFld, QStringLiteral("Detalle"), false);
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    }
    TClientDataSet* doc = dmLocal->tbDocumento;
    QString fecha;
    if (TField* f = doc->Active() && !doc->IsEmpty() ? doc->FindField(QStringLiteral("FechaDoc")) : nullptr; f && !f->IsNull())
        fecha = FormatDateTime(QStringLiteral("dd/mm/yyyy"), f->AsDateTime());
    lbDocumento->setText(FormHelpers::fieldText(doc, QStringLiteral("DisponId")) + QStringLiteral(" del ") + fecha);
    lbSolicitado->setText(FormHelpers::fieldText(doc, QStringLiteral("NombreSolc")));
    lbConcepto->setText(FormHelpers::fieldText(doc, QStringLiteral("Concepto")));
    setFocusCtl(btImprimir);
}

void BudgetAvailabilityPrint::imprimir(int ATag)
{
    const PrintBinding binding{.code = FCode,
                               .datasets = {{.userName = "Documento", .dataset = "tbDocumento", .slot = "dbDatos1"},
                                            {.userName = "Detalle", .dataset = "tbDetalle", .slot = "dbDatos2"},
                                            {.userName = "Empresa", .dataset = "tbEmpresa", .slot = "dbEmpresa"}}};
    PrintActionOptions options;
    options.canDesign = [this] {
        TdmBase* session = dmData();
        return session && session->getPermiso(kBudgetAvailabilityBpl, QStringLiteral("DSG"));
    };
    runPrintBinding(*dmPrint, binding, [this](const QString& name) { return dmLocal->dataset(name); }, ATag, options);
}

TfrmBudgetAvailabilityIDoc::TfrmBudgetAvailabilityIDoc(QObject* AOwner)
    : BudgetAvailabilityPrint(QStringLiteral("BUDGETAVAILABILITYDOCM"), QStringLiteral("Imprimir Disponibilidad"), AOwner)
{
    setObjectName(QStringLiteral("frmBudgetAvailabilityIDoc"));
}

TfrmBudgetAvailabilityISol::TfrmBudgetAvailabilityISol(QObject* AOwner)
    : BudgetAvailabilityPrint(QStringLiteral("BUDGETAVAILABILITYSOLC"), QStringLiteral("Imprimir Solicitud"), AOwner)
{
    setObjectName(QStringLiteral("frmBudgetAvailabilityISol"));
}

QUORLA_REGISTER_FORM(TfrmBudgetAvailabilityIDoc);
QUORLA_REGISTER_FORM(TfrmBudgetAvailabilityISol);
