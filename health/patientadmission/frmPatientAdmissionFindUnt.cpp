#include "health/patientadmission/frmPatientAdmissionFindUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/common/HealthChecks.h"
#include "health/common/RegulatoryParams.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

TfrmBase* newTfrmPatientAdmissionFind(QObject* AOwner) { return new TfrmPatientAdmissionFind(AOwner); }

namespace {

const QString kPacienteNoEncontrado = QStringLiteral("El número de Identificación especificado no fue encontrado");
const QString kUbicacionNoEncontrada = QStringLiteral("El código de ubicación especificado no fue encontrado");
const QString kSedeNoEncontrada = QStringLiteral("El código de sede especificado no fue encontrado");

// The states the list knows, the first meaning every state.
const std::pair<const char*, const char*> kEstados[] = {
    {"Todos los Registros", "TD"},
    {"Pacientes SIN salida", "AC"},
    {"Ingresos con Salida", "CE"},
    {"Salida pendiente Confirmación", "SU"},
    {"Registros Anulados", "AN"},
};

QString text(TClientDataSet* ds, const char* AField)
{
    TField* f = ds->FindField(QString::fromLatin1(AField));
    return f ? f->AsString() : QString();
}

} // namespace

TfrmPatientAdmissionFind::TfrmPatientAdmissionFind(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientAdmissionFind"));
    setCaption(QStringLiteral("Buscar Pacientes"));
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcBuscar"));
    QWidget* sheet = pages->addSheet(QStringLiteral("tsBuscar"), QStringLiteral(" Buscar Pacientes  "));
    v->addWidget(pages, 1);
    auto* grid = new QGridLayout(sheet);
    RegulatoryParams::PanelRows rows(sheet, grid);

    edFechaIni = new DateEdit(sheet, QStringLiteral("edFechaIni"));
    edFechaFin = new DateEdit(sheet, QStringLiteral("edFechaFin"));
    rows.addPair(QStringLiteral("I&ngreso del :"), edFechaIni, QStringLiteral("al"), edFechaFin);
    edFechaIniF = new DateEdit(sheet, QStringLiteral("edFechaIniF"));
    edFechaFinF = new DateEdit(sheet, QStringLiteral("edFechaFinF"));
    rows.addPair(QStringLiteral("&Salida del :"), edFechaIniF, QStringLiteral("al "), edFechaFinF);
    edHistoriaId = rows.codeCombo("edHistoriaId");
    lbNombreBen = rows.nameLabel("lbNombreBen");
    rows.add(QStringLiteral("&Paciente :"), edHistoriaId, lbNombreBen);
    cbTipoSerId = new ImageComboBox(sheet, QStringLiteral("cbTipoSerId"));
    cbTipoSerId->setEditorReadOnly(true);
    rows.add(QStringLiteral("Ser&vicio :"), cbTipoSerId);
    cbEstado = new ImageComboBox(sheet, QStringLiteral("cbEstado"));
    for (const auto& [nombre, codigo] : kEstados)
        cbEstado->Items().Add(QString::fromUtf8(nombre), QLatin1String(codigo));
    cbEstado->setEditorReadOnly(true);
    rows.add(QStringLiteral("&Estado :"), cbEstado);
    edIngresoId = rows.wholeNumber("edIngresoId");
    rows.add(QStringLiteral("&Ingreso :"), edIngresoId);
    edMedicoId = rows.codeCombo("edMedicoId");
    lbMedicoId = rows.nameLabel("lbMedicoId");
    rows.add(QStringLiteral("Pro&fesional :"), edMedicoId, lbMedicoId);
    edUbicacionId = rows.codeCombo("edUbicacionId");
    lbNombreUbc = rows.nameLabel("lbNombreUbc");
    rows.add(QStringLiteral("&Ubicación :"), edUbicacionId, lbNombreUbc);
    dbSedeId = rows.codeCombo("dbSedeId");
    lbSedeId = rows.nameLabel("lbSedeId");
    rows.add(QStringLiteral("Se&de :"), dbSedeId, lbSedeId);
    edRegistros = rows.wholeNumber("edRegistros");
    rows.add(QStringLiteral("&Registros :"), edRegistros);
    edAutorizacion = new TextEdit(sheet, QStringLiteral("edAutorizacion"));
    rows.add(QStringLiteral("Autorización :"), edAutorizacion);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(rows.row(), 1);

    FormHelpers::addDialogButtons(this, v, btBuscar, btCancelar, QStringLiteral("&Aceptar"), true);
    btBuscar->setObjectName(QStringLiteral("btBuscar"));
    connect(btBuscar, &QPushButton::clicked, this, [this] { guarded([this] { btBuscarClick(); }); });
    // Another service lists other locations: the one chosen goes.
    connect(cbTipoSerId, &QComboBox::currentIndexChanged, this, [this] {
        edUbicacionId->setEditValue(QString());
        edUbicacionId->setTag(0);
        lbNombreUbc->clear();
    });
    setFocusCtl(edHistoriaId);
    resize(620, 420);
}

void TfrmPatientAdmissionFind::setIniParams()
{
    cbEstado->setItemIndex(1);
    edFechaFin->setDate(naive::today().addDays(1));
    for (QLabel* l : {lbNombreBen, lbMedicoId, lbNombreUbc, lbSedeId})
        l->clear();
    if (TdmBase* dm = dmData()) {
        cbTipoSerId->setImages(dm->ilImages);
        cbEstado->setImages(dm->ilImages);
    }
}

void TfrmPatientAdmissionFind::doCreateForm(StringList&)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para buscar pacientes."));
    setIniParams();
    dmLocal = new TdmPatientAdmission(this);
    dmLocal->setConexion(*dm, true);
    if (!dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    FFindHosp->setProperty("deleteBeforeControls", true);
    FFindHosp->BuscarSede(dbSedeId);
    FFindHosp->BuscarBeneficiario(edHistoriaId);
    FFindHosp->BuscarPersonal(edMedicoId);
    FFindHosp->BuscarUbicacion(edUbicacionId, dbSedeId);
    bindChecks();

    // The look-ups work once the form is set up, whatever the server answered.
    auto end = qScopeGuard([this] {
        dmLocal->svrCont->CloseConexion();
        FFindHosp->setActive(true);
    });
    cargarServicios();
    cargarPuestoTrabajo();
}

// THospital.getTiposServicio of the in-patient kinds, after "Todos los Servicios"; the
// work place's service chosen (every service when the work place names none listed).
void TfrmPatientAdmissionFind::cargarServicios()
{
    TClientDataSet* tipos = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getTiposServicio"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("TipoIngId"), QStringLiteral("I"));
        call->getDataSet(tipos);
    }
    const QSignalBlocker quiet(cbTipoSerId);
    cbTipoSerId->Items().Clear();
    if (tipos->Active())
        for (tipos->First(); !tipos->Eof(); tipos->Next())
            cbTipoSerId->Items().Add(text(tipos, "NombreTSer"), text(tipos, "TipoSerId"));
    cbTipoSerId->Items().Insert(0, QStringLiteral("Todos los Servicios"), QString());
    const QString sesion = dmData()->workPlaceValue(QStringLiteral("TipoSerId")).toString();
    const int i = sesion.isEmpty() ? -1 : cbTipoSerId->Items().indexOfValue(sesion);
    cbTipoSerId->setItemIndex(i > 0 ? i : 0);
}

// The work place's site and location, as if typed and found.
void TfrmPatientAdmissionFind::cargarPuestoTrabajo()
{
    TdmBase& dm = *dmData();
    RegulatoryParams::presetSessionSite(dm, *dbSedeId, lbSedeId);
    const qint64 ubicacion = dm.sessionValue(QStringLiteral("UbicacionId")).toLongLong();
    if (ubicacion <= 0)
        return;
    edUbicacionId->setTag(ubicacion);
    if (const QVariant codigo = dm.sessionValue(QStringLiteral("CodigoUbc")); codigo.isValid())
        edUbicacionId->setEditValue(codigo.toString());
    if (const QVariant nombre = dm.sessionValue(QStringLiteral("NombreUbc")); nombre.isValid())
        lbNombreUbc->setText(nombre.toString());
}

void TfrmPatientAdmissionFind::bindChecks()
{
    // The patient's document type is that of the drop-down's row whose number is the one typed.
    QPointer<LookupComboBox> historia(edHistoriaId);
    CodeCheck paciente = patientCheck(edHistoriaId->objectName(), QString(), [historia] {
        const QVariant tipo = historia ? historia->listValueOfText(1) : QVariant();
        return tipo.isNull() ? QString() : tipo.toString();
    });
    paciente.refusals = {{.kind = CodeRefusal::NoRow, .message = kPacienteNoEncontrado}};
    QPointer<QLabel> nombreBen(lbNombreBen);
    paciente.after = [nombreBen](TClientDataSet& AReply, DataEditor&) {
        if (nombreBen)
            nombreBen->setText(AReply.FieldByName(QStringLiteral("TipoDoc"))->AsString() + QStringLiteral(" - ") +
                               AReply.FieldByName(QStringLiteral("NombreBen"))->AsString());
    };
    bindSearchCheck(*this, *edHistoriaId, *dmLocal, std::move(paciente));

    CodeCheck medico = professionalCheck(edMedicoId->objectName(), HealthTexts::IdentificacionNoEncontrada);
    medico.tagField = QStringLiteral("UsuarioId");
    medico.labelObject = lbMedicoId->objectName();
    medico.labelField = QStringLiteral("NombreUsr");
    bindSearchCheck(*this, *edMedicoId, *dmLocal, std::move(medico));

    CodeCheck ubicacion;
    ubicacion.objectName = edUbicacionId->objectName();
    ubicacion.method = QStringLiteral("getUbicacionXCodigo");
    ubicacion.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoUbc")}};
    ubicacion.refusals = {{.kind = CodeRefusal::NoRow, .message = kUbicacionNoEncontrada}};
    ubicacion.tagField = QStringLiteral("UbicacionId");
    ubicacion.labelObject = lbNombreUbc->objectName();
    ubicacion.labelField = QStringLiteral("NombreUbc");
    bindSearchCheck(*this, *edUbicacionId, *dmLocal, std::move(ubicacion));

    bindSearchCheck(*this, *dbSedeId, *dmLocal, siteCheck(dbSedeId->objectName(), kSedeNoEncontrada, lbSedeId->objectName()));
}

void TfrmPatientAdmissionFind::showEvent(QShowEvent* e)
{
    TfrmBase::showEvent(e);
    edHistoriaId->setFocus();
}

void TfrmPatientAdmissionFind::btBuscarClick()
{
    VerificarOnExits();
    // A code refused when its box was left would search by nothing: it is refused again
    // and the filter stays open with it.
    recheckCodeBoxes(this);
    const auto value = [](QWidget* ABox, SearchCriterion::Kind AKind) {
        return searchCriterionValue({"", ABox, AKind});
    };
    StringList& out = Results();
    out.clear();
    if (cbTipoSerId->ItemIndex() >= 0)
        out.add(QStringLiteral("TipoSerId=") + cbTipoSerId->editValue().toString());
    out.add(QStringLiteral("SEDEID=") + value(dbSedeId, SearchCriterion::Code));
    out.add(QStringLiteral("INGRESOID=") + edIngresoId->text().trimmed());
    out.add(QStringLiteral("UBICACIONID=") + value(edUbicacionId, SearchCriterion::Code));
    for (const auto& [nombre, fecha] : {std::pair{"FECHAINI", edFechaIni}, std::pair{"FECHAFIN", edFechaFin},
                                        std::pair{"FECHAINIF", edFechaIniF}, std::pair{"FECHAFINF", edFechaFinF}})
        if (const QString dia = value(fecha, SearchCriterion::Date); !dia.isEmpty())
            out.add(QString::fromLatin1(nombre) + QLatin1Char('=') + dia);
    out.add(QStringLiteral("HISTORIAID=") + value(edHistoriaId, SearchCriterion::Code));
    out.add(QStringLiteral("MEDICOID=") + value(edMedicoId, SearchCriterion::Code));
    out.add(QStringLiteral("REGISTROS=") + edRegistros->text().trimmed());
    if (const QString autorizacion = edAutorizacion->text().trimmed(); !autorizacion.isEmpty())
        out.add(QStringLiteral("AUTORIZANRO=") + autorizacion);
    if (cbEstado->ItemIndex() > 0)
        out.add(QStringLiteral("ESTADO=") + cbEstado->editValue().toString());
    Close(mrOk);
}
