#include "health/accidentclaimform/frmAccidentClaimFormBenfUnt.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "health/accidentclaimform/ClaimChecks.h"
#include "health/accidentclaimform/ClaimTables.h"
#include "health/accidentclaimform/ClaimWidgets.h"
#include "health/accidentclaimform/dmAccidentClaimFormUnt.h"
#include "health/common/DocumentAgeRules.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString campo(const TClientDataSet* ds, const char* AField) { return ClaimWidgets::campoTexto(ds, AField); }

} // namespace

TfrmAccidentClaimFormBenf::TfrmAccidentClaimFormBenf(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmAccidentClaimFormBenf"));
    setCaption(QStringLiteral("Datos del Accidentado"));
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcBeneficiario"));
    v->addWidget(pages, 1);
    tsBeneficiario = pages->addSheet(QStringLiteral("tsBeneficiario"), QStringLiteral(" Datos del Beneficiario "));
    auto* g = new QGridLayout(tsBeneficiario);
    const auto label = [&](const char* caption, QWidget* buddy, int row, int col) {
        auto* l = new QLabel(QString::fromUtf8(caption), tsBeneficiario);
        l->setBuddy(buddy);
        g->addWidget(l, row, col);
        g->addWidget(buddy, row, col + 1);
    };
    const auto texto = [this](const char* name) {
        auto* t = new TextEdit(tsBeneficiario, QLatin1String(name));
        t->setCharCase(TEditCharCase::ecUpperCase);
        return t;
    };
    dbNumeroNit = texto("dbNumeroNit");
    dbNumeroNit->setRegExMask(QStringLiteral("[0-9-]+"));
    label("Número *", dbNumeroNit, 0, 0);
    dbTipoDoc = new ImageComboBox(tsBeneficiario, QStringLiteral("dbTipoDoc"));
    label("Tipo Documento *", dbTipoDoc, 0, 2);
    dbApellido1 = texto("dbApellido1");
    label("1. Apellido *", dbApellido1, 1, 0);
    dbApellido2 = texto("dbApellido2");
    label("2. Apellido", dbApellido2, 1, 2);
    dbNombre1 = texto("dbNombre1");
    label("1. Nombre *", dbNombre1, 2, 0);
    dbNombre2 = texto("dbNombre2");
    label("2. Nombre", dbNombre2, 2, 2);
    dbDireccion = texto("dbDireccion");
    dbDireccion->setRegExMask(QStringLiteral("[a-zA-Z' '0-9]{0,40}"));
    label("Dirección *", dbDireccion, 3, 0);
    dbTelefono = texto("dbTelefono");
    label("Teléfono", dbTelefono, 3, 2);
    dbZona = new ImageComboBox(tsBeneficiario, QStringLiteral("dbZona"));
    for (const ClaimTables::Choice& c : ClaimTables::kZonasEvento)
        dbZona->Items().Add(QString::fromUtf8(c.caption), QString::fromLatin1(c.value));
    label("Zona *", dbZona, 4, 0);
    dbCiudadId = new LookupComboBox(tsBeneficiario, QStringLiteral("dbCiudadId"));
    dbCiudadId->Properties().CharCase = TEditCharCase::ecUpperCase;
    dbCiudadId->Properties().DropDownRows = 12;
    label("Ciudad * :", dbCiudadId, 4, 2);
    lbCiudadId = new Label(QString(), tsBeneficiario, QStringLiteral("lbCiudadId"));
    g->addWidget(lbCiudadId, 5, 3);
    dbFechaNac = new DateEdit(tsBeneficiario, QStringLiteral("dbFechaNac"));
    label("Nacimiento *", dbFechaNac, 6, 0);
    dbGenero = new ImageComboBox(tsBeneficiario, QStringLiteral("dbGenero"));
    for (const ClaimTables::Choice& c : ClaimTables::kGeneros)
        dbGenero->Items().Add(QString::fromUtf8(c.caption), QString::fromLatin1(c.value));
    label("Genero *", dbGenero, 6, 2);
    g->setRowStretch(7, 1);
    g->setColumnStretch(3, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    dsTercero = new TDataSource(QStringLiteral("dsTercero"), this);
    resize(640, 320);
}

TfrmAccidentClaimFormBenf::~TfrmAccidentClaimFormBenf() = default;

void TfrmAccidentClaimFormBenf::doCreateForm(StringList& AParams)
{
    dmLocal = new TdmAccidentClaimForm(this);
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm, true);
    if (!dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    VerificarPermisos();
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->setProperty("deleteBeforeControls", true);
    FFindCont->BuscarCiudad(dbCiudadId);

    TClientDataSet* registro = getClientDataSet(AParams, QStringLiteral("Registro"));
    if (!registro || !registro->Active())
        throw AppError(QStringLiteral("No se recibió el registro del accidentado."));
    dmLocal->tbTercero = registro;
    const TField* historia = registro->FindField(QStringLiteral("HistoriaId"));
    FHistoriaId = historia && !historia->IsNull() ? historia->AsLargeInt() : 0;
    const QString numero = campo(registro, "NumeroNitVc");
    dmLocal->getBeneficiarioFurips(FHistoriaId);
    dbTipoDoc->Items().Clear();
    FillImageComboBox(dbTipoDoc->Items(), dmLocal->tbTiposDoc, QStringLiteral("NombreTipoDc"), QStringLiteral("TipoDocId"));
    // A claim without a victim yet takes the victim's stored data.
    TClientDataSet* guardado = dmLocal->tbTrabajo;
    if (numero.isEmpty() && guardado->Active() && !guardado->IsEmpty()) {
        guardado->First();
        UpdateRecordCDS(guardado, registro, rcMod);
    }
    dsTercero->SetDataSet(registro);
    const std::pair<DataEditor*, const char*> campos[] = {
        {dbNumeroNit, "NumeroNitVc"}, {dbTipoDoc, "TipoDocVc"},   {dbApellido1, "ApellidoVc1"}, {dbApellido2, "ApellidoVc2"},
        {dbNombre1, "NombreVc1"},     {dbNombre2, "NombreVc2"},   {dbDireccion, "DireccionVc"}, {dbTelefono, "TelefonoVc"},
        {dbZona, "UbicacionVc"},      {dbCiudadId, "CiudadVc"},   {lbCiudadId, "NombreCiudad"}, {dbFechaNac, "FechaNacVc"},
        {dbGenero, "SexoVc"}};
    for (const auto& [editor, field] : campos)
        editor->setDataBinding(dsTercero, QLatin1String(field));
    if (!FAutorizaNit) {
        dbNumeroNit->setEnabled(false);
        dbTipoDoc->setEnabled(false);
    }
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    env.dataset = [this](const QString&) { return dmLocal->tbTrabajo; };
    env.record = registro;
    env.form = this;
    CodeCheck ciudad = ClaimChecks::cityCheck(QStringLiteral("dbCiudadId"), QStringLiteral("NombreCiudad"));
    // The victim's city travels as typed.
    ciudad.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CiudadId")}};
    ciudad.refusals = {{.kind = CodeRefusal::NoRow, .message = ClaimChecks::kCiudadVictimaNoValida}};
    bindCodeCheck(*dbCiudadId, ciudad, env);
    FFindCont->setActive(true);
}

void TfrmAccidentClaimFormBenf::VerificarPermisos()
{
    TdmBase* dm = dmData();
    const bool editar = dm && dm->getPermiso(kAccidentClaimFormLibrary, QStringLiteral("BEN"));
    btAceptar->setEnabled(editar);
    if (!editar)
        setControlEnabled(tsBeneficiario, false);
    FAutorizaNit = dm && dm->getPermiso(kAccidentClaimFormLibrary, QStringLiteral("NIT"));
}

void TfrmAccidentClaimFormBenf::btAceptarClick()
{
    VerificarOnExits();
    SetFocusControl(tsBeneficiario);
    TClientDataSet* registro = dmLocal->tbTercero;
    const QString apellidos = (campo(registro, "ApellidoVc1") + QLatin1Char(' ') + campo(registro, "ApellidoVc2")).trimmed();
    const QString nombres = (campo(registro, "NombreVc1") + QLatin1Char(' ') + campo(registro, "NombreVc2")).trimmed();
    const QString nombre = apellidos + QLatin1Char(' ') + nombres;
    if (registro->State() == dsBrowse)
        registro->Edit();
    for (const char* field : {"NombreBen", "NombreBenVc"})
        if (TField* f = registro->FindField(QLatin1String(field)))
            f->SetAsString(nombre);
    registro->Post();

    VerificarRequerido(dbNumeroNit, QStringLiteral("No se ha especificado Número de Identificación"));
    VerificarRequerido(dbTipoDoc, QStringLiteral("No se ha especificado el Tipo de Identificación"));
    VerificarRequerido(dbFechaNac, QStringLiteral("No se ha especificado la Fecha de Nacimiento"));
    VerificarRequerido(dbGenero, QStringLiteral("No se ha especificado un Género (mascúlino/Femenino)"));
    VerificarRequerido(dbNombre1, QStringLiteral("No se ha especificado el Nombre del Beneficiario"));
    VerificarRequerido(dbApellido1, QStringLiteral("No se ha especificado el Apellido del Beneficiario"));
    VerificarRequerido(dbDireccion, QStringLiteral("No se ha especificado la Dirección del Beneficiario"));
    VerificarRequerido(dbCiudadId, QStringLiteral("No se ha especificado la Ciudad donde recide el beneficiario"));
    VerificarRequerido(dbZona, QStringLiteral("No se ha especificado la Zona donde recide el beneficiario"));
    // A victim is not born after today.
    if (const TField* nacimiento = registro->FindField(QStringLiteral("FechaNacVc"));
        nacimiento && !nacimiento->IsNull() && nacimiento->AsDateTime().date() > naive::today().date())
        RaiseException(dbFechaNac, QStringLiteral("La Fecha de Nacimiento no puede ser posterior a la fecha actual"));
    ValidarTipoDocumento();

    Results().clear();
    AddResultParam(QStringLiteral("Beneficiario"), registro);
    Close(mrOk);
}

void TfrmAccidentClaimFormBenf::ValidarTipoDocumento()
{
    const TField* nacimiento = dmLocal->tbTercero->FindField(QStringLiteral("FechaNacVc"));
    if (!nacimiento || nacimiento->IsNull() || !nacimiento->AsDateTime().isValid())
        return;
    const QString tipo = campo(dmLocal->tbTercero, "TipoDocVc");
    const DocumentAgeRules::Age edad = DocumentAgeRules::approximateAge(nacimiento->AsDateTime(), naive::now());
    if (DocumentAgeRules::doesNotFit(tipo, edad, DocumentAgeRules::kAccidentVictims) &&
        MessageDlg(DocumentAgeRules::question(QStringLiteral("El Tipo de Documento"), tipo), mtConfirmation, mbYes | mbNo) != mrYes)
        Abort();
}

QUORLA_REGISTER_FORM(TfrmAccidentClaimFormBenf);
