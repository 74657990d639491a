#include "health/patientadmission/frmPatientAdmissionOrdEUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/patientadmission/OrderLineCapture.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QPushButton>
#include <QVBoxLayout>

using FormHelpers::fieldMoney;
using FormHelpers::fieldText;

TfrmBase* newTfrmPatientAdmissionOrdE(QObject* AOwner) { return new TfrmPatientAdmissionOrdE(AOwner); }

TfrmPatientAdmissionOrdE::TfrmPatientAdmissionOrdE(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientAdmissionOrdE"));
    setCaption(QStringLiteral("Medicamento / Procedimiento"));
    resize(760, 260);
    dsProducto = new TDataSource(QStringLiteral("dsProducto"), this);
    auto* layout = new QVBoxLayout(this);
    FCaptura = std::make_unique<OrderLineCapture>(this, dsProducto, OrderLineCapture::Routes::Editor);
    FCaptura->lbCodigoProc->setText(QStringLiteral("Servicio :"));
    // The pharmacy quantity is corrected here in whole units.
    FCaptura->dbCantidad->setDecimals(0);
    FCaptura->dbCodigoProc->setEnabled(false);
    FCaptura->ttSaldo->hide();
    FCaptura->lbSaldo->hide();
    FCaptura->alwaysWriteText = true;
    FCaptura->calculatorOn = [this] { return FCambiar; };
    layout->addWidget(FCaptura->panel, 1);
    FormHelpers::addDialogButtons(this, layout, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
}

TfrmPatientAdmissionOrdE::~TfrmPatientAdmissionOrdE()
{
    dsProducto->SetDataSet(nullptr);
}

void TfrmPatientAdmissionOrdE::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para modificar la línea."));
    dmLocal = new TdmPatientAdmission(this);
    FCambiar = false;
    dmLocal->setConexion(*dm, false);
    FCaptura->dbEspecialId->setImages(dm->ilImages);
    TClientDataSet* list = getClientDataSet(AParams, QStringLiteral("Producto"));
    if (!list || !list->Active() || list->IsEmpty())
        throw AppError(QStringLiteral("No se ha especificado la línea a modificar."));
    TClientDataSet* buffer = dmLocal->tbProducto;
    CopyRecordCDS(list, buffer, true);

    const QString tipo = fieldText(buffer, QStringLiteral("TipoRegId"));
    FCaptura->showPharmacyQuantity(tipo != QLatin1String("X"));
    const bool medicamento = tipo == QLatin1String("M");
    FCaptura->PnMedicamento->setEnabled(medicamento);
    FCaptura->loadUnits();
    if (fieldText(buffer, QStringLiteral("UndFrec")).isEmpty() && buffer->FindField(QStringLiteral("UndFrec"))) {
        buffer->Edit();
        buffer->FieldByName(QStringLiteral("UndFrec"))->SetAsString(QStringLiteral("H"));
        buffer->Post();
    }
    const bool especialidad = fieldText(buffer, QStringLiteral("Concepto")) == QLatin1String("01");
    FCaptura->showSpecialty(especialidad);
    if (especialidad) {
        auto close = FormHelpers::ScopeExit([this] { dmLocal->svrCont->CloseConexion(); });
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getEspecilidadesMed"), QStringLiteral("THospital"));
        call->getDataSet(dmLocal->tbTrabajo);
        OrderLineCapture::fillSpecialties(FCaptura->dbEspecialId, *dmLocal->tbTrabajo, QStringLiteral("CodigoEsp"));
    }
    FCaptura->loadRoutes();
    dsProducto->SetDataSet(buffer);
    dmLocal->svrCont->CloseConexion();
    FCambiar = true;
    setFocusCtl(medicamento ? static_cast<QWidget*>(FCaptura->dbDosis) : FCaptura->dbPrescripcion);
}

void TfrmPatientAdmissionOrdE::btAceptarClick()
{
    VerificarOnExits();
    TClientDataSet* buffer = dmLocal->tbProducto;
    if (FCaptura->dbCantidad->isVisibleTo(this) && !(fieldMoney(buffer, QStringLiteral("Cantidad")) > Currency())) {
        setFocusCtl(FCaptura->dbCantidad);
        throw AppError(QStringLiteral("No se ha especificado un valor para Cantidad o el valor especificado no es válido"));
    }
    if (buffer->State() != dsBrowse)
        buffer->Post();
    Results().clear();
    AddResultParam(QStringLiteral("Producto"), buffer);
    AddResultParam(QStringLiteral("Operacion"), 1);
    Close(mrOk);
}
