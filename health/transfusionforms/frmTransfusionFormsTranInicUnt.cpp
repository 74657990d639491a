#include "health/transfusionforms/frmTransfusionFormsTranInicUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/transfusionforms/TransfusionFormsCommon.h"
#include "health/transfusionforms/TransfusionFormsForms.h"
#include "health/transfusionforms/dmTransfusionFormsUnt.h"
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

TfrmBase* newTfrmTransfusionFormsTranInic(QObject* AOwner)
{
    return new TfrmTransfusionFormsTranInic(AOwner);
}

TfrmTransfusionFormsTranInic::TfrmTransfusionFormsTranInic(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmTransfusionFormsTranInic"));
    setCaption(QStringLiteral("Inicio Transfusión"));
    auto* layout = new QVBoxLayout(this);
    pcDatos = new PageControl(this, QStringLiteral("pcDatos"));
    tsCaptura = pcDatos->addSheet(QStringLiteral("tsCaptura"), QStringLiteral("Iniciar Transfusión"));
    auto* grid = new QGridLayout(tsCaptura);
    auto label = [this](const QString& text, QWidget* buddy, QWidget* parent) {
        auto* l = new QLabel(text, parent);
        l->setBuddy(buddy);
        return l;
    };
    edFechaIni = new DateEdit(tsCaptura, QStringLiteral("edFechaIni"));
    edHoraIni = new TimeEdit(tsCaptura, QStringLiteral("edHoraIni"));
    grid->addWidget(label(QStringLiteral("Fecha y Hora  :"), edFechaIni, tsCaptura), 0, 0);
    grid->addWidget(edFechaIni, 0, 1);
    grid->addWidget(edHoraIni, 0, 2);

    pnMotivo = new QWidget(tsCaptura);
    pnMotivo->setObjectName(QStringLiteral("pnMotivo"));
    auto* motivo = new QGridLayout(pnMotivo);
    motivo->setContentsMargins(0, 0, 0, 0);
    edCausaE = new ImageComboBox(pnMotivo, QStringLiteral("edCausaE"));
    edCausaE->Items().Add(QStringLiteral("Transfusión Suspendida"), QStringLiteral("SU"));
    edCausaE->Items().Add(QStringLiteral("Transfusión Finalizada"), QStringLiteral("."));
    edCausaE->setItemIndex(-1);
    edVolumenTrsf = new CalcEdit(pnMotivo, QStringLiteral("edVolumenTrsf"));
    edVolumenTrsf->setValue(0);
    motivo->addWidget(label(QStringLiteral("Motivo :"), edCausaE, pnMotivo), 0, 0);
    motivo->addWidget(edCausaE, 0, 1, 1, 2);
    motivo->addWidget(label(QStringLiteral("Volumen Total Transfundido * :"), edVolumenTrsf, pnMotivo), 1, 0);
    motivo->addWidget(edVolumenTrsf, 1, 1);
    motivo->addWidget(new QLabel(QStringLiteral("ml."), pnMotivo), 1, 2);
    grid->addWidget(pnMotivo, 1, 0, 1, 3);
    grid->setRowStretch(2, 1);
    layout->addWidget(pcDatos, 1);
    FormHelpers::addDialogButtons(this, layout, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
}

TfrmTransfusionFormsTranInic::~TfrmTransfusionFormsTranInic() = default;

void TfrmTransfusionFormsTranInic::doCreateForm(StringList& AParams)
{
    tbParamsI = new TClientDataSet(QStringLiteral("tbParamsI"), this);
    tbParamsI->FieldDefs().Add(QStringLiteral("SolicitaId"), ftInteger);
    tbParamsI->FieldDefs().Add(QStringLiteral("ComponentId"), ftInteger);
    tbParamsI->FieldDefs().Add(QStringLiteral("ItemId"), ftInteger);
    tbParamsI->FieldDefs().Add(QStringLiteral("Estado"), ftString, 4);
    tbParamsI->FieldDefs().Add(QStringLiteral("CausaEst"), ftString, 4);
    tbParamsI->FieldDefs().Add(QStringLiteral("Volumen"), ftFloat);
    tbParamsI->FieldDefs().Add(QStringLiteral("Fecha"), ftDateTime);
    tbParamsI->CreateDataSet();
    pcDatos->setActivePage(tsCaptura);
    setFocusCtl(edFechaIni);

    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión abierta."));
    dmLocal = new TdmTransfusionForms(this);
    dmLocal->setConexion(*dm);
    FReservId = transfusion::paramInt(AParams, "SolicitaId");
    FComponenTrsId = transfusion::paramInt(AParams, "ComponentId");
    FItemId = transfusion::paramInt(AParams, "ItemId");
    FOperacion = getRecOperation(AParams);

    TClientDataSet* trabajo = dmLocal->tbTrabajo;
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GetResultComponent"), transfusion::kServer);
    call->AddParam(QStringLiteral("SolicitaId"), FReservId);
    call->AddParam(QStringLiteral("UnidadId"), FComponenTrsId);
    call->AddParam(QStringLiteral("ItemId"), FItemId);
    trabajo->Close();
    call->getDataSet(trabajo);
    // Whether the unit starts or ends is read from its row: without it, a unit in
    // transfusion would be started again.
    if (!trabajo->Active() || trabajo->IsEmpty())
        throw AppError(QStringLiteral("No fue posible leer la unidad de la transfusión."));
    const QDateTime inicio = transfusion::rowDate(trabajo, QStringLiteral("FechaIni"));
    const bool started = transfusion::isSet(inicio);
    FInicio = started ? inicio : QDateTime();
    tsCaptura->setCaption(QStringLiteral("Iniciar Transfusión"));
    pnMotivo->setVisible(started);
    FEstado = QStringLiteral("AC");
    FCausaE = QStringLiteral("TR");
    if (started) {
        tsCaptura->setCaption(QStringLiteral("Finalizar Transfusión"));
        setCaption(QStringLiteral("Finalizar Transfusión"));
        FEstado = QStringLiteral("CE");
    }

    FFechaIni = TransfusionLines::serverTime(call.client(), *trabajo);
    if (transfusion::isSet(FFechaIni)) {
        edFechaIni->setDate(naive::dateTime(FFechaIni.date()));
        edHoraIni->setEditValue(naive::timeOnly(FFechaIni.time()));
    }
}

void TfrmTransfusionFormsTranInic::btAceptarClick()
{
    VerificarOnExits(this);
    const bool ending = FEstado == QLatin1String("CE");
    // The transfusion's moment is what the line keeps: never the empty date.
    if (edFechaIni->isNull())
        RaiseException(edFechaIni, QStringLiteral("No se ha especificado la fecha de la transfusión"));
    if (ending) {
        if (edVolumenTrsf->Value() <= 0)
            RaiseException(edVolumenTrsf, QStringLiteral("No se ha especificado el volumen total Transfundido"));
        if (edCausaE->ItemIndex() < 0)
            RaiseException(edCausaE, QStringLiteral("no se ha especificado Motivo de la finalizacion"));
    }
    const QDateTime momento = naive::dateTime(edFechaIni->Date().date(), edHoraIni->isNull() ? QTime(0, 0) : edHoraIni->Time());
    // A transfusion cannot end before it started: its time would come out negative. The
    // editors hold minutes, so the start counts from its minute.
    if (ending && FInicio.isValid()) {
        const QDateTime inicio = naive::dateTime(FInicio.date(), QTime(FInicio.time().hour(), FInicio.time().minute()));
        if (momento < inicio)
            RaiseException(edFechaIni, QStringLiteral("La fecha de finalización no puede ser anterior al inicio de la transfusión (%1)")
                                           .arg(inicio.toString(QStringLiteral("dd/MM/yyyy HH:mm"))));
    }
    tbParamsI->EmptyDataSet();
    if (edCausaE->ItemIndex() >= 0)
        FCausaE = edCausaE->editValue().toString();
    tbParamsI->Append();
    tbParamsI->FieldByName(QStringLiteral("Fecha"))->SetAsDateTime(momento);
    tbParamsI->FieldByName(QStringLiteral("SolicitaId"))->SetAsInteger(FReservId);
    tbParamsI->FieldByName(QStringLiteral("ComponentId"))->SetAsInteger(FComponenTrsId);
    tbParamsI->FieldByName(QStringLiteral("ItemId"))->SetAsInteger(FItemId);
    tbParamsI->FieldByName(QStringLiteral("Estado"))->SetAsString(FEstado);
    tbParamsI->FieldByName(QStringLiteral("CausaEst"))->SetAsString(FCausaE);
    tbParamsI->FieldByName(QStringLiteral("Volumen"))->SetAsFloat(ending ? edVolumenTrsf->Value() : 0.0);
    tbParamsI->Post();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("IniciaTransfusion"), transfusion::kServer);
        call->AddParam(QStringLiteral("Params"), tbParamsI);
        dmLocal->tbTrabajo->Close();
        call->getDataSet(dmLocal->tbTrabajo);
    }
    AddResultParam(QStringLiteral("Medicamento"), static_cast<QObject*>(dmLocal->tbTrabajo), true);
    AddResultParam(QStringLiteral("Operacion"), 1);
    // Recorded: a monitor that fails to take it never holds it open to be sent again.
    CloseSaved(mrOk);
}
