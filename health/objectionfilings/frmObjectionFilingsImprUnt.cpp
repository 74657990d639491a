#include "health/objectionfilings/frmObjectionFilingsImprUnt.h"

#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/objectionfilings/dmObjectionFilingsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QToolButton>

namespace {

// The filing, its detail and the company, each under the name the design reads.
const PrintBinding kRadicado{.code = "OBJECTIONFILINGSRADC",
                             .datasets = {{.userName = "Empresa", .dataset = "tbEmpresa"},
                                          {.userName = "Radicado", .dataset = "tbRegistro"},
                                          {.userName = "Detalle", .dataset = "tbDetalle"}}};

QString texto(const TClientDataSet* ARec, const char* AField)
{
    const TField* f = ARec && ARec->Active() && !ARec->IsEmpty() ? ARec->FindField(QString::fromLatin1(AField)) : nullptr;
    return f ? f->AsString() : QString();
}

} // namespace

TfrmObjectionFilingsImpr::TfrmObjectionFilingsImpr(QObject* AOwner)
    : PrintOutputDialog(QStringLiteral(" Radicado "), QStringLiteral("Imprimir Radicado"), AOwner)
{
    setObjectName(QStringLiteral("frmObjectionFilingsImpr"));
    setCaption(QStringLiteral("Imprimir Radicado"));
    lbRadicaId = addHeader(QStringLiteral("Id :"), QStringLiteral("lbRadicaId"));
    lbNombreFdo = addHeader(QStringLiteral("Entidad :"), QStringLiteral("lbNombreFdo"));
    lbRadicado = addHeader(QStringLiteral("Radicado :"), QStringLiteral("lbRadicado"));
    lbRadicaEnt = addHeader(QStringLiteral("Radicado Entidad :"), QStringLiteral("lbRadicaEnt"));
}

TfrmObjectionFilingsImpr::~TfrmObjectionFilingsImpr() = default;

void TfrmObjectionFilingsImpr::doCreateForm(StringList& AParams)
{
    TdmBase* session = dmData();
    if (!session)
        throw AppError(QStringLiteral("No hay una sesión activa para imprimir el radicado."));
    dmLocal = new TdmObjectionFilings(this);
    dmLocal->setConexion(*session);
    dmPrint = new TdmPrint(this);
    dmPrint->setServerConn(dmLocal->svrCont, session->getEmpresaId());
    checkDesignRight(kObjectionFilingsLibrary);
    bool ok = false;
    const qint64 id = AParams.values(QStringLiteral("RadicaId")).trimmed().toLongLong(&ok);
    dmLocal->getRadicadoImpr(ok ? id : 0);
    const TClientDataSet* reg = dmLocal->tbRegistro;
    // Without its record the print would be a blank cover sheet under the company's header.
    if (!reg->Active() || reg->IsEmpty())
        throw AppError(QStringLiteral("El servidor no devolvió el radicado %1.").arg(ok ? id : 0));
    lbRadicaId->setText(texto(reg, "RadicaId"));
    lbNombreFdo->setText(texto(reg, "NombreFdo"));
    lbRadicado->setText(texto(reg, "Radicado"));
    lbRadicaEnt->setText(texto(reg, "RadicaEnt"));
    setFocusCtl(btImprimir);
}

void TfrmObjectionFilingsImpr::imprimir(int ATag)
{
    runPrintBinding(*dmPrint, kRadicado, [this](const QString& name) { return dmLocal->dataset(name); }, ATag,
                    sessionDesignOptions(*this, kObjectionFilingsLibrary));
}

QUORLA_REGISTER_FORM(TfrmObjectionFilingsImpr);
