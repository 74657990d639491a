#include "health/patientreferrals/frmPatientReferralsIRemUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/patientreferrals/dmPatientReferralsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"

#include <QToolButton>

#include <memory>

namespace {

const PrintBinding kRemision{.code = "PATIENTREFERRALSREMS",
                             .datasets = {{.userName = "Remision", .dataset = "tbInforme"},
                                          {.userName = "Empresa", .dataset = "tbEmpresa"}}};

} // namespace

TfrmPatientReferralsIRem::TfrmPatientReferralsIRem(QObject* AOwner)
    : PrintOutputDialog(QStringLiteral(" Remisión "), QStringLiteral("Imprimir Remisión"), AOwner)
{
    setObjectName(QStringLiteral("frmPatientReferralsIRem"));
    setCaption(QStringLiteral("Imprimir Remisión"));
    acImprimir->setText(QStringLiteral("&Imprimir"));
    acImprimirDoc->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    lbRemisionId = addHeader(QStringLiteral("Remisión :"), QStringLiteral("lbRemisionId"));
    lbHistoria = addHeader(QStringLiteral("Historia Nro :"), QStringLiteral("lbHistoria"));
    lbNombreBen = addHeader(QStringLiteral("Paciente :"), QStringLiteral("lbNombreBen"));
    setFocusCtl(btImprimir);
}

void TfrmPatientReferralsIRem::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para imprimir la remisión."));
    dmLocal = new TdmPatientReferrals(this);
    dmLocal->setConexion(*dm);
    checkDesignRight(kPatientReferralsLibrary);
    bool ok = false;
    RemisionId = AParams.values(QStringLiteral("RemisionId")).trimmed().toLongLong(&ok);
    if (!ok)
        RemisionId = 0;
    TClientDataSet* informe = dmLocal->tbInforme;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GetRemisionSalImpr"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("RemisionId"), int64_t(RemisionId));
        call->getDataSet(informe, nullptr, QStringLiteral("result"), true, true);
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false, true);
    }
    // Without its record the print would be a blank referral sheet under the company's header.
    if (!informe->Active() || informe->IsEmpty())
        throw AppError(QStringLiteral("El servidor no devolvió la remisión %1.").arg(RemisionId));
    const auto text = [informe](const char* field) { return FormHelpers::fieldText(informe, QLatin1String(field)); };
    const TField* fecha = informe->Active() && !informe->IsEmpty() ? informe->FindField(QStringLiteral("FechaRem")) : nullptr;
    lbRemisionId->setText(QString::number(RemisionId) + QStringLiteral(" del ") +
                          (fecha && !fecha->IsNull() ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), fecha->AsDateTime())
                                                     : QString()));
    lbHistoria->setText(text("TipoDoc") + QStringLiteral(" - ") + text("NumeroNit"));
    lbNombreBen->setText(text("NombreBen"));
}

void TfrmPatientReferralsIRem::imprimir(int ATag)
{
    // One printing module per print, gone again whatever the print came to.
    auto print = std::make_unique<TdmPrint>(this);
    print->setServerConn(dmLocal->svrCont, dmData()->getEmpresaId());
    runBindingOutput(*print, kRemision, [this](const QString& name) { return dmLocal->dataset(name); }, ATag);
}

QUORLA_REGISTER_FORM(TfrmPatientReferralsIRem);
