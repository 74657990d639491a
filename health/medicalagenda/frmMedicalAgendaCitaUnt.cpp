#include "health/medicalagenda/frmMedicalAgendaCitaUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/medicalagenda/AgendaPatientPanel.h"
#include "health/medicalagenda/AgendaRequestBox.h"
#include "health/medicalagenda/dmMedicalAgendaUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using FormHelpers::fieldInt;
using FormHelpers::fieldText;


TfrmMedicalAgendaCita::TfrmMedicalAgendaCita(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmMedicalAgendaCita"));
    setCaption(QStringLiteral("Asignar Cita Médica"));
    resize(980, 680);
    buildComponents();
}

TfrmMedicalAgendaCita::~TfrmMedicalAgendaCita() = default;

void TfrmMedicalAgendaCita::buildComponents()
{
    dsRegistro = new TDataSource(QStringLiteral("dsRegistro"), this);
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    auto* layout = new QVBoxLayout(this);
    QWidget* paciente = datos.buildHead(this, layout, dsRegistro, QStringLiteral("Descripcion"), pnEncabezado);
    // The contract, the authorization, the programme and the procedure follow the request.
    auto* contrato = new QWidget(pnEncabezado);
    contrato->setObjectName(QStringLiteral("pnContrato"));
    pnEncabezado->layout()->addWidget(contrato);

    pcDetalle = new PageControl(this, QStringLiteral("pcDetalle"));
    pnPaciente = new AgendaPatientPanel(*this, dsRegistro, paciente, pcDetalle, {}, contrato);
    tsDetalle = pcDetalle->addSheet(QStringLiteral("tsDetalle"), QStringLiteral("Otro(s) Procedimiento(s)"));
    auto* det = new QVBoxLayout(tsDetalle);
    det->setContentsMargins(0, 0, 0, 0);
    acNuevo = FormHelpers::addAction(*acManager, this, QStringLiteral("acNuevo"), QStringLiteral("Nuevo"),
                                     QStringLiteral("new"), 0);
    acEditar = FormHelpers::addAction(*acManager, this, QStringLiteral("acEditar"), QStringLiteral("Editar"),
                                      QStringLiteral("edit"), 1);
    acEliminar = FormHelpers::addAction(*acManager, this, QStringLiteral("acEliminar"), QStringLiteral("Eliminar"),
                                        QStringLiteral("delete"), 2);
    bmProcedimiento = new ToolBar(tsDetalle, QStringLiteral("bmProcedimiento"));
    bmProcedimiento->setWindowTitle(QStringLiteral("Procedimiento"));
    for (Action* a : {acNuevo, acEditar, acEliminar})
        bmProcedimiento->addActionButton(a);
    det->addWidget(bmProcedimiento);
    tvDetalle = new GridView(tsDetalle, QStringLiteral("tvDetalle"));
    tvDetalle->setDataSource(dsDetalle);
    const struct {
        const char* field;
        const char* caption;
        const char* format;
        int width;
    } cols[] = {{"ItemId", "ItemId", "", 50},
                {"CodigoProd", "Código", "", 80},
                {"NombreProd", "Nombre Procedimiento", "", 260},
                {"Descripcion", "Descripción", "", 200},
                {"Cantidad", "Cantidad", "#,##0.00", 70}};
    for (const auto& c : cols)
        tvDetalle->addColumn(QStringLiteral("tvDetalle") + QLatin1String(c.field), QLatin1String(c.field),
                             QString::fromUtf8(c.caption), c.width)
            ->DisplayFormat = QLatin1String(c.format);
    det->addWidget(tvDetalle, 1);
    layout->addWidget(pcDetalle, 1);
    FormHelpers::addDialogButtons(this, layout, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });

    acNuevo->setUpdateHandler([](Action& a) { a.setEnabled(a.hasExecuteHandler()); });
    for (Action* a : {acEditar, acEliminar})
        a->setUpdateHandler([this](Action& self) { self.setEnabled(self.hasExecuteHandler() && GridHaveRecords(tvDetalle)); });
    for (Action* a : {acNuevo, acEditar, acEliminar})
        a->setExecuteHandler([this](Action& self) { acNuevoExecute(self.Tag()); });
    datos.dbServicio->OnChange = [this] { dbServicioPropertiesChange(); };
}

void TfrmMedicalAgendaCita::setIniParams()
{
    TdmBase* dm = dmData();
    FormHelpers::setActionImages(dm, *acManager);
    if (dm->ilImages)
        bmProcedimiento->setImages(dm->ilImages);
}

void TfrmMedicalAgendaCita::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para asignar la cita."));
    setIniParams();
    dmLocal = pnPaciente->openDialog(*dm, datos, {tvDetalle});
    FCitaId = AParams.values(QStringLiteral("CitaId")).trimmed().toInt();
    FOperacion = getRecOperation(AParams);
    // Typing in the lookups starts once the form is built, whatever happened.
    FormHelpers::ScopeExit activar([this] { pnPaciente->activate(); });

    TClientDataSet* reg = dmLocal->tbRegistro;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getCitaAgenda"), kAgendaServer);
        call->AddParam(QStringLiteral("CitaId"), FCitaId);
        call->getDataSet(reg, dmLocal->tbRegistroFld);
        call->getDataSet(dmLocal->tbContrato, nullptr, QStringLiteral("Contrato"), false);
    }
    if (!reg->Active() || reg->IsEmpty())
        throw AppError(QStringLiteral("No es posible asignar la cita. No se encontro el registro de la cita"));
    reg->First();
    defaults();
    const int programa = fieldInt(reg, QStringLiteral("ProgPyPId"));
    pnPaciente->findHosp()->BuscarProcedimiento(pnPaciente->dbProcedimiento, programa > 0 ? programa : 0);
    dsRegistro->SetDataSet(reg);

    const QString estado = fieldText(reg, QStringLiteral("Estado"));
    if (estado != QLatin1String("AC")) {
        pnPaciente->dbBeneficiId->setEnabled(false);
        pnPaciente->btNuevoBen->setEnabled(false);
        if (estado != QLatin1String("BN")) {
            setControlReadOnly(pnEncabezado, true);
            for (QWidget* w : std::initializer_list<QWidget*>{btAceptar, datos.dbServicio, datos.dbPrioridad})
                w->setEnabled(false);
        }
        pnPaciente->llenarContratos();
        pnPaciente->dbContratoIdPropertiesChange();
        dbServicioPropertiesChange();
        pnPaciente->CargarHistoricoCitas();
        pnPaciente->DerechosPyP();
    } else {
        dbServicioPropertiesChange();
    }

    if (FOperacion == rcAdd) {
        if (dmLocal->tbDetalle->Active())
            dmLocal->tbDetalle->EmptyDataSet();
    } else if (FOperacion == rcMod) {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProductosCita"), kAgendaServer);
        call->AddParam(QStringLiteral("CitaId"), FCitaId);
        call->getDataSet(dmLocal->tbDetalle);
        pcDetalle->setActivePage(tsDetalle);
    }
    dsDetalle->SetDataSet(dmLocal->tbDetalle);
    setFocusCtl(estado == QLatin1String("AC") ? static_cast<QWidget*>(pnPaciente->dbBeneficiId)
                                              : static_cast<QWidget*>(datos.dbTelefono));
}

void TfrmMedicalAgendaCita::defaults()
{
    TClientDataSet* reg = dmLocal->tbRegistro;
    reg->Edit();
    AgendaRequestBox::defaults(*reg, pnPaciente->canalGuardado());
    reg->Post();
}

void TfrmMedicalAgendaCita::dbServicioPropertiesChange()
{
    datos.servicioChange();
}

// ---------------------------------------------------------------- other procedures

void TfrmMedicalAgendaCita::acNuevoExecute(int ATag)
{
    TClientDataSet* det = dmLocal->tbDetalle;
    const int item = det->Active() && !det->IsEmpty() ? fieldInt(det, QStringLiteral("ItemId")) : 0;
    StringList params;
    params.add(QStringLiteral("Operacion=%1").arg(ATag));
    params.add(QStringLiteral("CitaId=%1").arg(FCitaId));
    params.add(QStringLiteral("ItemId=%1").arg(item));
    FormHelpers::showModalForm(*this, kMedicalAgendaLibrary, QStringLiteral("TfrmMedicalAgendaProc"), params,
                               [this](StringList& r) { ProductoEditFinish(r); });
}

void TfrmMedicalAgendaCita::ProductoEditFinish(StringList& AResults)
{
    if (AResults.count() == 0 || !dmLocal)
        return;
    TClientDataSet* det = dmLocal->tbDetalle;
    TClientDataSet* producto = getClientDataSet(AResults, QStringLiteral("Producto"));
    // A list never loaded takes the returned line's fields.
    if (!det->Active() && producto && producto->Active())
        CreateFromDataSet(producto, det);
    UpdateRecordEdit(det, AResults, QStringLiteral("Producto"), rcNone);
    acManager->updateNow();
}

// ---------------------------------------------------------------- acceptance

void TfrmMedicalAgendaCita::btAceptarClick()
{
    VerificarOnExits(this);
    // A patient or procedure its box refused stays in the box when the user goes on: it is
    // checked again, and refused, before anything is saved.
    recheckCodeBoxes(this);
    VerificarRequerido(pnPaciente->dbBeneficiId, QStringLiteral("No se ha especificado una Persona para asignar una cita"));
    VerificarRequerido(datos.dbCanal, QStringLiteral("No se ha especificado el Canal para la asignación de la cita"));
    TClientDataSet* reg = dmLocal->tbRegistro;
    if (reg->State() != dsBrowse)
        reg->Post();
    pnPaciente->guardarCanal(fieldInt(reg, QStringLiteral("Canal")));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarCitaAgenda"), kAgendaServer);
        call->AddParam(QStringLiteral("Registro"), reg);
        call->AddParam(QStringLiteral("Operacion"), int(FOperacion));
        // Only this reply goes back: an earlier one left in the scratch set never does.
        dmLocal->tbTrabajo->Close();
        call->getDataSet(dmLocal->tbTrabajo);
    }
    AddResultParam(QStringLiteral("Cita"), static_cast<QObject*>(dmLocal->tbTrabajo), true);
    AddResultParam(QStringLiteral("Operacion"), 1);
    // Saved: the dialog closes even when the board fails to take the row, or a second
    // "Aceptar" would book the appointment again.
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmMedicalAgendaCita);
