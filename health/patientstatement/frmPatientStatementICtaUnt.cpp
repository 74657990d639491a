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

using FormHelpers::fieldText;

namespace {

const PrintBinding kEstadoCuenta{.code = "PATIENTSTATEMENTIMP",
                                 .datasets = {{.userName = "Documento", .dataset = "tbIngreso"},
                                              {.userName = "Detalle", .dataset = "tbTrabajo"},
                                              {.userName = "Empresa", .dataset = "tbEmpresa"}}};

} // namespace

TfrmPatientStatementICta::TfrmPatientStatementICta(QObject* AOwner)
    : PrintOutputDialog(QStringLiteral(" Estado de Cuenta "), QStringLiteral("Imprimir Factura"), AOwner)
{
    setObjectName(QStringLiteral("frmPatientStatementICta"));
    setCaption(QStringLiteral("Imprimir Estado de Cuenta"));
    lbHistoria = addHeader(QStringLiteral("Historia :"), QStringLiteral("lbHistoria"));
    lbEntidad = addHeader(QStringLiteral("Entidad :"), QStringLiteral("lbEntidad"));
    lbContrato = addHeader(QStringLiteral("Contrato :"), QStringLiteral("lbContrato"));
    tbEdadFld = new TClientDataSet(QStringLiteral("tbEdadFld"), this);
    for (const char* f : {"EdadAA", "EdadMM", "EdadDD"})
        tbEdadFld->FieldDefs().Add(QString::fromLatin1(f), ftInteger);
    tbEdadFld->CreateDataSet();
}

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
    checkDesignRight(QStringLiteral("HEALTHINVOICES.BPL"));
    bool ok = false;
    FIngresoId = AParams.values(QStringLiteral("IngresoId")).trimmed().toInt(&ok);
    if (!ok)
        FIngresoId = 0;
    TClientDataSet* ingreso = dmLocal->tbIngreso;
    TClientDataSet* detalle = dmLocal->tbTrabajo;
    {
        ingreso->BeforePost = tbIngresoBeforePost;
        FormHelpers::ScopeExit detach([ingreso] { ingreso->BeforePost = nullptr; });
        if (detalle->Active())
            detalle->SetIndexFieldNames(QString());
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getEstadoCuentaIngImp"), QStringLiteral("THospitalInf"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->getDataSet(detalle, nullptr, QStringLiteral("result"), true);
        call->getDataSet(ingreso, tbEdadFld, QStringLiteral("Ingreso"), false);
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    }
    if (detalle->Active()) {
        QStringList order;
        for (const char* f : {"CodigoGrp", "CodigoProd", "FechaNov"})
            if (detalle->FindField(QString::fromLatin1(f)))
                order << QString::fromLatin1(f);
        detalle->SetIndexFieldNames(order.join(QLatin1Char(';')));
        detalle->First();
    }
    const auto text = [ingreso](const char* f) { return fieldText(ingreso, QString::fromLatin1(f)); };
    lbHistoria->setText(text("NumeroNit") + QStringLiteral(" - ") + text("NombreBen"));
    lbEntidad->setText(text("CodigoFdo") + QStringLiteral(" - ") + text("NombreFdo"));
    lbContrato->setText(text("ContratoNro") + QStringLiteral(" - ") + text("Objeto"));
    dmPrint->CargarInforme(kEstadoCuenta.code);
    setFocusCtl(btImprimir);
}

void TfrmPatientStatementICta::imprimir(int ATag)
{
    PrintActionOptions options;
    options.canDesign = [this] {
        TdmBase* session = dmData();
        return session && session->getPermiso(QStringLiteral("HEALTHINVOICES.BPL"), QStringLiteral("DSG"));
    };
    runPrintBinding(*dmPrint, kEstadoCuenta, [this](const QString& name) { return dmLocal->dataset(name); }, ATag, options);
}

QUORLA_REGISTER_FORM(TfrmPatientStatementICta);
