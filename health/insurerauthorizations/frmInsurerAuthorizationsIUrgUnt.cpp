#include "health/insurerauthorizations/frmInsurerAuthorizationsIUrgUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/insurerauthorizations/dmInsurerAuthorizationsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Notice field <- consultation field, each taken only while the notice's is empty.
const std::pair<const char*, const char*> kConsultaCampos[] = {
    {"DiagnostPpal", "diagnosticoppal"},   {"NombreDxPpal", "NomDiagnosticoPpal"},
    {"DiagnostRel1", "DiagnosticoRel1"},   {"NombreDxRel1", "NomDiagnosticoRel1"},
    {"DiagnostRel2", "DiagnosticoRel2"},   {"NombreDxRel2", "NomDiagnosticoRel2"},
    {"DiagnostRel3", "DiagnosticoRel3"},   {"NombreDxRel3", "NomDiagnosticoRel3"},
    {"Justifica", "MotivoConsulta"},       {"CausaExt", "CausaExtConsulta"},
};

} // namespace

TfrmInsurerAuthorizationsIUrg::TfrmInsurerAuthorizationsIUrg(QObject* AOwner) : TAuthorizationEditor(AOwner)
{
    setObjectName(QStringLiteral("frmInsurerAuthorizationsIUrg"));
    setCaption(QStringLiteral("Ingreso a Urgencias"));
    resize(760, 560);
    auto* v = new QVBoxLayout(this);
    int fila = 0;
    QGridLayout* grid = addRequestPage(v, QStringLiteral(" Datos de la Solicitud "), fila);
    const auto label = [&](const char* text, QWidget* w, int span = 1) {
        grid->addWidget(new QLabel(QString::fromUtf8(text), tsDatos), fila, 0);
        grid->addWidget(w, fila, 1, 1, span);
    };
    dbEMail = new TextEdit(tsDatos, QStringLiteral("dbEMail"));
    dbEMail->setCharCase(TEditCharCase::ecLowerCase);
    dbEMail->setDataBinding(dsAutoriza, QStringLiteral("EMail"));
    label("e-Mail :", dbEMail, 3);
    ++fila;
    dbJustifica = new Memo(tsDatos, QStringLiteral("dbJustifica"));
    dbJustifica->setDataBinding(dsAutoriza, QStringLiteral("Justifica"));
    dbJustifica->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    label("Motivo Consulta :", dbJustifica, 3);
    ++fila;
    addDiagnoses(tsDatos, grid, fila);
    // The professional comes after the diagnoses on the form.
    addProfessional(tsDatos, grid, fila);
    rgPrioridad = new RadioGroup(QString(), tsDatos, QStringLiteral("rgPrioridad"));
    const std::pair<const char*, const char*> niveles[] = {
        {"I - Rojo", "1"}, {"II -  Naranja", "2"}, {"III - Amarillo", "3"}, {"IV - Verde", "4"}, {"V - Azul", "5"}};
    for (const auto& [texto, valor] : niveles)
        rgPrioridad->addItem(QString::fromUtf8(texto), QLatin1String(valor));
    rgPrioridad->setColumns(5);
    rgPrioridad->setDataBinding(dsAutoriza, QStringLiteral("Prioridad"));
    label("Valoracón Triage :", rgPrioridad, 3);
    ++fila;
    grid->setColumnStretch(2, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(dbCodigoFdo);
}

void TfrmInsurerAuthorizationsIUrg::doCreateForm(StringList& AParams)
{
    prepararEdicion(AParams);
    FFindHosp->BuscarBeneficiario(dbNumeroNit);
    if (FOperacion == rcAdd)
        throw AppError(QStringLiteral("No se permite crear un Informe de Ingreso a Urgencias directamente."));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getAutorizacionIUrgParam"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("AutorizaId"), int64_t(FAutorizaId));
        takeReplyTable(call.client(), dmLocal->tbAutoriza, nullptr, QStringLiteral("result"), true, true);
        call->getDataSet(dmLocal->tbDetalle, nullptr, QStringLiteral("Detalle"), false, true);
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("CausaExt"), false, true);
        llenarLista(cbCausaExt, dmLocal->tbTrabajo, QStringLiteral("CausaCod"), QStringLiteral("CausaNombre"));
    }
    // A notice the server leaves out is not opened as an empty one a save would send over it.
    if (!dmLocal->tbAutoriza->Active() || dmLocal->tbAutoriza->IsEmpty())
        throw AppError(QStringLiteral("El servidor no devolvió la autorización %1.").arg(FAutorizaId));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getAutorizacionImpr"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("AutorizaId"), int64_t(FAutorizaId));
        call->getDataSet(dmLocal->tbConsulta, nullptr, QStringLiteral("Consulta"), true, true);
        call->getDataSet(dmLocal->tbIngreso, nullptr, QStringLiteral("Ingreso"), false, true);
    }
    CargarInfoConsulta(*dmLocal->tbConsulta, *dmLocal->tbIngreso);
    FMethodo = QStringLiteral("ActualizarAutorizacion");
    dbFechaAut->setEnabled(false);
    dbHoraAut->setEnabled(false);
    dbNumeroNit->setEnabled(false);
    if (FOperacion == rcDel)
        prepararAnulacion(tsDatos);
    // The notice's own right: without "MOD" on its program it is only shown.
    if (!AuthorizationKeys::canModify(*dmData(), 1)) {
        setControlEnabled(tsDatos, false);
        btAceptar->setEnabled(false);
    }
    activarEdicion();
}

void TfrmInsurerAuthorizationsIUrg::CargarInfoConsulta(TClientDataSet& AConsulta, TClientDataSet& AIngreso)
{
    TClientDataSet* notice = dmLocal->tbAutoriza;
    if (!notice->Active() || notice->IsEmpty())
        return;
    notice->Edit();
    if (AConsulta.Active() && !AConsulta.IsEmpty()) {
        for (const auto& [campo, origen] : kConsultaCampos) {
            TField* destino = notice->FindField(QLatin1String(campo));
            TField* fuente = AConsulta.FindField(QLatin1String(origen));
            if (destino && fuente && destino->AsString().isEmpty())
                copyFieldValue(fuente, destino);
        }
    }
    TField* prioridad = notice->FindField(QStringLiteral("Prioridad"));
    TField* triage = AIngreso.Active() && !AIngreso.IsEmpty() ? AIngreso.FindField(QStringLiteral("Triage")) : nullptr;
    if (prioridad && triage && prioridad->AsInteger() <= 0) {
        // A level that is not a whole number leaves the priority as it was.
        bool ok = false;
        const int nivel = triage->AsString().trimmed().toInt(&ok);
        if (ok)
            prioridad->SetAsInteger(nivel);
    }
    notice->Post();
}

void TfrmInsurerAuthorizationsIUrg::btAceptarClick()
{
    VerificarOnExits();
    // A code its box refused (an insurer not active, an unknown professional or diagnosis)
    // stays in the box when the user goes on: it is checked again, and refused, before the
    // request is sent. An annulment sends the stored request as it stands.
    if (FOperacion != rcDel)
        recheckCodeBoxes(this);
    const std::pair<QWidget*, const char*> requeridos[] = {
        {dbNumeroNit, "No se ha especificado el documento de identificación del Paciente"},
        {dbFechaAut, "No se ha especificado la Fecha/Hora de la Autorización "},
        {dbCodigoFdo, "No se ha especificado la Entidad - Aseguradora"},
        {dbCodigoUsr, "No se ha especificado la identificación del profesional responsable del paciente"},
        {dbJustifica, "No se ha especificado el motivo de la Consulta"},
        {cbCausaExt, "No se ha especificado la Causa Externa de la consulta"},
        {dbDiagnostPpal, "No se ha especificado el Diagnóstico Principal"},
    };
    for (const auto& [control, mensaje] : requeridos)
        VerificarRequerido(control, QString::fromUtf8(mensaje));
    if (rgPrioridad->ItemIndex() < 0)
        RaiseException(rgPrioridad, QStringLiteral("No se ha especificado la valoración del Triage"));
    guardar();
}

QUORLA_REGISTER_FORM(TfrmInsurerAuthorizationsIUrg);
