#include "health/medicalagenda/frmMedicalAgendaLstEUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/medicalagenda/AgendaPatientPanel.h"
#include "health/medicalagenda/dmMedicalAgendaUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

using FormHelpers::fieldInt;
using FormHelpers::fieldText;

namespace {

// The waiting list checks the procedure against the admission's cost centre, or against
// the programme, and refuses blocked products; the entry's own key is RegistroId.
AgendaPatientSpec listaSpec()
{
    AgendaPatientSpec s;
    s.productMethod = QStringLiteral("getProductoXCodigoCCos");
    s.productProgrammeMethod = QStringLiteral("getProductoXCodigoPyP");
    s.productNotFound = QStringLiteral(
        "El código de Procedimiento especificado no fue encontrado o no esta disponible para este tipo de Ingreso");
    s.productBlocked = QStringLiteral("El servicio / producto especificado se encuentra bloqueado");
    s.productIdField = QStringLiteral("ProductoId");
    s.productCopiesRegistroId = false;
    s.programmeRebindsProcedure = false;
    s.deceasedComo = QStringLiteral("como");
    s.programmeIdColumn = true;
    return s;
}

} // namespace

TfrmMedicalAgendaLstE::TfrmMedicalAgendaLstE(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmMedicalAgendaLstE"));
    setCaption(QStringLiteral("Paciente en Lista de Espera"));
    resize(980, 680);
    buildComponents();
}

TfrmMedicalAgendaLstE::~TfrmMedicalAgendaLstE()
{
    if (pnPaciente && pnPaciente->dbProcedimiento)
        pnPaciente->dbProcedimiento->removeEventFilter(this);
}

void TfrmMedicalAgendaLstE::buildComponents()
{
    dsRegistro = new TDataSource(QStringLiteral("dsRegistro"), this);
    dsServicio = new TDataSource(QStringLiteral("dsServicio"), this);
    auto* layout = new QVBoxLayout(this);
    QWidget* paciente = datos.buildHead(this, layout, dsRegistro, QStringLiteral("Observacion"), pnEncabezado);

    pcDetalle = new PageControl(this, QStringLiteral("pcDetalle"));
    pnPaciente = new AgendaPatientPanel(*this, dsRegistro, paciente, pcDetalle, listaSpec());
    tsServicio = pcDetalle->addSheet(QStringLiteral("tsServicio"), QStringLiteral("Servicio(s)"));
    auto* v = new QVBoxLayout(tsServicio);
    v->setContentsMargins(0, 0, 0, 0);
    tvServicio = new GridView(tsServicio, QStringLiteral("tvServicio"));
    tvServicio->setDataSource(dsServicio);
    tvServicio->addColumn(QStringLiteral("tvServicioCodigoProd"), QStringLiteral("CodigoProd"), QStringLiteral("Procedimiento"), 90);
    tvServicio->addColumn(QStringLiteral("tvServicioNombreProd"), QStringLiteral("NombreProd"),
                          QStringLiteral("Nombre del Procedimiento"), 320);
    v->addWidget(tvServicio);
    layout->addWidget(pcDetalle, 1);
    FormHelpers::addDialogButtons(this, layout, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    datos.dbServicio->OnChange = [this] { datos.servicioChange(); };
    pnPaciente->dbProcedimiento->installEventFilter(this);
}

bool TfrmMedicalAgendaLstE::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (pnPaciente && AWatched == pnPaciente->dbProcedimiento && AEvent->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(AEvent)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !pnPaciente->dbProcedimiento->Text().trimmed().isEmpty())
            postDeferred([this] { agregarServicio(); });
    }
    return TfrmBase::eventFilter(AWatched, AEvent);
}

void TfrmMedicalAgendaLstE::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para la lista de espera."));
    dmLocal = pnPaciente->openDialog(*dm, datos, {tvServicio});
    FRegistroId = AParams.values(QStringLiteral("RegistroId")).trimmed().toInt();
    FOperacion = getRecOperation(AParams);
    // Typing in the lookups starts once the form is built, whatever happened.
    FormHelpers::ScopeExit activar([this] { pnPaciente->activate(); });

    TClientDataSet* reg = dmLocal->tbRegistro;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getListaEspera"), kAgendaServer);
        call->AddParam(QStringLiteral("RegistroId"), FRegistroId);
        call->getDataSet(reg, dmLocal->tbRegistroFld);
        call->getDataSet(dmLocal->tbContrato, nullptr, QStringLiteral("Contrato"), false);
        call->getDataSet(dmLocal->tbServicio, nullptr, QStringLiteral("Servicios"), false);
    }
    if (!reg->Active())
        throw AppError(QStringLiteral("No se encontro el registro de la lista de espera"));
    if (!dmLocal->tbServicio->Active()) {
        dmLocal->tbServicio->FieldDefs().Clear();
        dmLocal->tbServicio->FieldDefs().Add(QStringLiteral("CodigoProd"), ftString, 20);
        dmLocal->tbServicio->FieldDefs().Add(QStringLiteral("NombreProd"), ftString, 150);
        dmLocal->tbServicio->CreateDataSet();
    }
    if (FOperacion == rcAdd) {
        nuevo();
    } else if (FOperacion == rcMod) {
        modificar();
    } else if (FOperacion == rcDel) {
        if (reg->IsEmpty())
            throw AppError(QStringLiteral("No se encontro el registro de la lista de espera"));
        setCaption(QStringLiteral("Eliminar ") + Caption() + QStringLiteral("?"));
        pnEncabezado->setEnabled(false);
        datos.servicioChange();
    }
    const int programa = reg->IsEmpty() ? 0 : fieldInt(reg, QStringLiteral("ProgPyPId"));
    pnPaciente->findHosp()->BuscarProcedimiento(pnPaciente->dbProcedimiento, programa > 0 ? programa : 0);
    dsRegistro->SetDataSet(reg);
    dsServicio->SetDataSet(dmLocal->tbServicio);
    setFocusCtl(pnPaciente->dbBeneficiId);
}

void TfrmMedicalAgendaLstE::nuevo()
{
    TClientDataSet* reg = dmLocal->tbRegistro;
    reg->EmptyDataSet();
    reg->Append();
    reg->FieldByName(QStringLiteral("SedeId"))->SetAsInteger(dmData()->sessionInt(QStringLiteral("SedeId")));
    reg->FieldByName(QStringLiteral("ProgPyPId"))->SetAsInteger(0);
    reg->FieldByName(QStringLiteral("FechaCta"))->SetAsDateTime(naive::now());
    AgendaRequestBox::defaults(*reg, pnPaciente->canalGuardado());
    reg->Post();
    reg->Edit();
    datos.servicioChange();
}

void TfrmMedicalAgendaLstE::modificar()
{
    TClientDataSet* reg = dmLocal->tbRegistro;
    if (reg->IsEmpty())
        throw AppError(QStringLiteral("No se encontro el registro de la lista de espera"));
    reg->First();
    reg->Edit();
    reg->Post();   // the derived texts
    reg->Edit();
    // The entry's own contract is the one offered until the patient is checked again.
    pnPaciente->dbContratoId->Items().Clear();
    if (!fieldText(reg, QStringLiteral("ContratoNro")).isEmpty() || fieldInt(reg, QStringLiteral("ContratoId")) > 0)
        pnPaciente->dbContratoId->Items().Add(fieldText(reg, QStringLiteral("ContratoNro")),
                                              QString::number(fieldInt(reg, QStringLiteral("ContratoId"))));
    pnPaciente->dbContratoIdPropertiesChange();
    datos.servicioChange();
    pnPaciente->CargarHistoricoCitas();
    pnPaciente->DerechosPyP();
}

void TfrmMedicalAgendaLstE::agregarServicio()
{
    if (!dmLocal)
        return;
    // The typed code is checked first: a refused code adds nothing.
    VerificarOnExits(pnPaciente->dbProcedimiento);
    const QString codigo = pnPaciente->dbProcedimiento->Text().trimmed();
    TClientDataSet* serv = dmLocal->tbServicio;
    if (codigo.isEmpty() || !serv->Active() || serv->Locate(QStringLiteral("CodigoProd"), codigo))
        return;
    serv->Append();
    serv->FieldByName(QStringLiteral("CodigoProd"))->SetAsString(codigo);
    serv->FieldByName(QStringLiteral("NombreProd"))->SetAsString(pnPaciente->dbNombreProd->text());
    serv->Post();
}

void TfrmMedicalAgendaLstE::btAceptarClick()
{
    VerificarOnExits(this);
    // A patient or procedure its box refused stays in the box when the user goes on: it is
    // checked again, and refused, before anything is saved.
    recheckCodeBoxes(this);
    VerificarRequerido(pnPaciente->dbBeneficiId, QStringLiteral("No se ha especificado una Persona para asignar una cita"));
    VerificarRequerido(datos.dbCanal, QStringLiteral("No se ha especificado el Canal para la asignación de la cita"));
    VerificarRequerido(pnPaciente->dbProcedimiento, QStringLiteral("No se ha especificado el código de un procedimiento"));
    TClientDataSet* reg = dmLocal->tbRegistro;
    if (reg->State() != dsBrowse)
        reg->Post();
    pnPaciente->guardarCanal(fieldInt(reg, QStringLiteral("Canal")));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarListaEspera"), kAgendaServer);
        call->AddParam(QStringLiteral("Registro"), reg);
        call->AddParam(QStringLiteral("Operacion"), int(FOperacion));
        // Only this reply goes back: an earlier one left in the scratch set never does.
        dmLocal->tbTrabajo->Close();
        call->getDataSet(dmLocal->tbTrabajo);
    }
    AddResultParam(QStringLiteral("Lista"), static_cast<QObject*>(dmLocal->tbTrabajo), true);
    AddResultParam(QStringLiteral("Operacion"), int(FOperacion));
    // Saved: the editor closes even when the list fails to take the entry, or a second
    // "Aceptar" would add it again.
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmMedicalAgendaLstE);
