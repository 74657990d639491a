#include "health/patientreferrals/frmPatientReferralsEditUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/common/HealthChecks.h"
#include "health/patientreferrals/dmPatientReferralsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

namespace {

using Form = TfrmPatientReferralsEdit;

// The dates kept with their time in one field: the date editor is bound to it, the time
// editor beside it is not.
struct TimedDate {
    DateEdit* Form::*date;
    TimeEdit* Form::*time;
    const char* field;
};
const TimedDate kTimedDates[] = {
    {&Form::dbFechaReporte, &Form::edHoraReporte, "FechaReporte"},
    {&Form::dbFechaAcepta, &Form::edHoraAcepta, "FechaAcepta"},
    {&Form::dbFechaLlegada, &Form::edHoraLlegada, "FechaLlegada"},
    {&Form::dbFechaRecepcion, &Form::edHoraRecepcion, "FechaRecepcion"},
    {&Form::dbFechaRetorno, &Form::edHoraRetorno, "FechaRetorno"},
};

const QString kSinIdentificacion = QStringLiteral("El Número de Identificación especificado no es válido");

// A moment of the record as the order checks read it: a value not given counts as
// earlier than any given one.
struct Moment {
    bool given = false;
    QDateTime at;
};

Moment momentOf(const TClientDataSet& ARecord, const char* AField)
{
    const TField* f = ARecord.FindField(QLatin1String(AField));
    if (!f || f->IsNull())
        return {};
    const QDateTime at = f->AsDateTime();
    // A time without its date (a departure time typed alone) is still a value given.
    return {naive::toSerial(at) > 0, at};
}

// a is later than b.
bool later(const Moment& a, const Moment& b)
{
    return a.given && (!b.given || a.at > b.at);
}

QTime timeOf(const TimeEdit* AEditor)
{
    const QTime t = AEditor->Time();
    return t.isValid() ? t : QTime(0, 0);
}

QTime timeOf(const TField* AField)
{
    return AField && !AField->IsNull() ? AField->AsDateTime().time() : QTime(0, 0);
}

} // namespace

TfrmPatientReferralsEdit::TfrmPatientReferralsEdit(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientReferralsEdit"));
    setCaption(QStringLiteral("Remisiones"));
    dsRemision = new TDataSource(QStringLiteral("dsRemision"), this);
    auto* v = new QVBoxLayout(this);
    pcDatos = new PageControl(this, QStringLiteral("pcDatos"));
    v->addWidget(pcDatos, 1);
    tsRemision = pcDatos->addSheet(QStringLiteral("tsRemision"), QStringLiteral("Datos de la Remisión"));
    tsCrue = pcDatos->addSheet(QStringLiteral("tsCrue"), QStringLiteral("Datos del Crue"));
    tsRecepcion = pcDatos->addSheet(QStringLiteral("tsRecepcion"), QStringLiteral("Datos de la Recepción"));
    buildRemision();
    buildCrue();
    buildRecepcion();
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(dbCodigoSede);
    // A fixed-size dialog.
    setFixedSize(720, 560);
}

TfrmPatientReferralsEdit::~TfrmPatientReferralsEdit() = default;

namespace {

// A group of editors on a sheet, bound to the record: a caption in the first column, the
// editor in the second and what goes beside it in the third. The counter-referral's rows
// go into a grid of their own (into()).
struct GroupGrid {
    TDataSource* source;
    QGroupBox* box;
    QGridLayout* grid;
    QWidget* parent;
    int row = 0;

    GroupGrid(TDataSource* ASource, TabSheet* ASheet, const char* ACaption, const char* AName) : source(ASource)
    {
        auto* outer = new QVBoxLayout(ASheet);
        box = new QGroupBox(QString::fromUtf8(ACaption), ASheet);
        box->setObjectName(QLatin1String(AName));
        outer->addWidget(box);
        outer->addStretch(1);
        grid = new QGridLayout(box);
        grid->setColumnStretch(2, 1);
        parent = box;
    }
    // The rows from here on go into a group of their own, spanning the grid.
    QGroupBox* into(const char* AName)
    {
        auto* inner = new QGroupBox(box);
        inner->setObjectName(QLatin1String(AName));
        inner->setFlat(true);
        auto* g = new QGridLayout(inner);
        g->setContentsMargins(0, 0, 0, 0);
        g->setColumnStretch(2, 1);
        grid->addWidget(inner, row++, 0, 1, 3);
        grid = g;
        parent = inner;
        row = 0;
        return inner;
    }
    void add(const char* ACaption, QWidget* AEditor, QWidget* ABeside = nullptr)
    {
        if (*ACaption) {
            auto* l = new QLabel(QString::fromUtf8(ACaption), parent);
            l->setBuddy(AEditor);
            grid->addWidget(l, row, 0);
        }
        grid->addWidget(AEditor, row, 1);
        if (ABeside)
            grid->addWidget(ABeside, row, 2);
        ++row;
    }
    // Two captioned values on one row: the second with its caption beside the first.
    void addPair(const char* ACaption, QWidget* AEditor, const char* ABesideCaption, QWidget* ABeside)
    {
        auto* beside = new QWidget(parent);
        auto* h = new QHBoxLayout(beside);
        h->setContentsMargins(0, 0, 0, 0);
        auto* l = new QLabel(QString::fromUtf8(ABesideCaption), beside);
        l->setBuddy(ABeside);
        h->addWidget(l);
        h->addWidget(ABeside, 1);
        add(ACaption, AEditor, beside);
    }
    // An editor of the class bound to the field (none for ""), named as given.
    template <class T>
    T* bound(const char* AName, const char* AField)
    {
        auto* e = new T(parent, QLatin1String(AName));
        if (*AField)
            e->setDataBinding(source, QLatin1String(AField));
        return e;
    }
    LookupComboBox* lookup(const char* AName, const char* AField)
    {
        auto* c = bound<LookupComboBox>(AName, AField);
        c->Properties().CharCase = TEditCharCase::ecUpperCase;
        return c;
    }
    TextEdit* text(const char* AName, const char* AField, bool AUpper = false)
    {
        auto* e = bound<TextEdit>(AName, AField);
        if (AUpper)
            e->setCharCase(TEditCharCase::ecUpperCase);
        return e;
    }
    // A value of the record shown beside its editor ("db" + the field).
    Label* shown(const char* AField)
    {
        auto* l = new Label(QString(), parent, QStringLiteral("db") + QLatin1String(AField));
        l->setDataBinding(source, QLatin1String(AField));
        return l;
    }
    ImageComboBox* choice(const char* AName, const char* AField, std::initializer_list<std::pair<const char*, const char*>> AItems)
    {
        auto* c = bound<ImageComboBox>(AName, AField);
        for (const auto& [texto, valor] : AItems)
            c->Items().Add(QString::fromUtf8(texto), QLatin1String(valor));
        return c;
    }
};

} // namespace

void TfrmPatientReferralsEdit::buildRemision()
{
    GroupGrid g(dsRemision, tsRemision, " Datos Básicos ", "gbBasicos");
    dbCodigoSede = g.lookup("dbCodigoSede", "CodigoSede");
    g.add("Sede :", dbCodigoSede, g.shown("NombreSede"));
    dbFechaRem = g.bound<DateEdit>("dbFechaRem", "FechaRem");
    dbHoraRem = g.bound<TimeEdit>("dbHoraRem", "HoraRem");
    g.add("Fecha/Hora Remisión :", dbFechaRem, dbHoraRem);
    chRemitidoUci = new CheckBox(QStringLiteral("Remitido a U.C.I"), g.box, QStringLiteral("chRemitidoUci"));
    chRemisionParto = new CheckBox(QStringLiteral("Remisión por Parto"), g.box, QStringLiteral("chRemisionParto"));
    g.add("", chRemitidoUci, chRemisionParto);
    g.addPair("Identificación :", g.shown("NumeroNit"), "Nombre :", g.shown("NombreBen"));
    g.addPair("Sexo :", g.shown("NombreSexo"), "Edad :", g.shown("Edad"));
    g.add("Entidad :", g.shown("NombreFdo"));
    dbEspecialOt = g.bound<ImageComboBox>("dbEspecialOt", "EspecialOt");
    g.add("Especialidad Destino :", dbEspecialOt);
    dbCodigoUsr = g.lookup("dbCodigoUsr", "CodigoUsr");
    g.add("Responsable :", dbCodigoUsr, g.shown("NombreUsr"));
    g.addPair("Especialidad :", g.shown("NombreEsp"), "Registro Médico :", g.shown("TarjetaNro"));
    dbTipoTraslado = g.choice("dbTipoTraslado", "TipoTraslado", {{"Básico", "B"}, {"Medicalizado", "M"}});
    g.add("Traslado :", dbTipoTraslado);
}

void TfrmPatientReferralsEdit::buildCrue()
{
    GroupGrid g(dsRemision, tsCrue, " Datos para diligenciar por el CRUE ", "gbCrue");
    dbFechaReporte = g.bound<DateEdit>("dbFechaReporte", "FechaReporte");
    edHoraReporte = g.bound<TimeEdit>("edHoraReporte", "");
    g.add("Fecha/Hora Reporte :", dbFechaReporte, edHoraReporte);
    dbCodigoIps = g.lookup("dbCodigoIps", "CodigoIps");
    g.add("Entidad que Recibe :", dbCodigoIps, g.shown("NombreIps"));
    dbCodigoAcepta = g.text("dbCodigoAcepta", "CodigoAcepta");
    g.add("Código de Aceptación :", dbCodigoAcepta);
    dbFechaAcepta = g.bound<DateEdit>("dbFechaAcepta", "FechaAcepta");
    edHoraAcepta = g.bound<TimeEdit>("edHoraAcepta", "");
    g.add("Fecha/Hora :", dbFechaAcepta, edHoraAcepta);
    dbPersonaAcepta = g.text("dbPersonaAcepta", "PersonaAcepta", true);
    g.add("Persona que Acepta :", dbPersonaAcepta);
    dbFechaSalRem = g.bound<DateEdit>("dbFechaSalRem", "FechaSalRem");
    dbHoraSalRem = g.bound<TimeEdit>("dbHoraSalRem", "HoraSalRem");
    g.add("Fecha/Hora Salida :", dbFechaSalRem, dbHoraSalRem);
    dbCodigoCnd = g.lookup("dbCodigoCnd", "CodigoCnd");
    g.add("Conductor :", dbCodigoCnd, g.shown("NombreCnd"));
    dbCodigoAux = g.lookup("dbCodigoAux", "CodigoAux");
    g.add("Auxiliar TAB :", dbCodigoAux, g.shown("NombreAux"));
    dbCodigoVja = g.lookup("dbCodigoVja", "CodigoVja");
    g.add("Médico :", dbCodigoVja, g.shown("NombreVja"));
    g.add("Registro Médico :", g.shown("TarjetaVja"));
    dbPlacaVehiculo = g.text("dbPlacaVehiculo", "PlacaVehiculo", true);
    g.add("Placa Vehiculo :", dbPlacaVehiculo);
}

void TfrmPatientReferralsEdit::buildRecepcion()
{
    GroupGrid g(dsRemision, tsRecepcion, " Datos de la Recepcion del Paciente ", "gbRecepcion");
    dbFechaLlegada = g.bound<DateEdit>("dbFechaLlegada", "FechaLlegada");
    edHoraLlegada = g.bound<TimeEdit>("edHoraLlegada", "");
    g.add("Fecha /Hora Llegada :", dbFechaLlegada, edHoraLlegada);
    dbNombreProfRecibe = g.text("dbNombreProfRecibe", "NombreProfRecibe");
    g.add("Profesional que Recibe :", dbNombreProfRecibe);
    dbEspecialRecibe = g.text("dbEspecialRecibe", "EspecialRecibe");
    g.add("Especialidad :", dbEspecialRecibe);
    dbRegMedicoRecibe = g.text("dbRegMedicoRecibe", "RegMedicoRecibe");
    g.add("Registro Médico :", dbRegMedicoRecibe);
    dbFechaRecepcion = g.bound<DateEdit>("dbFechaRecepcion", "FechaRecepcion");
    edHoraRecepcion = g.bound<TimeEdit>("edHoraRecepcion", "");
    g.add("Fecha /Hora Recepcion :", dbFechaRecepcion, edHoraRecepcion);
    dbResultado = g.choice("dbResultado", "Resultado", {{"Recibido", "R"}, {"No Aceptado", "N"}, {"Contrareferencia", "C"}});
    dbResultado->OnChange = [this] { ResultadoChange(); };
    g.add("Resultado :", dbResultado);
    dbAceptacion = g.bound<Memo>("dbAceptacion", "Aceptacion");
    dbAceptacion->setMaximumHeight(70);
    g.add("Oportunidad Recepción :", dbAceptacion);
    dbFechaRetorno = g.bound<DateEdit>("dbFechaRetorno", "FechaRetorno");
    edHoraRetorno = g.bound<TimeEdit>("edHoraRetorno", "");
    g.add("Fecha/Hora Retorno :", dbFechaRetorno, edHoraRetorno);

    // The counter-referral: usable only while the result says so.
    gbContraRef = g.into("gbContraRef");
    dbFechaContra = g.bound<DateTimeEdit>("dbFechaContra", "FechaContra");
    g.add("Fecha/Hora Contrareferencia :", dbFechaContra);
    dbProfContraRef = g.text("dbProfContraRef", "ProfContraRef");
    g.add("Profesional Contrarefiere :", dbProfContraRef);
    dbEspContraRef = g.text("dbEspContraRef", "EspContraRef");
    g.add("Especialidad :", dbEspContraRef);
    dbRegMedContraRef = g.text("dbRegMedContraRef", "RegMedContraRef");
    g.add("Registro Médico :", dbRegMedContraRef);
    setControlEnabled(gbContraRef, false);
}

void TfrmPatientReferralsEdit::doCreateForm(StringList& AParams)
{
    pcDatos->setCurrentIndex(0);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir la remisión."));
    for (ImageComboBox* box : {dbEspecialOt, dbTipoTraslado, dbResultado})
        box->setImages(dm->ilImages);
    dmLocal = new TdmPatientReferrals(this);
    bool ok = false;
    FRemisionId = AParams.values(QStringLiteral("RemisionId")).trimmed().toLongLong(&ok);
    if (!ok)
        FRemisionId = 0;
    FOperacion = getRecOperation(AParams);
    dmLocal->setConexion(*dm, true);
    bindLookups();

    TClientDataSet* remision = dmLocal->tbRemision;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getRemisionSal"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("RemisionId"), int64_t(FRemisionId));
        call->getDataSet(remision, dmLocal->tbIngresoFld, QStringLiteral("result"), true, true);
    }
    // A referral the server leaves out is not shown, edited or voided as an empty one.
    if (FOperacion != rcAdd && (!remision->Active() || remision->IsEmpty()))
        throw AppError(QStringLiteral("El servidor no devolvió la remisión %1.").arg(FRemisionId));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getEspecilidadesMed"), QStringLiteral("THospital"));
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true, true);
    }
    FormHelpers::fillImageCombo(dbEspecialOt, dmLocal->tbTrabajo, QStringLiteral("NombreEsp"), QStringLiteral("EspecialId"));

    const QString estado = FormHelpers::fieldText(remision, QStringLiteral("Estado"));
    if (FOperacion == rcMod && estado != QLatin1String("AC")) {
        // Closed or voided: only shown.
        FEditable = false;
        btAceptar->setEnabled(false);
    } else if (FOperacion == rcAnl) {
        setCaption(QStringLiteral("Anular ") + Caption() + QLatin1Char('?'));
        FEditable = false;
    }
    if (!FEditable)
        for (TabSheet* sheet : {tsRemision, tsCrue, tsRecepcion})
            setControlEnabled(sheet, false);
    if (FormHelpers::fieldText(remision, QStringLiteral("SexoMF")) == QLatin1String("M")) {
        chRemisionParto->setChecked(false);
        chRemisionParto->setEnabled(false);
    }
    for (const TimedDate& t : kTimedDates) {
        const TField* f = remision->Active() ? remision->FindField(QLatin1String(t.field)) : nullptr;
        (this->*t.time)->setEditValue(timeOf(f));
    }
    dsRemision->SetDataSet(remision);
    bindChecks();
    ResultadoChange();
    FFindHosp->setActive(true);
    FFindCont->setActive(true);
}

void TfrmPatientReferralsEdit::bindLookups()
{
    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    FFindHosp->setProperty("deleteBeforeControls", true);
    FFindHosp->BuscarSede(dbCodigoSede);
    for (LookupComboBox* c : {dbCodigoUsr, dbCodigoVja, dbCodigoCnd, dbCodigoAux})
        FFindHosp->BuscarPersonal(c);
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->setProperty("deleteBeforeControls", true);
    FFindCont->BuscarFondo(dbCodigoIps, QStringLiteral("IPS"));
}

void TfrmPatientReferralsEdit::bindChecks()
{
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    env.dataset = [this](const QString&) { return dmLocal->tbTrabajo; };
    env.record = dmLocal->tbRemision;
    env.form = this;

    CodeCheck sede;
    sede.objectName = dbCodigoSede->objectName();
    sede.method = QStringLiteral("getSedeXCodigo");
    sede.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoSede")}};
    sede.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("El código de sede especificado no fue encontrado")}};
    sede.assign = {{QStringLiteral("SedeId"), QStringLiteral("SedeId")}, {QStringLiteral("NombreSede"), QStringLiteral("NombreSede")}};
    bindCodeCheck(*dbCodigoSede, sede, env);

    // The four members of staff: the user's id and name go to the record's fields of each.
    struct Staff {
        LookupComboBox* box;
        QString notFound;
        StringPairs assign;
    };
    const auto from = [](const char* field, const char* reply) {
        return StringPair{QLatin1String(field), QLatin1String(reply)};
    };
    const Staff staff[] = {
        {dbCodigoUsr, HealthTexts::IdentificacionNoEncontrada,
         {from("MedicoId", "UsuarioId"), from("NombreUsr", "NombreUsr"), from("TarjetaNro", "TarjetaNro"),
          from("NombreEsp", "NombreEsp")}},
        {dbCodigoVja, HealthTexts::IdentificacionNoEncontrada,
         {from("MedicoViaja", "UsuarioId"), from("NombreVja", "NombreUsr"), from("TarjetaVja", "TarjetaNro")}},
        {dbCodigoCnd, kSinIdentificacion, {from("Conductor", "UsuarioId"), from("NombreCnd", "NombreUsr")}},
        {dbCodigoAux, kSinIdentificacion, {from("Auxiliar", "UsuarioId"), from("NombreAux", "NombreUsr")}},
    };
    for (const Staff& s : staff) {
        CodeCheck c = professionalCheck(s.box->objectName(), s.notFound);
        c.assign = s.assign;
        // The transport's staff may be taken off the referral: an erased code takes the
        // id and name with it (the referring professional is required anyway).
        if (s.box != dbCodigoUsr)
            for (const auto& [field, reply] : s.assign)
                c.emptiedClears << field;
        bindCodeCheck(*s.box, c, env);
    }

    CodeCheck ips = referringIpsCheck(dbCodigoIps->objectName());
    ips.preClear = {QStringLiteral("Tag")};
    ips.assign = {from("IpsRemision", "FondoId"), from("NombreIps", "NombreFdo")};
    ips.emptiedClears = {QStringLiteral("IpsRemision"), QStringLiteral("NombreIps")};
    bindCodeCheck(*dbCodigoIps, ips, env);
}

void TfrmPatientReferralsEdit::ResultadoChange()
{
    const bool contra = FEditable && dbResultado->editValue().toString() == QLatin1String("C");
    setControlEnabled(gbContraRef, contra);
}

void TfrmPatientReferralsEdit::combinarFechas()
{
    TClientDataSet* r = dmLocal->tbRemision;
    if (r->State() == dsBrowse)
        r->Edit();
    const auto field = [r](const char* name) { return r->FindField(QLatin1String(name)); };
    const auto datePart = [](const TField* f) { return f && !f->IsNull() ? naive::dateTime(f->AsDateTime().date()) : QDateTime(); };
    // A date with the time of its time field; a missing date stays missing, and a time
    // without its date stays a time alone.
    const auto joinDate = [&](const char* AFecha, const char* AHora) {
        TField* fecha = field(AFecha);
        TField* hora = field(AHora);
        if (!fecha || !hora)
            return;
        const QDateTime dia = datePart(fecha);
        const QTime t = timeOf(hora);
        if (dia.isValid()) {
            fecha->SetAsDateTime(dia);
            hora->SetAsDateTime(naive::dateTime(dia.date(), t));
        } else if (t == QTime(0, 0)) {
            hora->Clear();
        } else {
            hora->SetAsDateTime(naive::timeOnly(t));
        }
    };
    joinDate("FechaRem", "HoraRem");
    joinDate("FechaSalRem", "HoraSalRem");
    // An empty date editor leaves its field empty, whatever time is beside it.
    for (const TimedDate& t : kTimedDates) {
        TField* f = field(t.field);
        if (!f)
            continue;
        const QDateTime dia = (this->*t.date)->Date();
        if (dia.isValid())
            f->SetAsDateTime(naive::dateTime(dia.date(), timeOf(this->*t.time)));
        else
            f->Clear();
    }
    r->Post();
}

void TfrmPatientReferralsEdit::verificarFechas()
{
    const TClientDataSet& r = *dmLocal->tbRemision;
    const Moment remision = momentOf(r, "HoraRem");
    const Moment reporte = momentOf(r, "FechaReporte");
    const Moment acepta = momentOf(r, "FechaAcepta");
    const Moment salida = momentOf(r, "HoraSalRem");
    const Moment llegada = momentOf(r, "FechaLlegada");
    const Moment recepcion = momentOf(r, "FechaRecepcion");
    const Moment retorno = momentOf(r, "FechaRetorno");
    struct Check {
        bool fails;
        QWidget* editor;
        const char* message;
    };
    const Check checks[] = {
        {reporte.given && later(remision, reporte), dbFechaReporte,
         "La fecha de Reporte debe ser mayor a la fecha de Remisión"},
        {acepta.given && later(reporte, acepta), dbFechaAcepta, "La fecha de Aceptación debe ser mayor a la fecha de Reporte"},
        {salida.given && later(acepta, salida), dbFechaSalRem, "La fecha de la Salida debe ser mayor a la fecha de Aceptación"},
        {llegada.given && later(salida, llegada), dbFechaLlegada, "La fecha de llegada debe ser mayor a la fecha de Salida"},
        {recepcion.given && later(llegada, recepcion), dbFechaRecepcion,
         "La fecha de Recepción debe ser mayor a la fecha de Llegada"},
        {retorno.given && later(recepcion, retorno), dbFechaRetorno,
         "La fecha de Retorno debe ser mayor a la fecha de Recepción"},
        {dbFechaContra->isEnabled() && later(recepcion, momentOf(r, "FechaContra")), dbFechaContra,
         "La fecha de ContraReferencia debe ser mayor o igual a la fecha de Recepción"},
    };
    for (const Check& c : checks)
        if (c.fails)
            RaiseException(c.editor, QString::fromUtf8(c.message));
}

void TfrmPatientReferralsEdit::btAceptarClick()
{
    if (!btAceptar->isEnabled())
        return;
    VerificarOnExits();
    // A code refused when its box was left is still in the record: it is checked again.
    recheckCodeBoxes(this);
    VerificarRequerido(dbCodigoSede, QStringLiteral("Debe especificar una Sede"));
    VerificarRequerido(dbFechaRem, QStringLiteral("Debe especificar una fecha de la Remisión"));
    VerificarRequerido(dbCodigoUsr, QStringLiteral("Debe especificar el Profesional que Remite"));
    combinarFechas();
    verificarFechas();
    guardar();
}

void TfrmPatientReferralsEdit::guardar()
{
    TClientDataSet* r = dmLocal->tbRemision;
    // A departure time without its date is no departure: it goes as none, and comes back
    // into the record when the save fails, so nothing typed is lost.
    TField* fecha = r->FindField(QStringLiteral("FechaSalRem"));
    TField* hora = r->FindField(QStringLiteral("HoraSalRem"));
    const bool horaSola = fecha && hora && fecha->IsNull() && !hora->IsNull();
    const QVariant horaTecleada = horaSola ? hora->Value() : QVariant();
    if (horaSola) {
        r->Edit();
        hora->Clear();
        r->Post();
    }
    try {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarRemision"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Registro"), r);
        call->AddParam(QStringLiteral("Operacion"), int(FOperacion));
        // The saved record is what this reply brings, never the specialties or the answer
        // of a look-up that the same table held before.
        takeReplyTable(call.client(), dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true, true);
    } catch (...) {
        if (horaSola) {
            r->Edit();
            hora->SetValue(horaTecleada);
            r->Post();
        }
        throw;
    }
    AddResultParam(QStringLiteral("Remision"), dmLocal->tbTrabajo, true);
    AddResultParam(QStringLiteral("Operacion"), int(FOperacion));
    // Saved: the editor closes even when the list fails to take the referral, or a second
    // "Aceptar" would store it again.
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmPatientReferralsEdit);
