// The booking board's actions that lead out of the agenda: the telemedicine e-mail, the
// insurer check, admission and re-admission, the invoices, the account statement, the
// change log and the files attached to an appointment.
#include "health/medicalagenda/frmMedicalAgendaGantUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/clientruntime/iniFilesUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/attachments/AttachmentPanel.h"
#include "framework/formfoundation/attachments/DeferredHide.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/medicalagenda/TelemedicineLink.h"
#include "health/medicalagenda/dmMedicalAgendaUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QFileInfo>
#include <QPointer>
#include <QSplitter>
#include <QToolButton>

using FormHelpers::fieldInt;
using FormHelpers::fieldText;

namespace {

const QString kAdmisiones = QStringLiteral("PATIENTADMISSION.BPL");
const QString kEstadoCuenta = QStringLiteral("PATIENTSTATEMENT.BPL");
const QString kFacturas = QStringLiteral("HEALTHINVOICES.BPL");
const QString kAuditoria = QStringLiteral("AUDITLOGQUERY.BPL");
const QString kArchivos = QStringLiteral("SUPPORTREQUESTS.BPL");

// The files of an appointment: listed by its AnexosId, opened into Temp, re-described in
// the file editor of the help desk, removed after a Yes.
AttachmentSpec archivosCita()
{
    return AttachmentSpec{
        .listParams = {CallParam(QStringLiteral("ArchivoId"), ctx(QStringLiteral("AnexosId")))},
        .columns = {{.field = "Extension"},
                    {.field = "NombreArc", .caption = "Nombre del Archivo"},
                    {.field = "Descripcion", .caption = "Descripción"},
                    {.field = "ClasificaId", .caption = "Clasificación"},
                    {.field = "NombreUsr", .caption = "Cargado por"},
                    {.field = "FechaIng", .caption = "Fecha Cargue"},
                    {.field = "Tamano", .caption = "Tamaño"}},
        .deleteClass = QStringLiteral("TConsole"),
        .deleteMethod = QStringLiteral("EliminarArchivo"),
        .deleteQuestion = QStringLiteral("Retirar el archivo seleccionado de los Adjuntos de la cita asignada?"),
        .describeLibrary = kArchivos,
        .describeClass = QStringLiteral("TfrmSupportRequestsArch"),
    };
}

StringList lineas(const QStringList& ALines)
{
    StringList params;
    for (const QString& line : ALines)
        params.add(line);
    return params;
}

} // namespace

// ---------------------------------------------------------------- building

void TfrmMedicalAgendaGant::buildDeskActions()
{
    const auto action = [this](const char* name, const char* caption, const char* image, int tag = 0) {
        return FormHelpers::addAction(*acManager, this, QLatin1String(name), QString::fromUtf8(caption),
                                      QLatin1String(image), tag);
    };
    acNotificar = action("acNotificar", "Notificar por Correo Electrónico", "mailn");
    acVerificar = action("acVerificar", "Verificar Usuario Sanitas", "");
    acVerificar->setShortcut(QKeySequence(Qt::Key_F2));
    acIngresar = action("acIngresar", "Ingresar Paciente", "", 0);
    acIngresar->setShortcut(QKeySequence(Qt::Key_F9));
    acReingresar = action("acReingresar", "ReIngresar Paciente", "");
    acReingresar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F9));
    acEstadoCuenta = action("acEstadoCuenta", "Estado de Cuenta", "");
    acEstadoCuenta->setShortcut(QKeySequence(Qt::Key_F12));
    acFacturaIng = action("acFacturaIng", "Generar Factura Ingreso", "");
    acFacturaIng->setShortcut(QKeySequence(Qt::Key_F11));
    acFacturaCita = action("acFacturaCita", "Generar Factura Cita", "", 0);
    acFacturaCita->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F11));
    acAuditoria = action("acAuditoria", "Registro de Modificaciones", "");
    acAdjuntar = action("acAdjuntar", "Adjuntar Soporte", "attach");
    acAdjuntarArc = action("acAdjuntarArc", "Adjuntar archivo", "new");
}

void TfrmMedicalAgendaGant::buildArchivos(QWidget* AParent)
{
    spArchivos = new QSplitter(Qt::Vertical, AParent);
    spArchivos->setObjectName(QStringLiteral("spArchivos"));
    spArchivos->addWidget(tvDatos);
    pnArchivos = new AttachmentPanel(archivosCita(), spArchivos);
    pnArchivos->mayChange = [this] { return FAutorizaCrc; };
    if (pnArchivos->acEditarArc)
        pnArchivos->acEditarArc->setText(QStringLiteral("Editar Descripción"));
    GridView* archivos = pnArchivos->tvArchivo;
    archivos->columnByName(QStringLiteral("tvArchivoFechaIng"))->DisplayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
    archivos->columnByName(QStringLiteral("tvArchivoTamano"))->DisplayFormat = QStringLiteral("#,##0");
    pnArchivos->tbArchivos->addActionButton(acAdjuntarArc)->setObjectName(QStringLiteral("btAdjuntarArc"));
    spArchivos->addWidget(pnArchivos);
    spArchivos->setStretchFactor(0, 3);
    spArchivos->setStretchFactor(1, 1);
    pnArchivos->setVisible(false);
    tArchivo = new DeferredHide({pnArchivos}, 1000, this);
    tArchivo->setObjectName(QStringLiteral("tArchivo"));
}

void TfrmMedicalAgendaGant::buildDeskRules()
{
    const auto rule = [](Action* a, std::function<bool()> when) {
        a->setUpdateHandler([when = std::move(when)](Action& self) { self.setEnabled(self.hasExecuteHandler() && when()); });
    };
    rule(acNotificar, [this] {
        return oneSlot() && appointmentRow() && !row("NumeroNit").isEmpty() && !FTelemedicinaURL.isEmpty();
    });
    rule(acVerificar, [this] { return oneSlot() && rowInt("HistoriaId") > 0; });
    for (Action* a : {acIngresar, acReingresar})
        rule(a, [this] { return oneSlot() && row("Estado") == QLatin1String("BN"); });
    for (Action* a : {acEstadoCuenta, acFacturaIng})
        rule(a, [this] { return oneSlot() && rowInt("IngresoId") > 0; });
    rule(acFacturaCita, [this] { return oneSlot() && rowInt("IngresoId") == 0; });
    rule(acAuditoria, [this] { return oneSlot(); });
    for (Action* a : {acAdjuntar, acAdjuntarArc})
        rule(a, [this] { return oneSlot() && rowInt("HistoriaId") > 0; });

    acNotificar->setExecuteHandler([this](Action&) { acNotificarExecute(); });
    acVerificar->setExecuteHandler([this](Action&) { acVerificarExecute(); });
    acIngresar->setExecuteHandler([this](Action& a) { acIngresarExecute(a.Tag()); });
    acReingresar->setExecuteHandler([this](Action&) { acReingresarExecute(); });
    acEstadoCuenta->setExecuteHandler([this](Action&) { acEstadoCuentaExecute(); });
    acFacturaIng->setExecuteHandler([this](Action&) { acFacturaIngExecute(); });
    acFacturaCita->setExecuteHandler([this](Action& a) { acFacturaCitaExecute(a.Tag()); });
    acAuditoria->setExecuteHandler([this](Action&) { acAuditoriaExecute(); });
    for (Action* a : {acAdjuntar, acAdjuntarArc})
        a->setExecuteHandler([this](Action&) { acAdjuntarExecute(); });
}

void TfrmMedicalAgendaGant::prepararEscritorio()
{
    FTelemedicinaURL =
        getIniParam(kTelemedicinaSection, kTelemedicinaKey, getProgramIniFile(), QString()).trimmed();
    pnArchivos->setConnection(dmLocal->svrCont);
    pnArchivos->setOpener(this);
    // Moving to another appointment hides its files a second later.
    dmLocal->tbCita->AfterScroll = [this](TClientDataSet&) {
        if (pnArchivos && !pnArchivos->isHidden())
            tArchivo->request();
    };
}

// ---------------------------------------------------------------- helpers

void TfrmMedicalAgendaGant::abrirEnPestana(const QString& ALibrary, const QString& AClass, const QStringList& ALines,
                                           std::function<void(StringList&)> AFinish)
{
    StringList params = lineas(ALines);
    TProcFrmBase done;
    if (AFinish) {
        QPointer<TfrmMedicalAgendaGant> self(this);
        done = [self, finish = std::move(AFinish)](QObject*, StringList& results) {
            if (self)
                finish(results);
        };
    }
    OpenNewForm(ALibrary, AClass, &params, std::move(done), true);
}

void TfrmMedicalAgendaGant::editarFila(int ACitaId, const std::function<void(TClientDataSet&)>& AFn)
{
    TClientDataSet* cita = dmLocal->tbCita;
    if (!cita->Active() || !cita->Locate(QStringLiteral("CitaId"), ACitaId))
        return;
    tvDatos->BeginUpdate();
    FormHelpers::ScopeExit unlock([this] {
        tvDatos->EndUpdate();
        acManager->updateNow();
    });
    cita->Edit();
    AFn(*cita);
    cita->Post();
}

TClientDataSet* TfrmMedicalAgendaGant::freshTrabajo()
{
    // A reply without the expected table leaves the scratch set as the last call left
    // it; closed first, that earlier reply can never be taken for this one.
    dmLocal->tbTrabajo->Close();
    return dmLocal->tbTrabajo;
}

void TfrmMedicalAgendaGant::marcarIngresado(int ACitaId, int AIngresoId)
{
    editarFila(ACitaId, [AIngresoId](TClientDataSet& ARow) {
        ARow.FieldByName(QStringLiteral("Estado"))->SetAsString(QStringLiteral("CE"));
        ARow.FieldByName(QStringLiteral("IngresoId"))->SetAsInteger(AIngresoId);
    });
}

// ---------------------------------------------------------------- telemedicine and insurer

void TfrmMedicalAgendaGant::acNotificarExecute()
{
    TdmBase* dm = dmData();
    const int citaId = rowInt("CitaId");
    const int historiaId = rowInt("HistoriaId");
    QString modalidad = row("Modalidad");
    if (modalidad == QLatin1String("T"))
        modalidad.clear();
    // The company part: its domain when the session has one, its database number, or
    // the company itself for the installation's own database.
    QString dominio = QStringLiteral("cloud");
    if (TField* f = dm->tbSession->FindField(QStringLiteral("Dominio")); f && !f->IsNull() && dm->tbSession->Active())
        dominio = f->AsString();
    int empresaDb = dm->sessionInt(QStringLiteral("EmpresaDB"));
    if (empresaDb == 0)
        empresaDb = dm->getEmpresaId();
    // Checked whole before anything is asked of the server.
    const QString enlace = telemedicineLink(
        FTelemedicinaURL, {QString::number(citaId), dominio, QString::number(empresaDb), row("NumeroNit")});

    // Only this appointment's data goes with its patient's mail, never another's.
    dmLocal->tbInforme->Close();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getCitaAgendaImpr"), kAgendaServer);
        call->AddParam(QStringLiteral("CitaId"), citaId);
        call->getDataSet(dmLocal->tbInforme);
    }
    if (!dmLocal->tbInforme->Active())
        throw AppError(QStringLiteral("El servidor no devolvió los datos de la cita para el correo del paciente"));
    TClientDataSet* params = dmLocal->tbParams;
    if (!params->Active())
        params->CreateDataSet();
    params->EmptyDataSet();
    params->Append();
    params->FieldByName(QStringLiteral("EnlaceCita"))->SetAsString(enlace);
    params->Post();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("NotificarXCorreo"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("HistoriaId"), historiaId);
        call->AddParam(QStringLiteral("Plantilla"), QStringLiteral("TELECITA") + modalidad);
        call->AddParam(QStringLiteral("Asunto"), QStringLiteral("TeleConsulta - Cita médica"));
        call->AddParam(QStringLiteral("Documento"), dmLocal->tbInforme);
        call->AddParam(QStringLiteral("Params"), params);
        call->ExecuteUpdate();
    }
}

void TfrmMedicalAgendaGant::acVerificarExecute()
{
    freshTrabajo();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("verificarUsuarioSanitas"), QStringLiteral("TIntegracion"));
        call->AddParam(QStringLiteral("HistoriaId"), rowInt("HistoriaId"));
        call->AddParam(QStringLiteral("NumeroNit"), row("NumeroNit"));
        call->AddParam(QStringLiteral("TipoDoc"), row("TipoDoc"));
        call->AddParam(QStringLiteral("Operacion"), 1);
        call->getDataSet(dmLocal->tbTrabajo);
    }
    reemplazarFoco();
}

// ---------------------------------------------------------------- admission

void TfrmMedicalAgendaGant::acIngresarExecute(int ATag)
{
    const int citaId = rowInt("CitaId");
    abrirEnPestana(kAdmisiones, QStringLiteral("TfrmPatientAdmissionEdit"),
                   {QStringLiteral("Operacion=%1").arg(ATag), QStringLiteral("CitaId=%1").arg(citaId)},
                   [this, citaId](StringList& AResults) {
                       TClientDataSet* ingreso = getClientDataSet(AResults, QStringLiteral("Ingreso"));
                       if (!ingreso || !ingreso->Active() || ingreso->IsEmpty())
                           return;
                       marcarIngresado(citaId, fieldInt(ingreso, QStringLiteral("IngresoId")));
                   });
}

void TfrmMedicalAgendaGant::acReingresarExecute()
{
    const int citaId = rowInt("CitaId");
    TClientDataSet* activo = freshTrabajo();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getIngresoActivo"), kAgendaServer);
        call->AddParam(QStringLiteral("HistoriaId"), rowInt("HistoriaId"));
        call->AddParam(QStringLiteral("TipoSerId"), QStringLiteral("E"));
        call->getDataSet(activo);
    }
    const int ingresoId = activo->Active() && !activo->IsEmpty() ? fieldInt(activo, QStringLiteral("IngresoId")) : 0;
    if (ingresoId <= 0)
        throw AppError(QStringLiteral("El paciente no tiene un ingreso activo"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ReingresarPacienteConsulta"), kAgendaServer);
        call->AddParam(QStringLiteral("IngresoId"), ingresoId);
        call->AddParam(QStringLiteral("CitaId"), citaId);
        call->ExecuteUpdate();
    }
    marcarIngresado(citaId, ingresoId);
}

// ---------------------------------------------------------------- invoices, statement, change log

void TfrmMedicalAgendaGant::acEstadoCuentaExecute()
{
    abrirEnPestana(kEstadoCuenta, QStringLiteral("TfrmPatientStatementCnta"),
                   {QStringLiteral("IngresoId=%1").arg(rowInt("IngresoId"))});
}

void TfrmMedicalAgendaGant::acFacturaIngExecute()
{
    if (MessageService::instance().messageDlg(
            QStringLiteral("Confirma generar la Factura de Venta para los cargos pendientes de Facturar?"), mtConfirmation,
            mbYesNo)
        != mrYes)
        return;
    TClientDataSet* factura = freshTrabajo();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GenerarFacturaIngreso"), kAgendaServer);
        call->AddParam(QStringLiteral("IngresoId"), rowInt("IngresoId"));
        call->getDataSet(factura, nullptr, QStringLiteral("Factura"));
    }
    if (!factura->Active() || factura->IsEmpty())
        throw AppError(QStringLiteral("El servidor no devolvió la factura generada para el ingreso"));
    StringList pago = lineas({QStringLiteral("TipoDocId=") + fieldText(factura, QStringLiteral("TipoDocId")),
                              QStringLiteral("Documento=") + fieldText(factura, QStringLiteral("Documento")),
                              QStringLiteral("Operacion=1")});
    // Paid and closed, the invoice comes back and is printed; cancelled, nothing. The print
    // opens once the payment dialog is gone: a print that cannot open never keeps open the
    // payment of an invoice the server closed already.
    FormHelpers::showModalForm(*this, kFacturas, QStringLiteral("TfrmHealthInvoicesPago"), pago, [this](StringList& AResults) {
        TClientDataSet* pagada = getClientDataSet(AResults, QStringLiteral("Factura"));
        if (!pagada || !pagada->Active() || pagada->IsEmpty())
            return;
        const QStringList impresion{QStringLiteral("TipoDocId=") + fieldText(pagada, QStringLiteral("TipoDocId")),
                                    QStringLiteral("Documento=") + fieldText(pagada, QStringLiteral("Documento"))};
        postDeferred([this, impresion] {
            StringList params = lineas(impresion);
            FormHelpers::showModalForm(*this, kFacturas, QStringLiteral("TfrmHealthInvoicesIFac"), params, {});
        });
    });
}

void TfrmMedicalAgendaGant::acFacturaCitaExecute(int ATag)
{
    // The editor gets the appointment alone, so nothing it does moves the board.
    TClientDataSet cita(QStringLiteral("tbCitaFactura"));
    CopyRecordCDS(dmLocal->tbCita, &cita, true);
    StringList params;
    params.addObject(QStringLiteral("Cita"), &cita);
    params.add(QStringLiteral("Operacion=%1").arg(ATag));
    FormHelpers::showModalForm(*this, kFacturas, QStringLiteral("TfrmHealthInvoicesEdit"), params, {});
}

void TfrmMedicalAgendaGant::acAuditoriaExecute()
{
    abrirEnPestana(kAuditoria, QStringLiteral("TfrmAuditLogQueryData"),
                   {QStringLiteral("Objeto=HC_CITA"), QStringLiteral("Documento=%1").arg(rowInt("CitaId"))});
}

// ---------------------------------------------------------------- attachments

void TfrmMedicalAgendaGant::acAdjuntarExecute()
{
    const QString path = MessageService::instance().getOpenFileName(QStringLiteral("Abrir"), QString(),
                                                                    QStringLiteral("Todos los Archivos (*.*)|*.*"));
    if (path.isEmpty())
        return;
    const int citaId = rowInt("CitaId");
    TClientDataSet* reply = freshTrabajo();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarSoporteCita"), kAgendaServer);
        call->AddParam(QStringLiteral("CitaId"), citaId);
        call->AddParam(QStringLiteral("NombreArch"), QFileInfo(path).fileName());
        const auto file =
            ServerFiles::attachFile(call.client(), path, ServerFiles::AttachNames{.stream = QStringLiteral("Archivo"), .fileName = QString()});
        call->getDataSet(reply);
    }
    if (!reply->Active() || reply->IsEmpty())
        return;
    const qint64 anexosId = FormHelpers::fieldLargeInt(reply, QStringLiteral("AnexosId"));
    if (anexosId > 0)
        editarFila(citaId, [anexosId](TClientDataSet& ARow) {
            ARow.FieldByName(QStringLiteral("AnexosId"))->SetAsLargeInt(anexosId);
        });
}

void TfrmMedicalAgendaGant::MostrarArchivos()
{
    if (!oneSlot())
        return;
    tArchivo->cancel();
    pnArchivos->setContext(QStringLiteral("AnexosId"), qint64(FormHelpers::fieldLargeInt(dmLocal->tbCita, QStringLiteral("AnexosId"))));
    {
        const FormHelpers::ScopeExit shown([this] {
            pnArchivos->setVisible(true);
            spArchivos->setSizes({spArchivos->height() * 2 / 3, spArchivos->height() / 3});
        });
        pnArchivos->load();
    }
}
