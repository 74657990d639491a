#include "sales/cashboxes/frmCashBoxesICjaUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QToolButton>
#include "sales/cashboxes/dmCashBoxesUnt.h"

namespace {

// The closing report: the slots its designs read each dataset from.
PrintBinding cuadre(bool AMatriz)
{
    return PrintBinding{.code = AMatriz ? "CASHBOXESCJAM" : "CASHBOXESCAJA",
                        .datasets = {{.userName = "Caja", .dataset = "tbCaja", .slot = "dbDatos1"},
                                     {.userName = "Movimiento", .dataset = "tbMovito", .slot = "dbDatos2"},
                                     {.userName = "Empresa", .dataset = "tbTrabajo", .slot = "dbEmpresa"},
                                     {.userName = "Arqueo", .dataset = "tbArqueo", .slot = "dbDatos3"},
                                     {.userName = "Resumen", .dataset = "tbResumen", .slot = "dbDatos7"}},
                        .textMode = AMatriz};
}

QString campo(TClientDataSet* ds, const char* field)
{
    TField* f = ds->Active() && !ds->IsEmpty() ? ds->FindField(QString::fromLatin1(field)) : nullptr;
    return f ? f->AsString() : QString();
}

} // namespace

TfrmCashBoxesICja::TfrmCashBoxesICja(QObject* AOwner)
    : PrintOutputDialog(QStringLiteral(" Cuadre de Caja "), QStringLiteral("Imprimir Cuadre de Caja"), AOwner)
{
    setObjectName(QStringLiteral("frmCashBoxesICja"));
    setCaption(QStringLiteral("Imprimir Cuadre Caja"));
    lbCajaId = addHeader(QStringLiteral("Caja Nro :"), QStringLiteral("lbCajaId"));
    lbCodigoUsr = addHeader(QStringLiteral("Responsable :"), QStringLiteral("lbCodigoUsr"));
    lbPuestoPC = addHeader(QStringLiteral("Puesto (PC) :"), QStringLiteral("lbPuestoPC"));
    addFormatCheck(QStringLiteral("Impresión solo texto (matrix de puntos)"));
}

TfrmCashBoxesICja::~TfrmCashBoxesICja() = default;

void TfrmCashBoxesICja::doCreateForm(StringList& AParams)
{
    dmPrint = new TdmPrint(this);
    dmLocal = new TdmCashBoxes(this);
    TdmBase* session = dmData();
    if (session)
        dmLocal->setConexion(*session);
    if (!dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    dmPrint->setServerConn(dmLocal->svrCont, session->getEmpresaId());
    // The designs are the module's, whatever variant printed them.
    checkDesignRight(kCashBoxesLibrary);
    bool ok = false;
    FCajaId = AParams.values(QStringLiteral("CajaId")).toInt(&ok);
    if (!ok)
        FCajaId = 0;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getMovimientoCajaArqImpr"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("CajaId"), FCajaId);
        call->getDataSet(dmLocal->tbMovito, dmLocal->tbMovitoFld);
        call->getDataSet(dmLocal->tbCaja, nullptr, QStringLiteral("Caja"), false);
        call->getDataSet(dmLocal->tbArqueo, nullptr, QStringLiteral("Arqueo"), false);
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("Empresa"), false);
    }
    dmLocal->GenerarResumenXCuenta();
    if (dmLocal->tbMovito->Active()) {
        dmLocal->tbMovito->SetIndexFieldNames(QStringLiteral("FormaPagId;FechaDoc;TipoDocId;Documento"));
        dmLocal->tbMovito->First();
    }
    MostrarDatosCaja();
    setFocusCtl(btImprimir);
}

void TfrmCashBoxesICja::MostrarDatosCaja()
{
    TClientDataSet* caja = dmLocal->tbCaja;
    QString fecha;
    if (TField* f = caja->Active() && !caja->IsEmpty() ? caja->FindField(QStringLiteral("FechaApr")) : nullptr; f && !f->IsNull())
        fecha = FormatDateTime(QStringLiteral("dd/mm/yyyy"), f->AsDateTime());
    lbCajaId->setText(campo(caja, "CajaId") + QStringLiteral(" del ") + fecha);
    lbCodigoUsr->setText(campo(caja, "CodigoUsr") + QStringLiteral(" - ") + campo(caja, "NombreUsr"));
    lbPuestoPC->setText(campo(caja, "PuestoPC"));
}

void TfrmCashBoxesICja::imprimir(int ATag)
{
    runPrintBinding(*dmPrint, cuadre(cbIndMatrix->Checked()),
                    [this](const QString& name) { return dmLocal->dataset(name); }, ATag,
                    sessionDesignOptions(*this, kCashBoxesLibrary));
}

QUORLA_REGISTER_FORM(TfrmCashBoxesICja);
