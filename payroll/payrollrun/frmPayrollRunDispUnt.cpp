#include "payroll/payrollrun/frmPayrollRunDispUnt.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "payroll/payrollrun/dmPayrollRunUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/PrivateFile.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/Editors.h"

#include <QBuffer>
#include <QRegularExpression>

namespace {

const QString kPlanosBanco = QStringLiteral("PlanosBanco");
const QString kNoAccount = QStringLiteral("No se ha seleccionado la cuenta de donde se realizaría el pago");

// The bank's name as a file name's start: only the part after its last folder separator,
// so the file always lands in the banks' folder (the rest is ServerFiles' to clean).
QString bankNamePart(const QString& ANombreBanco)
{
    return ANombreBanco.section(QRegularExpression(QStringLiteral("[/\\\\]")), -1);
}

} // namespace

TfrmPayrollRunDisp::TfrmPayrollRunDisp(QObject* AOwner)
    : SheetPrintDialog(QStringLiteral(" Dispersión de Fondos "), QStringLiteral("Imprimir Documento"), AOwner)
{
    setObjectName(QStringLiteral("frmPayrollRunDisp"));
    setCaption(QStringLiteral("Dispersión de Fondos"));
    dbCuenta = new ImageComboBox(this, QStringLiteral("dbCuenta"));
    dbCuenta->setMinimumWidth(320);
    addRow(QStringLiteral("Pagar de :"), dbCuenta);
    addDataViewItem();
    acPlanos = addMenuItem("acPlanos", QStringLiteral("Generar Planos x Bancos"), "bank", [this] { GenerarPlanosxBancos1Click(); });
}

TfrmPayrollRunDisp::~TfrmPayrollRunDisp() = default;

void TfrmPayrollRunDisp::doCreateForm(StringList& AParams)
{
    openSheet(AParams);
    if (TdmBase* session = dmData())
        dbCuenta->setImages(session->ilImages);
    TClientDataSet* detalle = dmLocal->tbDetalle;
    TClientDataSet* cuentas = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDispersionFondosImpr"), QStringLiteral("TNomina"));
        addSheetParams(call.client());
        call->getDataSet(detalle, nullptr, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbPeriodo, nullptr, QStringLiteral("Periodo"), false);
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
        call->getDataSet(cuentas, nullptr, QStringLiteral("Cuentas"), false);
    }
    if (detalle->Active()) {
        detalle->SetIndexFieldNames(QStringLiteral("NombreBco;NombreTerc"));
        detalle->First();
    }
    if (cuentas->Active()) {
        FormHelpers::fillImageCombo(dbCuenta, cuentas, QStringLiteral("NombreCuenta"), QStringLiteral("CuentaId"));
        dbCuenta->Items().Insert(0, QStringLiteral("-- Seleccione una Cuenta de Banco -- "), QString());
    }
    dbCuenta->setItemIndex(-1);
    showHeader(detalle->Active() ? detalle->RecordCount() : 0);
    setFocusCtl(dbCuenta);
}

void TfrmPayrollRunDisp::imprimir(int ATag)
{
    const PrintBinding binding{.code = QStringLiteral("PAYROLLRUNDISP"),
                               .datasets = {{.userName = "Informe", .dataset = "tbDetalle"},
                                            {.userName = "Periodo", .dataset = "tbPeriodo"},
                                            {.userName = "Empresa", .dataset = "tbEmpresa"}}};
    print(binding, ATag, [this] {
        StringList params;
        params.addObject(QStringLiteral("Informe"), dmLocal->tbDetalle);
        FormHelpers::showModalForm(*this, kPayrollRunBpl, QStringLiteral("TfrmPayrollRunDDis"), params);
    });
}

QString TfrmPayrollRunDisp::GenerarPlanosxBancos1Click()
{
    // The prompt item is no account: nothing is asked of the server without one.
    const QString cuenta = dbCuenta->ItemIndex() >= 0 ? dbCuenta->editValue().toString() : QString();
    if (cuenta.isEmpty()) {
        dbCuenta->setFocus();
        throw AppError(kNoAccount);
    }
    const QString folder = PrivateFile::makeFolder(GetTempDirectory() + kPlanosBanco);
    TClientDataSet* periodo = dmLocal->tbPeriodo;
    const QString descPago = (FormHelpers::fieldText(periodo, QStringLiteral("NombrePer")) + QLatin1Char(' ') +
                              FormHelpers::fieldText(periodo, QStringLiteral("NombreTLiq")))
                                 .toUpper();
    QByteArray archivo;
    QString banco;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GenerarArchivoPlanoBanco"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("CuentaId"), cuenta);
        call->AddParam(QStringLiteral("TipoPago"), QStringLiteral("NM"));
        call->AddParam(QStringLiteral("DescPago"), descPago);
        call->AddParam(QStringLiteral("Registros"), dmLocal->tbDetalle);
        call->ExecuteUpdate();
        QBuffer memory(&archivo);
        memory.open(QIODevice::WriteOnly);
        call->getStream(memory, QStringLiteral("Archivo"));
        banco = call->getValueStr(QStringLiteral("NombreBanco"), false);
    }
    // The layout is the bank's, as the server wrote it: saved unchanged, for the user alone.
    const QString file =
        ServerFiles::saveAsNew(archivo, kPlanosBanco, bankNamePart(banco) + QString::number(FPeriodoId), QStringLiteral("txt"));
    DesktopService::instance().openFolder(folder);
    return file;
}

QUORLA_REGISTER_FORM(TfrmPayrollRunDisp);
