#include "health/insurerauthorizations/frmInsurerAuthorizationsProcUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/insurerauthorizations/dmInsurerAuthorizationsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"
#include "platform/widgets/ToolBar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace {

const QString kSinProcedimiento = QStringLiteral("No se ha especificado ningún Procedimiento");

} // namespace

TfrmInsurerAuthorizationsProc::TfrmInsurerAuthorizationsProc(QObject* AOwner) : TAuthorizationEditor(AOwner)
{
    setObjectName(QStringLiteral("frmInsurerAuthorizationsProc"));
    setCaption(QStringLiteral("Autorización Procedimientos"));
    resize(820, 640);
    auto* v = new QVBoxLayout(this);
    int fila = 0;
    QGridLayout* grid = addRequestPage(v, QStringLiteral("Datos de la Consulta"), fila);
    const auto label = [&](const char* text, QWidget* w, int span = 1) {
        grid->addWidget(new QLabel(QString::fromUtf8(text), tsDatos), fila, 0);
        grid->addWidget(w, fila, 1, 1, span);
    };
    const auto pick = [this](const char* name, const char* field) {
        auto* c = new ImageComboBox(tsDatos, QLatin1String(name));
        c->setDataBinding(dsAutoriza, QLatin1String(field));
        return c;
    };
    cbTipoAtnId = pick("cbTipoAtnId", "TipoAtnId");
    cbTipoAtnId->Items().Add(QStringLiteral("Posterior a la Urgencia"), 1);
    cbTipoAtnId->Items().Add(QStringLiteral("Servicio Electivo"), 2);
    label("Tipo de Servicio :", cbTipoAtnId);
    cbPrioridad = pick("cbPrioridad", "Prioridad");
    cbPrioridad->Items().Add(QStringLiteral("Prioritaria"), 1);
    cbPrioridad->Items().Add(QStringLiteral("No Prioritaria"), 2);
    grid->addWidget(new QLabel(QStringLiteral("Prioridad :"), tsDatos), fila, 2);
    grid->addWidget(cbPrioridad, fila++, 3);
    cbRegimen = pick("cbRegimen", "Regimen");
    label("Regimen :", cbRegimen, 3);
    ++fila;
    cbTipoSerId = pick("cbTipoSerId", "TipoSerId");
    label("Ubicación paciente :", cbTipoSerId, 3);
    ++fila;
    cbUbicacionId = pick("cbUbicacionId", "UbicacionId");
    label("Servicio :", cbUbicacionId);
    cbCamaId = pick("cbCamaId", "CamaId");
    grid->addWidget(new QLabel(QStringLiteral("Cama :"), tsDatos), fila, 2);
    grid->addWidget(cbCamaId, fila++, 3);
    dbJustifica = new Memo(tsDatos, QStringLiteral("dbJustifica"));
    dbJustifica->setCharCase(TEditCharCase::ecUpperCase);
    dbJustifica->setDataBinding(dsAutoriza, QStringLiteral("Justifica"));
    dbJustifica->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    label("Justificación médica :", dbJustifica, 3);
    ++fila;
    // The professional comes after the justification on the form.
    addProfessional(tsDatos, grid, fila);
    grid->setColumnStretch(2, 1);

    pcDetalle = new PageControl(this, QStringLiteral("pcDetalle"));
    TabSheet* tsProc = pcDetalle->addSheet(QStringLiteral("tsProcedimientos"), QStringLiteral(" Procedimiento(s) "));
    tsDiagnosticos = pcDetalle->addSheet(QStringLiteral("tsDiagnosticos"), QStringLiteral(" Diagnósticos "));
    v->addWidget(pcDetalle, 1);
    auto* pv = new QVBoxLayout(tsProc);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    const auto action = [this](const char* name, const char* caption, const char* hint, const char* image, int tag) {
        Action* a = FormHelpers::addAction(*acManager, this, QLatin1String(name), QString::fromUtf8(caption),
                                           QLatin1String(image), tag);
        if (*hint)
            a->setToolTip(QString::fromUtf8(hint));
        return a;
    };
    acNuevo = action("acNuevo", "Nuevo", "Agregar procedimiento", "new", 0);
    acEditar = action("acEditar", "Editar", "Modificar Procedimiento", "edit", 1);
    acEliminar = action("acEliminar", "Eliminar", "Eliminar Procedimiento", "delete", 2);
    acOrden = action("acOrden", "Plan Manejo", "", "Detail", 0);
    tbProcedimientos = new ToolBar(tsProc, QStringLiteral("tbProcedimientos"));
    tbProcedimientos->setWindowTitle(QStringLiteral("Procedimientos"));
    tbProcedimientos->addAction(acNuevo);
    tbProcedimientos->addAction(acEditar);
    tbProcedimientos->addSeparator();
    tbProcedimientos->addAction(acEliminar);
    tbProcedimientos->addSeparator();
    tbProcedimientos->addAction(acOrden);
    pv->addWidget(tbProcedimientos);
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    tvDetalle = new GridView(tsProc, QStringLiteral("tvDetalle"));
    tvDetalle->addColumn(QStringLiteral("tvDetalleCodigoProd"), QStringLiteral("CodigoProd"), QStringLiteral("Código"));
    tvDetalle->addColumn(QStringLiteral("tvDetalleNombreProd"), QStringLiteral("NombreProd"),
                         QStringLiteral("Nombre Medicamento / Procedimiento"));
    tvDetalle->addColumn(QStringLiteral("tvDetalleCantidad"), QStringLiteral("Cantidad"), QStringLiteral("Cantidad"))
        ->DisplayFormat = QStringLiteral("#,##0.00");
    for (int i = 0; i < tvDetalle->ColumnCount(); ++i) {
        tvDetalle->Columns(i)->Options.Sorting = false;
        tvDetalle->Columns(i)->Options.Filtering = false;
    }
    pv->addWidget(tvDetalle, 1);
    auto* gdx = new QGridLayout(tsDiagnosticos);
    int filaDx = 0;
    addDiagnoses(tsDiagnosticos, gdx, filaDx);
    gdx->setColumnStretch(2, 1);
    gdx->setRowStretch(filaDx, 1);
    pcDetalle->setCurrentIndex(0);

    acNuevo->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && FPuedeEditar); });
    for (Action* a : {acEditar, acEliminar})
        a->setUpdateHandler([this](Action& act) {
            act.setEnabled(act.hasExecuteHandler() && FPuedeEditar && GridHaveRecords(tvDetalle));
        });
    acOrden->setUpdateHandler([](Action& a) { a.setEnabled(false); });
    for (Action* a : {acNuevo, acEditar, acEliminar})
        a->setExecuteHandler([this](Action& act) { acNuevoExecute(act.Tag()); });

    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    cbTipoSerId->OnChange = [this] {
        if (!FLoading)
            guarded([this] {
                CargarUbicacionesXServicio(FormHelpers::fieldInt(dmLocal->tbAutoriza, QStringLiteral("SedeId")),
                                           cbTipoSerId->editValue().toString());
            });
    };
    cbUbicacionId->OnChange = [this] {
        if (!FLoading)
            guarded([this] { CargarCamasXUbicacion(cbUbicacionId->editValue().toInt()); });
    };
    dbNumeroNit->OnValidate = [this](QVariant& AValue, QString& AErrorText, bool& AError) {
        AErrorText = dbNumeroNitValidate(AValue.toString());
        AError = !AErrorText.isEmpty();
    };
    // A number whose look-up failed stays in the record over the patient found before:
    // the save looks it up again first.
    markCodeBox(*dbNumeroNit);
    setFocusCtl(dbCodigoFdo);
}

TfrmInsurerAuthorizationsProc::~TfrmInsurerAuthorizationsProc()
{
    if (tvDetalle)
        tvDetalle->setDataSource(nullptr);
}

void TfrmInsurerAuthorizationsProc::doCreateForm(StringList& AParams)
{
    prepararEdicion(AParams);
    TdmBase* dm = dmData();
    if (dm->ilImages)
        for (ImageComboBox* c : {cbTipoAtnId, cbPrioridad, cbRegimen, cbTipoSerId, cbUbicacionId, cbCamaId})
            c->setImages(dm->ilImages);
    FormHelpers::setActionImages(dm, *acManager);
    VerificarPermisos();
    FFindHosp->BuscarBeneficiario(dbNumeroNit);
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getAutorizacionProcParam"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("AutorizaId"), int64_t(FAutorizaId));
        takeReplyTable(call.client(), dmLocal->tbAutoriza, nullptr, QStringLiteral("result"), true, true);
        call->getDataSet(dmLocal->tbDetalle, nullptr, QStringLiteral("Detalle"), false, true);
        // Each list is only what the reply holds under its name: one left out offers nothing,
        // not the rows of the list read before it.
        takeReplyTable(call.client(), dmLocal->tbTrabajo, nullptr, QStringLiteral("Regimen"), false, true);
        llenarLista(cbRegimen, dmLocal->tbTrabajo, QStringLiteral("Regimen"), QStringLiteral("NombreReg"));
        takeReplyTable(call.client(), dmLocal->tbTrabajo, nullptr, QStringLiteral("TiposServicio"), false, true);
        llenarLista(cbTipoSerId, dmLocal->tbTrabajo, QStringLiteral("TipoSerId"), QStringLiteral("NombreTSer"));
        takeReplyTable(call.client(), dmLocal->tbTrabajo, nullptr, QStringLiteral("CausaExt"), false, true);
        llenarLista(cbCausaExt, dmLocal->tbTrabajo, QStringLiteral("CausaCod"), QStringLiteral("CausaNombre"));
    }
    // A request the server leaves out is not opened as an empty one a save would send over it.
    if (!dmLocal->tbAutoriza->Active() || (FOperacion != rcAdd && dmLocal->tbAutoriza->IsEmpty()))
        throw AppError(FOperacion == rcAdd
                           ? QStringLiteral("El servidor no devolvió los datos para la nueva autorización.")
                           : QStringLiteral("El servidor no devolvió la autorización %1.").arg(FAutorizaId));
    if (FOperacion == rcAdd)
        CrearRegistroNuevo();
    else if (FOperacion == rcMod)
        dbNumeroNit->setEnabled(false);
    else if (FOperacion == rcDel) {
        // An annulment sends the request as stored: its diagnoses and lines stay as they are.
        prepararAnulacion(tsDatos);
        setControlEnabled(tsDiagnosticos, false);
        withholdActions(*acManager, ActionSet(Act::All));
    }
    MostrarDatosForma();
    dsDetalle->SetDataSet(dmLocal->tbDetalle);
    tvDetalle->setDataSource(dsDetalle);
    activarEdicion();
    acManager->updateNow();
}

void TfrmInsurerAuthorizationsProc::VerificarPermisos()
{
    TdmBase& dm = *dmData();
    // Below server "4.0" the option "APR" of the library, from "4.0" "MOD" of its program.
    FPuedeEditar = byOption(QStringLiteral("APR"), QStringLiteral("INSURERAUTHORIZATIONS")).granted(dm);
    if (!FPuedeEditar) {
        withholdActions(*acManager, ActionSet(Act::All));
        setControlEnabled(tsDatos, false);
        setControlEnabled(tsDiagnosticos, false);
        btAceptar->setEnabled(false);
    }
    const bool fecha = dm.getPermiso(QStringLiteral("INSURERAUTHORIZATIONSAPR"), QStringLiteral("FEC"));
    dbFechaAut->setEnabled(fecha);
    dbHoraAut->setEnabled(fecha);
    acOrden->setExecuteHandler(nullptr);
}

void TfrmInsurerAuthorizationsProc::CrearRegistroNuevo()
{
    TClientDataSet* autoriza = dmLocal->tbAutoriza;
    autoriza->EmptyDataSet();
    dmLocal->tbDetalle->EmptyDataSet();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getIngresoAutorizacion"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), int64_t(FIngresoId));
        takeReplyTable(call.client(), dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true, true);
    }
    autoriza->Append();
    UpdateRecordCDS(dmLocal->tbTrabajo, autoriza, rcMod);
    autoriza->Edit();
    const QDateTime ahora = naive::now();
    autoriza->FieldByName(QStringLiteral("TipoAutId"))->SetAsInteger(2);
    autoriza->FieldByName(QStringLiteral("TipoAtnId"))->SetAsInteger(1);
    autoriza->FieldByName(QStringLiteral("Prioridad"))->SetAsInteger(1);
    autoriza->FieldByName(QStringLiteral("SedeId"))->SetAsInteger(dmData()->sessionInt(QStringLiteral("SedeId")));
    autoriza->FieldByName(QStringLiteral("FechaAut"))->SetValue(naive::today());
    const QTime hora = ahora.time();
    autoriza->FieldByName(QStringLiteral("HoraAut"))->SetValue(naive::timeOnly(QTime(hora.hour(), hora.minute(), hora.second())));
    autoriza->Post();
    dbNumeroNit->setEnabled(FIngresoId == 0 && FPuedeEditar);
}

void TfrmInsurerAuthorizationsProc::MostrarDatosForma()
{
    TClientDataSet* a = dmLocal->tbAutoriza;
    CargarUbicacionesXServicio(FormHelpers::fieldInt(a, QStringLiteral("SedeId")),
                               FormHelpers::fieldText(a, QStringLiteral("TipoSerId")));
    CargarCamasXUbicacion(FormHelpers::fieldInt(a, QStringLiteral("UbicacionId")));
}

void TfrmInsurerAuthorizationsProc::CargarUbicacionesXServicio(int ASedeId, const QString& ATipoSerId)
{
    if (ASedeId == 0 || ATipoSerId.isEmpty())
        return;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getUbicacionesXSede"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("SedeId"), ASedeId);
        call->AddParam(QStringLiteral("TipoSerId"), ATipoSerId);
        takeReplyTable(call.client(), dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true, true);
    }
    // Refilled by code: the stored unit stays chosen and no cascade runs from it.
    const QScopedValueRollback<bool> loading(FLoading, true);
    llenarLista(cbUbicacionId, dmLocal->tbTrabajo, QStringLiteral("UbicacionId"), QStringLiteral("NombreUbc"));
    FormHelpers::selectValue(cbUbicacionId, FormHelpers::fieldText(dmLocal->tbAutoriza, QStringLiteral("UbicacionId")));
}

void TfrmInsurerAuthorizationsProc::CargarCamasXUbicacion(int AUbicacionId)
{
    if (AUbicacionId == 0)
        return;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getCamasXUbicacion"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("UbicacionId"), AUbicacionId);
        takeReplyTable(call.client(), dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true, true);
    }
    const QScopedValueRollback<bool> loading(FLoading, true);
    llenarLista(cbCamaId, dmLocal->tbTrabajo, QStringLiteral("CamaId"), QStringLiteral("NombreCama"));
    FormHelpers::selectValue(cbCamaId, FormHelpers::fieldText(dmLocal->tbAutoriza, QStringLiteral("CamaId")));
}

QString TfrmInsurerAuthorizationsProc::dbNumeroNitValidate(const QString& AText)
{
    if (AText.isEmpty())
        return QString();
    try {
        // The document type of the drop-down's row the user chose, when its number is the
        // one typed (two patients may share a number under different types), else of the
        // first row of that number; none when no row has it.
        const QVariant tipo = FFindHosp ? FFindHosp->highlightedValue(dbNumeroNit, 1) : QVariant();
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getBeneficiXNit"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("TipoDoc"), tipo.isNull() ? QString() : tipo.toString());
            call->AddParam(QStringLiteral("NumeroNit"), AText);
            takeReplyTable(call.client(), dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true, true);
        }
        TClientDataSet* paciente = dmLocal->tbTrabajo;
        TClientDataSet* autoriza = dmLocal->tbAutoriza;
        if (paciente->Active() && paciente->IsEmpty()) {
            // A number of no patient empties the patient's fields: the request never goes
            // out under the number typed with the patient found before.
            if (autoriza->State() == dsBrowse)
                autoriza->Edit();
            for (int i = 0; i < paciente->FieldCount(); ++i)
                if (TField* f = autoriza->FindField(paciente->Fields(i)->FieldName()))
                    f->Clear();
            autoriza->Post();
        } else {
            UpdateRecordCDS(paciente, autoriza, rcMod);
        }
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

void TfrmInsurerAuthorizationsProc::acNuevoExecute(int ATag)
{
    StringList params;
    params.addObject(QStringLiteral("Detalle"), dmLocal->tbDetalle);
    params.add(QStringLiteral("Operacion=%1").arg(ATag));
    QPointer<TfrmInsurerAuthorizationsProc> self(this);
    FormHelpers::showModalForm(*this, kInsurerAuthorizationsLibrary, QStringLiteral("TfrmInsurerAuthorizationsProd"),
                               params, [self](StringList& r) {
                                   if (self)
                                       self->ProductoEditFinish(r);
                               });
}

void TfrmInsurerAuthorizationsProc::ProductoEditFinish(StringList& Results)
{
    UpdateRecordEdit(dmLocal->tbDetalle, Results, QStringLiteral("Servicio"));
    tvDetalle->refresh();
    acManager->updateNow();
}

void TfrmInsurerAuthorizationsProc::btAceptarClick()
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
        {dbJustifica, "No se ha especificado la Justificación médica"},
        {dbCodigoUsr, "No se ha especificado la identificación del profesional responsable del paciente"},
        {cbTipoSerId, "Debe especificar la Ubicación del Paciente"},
        {cbRegimen, "No se ha especificado el Regimen"},
        {cbCausaExt, "No se ha especificado la Causa Externa de la consulta"},
        {dbDiagnostPpal, "No se ha especificado el Diagnóstico Principal"},
    };
    for (const auto& [control, mensaje] : requeridos)
        VerificarRequerido(control, QString::fromUtf8(mensaje));
    if (!dmLocal->tbDetalle->Active() || dmLocal->tbDetalle->IsEmpty())
        RaiseException(tvDetalle, kSinProcedimiento);
    guardar();
}

QUORLA_REGISTER_FORM(TfrmInsurerAuthorizationsProc);
