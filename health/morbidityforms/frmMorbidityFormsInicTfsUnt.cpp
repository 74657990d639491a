#include "health/morbidityforms/frmMorbidityFormsInicTfsUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/morbidityforms/MorbidityFormsForms.h"
#include "health/morbidityforms/MorbidityTransfusion.h"
#include "health/morbidityforms/dmMorbidityFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmBase* newTfrmMorbidityFormsInicTfs(QObject* AOwner)
{
    return new TfrmMorbidityFormsInicTfs(AOwner);
}

TfrmMorbidityFormsInicTfs::TfrmMorbidityFormsInicTfs(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmMorbidityFormsInicTfs"));
    setCaption(QStringLiteral("Inicio Transfusión"));
    auto* layout = new QVBoxLayout(this);
    pcDatos = new PageControl(this, QStringLiteral("pcDatos"));
    tsCaptura = pcDatos->addSheet(QStringLiteral("tsCaptura"), QStringLiteral("Iniciar Transfusión"));
    auto* grid = new QGridLayout(tsCaptura);
    edFechaIni = new DateEdit(tsCaptura, QStringLiteral("edFechaIni"));
    edHoraIni = new TimeEdit(tsCaptura, QStringLiteral("edHoraIni"));
    auto* fecha = new QLabel(QStringLiteral("Fecha y Hora  :"), tsCaptura);
    fecha->setBuddy(edFechaIni);
    grid->addWidget(fecha, 0, 0);
    grid->addWidget(edFechaIni, 0, 1);
    grid->addWidget(edHoraIni, 0, 2);
    pnMotivo = new QWidget(tsCaptura);
    pnMotivo->setObjectName(QStringLiteral("pnMotivo"));
    auto* motivo = new QGridLayout(pnMotivo);
    motivo->setContentsMargins(0, 0, 0, 0);
    edCausaE = new ImageComboBox(pnMotivo, QStringLiteral("edCausaE"));
    auto* lbMotivo = new QLabel(QStringLiteral("Motivo :"), pnMotivo);
    lbMotivo->setBuddy(edCausaE);
    motivo->addWidget(lbMotivo, 0, 0);
    motivo->addWidget(edCausaE, 0, 1);
    grid->addWidget(pnMotivo, 1, 0, 1, 3);
    grid->setRowStretch(2, 1);
    layout->addWidget(pcDatos, 1);
    FormHelpers::addDialogButtons(this, layout, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
}

TfrmMorbidityFormsInicTfs::~TfrmMorbidityFormsInicTfs() = default;

void TfrmMorbidityFormsInicTfs::doCreateForm(StringList& AParams)
{
    pcDatos->setActivePage(tsCaptura);
    setFocusCtl(edFechaIni);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión abierta."));
    if (dm->ilImages)
        edCausaE->setImages(dm->ilImages);
    dmLocal = new TdmMorbidityForms(this);
    dmLocal->setConexion(*dm);
    FReservId = morbiditytrf::paramInt(AParams, "ReservId");
    FComponenTrsId = morbiditytrf::paramInt(AParams, "ComponenTrsId");
    FItemId = morbiditytrf::paramInt(AParams, "ItemId");
    FOperacion = getRecOperation(AParams);
    TClientDataSet* trabajo = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GetResultComponent"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("ReservId"), FReservId);
        call->AddParam(QStringLiteral("UnidadId"), FComponenTrsId);
        call->AddParam(QStringLiteral("ItemId"), FItemId);
        trabajo->Close();
        call->getDataSet(trabajo);
        // Whether the unit starts or ends is read from its row: without it, a unit in
        // transfusion would be started again.
        if (!trabajo->Active() || trabajo->IsEmpty())
            throw AppError(QStringLiteral("No fue posible leer la unidad de la transfusión."));
        FFechaI = morbiditytrf::rowDate(trabajo, QStringLiteral("FechaIni"));
        FEstado = FormHelpers::fieldText(trabajo, QStringLiteral("Estado"));
        FFechaIni = TransfusionLines::serverTime(call.client(), *trabajo);
    }
    FCausaE = QStringLiteral("TR");
    const bool started = morbiditytrf::dateSet(FFechaI);
    tsCaptura->setCaption(QStringLiteral("Iniciar Transfusión"));
    pnMotivo->setVisible(started);
    if (started) {
        tsCaptura->setCaption(QStringLiteral("Finalizar Transfusión"));
        setCaption(QStringLiteral("Finalizar Transfusión"));
    }
    if (morbiditytrf::dateSet(FFechaIni)) {
        edFechaIni->setDate(naive::dateTime(FFechaIni.date()));
        edHoraIni->setEditValue(naive::timeOnly(FFechaIni.time()));
    }
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getCausaEstado"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("GrupoId"), QStringLiteral("PS"));
        call->AddParam(QStringLiteral("Estado"), QStringLiteral("CE"));
        trabajo->Close();
        call->getDataSet(trabajo);
    }
    FormHelpers::fillImageCombo(edCausaE, trabajo, QStringLiteral("NombreEstd"), QStringLiteral("CausaEst"));
    edCausaE->setItemIndex(-1);
}

void TfrmMorbidityFormsInicTfs::btAceptarClick()
{
    VerificarOnExits(this);
    // The transfusion's moment is what the line keeps: never the empty date.
    if (edFechaIni->isNull())
        RaiseException(edFechaIni, QStringLiteral("No se ha especificado la fecha de la transfusión"));
    if (morbiditytrf::dateSet(FFechaI) && edCausaE->ItemIndex() < 0)
        RaiseException(edCausaE, QStringLiteral("No se ha especificado la causa de la finalización"));
    const QDateTime momento =
        naive::dateTime(edFechaIni->Date().date(), edHoraIni->isNull() ? QTime(0, 0) : edHoraIni->Time());
    // A transfusion cannot end before it started: its time would come out negative. The
    // editors hold minutes, so the start counts from its minute.
    if (morbiditytrf::dateSet(FFechaI)) {
        const QDateTime inicio = naive::dateTime(FFechaI.date(), QTime(FFechaI.time().hour(), FFechaI.time().minute()));
        if (momento < inicio)
            RaiseException(edFechaIni, QStringLiteral("La fecha de finalización no puede ser anterior al inicio de la transfusión (%1)")
                                           .arg(inicio.toString(QStringLiteral("dd/MM/yyyy HH:mm"))));
    }
    if (edCausaE->ItemIndex() >= 0)
        FCausaE = edCausaE->editValue().toString();
    TClientDataSet* trabajo = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("IniciaTransfusion"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Fecha"), momento);
        call->AddParam(QStringLiteral("ReservId"), FReservId);
        call->AddParam(QStringLiteral("ComponenTrsId"), FComponenTrsId);
        call->AddParam(QStringLiteral("ItemId"), FItemId);
        call->AddParam(QStringLiteral("Estado"), FEstado);
        call->AddParam(QStringLiteral("CausaEst"), FCausaE);
        trabajo->Close();
        call->getDataSet(trabajo);
    }
    AddResultParam(QStringLiteral("Medicamento"), static_cast<QObject*>(trabajo), true);
    AddResultParam(QStringLiteral("Operacion"), 1);
    // Recorded: a monitor that fails to take it never holds it open to be sent again.
    CloseSaved(mrOk);
}
