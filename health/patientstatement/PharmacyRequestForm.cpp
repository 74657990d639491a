#include "health/patientstatement/PharmacyRequestForm.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/patientstatement/StatementRows.h"
#include "health/patientstatement/dmPatientStatementUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

PharmacyRequestForm::PharmacyRequestForm(const QString& AObjectName, const QString& ATab, QObject* AOwner)
    : TfrmBase(AOwner)
{
    setObjectName(AObjectName);
    setCaption(QStringLiteral("Solicitud a Farmacia"));
    resize(820, 520);
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    tbSolicitudFld = new TClientDataSet(QStringLiteral("tbSolicitudFld"), this);

    auto* layout = new QVBoxLayout(this);
    auto* head = new QWidget(this);
    head->setObjectName(QStringLiteral("pnBodega"));
    auto* form = new QFormLayout(head);
    cbBodega = new ImageComboBox(head, QStringLiteral("cbBodega"));
    form->addRow(QStringLiteral("Bodega Origen :"), cbBodega);
    layout->addWidget(head);
    auto* pages = new PageControl(this, QStringLiteral("pcSolicitud"));
    QWidget* sheet = pages->addSheet(QStringLiteral("tsSolicitud"), ATab);
    FPage = new QVBoxLayout(sheet);
    layout->addWidget(pages, 1);
    FormHelpers::addDialogButtons(this, layout, btAceptar, btCancelar, QStringLiteral("Aceptar"));
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
}

PharmacyRequestForm::~PharmacyRequestForm()
{
    if (FLines)
        FLines->setDataSource(nullptr);
    dsDetalle->SetDataSet(nullptr);
}

void PharmacyRequestForm::openSession(StringList& AParams, bool AFind)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para la Solicitud a Farmacia."));
    if (!dmLocal) {
        dmLocal = new TdmPatientStatement(this);
        dmLocal->setConexion(*dm, AFind);
        cbBodega->setImages(dm->ilImages);
    }
    const auto number = [&](const char* name) { return StrToIntDef(AParams.values(QLatin1String(name)).trimmed(), 0); };
    FIngresoId = number("IngresoId");
    FNovedadId = number("NovedadId");
}

void PharmacyRequestForm::setLinesGrid(GridView* AGrid)
{
    FLines = AGrid;
}

void PharmacyRequestForm::CargarBodegas()
{
    patientstatement::loadWarehouses(*cbBodega, dmLocal->tbBodegas, dmLocal->tbIngreso);
}

void PharmacyRequestForm::checkQuantities(const QString& ANone, const std::function<QString(TClientDataSet&)>& ACheck)
{
    TClientDataSet* lines = dmLocal->tbDetalle;
    bool any = false;
    if (lines->Active())
        for (lines->First(); !lines->Eof(); lines->Next()) {
            // Compared as money, so a quantity is never judged through a binary fraction.
            const Currency cantidad = FormHelpers::fieldMoney(lines, QStringLiteral("CantidadReq"));
            if (cantidad < Currency())
                throw AppError(QString::fromUtf8("La cantidad especificada no es un valor válido"));
            if (cantidad > Currency()) {
                any = true;
                if (ACheck)
                    if (const QString refused = ACheck(*lines); !refused.isEmpty())
                        throw AppError(refused);
            }
        }
    if (!any)
        throw AppError(ANone);
}

void PharmacyRequestForm::btAceptarClick()
{
    // A quantity refused as typed keeps the dialog open with it: the request is never made
    // without it.
    if (FLines && !FLines->postEditor())
        return;
    ValidarDatosEntrada();
    // Without a source warehouse the server would get a request from nowhere.
    const QVariant bodega = cbBodega->editValue();
    if (!bodega.isValid())
        RaiseException(cbBodega, QStringLiteral("No se ha especificado la Bodega Origen"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GenerarSolicitudInv"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        call->AddParam(QStringLiteral("BodegaId"), int64_t(bodega.toLongLong()));
        call->AddParam(QStringLiteral("Detalle"), dmLocal->tbDetalle);
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
    }
    AddResultParam(QStringLiteral("Solicitud"), dmLocal->tbTrabajo, true);
    // The request is made: the dialog closes even when the opener then fails with its
    // result, so a second Aceptar never asks the pharmacy for the same lines again.
    CloseSaved(mrOk);
}
