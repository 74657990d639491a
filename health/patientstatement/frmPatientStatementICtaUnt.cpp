#include "health/patientstatement/frmPatientStatementICtaUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/common/AgeMath.h"
#include "health/patientstatement/dmPatientStatementUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QToolButton>

using FormHelpers::fieldText;

namespace {

const AdmissionPrintSpec kEstadoCuenta{
    .objectName = "frmPatientStatementICta",
    .caption = "Imprimir Estado de Cuenta",
    .page = " Estado de Cuenta ",
    .method = "getEstadoCuentaIngImp",
    .rows = "tbTrabajo",
    .order = {"CodigoGrp", "CodigoProd", "FechaNov"},
    .binding = {.code = "PATIENTSTATEMENTIMP",
                .datasets = {{.userName = "Documento", .dataset = "tbIngreso"},
                             {.userName = "Detalle", .dataset = "tbTrabajo"},
                             {.userName = "Empresa", .dataset = "tbEmpresa"}}},
    .designProgram = "HEALTHINVOICES.BPL"};

const AdmissionPrintSpec kMovimientos{
    .objectName = "frmPatientStatementIMov",
    .caption = "Imprimir Movimientos Facturados/Consumidos",
    .page = "Movimientos",
    .method = "getMovimientoIng",
    .rows = "tbDespacho",
    .order = {},
    .binding = {.code = "PATIENTSTATEMENTMOV",
                .datasets = {{.userName = "Ingreso", .dataset = "tbIngreso"},
                             {.userName = "Movimiento", .dataset = "tbDespacho"},
                             {.userName = "Empresa", .dataset = "tbEmpresa"}}},
    .designProgram = "PATIENTSTATEMENT.BPL"};

} // namespace

TfrmPatientStatementICta::TfrmPatientStatementICta(QObject* AOwner) : TfrmPatientStatementICta(kEstadoCuenta, AOwner) {}

TfrmPatientStatementICta::TfrmPatientStatementICta(const AdmissionPrintSpec& ASpec, QObject* AOwner)
    : PrintOutputDialog(ASpec.page, QStringLiteral("Imprimir Factura"), AOwner), FSpec(ASpec)
{
    setObjectName(FSpec.objectName);
    setCaption(FSpec.caption);
    lbHistoria = addHeader(QStringLiteral("Historia :"), QStringLiteral("lbHistoria"));
    lbEntidad = addHeader(QStringLiteral("Entidad :"), QStringLiteral("lbEntidad"));
    lbContrato = addHeader(QStringLiteral("Contrato :"), QStringLiteral("lbContrato"));
    tbEdadFld = new TClientDataSet(QStringLiteral("tbEdadFld"), this);
    for (const char* f : {"EdadAA", "EdadMM", "EdadDD"})
        tbEdadFld->FieldDefs().Add(QString::fromLatin1(f), ftInteger);
    tbEdadFld->CreateDataSet();
}

TfrmPatientStatementIMov::TfrmPatientStatementIMov(QObject* AOwner) : TfrmPatientStatementICta(kMovimientos, AOwner) {}

TfrmPatientStatementICta::~TfrmPatientStatementICta() = default;

void TfrmPatientStatementICta::tbIngresoBeforePost(TClientDataSet& ds)
{
    TField* nac = ds.FindField(QStringLiteral("FechaNac"));
    TField* ent = ds.FindField(QStringLiteral("FechaEnt"));
    if (!nac || !ent || nac->IsNull() || ent->IsNull())
        return;
    const AgeMath::Age age = AgeMath::approximateAge(nac->AsDateTime(), ent->AsDateTime());
    const std::pair<const char*, int> parts[] = {{"EdadAA", age.years}, {"EdadMM", age.months}, {"EdadDD", age.days}};
    for (const auto& [name, value] : parts)
        if (TField* f = ds.FindField(QString::fromLatin1(name)))
            f->SetAsInteger(value);
}

void TfrmPatientStatementICta::doCreateForm(StringList& AParams)
{
    TdmBase* session = dmData();
    if (!session)
        throw AppError(QStringLiteral("No hay una sesión activa para imprimir el Estado de Cuenta."));
    dmLocal = new TdmPatientStatement(this);
    dmPrint = new TdmPrint(this);
    dmLocal->setConexion(*session);
    dmPrint->setServerConn(dmLocal->svrCont, session->getEmpresaId());
    checkDesignRight(FSpec.designProgram);
    bool ok = false;
    FIngresoId = AParams.values(QStringLiteral("IngresoId")).trimmed().toInt(&ok);
    if (!ok)
        FIngresoId = 0;
    TClientDataSet* ingreso = dmLocal->tbIngreso;
    TClientDataSet* detalle = dmLocal->dataset(FSpec.rows);
    {
        ingreso->BeforePost = tbIngresoBeforePost;
        FormHelpers::ScopeExit detach([ingreso] { ingreso->BeforePost = nullptr; });
        if (detalle->Active())
            detalle->SetIndexFieldNames(QString());
        TTCPClientCall call(*dmLocal->svrCont, FSpec.method, QStringLiteral("THospitalInf"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->getDataSet(detalle, nullptr, QStringLiteral("result"), true);
        call->getDataSet(ingreso, tbEdadFld, QStringLiteral("Ingreso"), false);
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    }
    // Both prints are of the admission: without its record nothing is printed.
    if (!ingreso->Active() || ingreso->IsEmpty())
        throw AppError(QString::fromUtf8("El servidor no devolvió el ingreso %1 para imprimir").arg(FIngresoId));
    if (detalle->Active()) {
        QStringList order;
        for (const QString& f : FSpec.order)
            if (detalle->FindField(f))
                order << f;
        if (!order.isEmpty())
            detalle->SetIndexFieldNames(order.join(QLatin1Char(';')));
        detalle->First();
    }
    const auto text = [ingreso](const char* f) { return fieldText(ingreso, QString::fromLatin1(f)); };
    lbHistoria->setText(text("NumeroNit") + QStringLiteral(" - ") + text("NombreBen"));
    lbEntidad->setText(text("CodigoFdo") + QStringLiteral(" - ") + text("NombreFdo"));
    lbContrato->setText(text("ContratoNro") + QStringLiteral(" - ") + text("Objeto"));
    dmPrint->CargarInforme(FSpec.binding.code);
    setFocusCtl(btImprimir);
}

void TfrmPatientStatementICta::imprimir(int ATag)
{
    runPrintBinding(*dmPrint, FSpec.binding, [this](const QString& name) { return dmLocal->dataset(name); }, ATag,
                    sessionDesignOptions(*this, FSpec.designProgram));
}

QUORLA_REGISTER_FORM(TfrmPatientStatementICta);
QUORLA_REGISTER_FORM(TfrmPatientStatementIMov);
