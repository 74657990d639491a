#include "health/patientadmission/frmPatientAdmissionAdmMUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "health/patientadmission/MedicationSheet.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ChangeDetached.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using FormHelpers::fieldMoney;
using FormHelpers::fieldText;

namespace {

const QString kCaption = QStringLiteral("Administrar Medicamento");

enum Operacion { opNuevo = 0, opModificar = 1, opEliminar = 2, opSuspender = 4 };

int paramInt(const StringList& AParams, const char* AName)
{
    return AParams.values(QString::fromLatin1(AName)).trimmed().toInt();
}

// A date-time text as the workstation writes it; invalid when missing or unreadable.
QDateTime paramDateTime(const StringList& AParams, const char* AName)
{
    QDateTime value;
    const QString text = AParams.values(QString::fromLatin1(AName)).trimmed();
    if (text.isEmpty() || text == QLatin1String("0") || !TryStrToDateTime(text, value)
        || value.date() <= naive::epochOfSerials())
        return {};
    return value;
}

void setField(TClientDataSet* ds, const char* AName, const QVariant& AValue)
{
    if (TField* f = ds->FindField(QString::fromLatin1(AName)))
        f->SetValue(AValue);
}

} // namespace

TfrmBase* newTfrmPatientAdmissionAdmM(QObject* AOwner) { return new TfrmPatientAdmissionAdmM(AOwner); }
TfrmBase* newTfrmPatientAdmissionLote(QObject* AOwner) { return new TfrmPatientAdmissionLote(AOwner); }

// ================================================================ dose dialog

TfrmPatientAdmissionAdmM::TfrmPatientAdmissionAdmM(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientAdmissionAdmM"));
    setCaption(kCaption);
    dsAtencion = new TDataSource(QStringLiteral("dsAtencion"), this);
    dsNovedad = new TDataSource(QStringLiteral("dsNovedad"), this);
    buildControls();
}

TfrmPatientAdmissionAdmM::~TfrmPatientAdmissionAdmM()
{
    dsAtencion->SetDataSet(nullptr);
    dsNovedad->SetDataSet(nullptr);
}

void TfrmPatientAdmissionAdmM::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcAtencion"));
    tsAtencion = pages->addSheet(QStringLiteral("tsAtencion"), QStringLiteral(" Administrar Medicamento "));
    auto* form = new QFormLayout(tsAtencion);
    QWidget* s = tsAtencion;

    auto* producto = new QHBoxLayout;
    lbNombreProd = new Label(QString(), s, QStringLiteral("lbNombreProd"));
    lbUnidad = new Label(QString(), s, QStringLiteral("lbUnidad"));
    producto->addWidget(lbNombreProd, 1);
    producto->addWidget(lbUnidad);
    form->addRow(QStringLiteral("Medicamento :"), producto);
    lbDescripcion = new Label(QString(), s, QStringLiteral("lbDescripcion"));
    lbDescripcion->setWordWrap(true);
    lbDescripcion->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold;"));
    form->addRow(lbDescripcion);
    lbCantidad = new Label(QStringLiteral("Cantidad :"), s, QStringLiteral("lbCantidad"));
    dbCantidad = new CalcEdit(s, QStringLiteral("dbCantidad"));
    dbCantidad->setDisplayFormat(QStringLiteral("#,##0.00"));
    form->addRow(lbCantidad, dbCantidad);
    dbObservacion = new Memo(s, QStringLiteral("dbObservacion"));
    dbObservacion->setMaximumHeight(70);
    form->addRow(QStringLiteral("Observación :"), dbObservacion);
    auto* fecha = new QHBoxLayout;
    dbFechaAdm = new DateEdit(s, QStringLiteral("dbFechaAdm"));
    edHoraAdm = new TimeEdit(s, QStringLiteral("edHoraAdm"));
    fecha->addWidget(dbFechaAdm);
    fecha->addWidget(edHoraAdm);
    fecha->addStretch(1);
    form->addRow(QStringLiteral("Fecha/Hora :"), fecha);
    auto* siguiente = new QHBoxLayout;
    edHora = new SpinEdit(s, QStringLiteral("edHora"));
    edHora->setRange(0, 23);
    dbFechaSig = new DateTimeEdit(s, QStringLiteral("dbFechaSig"));
    dbFechaSig->setEditorReadOnly(true);
    siguiente->addWidget(edHora);
    siguiente->addWidget(dbFechaSig);
    siguiente->addStretch(1);
    form->addRow(QStringLiteral("Próxima dosis :"), siguiente);
    lbLote = new Label(QStringLiteral("Lote Nro :"), s, QStringLiteral("lbLote"));
    cbLote = new ImageComboBox(s, QStringLiteral("cbLote"));
    form->addRow(lbLote, cbLote);
    cbIndDosis = new CheckBox(QStringLiteral("Primera dosis (Frasco)"), s, QStringLiteral("cbIndDosis"));
    form->addRow(cbIndDosis);
    layout->addWidget(pages, 1);
    FormHelpers::addDialogButtons(this, layout, btAceptar, btCancelar);

    dbObservacion->setDataBinding(dsAtencion, QStringLiteral("Observacion"));
    dbFechaAdm->setDataBinding(dsAtencion, QStringLiteral("FechaAdm"));
    dbFechaSig->setDataBinding(dsAtencion, QStringLiteral("FechaSig"));
    cbLote->setDataBinding(dsAtencion, QStringLiteral("LoteNro"));
    cbIndDosis->setDataBinding(dsAtencion, QStringLiteral("PrimerDosis"));
    lbNombreProd->setDataBinding(dsNovedad, QStringLiteral("NombreProd"));
    lbDescripcion->setDataBinding(dsNovedad, QStringLiteral("Descripcion"));

    cbIndDosis->OnChange = [this] { guarded([this] { cbIndDosisPropertiesChange(); }); };
    edHora->OnChange = [this] { guarded([this] { edHoraPropertiesChange(); }); };
    dbCantidad->OnExit = [this] { guarded([this] { dbCantidadExit(); }); };
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
}

bool TfrmPatientAdmissionAdmM::porDosis() const
{
    return fieldText(dmLocal->tbNovedad, QStringLiteral("IndDosis")) == QLatin1String("S");
}

void TfrmPatientAdmissionAdmM::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para administrar el medicamento."));
    FCaption = Caption();
    FIngresoId = paramInt(AParams, "IngresoId");
    FNovedadId = paramInt(AParams, "NovedadId");
    FItemId = paramInt(AParams, "ItemId");
    FRegistroId = paramInt(AParams, "RegistroId");
    FOperacion = paramInt(AParams, "Operacion");
    FFechaIni = paramDateTime(AParams, "FechaAdm");
    dmLocal = new TdmPatientAdmission(this);
    dmLocal->setConexion(*dm, false);
    cbLote->setImages(dm->ilImages);

    TTCPClient& cn = *dmLocal->svrCont;
    FormHelpers::ScopeExit close([&cn] { cn.CloseConexion(); });
    {
        TTCPClientCall call(cn, QStringLiteral("getAdmonPlanManejo"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        call->AddParam(QStringLiteral("ItemId"), FItemId);
        call->AddParam(QStringLiteral("RegistroId"), FRegistroId);
        call->getDataSet(dmLocal->tbAtencion, nullptr, QStringLiteral("result"), true, true);
        call->getDataSet(dmLocal->tbNovedad, nullptr, QStringLiteral("Novedad"), false, true);
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("FechaSys"), false, true);
    }
    if (!FFechaIni.isValid()) {
        TField* sys = dmLocal->tbTrabajo->FindField(QStringLiteral("FechaSys"));
        FFechaIni = sys && !sys->IsNull() ? sys->AsDateTime() : naive::now();
    }
    if (!dmLocal->tbNovedad->Active() || dmLocal->tbNovedad->IsEmpty())
        throw AppError(QStringLiteral("No se encontró la orden del medicamento a administrar."));
    // A dose or a suspension is written on the record the server sends, with its fields.
    if ((FOperacion == opNuevo || FOperacion == opSuspender) && !dmLocal->tbAtencion->Active())
        throw AppError(QStringLiteral("El servidor no devolvió el registro de administración del medicamento."));

    const bool lote = FOperacion != opSuspender
                      && fieldText(dmLocal->tbNovedad, QStringLiteral("DetalleInv")) == QLatin1String("L");
    lbLote->setVisible(lote);
    cbLote->setVisible(lote);
    cbIndDosis->setVisible(porDosis());
    cbLote->Items().Clear();
    if (FOperacion == opNuevo && lote) {
        TTCPClientCall call(cn, QStringLiteral("getLotesBalanceIng"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("ProductoId"), FormHelpers::fieldInt(dmLocal->tbNovedad, QStringLiteral("ProductoId")));
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true, true);
        TClientDataSet* saldos = dmLocal->tbTrabajo;
        if (saldos->Active())
            for (saldos->First(); !saldos->Eof(); saldos->Next()) {
                if (fieldMoney(saldos, QStringLiteral("Cantidad")) <= Currency())
                    continue;
                TField* vence = saldos->FindField(QStringLiteral("Vencimiento"));
                const QString numero = fieldText(saldos, QStringLiteral("LoteNro"));
                cbLote->Items().Add(numero + QStringLiteral(" Vence: ")
                                        + (vence && !vence->IsNull() ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), vence->AsDateTime())
                                                                     : QString()),
                                    numero);
            }
    }
    switch (FOperacion) {
    case opNuevo: CrearRegistroNuevo(); break;
    case opModificar: ModificarRegistro(); break;
    case opEliminar: EliminarRegistro(); break;
    case opSuspender: SuspenderRegistro(); break;
    default: throw AppError(QStringLiteral("Operación no válida para el medicamento."));
    }
    MostrarDatosForma();
    dsAtencion->SetDataSet(dmLocal->tbAtencion);
    dsNovedad->SetDataSet(dmLocal->tbNovedad);
    lbUnidad->setText(fieldText(dmLocal->tbNovedad, porDosis() ? QStringLiteral("UnidadAdm") : QStringLiteral("UnidadInv")));
    setFocusCtl(dbCantidad);
}

void TfrmPatientAdmissionAdmM::CrearRegistroNuevo()
{
    TClientDataSet* rec = dmLocal->tbAtencion;
    rec->EmptyDataSet();
    rec->Append();
    setField(rec, "PrimerDosis", cbIndDosis->isVisibleTo(this) ? QStringLiteral("N") : QStringLiteral("S"));
    setField(rec, "IngresoId", FIngresoId);
    setField(rec, "NovedadId", FNovedadId);
    setField(rec, "ItemId", FItemId);
    setField(rec, "CantidadAdm", 1);
    setField(rec, "DosisAdm", 0);
    setField(rec, "Observacion", QString());
    setField(rec, "FechaAdm", naive::dateTime(FFechaIni.date()));
    setField(rec, "ProductoId", FormHelpers::fieldInt(dmLocal->tbNovedad, QStringLiteral("ProductoId")));
    if (cbLote->isVisibleTo(this) && cbLote->Items().Count() > 0)
        setField(rec, "LoteNro", cbLote->Items()[0].Value);
    rec->Post();
    edHoraAdm->setEditValue(FFechaIni.time());
}

void TfrmPatientAdmissionAdmM::ModificarRegistro()
{
    TClientDataSet* rec = dmLocal->tbAtencion;
    if (!rec->Active() || rec->IsEmpty())
        throw AppError(QStringLiteral("No se encontró el registro de administración del medicamento."));
    TField* fecha = rec->FieldByName(QStringLiteral("FechaAdm"));
    const QDateTime adm = fecha->AsDateTime();
    edHoraAdm->setEditValue(adm.time());
    rec->Edit();
    fecha->SetAsDateTime(naive::dateTime(adm.date()));
    rec->Post();
    // The hour box shows the stored next dose; only the user's hour works it out again.
    if (TField* sig = rec->FindField(QStringLiteral("FechaSig")); sig && !sig->IsNull()) {
        ChangeDetached stored(*edHora);
        edHora->setValueByCode(sig->AsDateTime().time().hour());
    }
    FcantidadAnte = fieldMoney(rec, QStringLiteral("CantidadAdm"));
    cbLote->setEnabled(false);
}

void TfrmPatientAdmissionAdmM::EliminarRegistro()
{
    TClientDataSet* rec = dmLocal->tbAtencion;
    if (!rec->Active() || rec->IsEmpty())
        throw AppError(QStringLiteral("No se encontró el registro de administración del medicamento."));
    if (TField* fecha = rec->FindField(QStringLiteral("FechaAdm")); fecha && !fecha->IsNull())
        edHoraAdm->setEditValue(fecha->AsDateTime().time());
    setCaption(QStringLiteral("Eliminar ") + Caption());
    setEditorsEnabled(false);
}

void TfrmPatientAdmissionAdmM::SuspenderRegistro()
{
    setCaption(QStringLiteral("Suspender Medicamento"));
    tsAtencion->setCaption(QStringLiteral("Suspender Medicamento"));
    dbCantidad->setEnabled(false);
    edHora->setEnabled(false);
    TClientDataSet* rec = dmLocal->tbAtencion;
    rec->EmptyDataSet();
    rec->Append();
    setField(rec, "IngresoId", FIngresoId);
    setField(rec, "NovedadId", FNovedadId);
    setField(rec, "ItemId", FItemId);
    setField(rec, "CantidadAdm", 0);
    setField(rec, "Observacion", QString());
    setField(rec, "FechaAdm", naive::dateTime(FFechaIni.date()));
    rec->Post();
    edHoraAdm->setEditValue(FFechaIni.time());
}

void TfrmPatientAdmissionAdmM::setEditorsEnabled(bool AEnabled)
{
    for (QWidget* w : {static_cast<QWidget*>(dbCantidad), static_cast<QWidget*>(dbObservacion),
                       static_cast<QWidget*>(dbFechaAdm), static_cast<QWidget*>(edHoraAdm), static_cast<QWidget*>(edHora),
                       static_cast<QWidget*>(dbFechaSig), static_cast<QWidget*>(cbLote), static_cast<QWidget*>(cbIndDosis)})
        w->setEnabled(AEnabled);
}

void TfrmPatientAdmissionAdmM::MostrarDatosForma()
{
    const QString lote = fieldText(dmLocal->tbAtencion, QStringLiteral("LoteNro"));
    // A batch kept on a record shows even when its balance is gone.
    if (FOperacion != opNuevo && lote != QLatin1String(".") && !lote.isEmpty()
        && cbLote->Items().indexOfValue(lote) < 0)
        cbLote->Items().Add(lote, lote);
    if (porDosis()) {
        lbCantidad->setText(QStringLiteral("Dosis Admin :"));
        dbCantidad->setDataBinding(dsAtencion, QStringLiteral("DosisAdm"));
    } else {
        dbCantidad->setDataBinding(dsAtencion, QStringLiteral("CantidadAdm"));
    }
}

void TfrmPatientAdmissionAdmM::cbIndDosisPropertiesChange()
{
    TClientDataSet* rec = dmLocal ? dmLocal->tbAtencion : nullptr;
    if (!rec || !rec->Active() || rec->IsEmpty())
        return;
    if (rec->State() == dsBrowse)
        rec->Edit();
    setField(rec, "CantidadAdm", cbIndDosis->isChecked() ? 1 : 0);
}

QDateTime TfrmPatientAdmissionAdmM::fechaAdministracion() const
{
    const QDateTime day = dbFechaAdm->Date().isValid() ? dbFechaAdm->Date() : naive::dateTime(FFechaIni.date());
    const QTime time = edHoraAdm->Time().isValid() ? edHoraAdm->Time() : QTime(0, 0);
    return naive::dateTime(day.date(), QTime(time.hour(), time.minute()));
}

void TfrmPatientAdmissionAdmM::edHoraPropertiesChange()
{
    TClientDataSet* rec = dmLocal ? dmLocal->tbAtencion : nullptr;
    if (!rec || !rec->Active() || rec->IsEmpty())
        return;
    const QDateTime next = MedicationSheet::nextDose(fechaAdministracion(), edHora->Value());
    if (rec->State() == dsBrowse)
        rec->Edit();
    setField(rec, "FechaSig", next);
}

void TfrmPatientAdmissionAdmM::dbCantidadExit()
{
    TClientDataSet* rec = dmLocal ? dmLocal->tbAtencion : nullptr;
    if (!rec || !rec->Active() || rec->IsEmpty())
        return;
    const Currency value = fieldMoney(rec, dbCantidad->DataField());
    if (value <= Currency())
        return;
    const Currency ordenado = fieldMoney(dmLocal->tbNovedad, QStringLiteral("Cantidad"));
    const Currency despacho = fieldMoney(dmLocal->tbNovedad, QStringLiteral("Despacho"));
    bool excede = false;
    if (FOperacion == opNuevo && !cbIndDosis->isVisibleTo(this))
        excede = value + despacho > ordenado;
    else if (FOperacion == opModificar)
        excede = despacho - FcantidadAnte + value > ordenado;
    // A warning only: giving more than ordered is the nurse's clinical judgement.
    if (excede)
        ShowMessage(QStringLiteral("Se ha superado la cantidad requerida en el Plan de Manejo"));
}

void TfrmPatientAdmissionAdmM::btAceptarClick()
{
    TClientDataSet* rec = dmLocal->tbAtencion;
    dbCantidad->postEditValue();
    if (dbCantidad->isEnabled() && FOperacion != opEliminar
        && fieldMoney(rec, dbCantidad->DataField()) <= Currency()) {
        dbCantidad->setFocus();
        throw AppError(QStringLiteral(
            "No se ha especificado la Cantidad Administrada o la cantidad especificada no es un valor válido"));
    }
    if (cbLote->isVisibleTo(this) && FOperacion != opEliminar
        && (!cbIndDosis->isVisibleTo(this) || cbIndDosis->isChecked())
        && fieldText(rec, QStringLiteral("LoteNro")).trimmed().isEmpty()) {
        cbLote->setFocus();
        throw AppError(QStringLiteral("No se ha especificado el Número del Lote"));
    }
    TTCPClient& cn = *dmLocal->svrCont;
    FormHelpers::ScopeExit close([&cn] { cn.CloseConexion(); });
    const bool suspender = FOperacion == opSuspender;
    TTCPClientCall call(cn, suspender ? QStringLiteral("SuspenderMedicamento") : QStringLiteral("guardarAdmMedicamento"),
                        QStringLiteral("THospital"));
    if (!suspender)
        call->AddParam(QStringLiteral("Operacion"), FOperacion);
    if (rec->State() == dsBrowse)
        rec->Edit();
    setField(rec, "FechaAdm", fechaAdministracion());
    rec->Post();
    call->AddParam(QStringLiteral("Registro"), rec);
    call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true, true);
    call->getDataSet(dmLocal->tbDetalle, nullptr, QStringLiteral("Detalle"), false, true);
    Results().clear();
    AddResultParam(QStringLiteral("Medicamento"), dmLocal->tbTrabajo);
    AddResultParam(QStringLiteral("Registro"), dmLocal->tbDetalle);
    AddResultParam(QStringLiteral("Operacion"), suspender ? 0 : FOperacion);
    // The dose is recorded: the dialog closes even when the sheet then fails to take it,
    // so a second Aceptar never records it again.
    CloseSaved(mrOk);
}

// ================================================================ batch dialog

TfrmPatientAdmissionLote::TfrmPatientAdmissionLote(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientAdmissionLote"));
    setCaption(QStringLiteral("Lote Número"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    lbCodigoProd = new Label(QString(), this, QStringLiteral("lbCodigoProd"));
    QFont bold = lbCodigoProd->font();
    bold.setBold(true);
    lbCodigoProd->setFont(bold);
    form->addRow(QStringLiteral("Cód. Producto :"), lbCodigoProd);
    cbProductoId = new LookupComboBox(this, QStringLiteral("cbProductoId"));
    cbProductoId->hide();
    lbLoteNro = new Label(QStringLiteral("Lote Número :"), this, QStringLiteral("lbLoteNro"));
    cbLoteNro = new LookupComboBox(this, QStringLiteral("cbLoteNro"));
    cbLoteNro->Properties().CharCase = TEditCharCase::ecUpperCase;
    form->addRow(lbLoteNro, cbLoteNro);
    layout->addLayout(form);
    FormHelpers::addDialogButtons(this, layout, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    cbLoteNro->OnValidate = [this](QVariant& value, QString& error, bool& failed) {
        error = cbLoteNroValidate(value.toString().trimmed());
        failed = !error.isEmpty();
    };
    markCodeBox(*cbLoteNro);
}

TfrmPatientAdmissionLote::~TfrmPatientAdmissionLote()
{
    delete FFindCont;
    FFindCont = nullptr;
}

void TfrmPatientAdmissionLote::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para buscar el lote."));
    dmLocal = new TdmPatientAdmission(this);
    dmLocal->setConexion(*dm, true);
    FFindCont = new TFindCont4(nullptr, dmLocal->svrFind);
    FFindCont->setActive(false);
    FormHelpers::ScopeExit on([this] { FFindCont->setActive(true); });
    FDetalleInv = AParams.values(QStringLiteral("DetalleInv")).trimmed();
    FProductoId = AParams.values(QStringLiteral("ProductoId")).trimmed().toInt();
    FBodegaId = AParams.values(QStringLiteral("BodegaId")).trimmed().toInt();
    const QString codigo = AParams.values(QStringLiteral("CodigoProd")).trimmed();
    lbCodigoProd->setText(codigo);
    cbProductoId->setText(codigo);
    cbProductoId->setTag(FProductoId);
    FFindCont->BuscarProducto(cbProductoId);
    FFindCont->BuscarLote(cbLoteNro, cbProductoId, FBodegaId);
    setFocusCtl(cbLoteNro);
}

QString TfrmPatientAdmissionLote::cbLoteNroValidate(const QString& ALoteNro)
{
    if (ALoteNro.isEmpty() || !dmLocal)
        return {};
    CodeCheck check{.objectName = QStringLiteral("cbLoteNro"),
                    .cls = QStringLiteral("TInventar"),
                    .method = QStringLiteral("getLoteXCodigo"),
                    .params = {{.src = CodeCheckParam::Const, .name = QStringLiteral("BodegaId"), .value = QString::number(FBodegaId)},
                               {.src = CodeCheckParam::Const, .name = QStringLiteral("ProductoId"), .value = QString::number(FProductoId)},
                               {.src = CodeCheckParam::Text, .name = QStringLiteral("LoteNro")}},
                    .refusals = {{.kind = CodeRefusal::NoRow, .message = lbLoteNro->text() + QStringLiteral(" no Encontrado")}}};
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    env.dataset = [this](const QString& name) { return dmLocal->dataset(name); };
    env.form = this;
    return runCodeCheck(check, env, *cbLoteNro, ALoteNro);
}

void TfrmPatientAdmissionLote::btAceptarClick()
{
    recheckCodeBoxes(this);
    const QString lote = cbLoteNro->Text().trimmed();
    if (lote.isEmpty()) {
        cbLoteNro->setFocus();
        throw AppError(QStringLiteral("No ha especificado un Número de Lote"));
    }
    Results().clear();
    AddResultParam(QStringLiteral("LoteNro"), lote);
    Close(mrOk);
}
