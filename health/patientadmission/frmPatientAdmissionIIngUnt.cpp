#include "health/patientadmission/frmPatientAdmissionIIngUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QLabel>
#include <QToolButton>

TfrmBase* newTfrmPatientAdmissionIIng(QObject* AOwner) { return new TfrmPatientAdmissionIIng(AOwner); }

namespace {

// What the list asks printed.
enum class IIngOpcion { Hoja = 0, Etiqueta = 1, Cabecera = 2 };

// A line's whole-number value, 0 when absent or unreadable.
int iingIntParam(StringList& AParams, const QString& AName)
{
    bool ok = false;
    const int v = AParams.values(AName).trimmed().toInt(&ok);
    return ok ? v : 0;
}

} // namespace

TfrmPatientAdmissionIIng::TfrmPatientAdmissionIIng(QObject* AOwner)
    : PrintOutputDialog(QStringLiteral(" Ingreso "), QStringLiteral("Imprimir"), AOwner)
{
    setObjectName(QStringLiteral("frmPatientAdmissionIIng"));
    setFormClassName(QStringLiteral("TfrmPatientAdmissionIIng"));
    setCaption(QStringLiteral("Imprimir Ingreso"));
    // The drop-down's entries by this dialog's names.
    acPreliminar->setObjectName(QStringLiteral("mnPreliminar"));
    acDiseno->setObjectName(QStringLiteral("mnDiseno"));
    lbFactura = addHeader(QStringLiteral("Ingreso Nro :"), QStringLiteral("lbFactura"));
    lbCliente = addHeader(QStringLiteral("Paciente :"), QStringLiteral("lbCliente"));
    cbFormato = new ImageComboBox(this, QStringLiteral("cbFormato"));
    cbFormato->Items().Add(QStringLiteral("Adultos"), QStringLiteral("A"));
    cbFormato->Items().Add(QStringLiteral("Niños"), QStringLiteral("N"));
    cbFormato->setItemIndex(0);
    addRow(QStringLiteral("Formato :"), cbFormato);
    for (QLabel* l : findChildren<QLabel*>())
        if (l->buddy() == cbFormato)
            lbFormato = l;
    if (lbFormato)
        lbFormato->setObjectName(QStringLiteral("lbFormato"));
}

TfrmPatientAdmissionIIng::~TfrmPatientAdmissionIIng() = default;

void TfrmPatientAdmissionIIng::doCreateForm(StringList& AParams)
{
    TdmBase* session = dmData();
    if (!session)
        throw AppError(QStringLiteral("No hay una sesión activa para imprimir el ingreso."));
    dmLocal = new TdmPatientAdmission(this);
    dmPrint = new TdmPrint(this);
    dmLocal->setConexion(*session);
    dmPrint->setServerConn(dmLocal->svrCont, session->getEmpresaId());
    checkDesignRight(PatientAdmissionRights::kPrograma);
    FIngreso = iingIntParam(AParams, QStringLiteral("IngresoId"));
    FOpcion = iingIntParam(AParams, QStringLiteral("Opcion"));
    FormHelpers::ScopeExit close([this] { dmLocal->svrCont->CloseConexion(); });

    // The admission's rows take their computed fields (age, sex, ...) as they arrive.
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getIngresoImpr"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngreso);
        call->getDataSet(dmLocal->tbIngreso, dmLocal->tbIngresoFld);
        call->getDataSet(dmLocal->tbDetalle, nullptr, QStringLiteral("Detalle"), false);
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    }

    TClientDataSet* ingreso = dmLocal->tbIngreso;
    if (!ingreso->Active() || ingreso->IsEmpty())
        throw AppError(QStringLiteral("El servidor no devolvió el ingreso a imprimir."));
    QString factura = QString::number(FIngreso);
    const TField* fecha = ingreso->FindField(QStringLiteral("FechaEnt"));
    if (fecha && !ingreso->IsEmpty() && !fecha->IsNull())
        factura += QStringLiteral(" del ") + fecha->AsDateTime().toString(QStringLiteral("dd/MM/yyyy"));
    lbFactura->setText(factura);
    lbCliente->setText(FormHelpers::fieldText(ingreso, QStringLiteral("NumeroNit")) + QStringLiteral(" - ") +
                       FormHelpers::fieldText(ingreso, QStringLiteral("NombreBen")));

    cbFormato->setVisible(FOpcion == int(IIngOpcion::Etiqueta));
    if (lbFormato)
        lbFormato->setVisible(FOpcion == int(IIngOpcion::Etiqueta));
    if (FOpcion == int(IIngOpcion::Etiqueta) || FOpcion == int(IIngOpcion::Cabecera))
        setCaption(FOpcion == int(IIngOpcion::Etiqueta) ? QStringLiteral("Imprimir Etiqueta") : QStringLiteral("Imprimir Cabecero"));
    // The label and the header print the admission's risk variables (any option other
    // than the sheet and the header prints the label, so it reads them too).
    if (printsVariables()) {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getVariablesRiesgo"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngreso);
        call->getDataSet(dmLocal->tbTrabajo);
        cbFormato->setImages(session->ilImages);
    }
    setFocusCtl(btImprimir);
}

bool TfrmPatientAdmissionIIng::printsVariables() const { return FOpcion != int(IIngOpcion::Hoja); }

QString TfrmPatientAdmissionIIng::reportCode() const
{
    if (FOpcion == int(IIngOpcion::Hoja))
        return QStringLiteral("PATIENTADMISSIONINGR");
    if (FOpcion == int(IIngOpcion::Cabecera))
        return QStringLiteral("PATIENTADMISSIONIPCB");
    return cbFormato->editValue().toString() == QLatin1String("A") ? QStringLiteral("PATIENTADMISSIONETIQ")
                                                                   : QStringLiteral("PATIENTADMISSIONETIQN");
}

// Tag 0 prints (the dialog then closes, also when the report could not be made),
// 1 previews, 2 designs; the label's design follows the format chosen at that moment.
void TfrmPatientAdmissionIIng::imprimir(int ATag)
{
    PrintBinding binding{.code = reportCode(),
                         .datasets = {{.userName = "Ingreso", .dataset = "tbIngreso"},
                                      {.userName = "Empresa", .dataset = "tbEmpresa"},
                                      {.userName = "Servicios", .dataset = "tbDetalle"}}};
    if (printsVariables())
        binding.datasets.append(PrintDataSet{.userName = "Variables", .dataset = "tbTrabajo"});
    runBindingOutput(*dmPrint, binding, [this](const QString& name) { return dmLocal->dataset(name); }, ATag);
}
