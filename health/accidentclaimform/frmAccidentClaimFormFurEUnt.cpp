#include "health/accidentclaimform/frmAccidentClaimFormFurEUnt.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/accidentclaimform/ClaimChecks.h"
#include "health/accidentclaimform/ClaimTables.h"
#include "health/accidentclaimform/ClaimWidgets.h"
#include "health/accidentclaimform/dmAccidentClaimFormUnt.h"
#include "health/common/HealthChecks.h"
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

#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using namespace ClaimWidgets;

const QString kBeneficiariosLibrary = QStringLiteral("BENEFICIARIES.BPL");
const QString kMedicoNoValido = QStringLiteral("El Código de Usuario especificado no es un código de usuario válido");
const QString kEnfermeroNoValido =
    QStringLiteral("El Código del Enfermero(a) especificado no es un código de usuario válido");

// The only fields of the beneficiaries' editor's row that belong to the transfer: the
// person's id, number and name (the row's state, site and the like are the claim's own).
const char* const kCamposBeneficiario[] = {"HistoriaId", "NumeroNit", "NombreBen"};

} // namespace

TfrmAccidentClaimFormFurE::TfrmAccidentClaimFormFurE(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmAccidentClaimFormFurE"));
    setCaption(QStringLiteral("FURTRAN"));
    auto* v = new QVBoxLayout(this);
    pcFurtran = new PageControl(this, QStringLiteral("pcFurtran"));
    v->addWidget(pcFurtran, 1);
    tsBasico = pcFurtran->addSheet(QStringLiteral("tsBasico"), QStringLiteral("Información General"));
    // A page of the victim's data the transfer does not use: never shown, bound to nothing.
    tsBeneficiario = pcFurtran->addSheet(QStringLiteral("tsBeneficiario"), QStringLiteral("Datos del Beneficiario"));
    tsBeneficiario->setTabVisible(false);

    auto* caja = new QGroupBox(tsBasico);
    (new QVBoxLayout(tsBasico))->addWidget(caja);
    Rejilla r(caja);
    dbFechaEvt = new DateEdit(caja, QStringLiteral("dbFechaEvt"));
    dbHoraEvt = new TimeEdit(caja, QStringLiteral("dbHoraEvt"));
    r.label("Fecha y Hora del Traslado :", dbFechaEvt, 0, 0);
    r.put(dbFechaEvt, 0, 1);
    r.put(dbHoraEvt, 0, 2);
    dbConductorId = codigo(caja, QStringLiteral("dbConductorId"));
    r.label("Identificación Conductor :", dbConductorId, 1, 0);
    r.put(dbConductorId, 1, 1);
    lbNombreCond = new Label(QString(), caja, QStringLiteral("lbNombreCond"));
    r.put(lbNombreCond, 1, 2, 3);
    dbDireccionEvt = new TextEdit(caja, QStringLiteral("dbDireccionEvt"));
    dbDireccionEvt->setRegExMask(QStringLiteral("[a-zA-ZñÑ' '0-9]{0,40}"));
    r.label("Dirección Ocurrencia :", dbDireccionEvt, 2, 0);
    r.put(dbDireccionEvt, 2, 1, 4);
    dbCiudadEvt = codigo(caja, QStringLiteral("dbCiudadEvt"));
    r.label("Ciudad / Departamento :", dbCiudadEvt, 3, 0);
    r.put(dbCiudadEvt, 3, 1);
    lbCiudadEvt = new Label(QString(), caja, QStringLiteral("lbCiudadEvt"));
    r.put(lbCiudadEvt, 3, 2, 3);
    dbZonaEvt = new ImageComboBox(caja, QStringLiteral("dbZonaEvt"));
    llenar(dbZonaEvt, ClaimTables::kZonasEvento);
    r.label("Zona :", dbZonaEvt, 4, 0);
    r.put(dbZonaEvt, 4, 1);
    dbTipoServ = new ImageComboBox(caja, QStringLiteral("dbTipoServ"));
    // Only the two ambulances are offered here.
    llenar(dbTipoServ, ClaimTables::Choices(ClaimTables::kServiciosTraslado).first(ClaimTables::kServiciosAmbulancia));
    r.label("Tipo de Servicio :", dbTipoServ, 5, 0);
    r.put(dbTipoServ, 5, 1);
    dbPlacaVeh = texto(caja, QStringLiteral("dbPlacaVeh"), true, 10);
    r.label("Placa Nro. :", dbPlacaVeh, 5, 2);
    r.put(dbPlacaVeh, 5, 3);
    dbCualOtro = texto(caja, QStringLiteral("dbCualOtro"), true, 25);
    lbCualOtro = r.label("Cuál Otro :", dbCualOtro, 6, 0, "lbCualOtro");
    r.put(dbCualOtro, 6, 1);
    lbCualOtro->setVisible(false);
    dbCualOtro->setVisible(false);
    dbHistoriaId = codigo(caja, QStringLiteral("dbHistoriaId"));
    r.label("Identificación del Trasladado :", dbHistoriaId, 7, 0);
    r.put(dbHistoriaId, 7, 1);
    btNuevoBen = new QPushButton(QStringLiteral("..."), caja);
    btNuevoBen->setObjectName(QStringLiteral("btNuevoBen"));
    btNuevoBen->setToolTip(QStringLiteral("Crear/Modificar Beneficiario"));
    connect(btNuevoBen, &QPushButton::clicked, this, [this] { guarded([this] { btNuevoBenClick(); }); });
    r.put(btNuevoBen, 7, 2);
    lbNombreBen = new Label(QString(), caja, QStringLiteral("lbNombreBen"));
    r.put(lbNombreBen, 7, 3, 2);
    dbMedicoId = codigo(caja, QStringLiteral("dbMedicoId"));
    r.label("Médico :", dbMedicoId, 8, 0);
    r.put(dbMedicoId, 8, 1);
    lbMedicoId = new Label(QString(), caja, QStringLiteral("lbMedicoId"));
    r.put(lbMedicoId, 8, 2, 3);
    dbPersonalId = codigo(caja, QStringLiteral("dbPersonalId"));
    r.label("Enfermero(a) :", dbPersonalId, 9, 0);
    r.put(dbPersonalId, 9, 1);
    lbPersonalId = new Label(QString(), caja, QStringLiteral("lbPersonalId"));
    r.put(lbPersonalId, 9, 2, 3);
    r.grid()->setColumnStretch(4, 1);
    r.grid()->setRowStretch(10, 1);

    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    dsRegistro = new TDataSource(QStringLiteral("dsRegistro"), this);
    resize(720, 420);
}

TfrmAccidentClaimFormFurE::~TfrmAccidentClaimFormFurE() = default;

// ---------------------------------------------------------------- opening

void TfrmAccidentClaimFormFurE::doCreateForm(StringList& AParams)
{
    setIniParams();
    dmLocal = new TdmAccidentClaimForm(this);
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm, true);
    if (!dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    VerificarPermisos();
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->setProperty("deleteBeforeControls", true);
    FFindCont->BuscarTercero(dbConductorId, QString());
    FFindCont->BuscarCiudad(dbCiudadEvt);
    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    FFindHosp->setProperty("deleteBeforeControls", true);
    FFindHosp->BuscarBeneficiario(dbHistoriaId);
    FFindHosp->BuscarPersonal(dbMedicoId);
    FFindHosp->BuscarPersonal(dbPersonalId);

    bool ok = false;
    FFurtranId = AParams.values(QStringLiteral("FurtranId")).trimmed().toLongLong(&ok);
    if (!ok)
        FFurtranId = 0;
    FOperacion = getRecOperation(AParams);
    FFechaSys = dmLocal->getFurtran(FFurtranId);
    if (FOperacion == rcAdd)
        CrearRegistroNuevo();
    else if (FOperacion == rcDel)
        EliminarRegistro();
    dsRegistro->SetDataSet(dmLocal->tbRegistro);
    const std::pair<const char*, const char*> campos[] = {
        {"dbFechaEvt", "FechaTras"},       {"dbHoraEvt", "HoraTras"},     {"dbConductorId", "NumeroNitCond"},
        {"lbNombreCond", "NombreTerc"},    {"dbDireccionEvt", "DireccionEvt"}, {"dbCiudadEvt", "CiudadEvt"},
        {"lbCiudadEvt", "NombreCiudadEvt"}, {"dbZonaEvt", "ZonaEvt"},     {"dbTipoServ", "TipoServ"},
        {"dbPlacaVeh", "PlacaVeh"},        {"dbCualOtro", "OtroServ"},    {"dbHistoriaId", "NumeroNit"},
        {"lbNombreBen", "NombreBen"},      {"dbMedicoId", "CodigoUsr"},   {"lbMedicoId", "NombreUsr"},
        {"dbPersonalId", "CodigoUsrEnf"},  {"lbPersonalId", "NombreUsrEnf"}};
    for (const auto& [name, field] : campos)
        DataEditor::of(findChild<QWidget*>(QLatin1String(name)))->setDataBinding(dsRegistro, QLatin1String(field));
    bindChecks();
    FFindCont->setActive(true);
    FFindHosp->setActive(true);
}

void TfrmAccidentClaimFormFurE::setIniParams()
{
    pcFurtran->setActivePage(tsBasico);
}

void TfrmAccidentClaimFormFurE::VerificarPermisos()
{
    permitirModificar(*this, btAceptar, tsBasico);
}

void TfrmAccidentClaimFormFurE::CrearRegistroNuevo()
{
    // The record read for the focused claim is replaced: nothing of it remains.
    TClientDataSet* reg = dmLocal->tbRegistro;
    registroNuevo(*this, reg, FFechaSys, "FechaTras", "HoraTras", FFechaSys.time());
    reg->Post();
    setFocusCtl(dbConductorId);
}

void TfrmAccidentClaimFormFurE::EliminarRegistro()
{
    marcarEliminar(*this, tsBasico);
}

// ---------------------------------------------------------------- checks

CodeCheckEnv TfrmAccidentClaimFormFurE::checkEnv() const
{
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    TClientDataSet* trabajo = dmLocal->tbTrabajo;
    env.dataset = [trabajo](const QString&) { return trabajo; };
    env.record = dmLocal->tbRegistro;
    env.form = const_cast<TfrmAccidentClaimFormFurE*>(this);
    return env;
}

void TfrmAccidentClaimFormFurE::bindChecks()
{
    const CodeCheckEnv env = checkEnv();

    CodeCheck conductor = thirdPartyCheck(QStringLiteral("dbConductorId"));
    conductor.assign = {{QStringLiteral("ConductorId"), QStringLiteral("TerceroId")},
                        {QStringLiteral("NombreTerc"), QStringLiteral("NombreTerc")}};
    bindCodeCheck(*dbConductorId, conductor, env);

    // The person's name is shown with the document type: "TipoDoc-NombreBen".
    FTrasladado = ClaimChecks::victimCheck(QStringLiteral("dbHistoriaId"), ClaimChecks::kAccidentadoNoEncontrado, dbHistoriaId);
    TClientDataSet* reg = dmLocal->tbRegistro;
    FTrasladado.after = [reg](TClientDataSet& AReply, DataEditor&) {
        asignar(reg, QStringLiteral("NombreBen"), campoTexto(&AReply, "TipoDoc") + QStringLiteral("-") + campoTexto(&AReply, "NombreBen"));
    };
    bindCodeCheck(*dbHistoriaId, FTrasladado, env);
    const auto trasladado = dbHistoriaId->OnValidate;
    dbHistoriaId->OnValidate = [this, trasladado](QVariant& AValue, QString& AErrorText, bool& AError) {
        dbHistoriaId->setTag(0);
        trasladado(AValue, AErrorText, AError);
    };

    bindCodeCheck(*dbMedicoId,
                  professionalCheck(QStringLiteral("dbMedicoId"), kMedicoNoValido, QStringLiteral("MedicoId"), QStringLiteral("NombreUsr")),
                  env);
    bindCodeCheck(*dbPersonalId,
                  professionalCheck(QStringLiteral("dbPersonalId"), kEnfermeroNoValido, QStringLiteral("PersonalId"),
                                    QStringLiteral("NombreUsrEnf")),
                  env);
    bindCodeCheck(*dbCiudadEvt, ClaimChecks::cityCheck(QStringLiteral("dbCiudadEvt"), QStringLiteral("NombreCiudadEvt")), env);
}

void TfrmAccidentClaimFormFurE::ValidarDatosEntrada()
{
    const std::pair<QWidget*, const char*> requeridos[] = {
        {dbFechaEvt, "No se ha especificado la Fecha del Traslado"},
        {dbConductorId, "No se ha especificado la Identificación del Conductor"},
        {dbTipoServ, "No se ha especificado el Tipo de Servicio"},
        {dbPlacaVeh, "No se ha especificado la Placa"},
        {dbDireccionEvt, "No se ha especificado la Dirección del Evento"},
        {dbZonaEvt, "No se ha especificado Zona del Evento"},
        {dbCiudadEvt, "No se ha especificado la Ciudad del Evento"},
        {dbHistoriaId, "No se ha especificado la Identificación del Transportado"},
        {dbMedicoId, "No se ha especificado el Médico"},
        {dbPersonalId, "No se ha especificado la Enfermero/a"}};
    for (const auto& [editor, mensaje] : requeridos) {
        VerificarRequerido(editor, QString::fromUtf8(mensaje));
        // The transfer has happened by the server's today (a stored one is deleted as it stands).
        if (editor == dbFechaEvt && FOperacion != rcDel && FFechaSys.isValid()) {
            const TField* fecha = dmLocal->tbRegistro->FindField(QStringLiteral("FechaTras"));
            if (fecha && !fecha->IsNull() && fecha->AsDateTime().date() > FFechaSys.date())
                RaiseException(dbFechaEvt, QStringLiteral("La Fecha del Traslado no puede ser posterior a la fecha actual"));
        }
    }
}

// ---------------------------------------------------------------- actions

void TfrmAccidentClaimFormFurE::btAceptarClick()
{
    VerificarOnExits();
    ValidarDatosEntrada();
    TClientDataSet* reg = dmLocal->tbRegistro;
    if (reg->State() != dsBrowse)
        reg->Post();
    dmLocal->ActualizarFurtran(int(FOperacion));
    Results().clear();
    AddResultParam(QStringLiteral("Furtran"), dmLocal->tbTrabajo);
    AddResultParam(QStringLiteral("Operacion"), int(FOperacion));
    // The transfer is stored: a register that fails to take it says so, and the editor
    // never stays open to store the transfer a second time.
    CloseSaved(mrOk);
}

void TfrmAccidentClaimFormFurE::btNuevoBenClick()
{
    TClientDataSet* reg = dmLocal->tbRegistro;
    if (reg->State() != dsBrowse)
        reg->Post();
    // A person in the box is corrected; an empty box creates one.
    const bool conTexto = !DataEditor::of(dbHistoriaId)->isEmptyValue();
    const qint64 historia = conTexto ? reg->FieldByName(QStringLiteral("HistoriaId"))->AsLargeInt() : 0;
    StringList params;
    params.add(QStringLiteral("HistoriaId=%1").arg(historia));
    params.add(QStringLiteral("Operacion=%1").arg(historia > 0 ? 1 : 0));
    FormHelpers::showModalForm(*this, kBeneficiariosLibrary, QStringLiteral("TfrmBeneficiariesEdit"), params,
                               [this](StringList& AResults) { BeneficiEditFinish(AResults); });
}

void TfrmAccidentClaimFormFurE::BeneficiEditFinish(StringList& AResults)
{
    TClientDataSet* ben = getClientDataSet(AResults, QStringLiteral("Beneficiario"));
    if (!ben || !ben->Active() || ben->IsEmpty())
        return;
    TClientDataSet* reg = dmLocal->tbRegistro;
    for (const char* campo : kCamposBeneficiario)
        if (const TField* f = ben->FindField(QLatin1String(campo)))
            asignar(reg, QLatin1String(campo), f->Value());
    if (reg->State() != dsBrowse)
        reg->Post();
    // The person saved there is looked up again as if typed in the box.
    dbHistoriaId->setTag(0);
    DataEditor* box = DataEditor::of(dbHistoriaId);
    const QString error = runCodeCheck(FTrasladado, checkEnv(), *box, campoTexto(reg, "NumeroNit"));
    if (reg->State() != dsBrowse)
        reg->Post();
    if (error.isEmpty())
        return;
    dbHistoriaId->setFocus();
    asignar(reg, QStringLiteral("NumeroNit"), QString());
    reg->Post();
    MessageDlg(error, mtError, mbOK);
}

QUORLA_REGISTER_FORM(TfrmAccidentClaimFormFurE);
