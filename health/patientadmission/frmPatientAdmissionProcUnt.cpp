#include "health/patientadmission/frmPatientAdmissionProcUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/common/ChargeSplit.h"
#include "health/common/HealthChecks.h"
#include "health/common/ServiceLine.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

using FormHelpers::fieldLargeInt;
using FormHelpers::fieldMoney;
using FormHelpers::fieldText;
using serviceline::put;
using serviceline::valueOf;
using serviceline::withName;

namespace {

const QString kNoEncontrado = QStringLiteral(
    "El código de Procedimiento especificado no fue encontrado o no esta disponible para este tipo de Ingreso");
const QString kPerformerNotFound = QStringLiteral("El Código de Usuario especificado no es un código de usuario válido");

} // namespace

TfrmBase* newTfrmPatientAdmissionProc(QObject* AOwner) { return new TfrmPatientAdmissionProc(AOwner); }

TfrmPatientAdmissionProc::TfrmPatientAdmissionProc(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientAdmissionProc"));
    setCaption(QStringLiteral("Servicio"));
    setKeyPreview(true);
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    tbTarifas = new TClientDataSet(this);
    tbTarifas->setObjectName(QStringLiteral("tbTarifas"));
    buildControls();
    // A dialog of a fixed size, as tall as its rows (the route's stage included).
    setFixedSize(sizeHint().expandedTo(QSize(520, 0)));
}

TfrmPatientAdmissionProc::~TfrmPatientAdmissionProc()
{
    delete FFindHosp;
    FFindHosp = nullptr;
    delete FFindCont;
    FFindCont = nullptr;
    dsDetalle->SetDataSet(nullptr);
}

void TfrmPatientAdmissionProc::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    pcCaptura = new PageControl(this, QStringLiteral("pcCaptura"));
    tsCaptura = pcCaptura->addSheet(QStringLiteral("tsCaptura"), QStringLiteral(" Servicio "));
    auto* form = new QFormLayout(tsCaptura);
    QWidget* s = tsCaptura;

    dbProcedimId = new LookupComboBox(s, QStringLiteral("dbProcedimId"));
    dbProcedimId->Properties().CharCase = TEditCharCase::ecUpperCase;
    form->addRow(QStringLiteral("Servicio :"), withName(s, dbProcedimId, dsDetalle, "NombreProd"));
    dbTarifaId = new ImageComboBox(s, QStringLiteral("dbTarifaId"));
    form->addRow(QStringLiteral("Tarifa Aplicada :"), dbTarifaId);
    dbCantidad = new CalcEdit(s, QStringLiteral("dbCantidad"));
    dbCantidad->setDisplayFormat(QStringLiteral("#,##0.00"));
    form->addRow(QStringLiteral("Cantidad :"), dbCantidad);
    dbValorUNT = new CalcEdit(s, QStringLiteral("dbValorUNT"));
    dbValorTOT = new CalcEdit(s, QStringLiteral("dbValorTOT"));
    dbValorUSR = new CalcEdit(s, QStringLiteral("dbValorUSR"));
    for (CalcEdit* c : {dbValorUNT, dbValorTOT, dbValorUSR}) {
        c->setDisplayFormat(QStringLiteral("#,##0"));
        c->setReadOnly(true);
    }
    form->addRow(QStringLiteral("Valor Unitario :"), dbValorUNT);
    form->addRow(QStringLiteral("Valor Total Item :"), dbValorTOT);
    form->addRow(QStringLiteral("Valor a Pagar :"), dbValorUSR);
    dbMedicoId = new LookupComboBox(s, QStringLiteral("dbMedicoId"));
    form->addRow(QStringLiteral("Profesional :"), withName(s, dbMedicoId, dsDetalle, "NombreUsr"));
    dbOrdenadoPor = new LookupComboBox(s, QStringLiteral("dbOrdenadoPor"));
    form->addRow(QStringLiteral("Ordenado Por :"), withName(s, dbOrdenadoPor, dsDetalle, "NombreOrd"));
    dbProyectoId = new LookupComboBox(s, QStringLiteral("dbProyectoId"));
    form->addRow(QStringLiteral("Centro de Costo :"), withName(s, dbProyectoId, dsDetalle, "NombreProy"));
    lbRegistroId = new Label(QStringLiteral("Etapa Ruta :"), s, QStringLiteral("lbRegistroId"));
    dbRegistroId = new ImageComboBox(s, QStringLiteral("dbRegistroId"));
    form->addRow(lbRegistroId, dbRegistroId);
    layout->addWidget(pcCaptura, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    btAceptar->setObjectName(QStringLiteral("btAceptar"));
    btCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btCancelar->setObjectName(QStringLiteral("btCancelar"));
    btCancelar->setShortcut(QKeySequence(Qt::Key_Escape));
    buttons->addWidget(btAceptar);
    buttons->addWidget(btCancelar);
    layout->addLayout(buttons);
    acAceptar = new Action(QStringLiteral("acAceptar"), QStringLiteral("Aceptar"), this);
    acAceptar->setShortcut(QKeySequence(Qt::Key_F11));
    // F11 accepts once, and only what "&Aceptar" would: a line that cannot be accepted
    // (the button off) stays as it is.
    acAceptar->setExecuteHandler([this](Action&) {
        if (btAceptar->isEnabled())
            guarded([this] { btAceptarClick(); });
    });
    addAction(acAceptar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    connect(btCancelar, &QPushButton::clicked, this, [this] { FLine.cancel(); });

    const std::pair<DataEditor*, const char*> bindings[] = {
        {dbProcedimId, "CodigoProd"}, {dbTarifaId, "CodigoTar"},   {dbCantidad, "Cantidad"},
        {dbValorUNT, "ValorUNT"},     {dbValorTOT, "ValorTOT"},    {dbValorUSR, "ValorUSR"},
        {dbMedicoId, "CodigoUsr"},    {dbOrdenadoPor, "CodigoOrd"}, {dbProyectoId, "CodigoProy"},
        {dbRegistroId, "RegistroId"},
    };
    for (const auto& [editor, field] : bindings)
        editor->setDataBinding(dsDetalle, QString::fromLatin1(field));

    // The price follows the tariff and the stage; the split follows the quantity.
    for (ImageComboBox* c : {dbTarifaId, dbRegistroId})
        c->OnChange = [this] { guarded([this] { dbTarifaIdPropertiesChange(); }); };
    dbCantidad->OnChange = [this] { guarded([this] { dbCantidadPropertiesChange(); }); };
    dbProcedimId->OnValidate = [this](QVariant& value, QString& error, bool& failed) {
        error = value.toString().trimmed().isEmpty() ? QString() : dbProcedimIdPropertiesValidate(value.toString().trimmed());
        failed = !error.isEmpty();
    };
    markCodeBox(*dbProcedimId);
    dbProcedimId->installEventFilter(this);
}

// Enter on a filled product code accepts the line.
bool TfrmPatientAdmissionProc::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == dbProcedimId && AEvent->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(AEvent)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !dbProcedimId->text().trimmed().isEmpty()
            && btAceptar->isEnabled()) {
            guarded([this] { btAceptarClick(); });
            return true;
        }
    }
    return TfrmBase::eventFilter(AWatched, AEvent);
}

// ---------------------------------------------------------------- opening

void TfrmPatientAdmissionProc::VerificarPermisos()
{
    // The co-payment typed by hand is a right of the health invoicing program.
    FAutCoPago = dmData()->getPermiso(QStringLiteral("HEALTHINVOICES.BPL"), QStringLiteral("CPG"));
}

void TfrmPatientAdmissionProc::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir el Servicio."));
    dmLocal = new TdmPatientAdmission(this);
    dmLocal->setConexion(*dm, true);
    VerificarPermisos();
    for (ImageComboBox* c : {dbTarifaId, dbRegistroId})
        c->setImages(dm->ilImages);
    FFindHosp = new TFindHosp(nullptr, dmLocal->svrFind);
    FFindCont = new TFindCont2(nullptr, dmLocal->svrFind);
    FFindHosp->setActive(false);
    FFindCont->setActive(false);

    TTCPClient& cn = *dmLocal->svrCont;
    FLoading = true;
    FormHelpers::ScopeExit done([this, &cn] {
        cn.CloseConexion();
        FFindHosp->setActive(true);
        FFindCont->setActive(true);
        FLoading = false;
    });
    FIngreso = getClientDataSet(AParams, QStringLiteral("Ingreso"));
    if (!FIngreso || !FIngreso->Active() || FIngreso->IsEmpty())
        throw AppError(QStringLiteral("No se recibió el registro del paciente para el Servicio."));
    bool ok = false;
    FLastItemId = AParams.values(QStringLiteral("LastItemId")).trimmed().toInt(&ok);
    if (!ok)
        FLastItemId = 0;
    TClientDataSet* line = dmLocal->tbDetalle;
    // The focused line copied with the fields of the admission's lines (a new one holds
    // one row, replaced below).
    FLine.open(AParams, *line);
    FOperacion = FLine.operation();
    FDetalle = FLine.source();
    FIngresoId = fieldLargeInt(FIngreso, QStringLiteral("IngresoId"));
    FContratoId = fieldLargeInt(FIngreso, QStringLiteral("ContratoId"));
    FEntidadId = fieldLargeInt(FIngreso, QStringLiteral("EntidadId"));
    FProgPyPId = fieldLargeInt(FIngreso, QStringLiteral("ProgPyPId"));
    FFindHosp->BuscarProcedimiento(dbProcedimId, int(FProgPyPId));
    FFindHosp->BuscarPersonal(dbMedicoId);
    FFindHosp->BuscarPersonal(dbOrdenadoPor);
    FFindCont->BuscarProyecto(dbProyectoId);
    bindChecks();

    {
        TTCPClientCall call(cn, QStringLiteral("getContratoProy"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("ContratoId"), int64_t(FContratoId));
        call->AddParam(QStringLiteral("ProgPyPId"), int64_t(FProgPyPId));
        call->getDataSet(dmLocal->tbContrato, nullptr, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false, true);
    }
    // A line typed or changed takes its price list and level from the contract.
    if (FOperacion != rcDel && (!dmLocal->tbContrato->Active() || dmLocal->tbContrato->IsEmpty()))
        throw AppError(QStringLiteral("El servidor no devolvió el contrato del ingreso."));
    switch (FOperacion) {
    case rcAdd: CrearRegistroNuevo(); break;
    case rcMod: ModificarRegistro(); break;
    case rcDel: EliminarRegistro(); break;
    default: break;
    }
    CargarDatosForma();
    HabilitarOpciones();
    lbRegistroId->setVisible(FProgPyPId > 0);
    dbRegistroId->setVisible(FProgPyPId > 0);
    // Binding shows the line as it is: it prices nothing (FLoading).
    dsDetalle->SetDataSet(line);
    setFocusCtl(dbProcedimId->isEnabled() ? static_cast<QWidget*>(dbProcedimId) : btAceptar);
}

// The professionals' and the cost centre's checks on leaving them.
void TfrmPatientAdmissionProc::bindChecks()
{
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    env.dataset = [this](const QString& name) { return dmLocal->dataset(name); };
    env.record = dmLocal->tbDetalle;
    env.form = this;
    CodeCheck performer = professionalCheck(QStringLiteral("dbMedicoId"), kPerformerNotFound, QStringLiteral("MedicoId"),
                                            QStringLiteral("NombreUsr"));
    // Unless the company keeps them apart, the performer orders the service too.
    performer.after = [this](TClientDataSet& AReply, DataEditor& AEditor) {
        if (fieldText(dmLocal->tbEmpresa, QStringLiteral("IndOrdenado")) == QLatin1String("N") || !dbOrdenadoPor->isEnabled()
            || !dbOrdenadoPor->isVisibleTo(this))
            return;
        TClientDataSet* r = dmLocal->tbDetalle;
        serviceline::editRecord(r);
        put(r, "CodigoOrd", AEditor.displayValue());
        put(r, "OrdenaId", valueOf(&AReply, "UsuarioId"));
        put(r, "NombreOrd", valueOf(&AReply, "NombreUsr"));
    };
    bindCodeCheck(*dbMedicoId, std::move(performer), env);
    bindCodeCheck(*dbOrdenadoPor,
                  professionalCheck(QStringLiteral("dbOrdenadoPor"), HealthTexts::UsuarioNoValido, QStringLiteral("OrdenaId"),
                                    QStringLiteral("NombreOrd")),
                  env);
    bindCodeCheck(*dbProyectoId, recordCostCentreCheck(QStringLiteral("dbProyectoId")), env);
}

QString TfrmPatientAdmissionProc::ingresoText(const char* AField) const
{
    return fieldText(FIngreso, QString::fromLatin1(AField));
}

QString TfrmPatientAdmissionProc::lineText(const char* AField) const
{
    return fieldText(dmLocal->tbDetalle, QString::fromLatin1(AField));
}

void TfrmPatientAdmissionProc::CrearRegistroNuevo()
{
    TClientDataSet* r = dmLocal->tbDetalle;
    r->EmptyDataSet();
    r->Append();
    put(r, "ItemId", FLastItemId + 1);
    put(r, "Cantidad", 1);
    for (const char* f : {"ValorUNT", "ValorCGO", "ValorTOT", "ValorEPS", "ValorIPS", "ValorOFR", "ValorUSR"})
        put(r, f, 0);
    put(r, "IngresoId", FIngresoId);
    put(r, "ContratoId", FContratoId);
    put(r, "EntidadId", FEntidadId);
    put(r, "PrecioId", valueOf(dmLocal->tbContrato, "PrecioId"));
    put(r, "TipoSerId", valueOf(FIngreso, "TipoSerId"));
    put(r, "ProgPyPId", valueOf(FIngreso, "ProgPyPId"));
    put(r, "Estado", QStringLiteral("AC"));
    // The professional: the admission's for its first line, else the focused line's
    // together with its orderer and cost centre.
    TClientDataSet* lines = FDetalle;
    if (!lines || !lines->Active() || lines->IsEmpty()) {
        put(r, "MedicoId", valueOf(FIngreso, "MedicoId"));
        put(r, "CodigoUsr", valueOf(FIngreso, "CodigoUsr"));
        put(r, "NombreUsr", valueOf(FIngreso, "NombreUsr"));
    } else {
        for (const char* f : {"MedicoId", "CodigoUsr", "NombreUsr", "OrdenaId", "CodigoOrd", "NombreOrd", "ProyectoId",
                              "CodigoProy", "NombreProy"})
            put(r, f, valueOf(lines, f));
    }
    r->Post();
}

void TfrmPatientAdmissionProc::ModificarRegistro()
{
    // A line's product cannot change.
    dbProcedimId->setEnabled(false);
}

void TfrmPatientAdmissionProc::EliminarRegistro()
{
    FLine.applyMode(tsCaptura, btAceptar);
}

void TfrmPatientAdmissionProc::CargarDatosForma()
{
    TClientDataSet* r = dmLocal->tbDetalle;
    const qint64 producto = fieldLargeInt(r, QStringLiteral("ProductoId"));
    if (producto > 0)
        CargarListaTarifas(producto);
    dbRegistroId->Items().Clear();
    if (FProgPyPId > 0 && !lineText("CodigoProd").isEmpty()) {
        TClientDataSet* etapas = dmLocal->tbTrabajo;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProductoXCodigoPyP"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("ProgPyPId"), int64_t(fieldLargeInt(r, QStringLiteral("ProgPyPId"))));
            call->AddParam(QStringLiteral("CodigoProd"), lineText("CodigoProd"));
            call->getDataSet(etapas, nullptr, QStringLiteral("result"), true);
        }
        fillStages(etapas);
    }
    dmLocal->svrCont->CloseConexion();
    // The patient's share is typed only with the co-payment right.
    dbValorUSR->setReadOnly(!FAutCoPago);
    dbValorUSR->setFocusPolicy(FAutCoPago ? Qt::StrongFocus : Qt::NoFocus);
}

void TfrmPatientAdmissionProc::fillStages(TClientDataSet* ARows)
{
    dbRegistroId->Items().Clear();
    if (!ARows || !ARows->Active() || !ARows->FindField(QStringLiteral("RegistroId")))
        return;
    const TBookmark keep = ARows->GetBookmark();
    for (ARows->First(); !ARows->Eof(); ARows->Next())
        dbRegistroId->Items().Add(fieldText(ARows, QStringLiteral("Descripcion")),
                                  fieldLargeInt(ARows, QStringLiteral("RegistroId")));
    ARows->GotoBookmark(keep);
}

void TfrmPatientAdmissionProc::HabilitarOpciones()
{
    // A line no longer active cannot be accepted.
    if (lineText("Estado") != QLatin1String("AC")) {
        btAceptar->setEnabled(false);
        pcCaptura->setEnabled(false);
    }
}

void TfrmPatientAdmissionProc::CargarListaTarifas(qint64 AProductoId)
{
    {
        FFillingTarifas = true;
        FormHelpers::ScopeExit filled([this] { FFillingTarifas = false; });
        dbTarifaId->Items().Clear();
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getTarifasArticulo"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("ProductoId"), int64_t(AProductoId));
            call->AddParam(QStringLiteral("ContratoId"), int64_t(FContratoId));
            // This product's tariffs alone: a reply without them offers none, never those of
            // the product checked before (its first one would price this line).
            takeReplyTable(call.client(), tbTarifas, nullptr, QStringLiteral("result"), true);
        }
        if (tbTarifas->Active()) {
            for (tbTarifas->First(); !tbTarifas->Eof(); tbTarifas->Next())
                dbTarifaId->Items().Add(fieldText(tbTarifas, QStringLiteral("Descripcion")) + QStringLiteral(" - (")
                                            + fieldText(tbTarifas, QStringLiteral("CodigoTar")) + QLatin1Char(')'),
                                        fieldText(tbTarifas, QStringLiteral("CodigoTar")));
            tbTarifas->First();
        }
    }
    dbTarifaIdPropertiesChange();
}

QString TfrmPatientAdmissionProc::dbProcedimIdPropertiesValidate(const QString& ACodigo)
{
    if (FLoading || !dmLocal)
        return QString();
    TTCPClient& cn = *dmLocal->svrCont;
    FormHelpers::ScopeExit close([&cn] { cn.CloseConexion(); });
    try {
        TClientDataSet* p = dmLocal->tbProducto;
        {
            const bool programa = FProgPyPId > 0;
            TTCPClientCall call(cn, programa ? QStringLiteral("getProductoXCodigoPyP") : QStringLiteral("getProductoXCodigoCCos"),
                                QStringLiteral("THospital"));
            if (programa) {
                // The stage of the row chosen in the drop-down, when it has one.
                const QVariant etapa = FFindHosp->highlightedValue(dbProcedimId, QStringLiteral("RegistroId"));
                call->AddParam(QStringLiteral("ProgPyPId"), int64_t(FProgPyPId));
                call->AddParam(QStringLiteral("RegistroId"), int64_t(etapa.isValid() ? etapa.toLongLong() : 0));
            }
            call->AddParam(QStringLiteral("CodigoProd"), ACodigo);
            // This code's product alone: a reply without it finds none, never the product
            // the code before was answered with.
            takeReplyTable(call.client(), p, nullptr, QStringLiteral("result"), true);
        }
        if (!p->Active() || p->IsEmpty())
            return kNoEncontrado;
        p->First();
        if (fieldText(p, QStringLiteral("Estado")) != QLatin1String("AC"))
            return QStringLiteral("El servicio / producto especificado se encuentra bloqueado");
        if (fieldText(p, QStringLiteral("Concepto")) == QLatin1String("01")
            && fieldLargeInt(FIngreso, QStringLiteral("CitaId")) == 0) {
            TClientDataSet* empresa = dmLocal->tbEmpresa;
            if (!empresa->Active() || empresa->IsEmpty()) {
                TTCPClientCall call(cn, QStringLiteral("getDatosEmpresa"), QStringLiteral("THospital"));
                call->getDataSet(empresa, nullptr, QStringLiteral("result"), true);
            }
            if (fieldText(empresa, QStringLiteral("IndCita")) == QLatin1String("S"))
                return QStringLiteral("Se debe asignar previamente una cita para la Consulta");
        }
        const qint64 nivel = fieldLargeInt(p, QStringLiteral("NivelComp"));
        if (fieldLargeInt(dmLocal->tbContrato, QStringLiteral("NivelComp")) < nivel)
            return QStringLiteral("El contrato de salud no cubre servicios  de nivel de atención ") + QString::number(nivel);

        TClientDataSet* r = dmLocal->tbDetalle;
        serviceline::editRecord(r);
        put(r, "CodigoProd", ACodigo);
        for (const char* f : {"ProductoId", "NombreProd", "TipoRegId", "GrupoSerId", "Concepto", "ProyectoId", "CodigoProy",
                              "NombreProy"})
            put(r, f, valueOf(p, f));
        if (FProgPyPId > 0) {
            put(r, "RegistroId", valueOf(p, "RegistroId"));
            put(r, "Etapa", valueOf(p, "Etapa"));
            fillStages(p);
        } else {
            dbRegistroId->Items().Clear();
        }
        CargarListaTarifas(fieldLargeInt(p, QStringLiteral("ProductoId")));
        const QString first = tbTarifas->Active() && !tbTarifas->IsEmpty() ? fieldText(tbTarifas, QStringLiteral("CodigoTar"))
                                                                           : QString();
        serviceline::editRecord(r);
        put(r, "CodigoTar", first);
        // Shown in the tariff box, the first tariff prices the line (once).
        {
            FFillingTarifas = true;
            FormHelpers::ScopeExit shown([this] { FFillingTarifas = false; });
            dbTarifaId->setEditValue(first);
        }
        dbTarifaIdPropertiesChange();
    } catch (const AppError& e) {
        return e.message();
    }
    return QString();
}

void TfrmPatientAdmissionProc::dbTarifaIdPropertiesChange()
{
    if (FLoading || FFillingTarifas || !dmLocal)
        return;
    TClientDataSet* r = dmLocal->tbDetalle;
    const QString tarifa = dbTarifaId->ItemIndex() >= 0 ? dbTarifaId->editValue().toString() : QString();
    const qint64 producto = fieldLargeInt(r, QStringLiteral("ProductoId"));
    if (tarifa.isEmpty() || producto <= 0 || !r->Active() || r->IsEmpty()) {
        dmLocal->svrCont->CloseConexion();
        return;
    }
    // An error leaves the line's values as they were, and the tariff box shows the line's
    // tariff again: the description saved with the line is the box's text.
    serviceline::ServicePrice price;
    try {
        price = serviceline::priceService(*dmLocal->svrCont,
                                          {.HistoriaId = fieldLargeInt(FIngreso, QStringLiteral("HistoriaId")),
                                           .ContratoId = FContratoId,
                                           .TipoSerId = ingresoText("TipoSerId"),
                                           .ProductoId = producto,
                                           .CodigoTar = tarifa,
                                           .ProgPyPId = FProgPyPId,
                                           .FechaDoc = {},
                                           .sendDate = false});
    } catch (...) {
        FFillingTarifas = true;
        FormHelpers::ScopeExit shown([this] { FFillingTarifas = false; });
        const QString actual = lineText("CodigoTar");
        dbTarifaId->setEditValue(actual.isEmpty() ? QVariant() : QVariant(actual));
        throw;
    }
    serviceline::editRecord(r);
    put(r, "CodigoTar", tarifa);
    r->FieldByName(QStringLiteral("ValorUNT"))->SetAsCurrency(price.unit);
    if (TField* f = r->FindField(QStringLiteral("PorcenCGO")))
        f->SetAsCurrency(price.pct);
    dbCantidadPropertiesChange();
}

void TfrmPatientAdmissionProc::dbCantidadPropertiesChange()
{
    if (FLoading || !dmLocal)
        return;
    TClientDataSet* r = dmLocal->tbDetalle;
    if (!r->Active() || r->IsEmpty())
        return;
    // A quantity typed puts the line into edit (the editor may tell before it writes).
    serviceline::editRecord(r);
    // The quantity shown (still being typed), the line's unit value and percentage; the
    // co-payment in whole units, no currency step here.
    const Currency cantidad = dbCantidad->currencyValue();
    const healthcharges::Split s =
        healthcharges::splitCharge(ingresoText("TipoAtenId"), cantidad, fieldMoney(r, QStringLiteral("ValorUNT")),
                                   fieldMoney(r, QStringLiteral("PorcenCGO")), {}, serviceline::recordShares(r));
    serviceline::writeSplit(r, s, false);
}

// ---------------------------------------------------------------- accepting

bool TfrmPatientAdmissionProc::ask(const QString& AQuestion)
{
    return MessageService::instance().messageDlg(AQuestion, mtConfirmation, mbYes | mbNo, mbNo) == mrYes;
}

void TfrmPatientAdmissionProc::btAceptarClick()
{
    TClientDataSet* r = dmLocal->tbDetalle;
    FormHelpers::ScopeExit close([this] { dmLocal->svrCont->CloseConexion(); });
    if (!FLine.removing()) {
        VerificarOnExits();
        recheckCodeBoxes(this);
        if (lineText("CodigoProd").isEmpty())
            RaiseException(dbProcedimId, QStringLiteral("No se ha especificado el código de un procedimiento"));
        if (lineText("CodigoTar").isEmpty())
            RaiseException(dbTarifaId, QStringLiteral("No se ha especificado una Tarifa para el Procedimiento"));
        const bool oneOnly = serviceline::isOnceOnlyConcept(lineText("Concepto"));
        if (dbProcedimId->isEnabled() && (ingresoText("TipoSerId") == QLatin1String("E") || oneOnly)
            && serviceline::linesHoldService(FDetalle, fieldLargeInt(r, QStringLiteral("ProductoId")))
            && !ask(QStringLiteral("El servicio especificado YA se encuentra cargado en el Ingreso. Confirma que desea agregarlo?")))
            return;
        if (oneOnly
            && fieldMoney(r, QStringLiteral("Cantidad")).roundTo(0, Currency::Rounding::HalfEven) > Currency::fromInt(1)
            && !ask(serviceline::CantidadMayorDeUno))
            return;
        if (lineText("CodigoUsr").isEmpty())
            RaiseException(dbMedicoId, QStringLiteral("No se ha especificado el profesional que presta el servicio / Procedimiento"));
        if (lineText("CodigoOrd").isEmpty())
            RaiseException(dbOrdenadoPor, QStringLiteral("No se ha especificado el profesional que Ordena el servicio / Procedimiento"));
        if (lineText("CodigoProy").isEmpty())
            RaiseException(dbProyectoId, QStringLiteral("No se ha especificado el Centro de Costo"));
        if (fieldMoney(r, QStringLiteral("Cantidad")) < Currency())
            RaiseException(dbCantidad, QStringLiteral("La cantidad especificada no es una cantidad válida"));
        const Currency usr = fieldMoney(r, QStringLiteral("ValorUSR"));
        if (usr < Currency())
            RaiseException(dbValorUSR, QStringLiteral("El valor especificado no es un valor Válido"));
        if (const QString over = serviceline::shareOverLimit(r, FAutCoPago); !over.isEmpty())
            RaiseException(dbValorUSR, over);
        serviceline::editRecord(r);
        put(r, "Descripcion", dbTarifaId->currentText());
        if (FAutCoPago)
            r->FieldByName(QStringLiteral("ValorCGO"))->SetAsCurrency(usr);
        if (TField* ips = r->FindField(QStringLiteral("ValorIPS")))
            ips->SetAsCurrency(fieldMoney(r, QStringLiteral("ValorCGO")) - usr);
        r->Post();
    } else if (r->State() != dsBrowse) {
        r->Cancel();
    }
    FLastItemId = FormHelpers::fieldInt(r, QStringLiteral("ItemId"));
    if (FOperacion != rcAdd) {
        FLine.accept(*r);
        return;
    }
    // A new line goes to the admission now; the dialog starts the next one.
    AddResultParam(QStringLiteral("Producto"), static_cast<QObject*>(r), true);
    AddResultParam(QStringLiteral("Operacion"), int(rcAdd));
    if (doCloseForm)
        doCloseForm(this, Results());
    Results().clear();
    FLoading = true;
    {
        FormHelpers::ScopeExit loaded([this] { FLoading = false; });
        CrearRegistroNuevo();
        dbTarifaId->Items().Clear();
        dbRegistroId->Items().Clear();
    }
    dbProcedimId->setDroppedDown(false);
    // The product's drop-down starts empty: a row left from the line before (its stage
    // within the programme) is never taken for the next line's code.
    if (TClientDataSet* lista = FFindHosp ? FFindHosp->listDataSet(dbProcedimId) : nullptr; lista && lista->Active())
        lista->EmptyDataSet();
    if (dbProcedimId->isVisible())
        dbProcedimId->setFocus();
}

