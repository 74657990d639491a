#include "health/accidentclaimform/frmAccidentClaimFormDataUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/accidentclaimform/ClaimWidgets.h"
#include "health/accidentclaimform/dmAccidentClaimFormUnt.h"
#include "health/common/HealthChecks.h"
#include "health/common/RegulatoryParams.h"
#include "health/formengine/FormUtilUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/KeyFilter.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using namespace ClaimWidgets;

const QString kPersonalNoEncontrado = QStringLiteral("El número de Identificación especificado no fue encontrado.");

// Boxes that travel as the item's name/value rows carry a Tag.
template <class T>
T* conDato(T* AEditor)
{
    AEditor->setTag(1);
    return AEditor;
}

Label* etiquetaDato(QWidget* AParent, const QString& AName)
{
    return conDato(new Label(QString(), AParent, AName));
}

// A group of the form: its box in the page's layout, named, with its grid.
QGroupBox* grupo(QVBoxLayout* AV, QWidget* APage, const char* ACaption, const char* AName)
{
    auto* g = new QGroupBox(QString::fromUtf8(ACaption), APage);
    g->setObjectName(QLatin1String(AName));
    AV->addWidget(g);
    return g;
}

// The row "Fecha y Hora :" of a group: the date box AName and its hour box AName + "Hora".
void fechaHora(Rejilla& AR, QWidget* AParent, const QString& AName, DateEdit*& ADate, TimeEdit*& ATime)
{
    ADate = conDato(new DateEdit(AParent, AName));
    ATime = conDato(new TimeEdit(AParent, AName + QStringLiteral("Hora")));
    ATime->setDisplayFormat(QStringLiteral("HH:mm"));
    AR.label("Fecha y Hora :", ADate, 0, 0);
    AR.put(ADate, 0, 1);
    AR.put(ATime, 0, 2);
}

// A date greater than zero (the day serial's zero, 30/12/1899, is none).
bool positiva(const QVariant& AValue)
{
    return AValue.isValid() && !AValue.isNull() && AValue.toDateTime().isValid() &&
           AValue.toDateTime().date() > QDate(1899, 12, 30);
}

bool conFecha(DateEdit* ABox)
{
    return positiva(ABox->editValue());
}

} // namespace

TfrmAccidentClaimFormData::TfrmAccidentClaimFormData(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmAccidentClaimFormData"));
    setCaption(QStringLiteral("Remisión / Diagnóstico FURIPS"));
    auto* v = new QVBoxLayout(this);
    pcDatos = new PageControl(this, QStringLiteral("pcDatos"));
    v->addWidget(pcDatos, 1);
    tsRemision = pcDatos->addSheet(QStringLiteral("tsRemision"), QStringLiteral(" Remisión "));
    tsIngreso = pcDatos->addSheet(QStringLiteral("tsIngreso"), QStringLiteral(" Datos del Ingreso "));
    tsBeneficiario = pcDatos->addSheet(QStringLiteral("tsBeneficiario"), QStringLiteral("Datos del Beneficiario"));
    buildRemision();
    buildIngreso();
    buildBeneficiario();
    tsBeneficiario->setTabVisible(false);

    lbLimpiar = new LinkLabel(QStringLiteral("Limpiar Formulario"), this, QStringLiteral("lbLimpiar"));
    lbLimpiar->setCursor(Qt::PointingHandCursor);
    lbLimpiar->setVisible(false);
    lbLimpiar->OnClick = [this] { guarded([this] { lbLimpiarClick(); }); };
    v->addWidget(lbLimpiar);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"));
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    dsRegistro = new TDataSource(QStringLiteral("dsRegistro"), this);
    resize(760, 520);
}

TfrmAccidentClaimFormData::~TfrmAccidentClaimFormData() = default;

void TfrmAccidentClaimFormData::buildRemision()
{
    auto* v = new QVBoxLayout(tsRemision);
    auto* cabeza = new QWidget(tsRemision);
    v->addWidget(cabeza);
    Rejilla c(cabeza);
    dbTipoRems = new RadioGroup(QStringLiteral("Tipo de Referencia :"), cabeza, QStringLiteral("dbTipoRems"));
    dbTipoRems->addItem(QStringLiteral("Remision"), QStringLiteral("R"));
    dbTipoRems->addItem(QStringLiteral("Orden de Servicio "), QStringLiteral("O"));
    dbTipoRems->setColumns(2);
    c.put(dbTipoRems, 0, 0, 3);
    dbCodigoSede = codigo(cabeza, QStringLiteral("dbCodigoSede"));
    lbEntidadRemite = new Label(QString(), cabeza, QStringLiteral("lbEntidadRemite"));
    c.fila("Entidad que Remite :", dbCodigoSede, 1, lbEntidadRemite);
    dbCodigoFdo = codigo(cabeza, QStringLiteral("dbCodigoFdo"));
    lbEntidadRecibe = new Label(QString(), cabeza, QStringLiteral("lbEntidadRecibe"));
    c.fila("Entidad que Recibe :", dbCodigoFdo, 2, lbEntidadRecibe);

    gbRemision = grupo(v, tsRemision, "Datos de la Remisión", "gbRemision");
    Rejilla r(gbRemision);
    fechaHora(r, gbRemision, QStringLiteral("FechaRemision"), FechaRemision, FechaRemisionHora);
    MedicoRemite = conDato(codigo(gbRemision, QStringLiteral("MedicoRemite")));
    NombreMedRem = etiquetaDato(gbRemision, QStringLiteral("NombreMedRem"));
    r.fila("Profesional que Remite :", MedicoRemite, 1, NombreMedRem);
    CargoRemite = etiquetaDato(gbRemision, QStringLiteral("CargoRemite"));
    r.label("Cargo :", CargoRemite, 2, 0);
    r.put(CargoRemite, 2, 1, 2);
    lbEspecialidad = etiquetaDato(gbRemision, QStringLiteral("lbEspecialidad"));
    r.label("Especialidad :", lbEspecialidad, 3, 0);
    r.put(lbEspecialidad, 3, 1, 2);
    r.grid()->setColumnStretch(3, 1);

    gbAceptacion = grupo(v, tsRemision, "Datos de la Aceptación", "gbAceptacion");
    Rejilla a(gbAceptacion);
    fechaHora(a, gbAceptacion, QStringLiteral("FechaAceptacion"), FechaAceptacion, FechaAceptacionHora);
    ProfesionalRecibe = conDato(texto(gbAceptacion, QStringLiteral("ProfesionalRecibe"), true));
    a.label("Profesional que Recibe :", ProfesionalRecibe, 1, 0);
    a.put(ProfesionalRecibe, 1, 1, 3);
    CargoRecibe = conDato(texto(gbAceptacion, QStringLiteral("CargoRecibe"), true));
    a.label("Cargo :", CargoRecibe, 2, 0);
    a.put(CargoRecibe, 2, 1, 3);
    placaambulancia = conDato(texto(gbAceptacion, QStringLiteral("placaambulancia"), true, 6));
    a.label("Placa Ambulancia :", placaambulancia, 3, 0);
    a.put(placaambulancia, 3, 1);
    a.put(etiquetaDato(gbAceptacion, QStringLiteral("CodigoHabRec")), 3, 2, 2);
    a.grid()->setColumnStretch(3, 1);

    auto* pie = new QWidget(tsRemision);
    v->addWidget(pie);
    v->addStretch(1);
    Rejilla p(pie);
    dbMedicoDoc = codigo(pie, QStringLiteral("dbMedicoDoc"));
    lbNombreMed = new Label(QString(), pie, QStringLiteral("lbNombreMed"));
    p.fila("Profesional Responsable :", dbMedicoDoc, 0, lbNombreMed);
}

void TfrmAccidentClaimFormData::buildIngreso()
{
    auto* v = new QVBoxLayout(tsIngreso);
    const auto atencion = [&](const char* ACaption, const char* AName, const QString& AFecha, DateEdit*& ADate,
                              TimeEdit*& ATime, const QStringList& ADiagnosticos, const QString& AEtiqueta) {
        QGroupBox* caja = grupo(v, tsIngreso, ACaption, AName);
        Rejilla r(caja);
        fechaHora(r, caja, AFecha, ADate, ATime);
        const char* captions[] = {"Diagnóstico Principal :", "Relacionado 1 :", "Relacionado 2 :", "Relacionado 3 :"};
        QList<LookupComboBox*> cajas;
        for (int i = 0; i < ADiagnosticos.size(); ++i) {
            LookupComboBox* dx = conDato(codigo(caja, ADiagnosticos[i]));
            // The name label beside each box: "Nom" + the box's name with its first letter raised.
            QString nombre = ADiagnosticos[i];
            nombre[0] = nombre[0].toUpper();
            Label* l = etiquetaDato(caja, QStringLiteral("Nom") + nombre);
            r.fila(captions[i], dx, i + 1, l);
            cajas << dx;
        }
        r.put(etiquetaDato(caja, AEtiqueta), ADiagnosticos.size() + 1, 1, 3);
        r.grid()->setColumnStretch(3, 1);
        return cajas;
    };
    const QList<LookupComboBox*> ingreso =
        atencion("Datos del Ingreso", "gbIngreso", QStringLiteral("FechaIngreso"), FechaIngreso, FechaIngresoHora,
              {QStringLiteral("DiagnosticoPpal"), QStringLiteral("DiagnosticoRel1"), QStringLiteral("DiagnosticoRel2"),
               QStringLiteral("DiagnosticoRel3")},
              QStringLiteral("Label9"));
    DiagnosticoPpal = ingreso[0];
    const QList<LookupComboBox*> salida =
        atencion("Datos de la Salida", "gbSalida", QStringLiteral("FechaSalida"), FechaSalida, FechaSalidaHora,
              {QStringLiteral("DiagnosticoSal"), QStringLiteral("DiagnosticoSal1"), QStringLiteral("diagnosticosal2"),
               QStringLiteral("diagnosticosal3")},
              QStringLiteral("Label21"));
    DiagnosticoSal = salida[0];
    v->addStretch(1);
}

void TfrmAccidentClaimFormData::buildBeneficiario()
{
    // Never shown: the boxes travel, as they were stored, with the name/value rows.
    auto* g = new QGridLayout(tsBeneficiario);
    int fila = 0;
    for (const char* name : {"dbNumeroNit", "dbApellido1", "dbApellido2", "dbNombre1", "dbNombre2", "dbTelefono", "dbCiudadId"})
        g->addWidget(conDato(new TextEdit(tsBeneficiario, QLatin1String(name))), fila++, 0);
    auto* tipo = conDato(new ImageComboBox(tsBeneficiario, QStringLiteral("dbTipoDoc")));
    g->addWidget(tipo, fila++, 0);
    TextEdit* direccion = conDato(new TextEdit(tsBeneficiario, QStringLiteral("dbDireccion")));
    keepKeys(direccion, KeyRules::lettersDigitsAndBlank);
    g->addWidget(direccion, fila++, 0);
    auto* genero = conDato(new ImageComboBox(tsBeneficiario, QStringLiteral("dbGenero")));
    genero->Items().Add(QStringLiteral("Masculino"), QStringLiteral("M"));
    genero->Items().Add(QStringLiteral("Femenino"), QStringLiteral("F"));
    g->addWidget(genero, fila++, 0);
    auto* zona = conDato(new ImageComboBox(tsBeneficiario, QStringLiteral("dbZona")));
    zona->Items().Add(QStringLiteral("Urbano"), QStringLiteral("U"));
    zona->Items().Add(QStringLiteral("Rural"), QStringLiteral("R"));
    g->addWidget(zona, fila++, 0);
    g->addWidget(conDato(new DateEdit(tsBeneficiario, QStringLiteral("dbFechaNac"))), fila, 0);
}

// ---------------------------------------------------------------- opening

void TfrmAccidentClaimFormData::doCreateForm(StringList& AParams)
{
    pcDatos->setActivePage(tsRemision);
    gruposSoloLectura(true);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para la remisión del FURIPS."));
    dmLocal = new TdmAccidentClaimForm(this);
    dmLocal->setConexion(*dm, true);
    permitirModificar(*this, btAceptar, tsRemision);
    lbLimpiar->setVisible(dm->getPermiso(kAccidentClaimFormLibrary, QStringLiteral("VFR")));
    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    FFindHosp->setProperty("deleteBeforeControls", true);
    FFindHosp->BuscarPersonal(MedicoRemite);
    FFindHosp->BuscarPersonal(dbMedicoDoc);
    FFindHosp->BuscarEntidad(dbCodigoFdo);
    for (LookupComboBox* dx : tsIngreso->findChildren<LookupComboBox*>())
        FFindHosp->BuscarDiagnostico(dx);
    FFindHosp->BuscarSede(dbCodigoSede);

    FFuripsId = numeroParam(AParams, "FuripsId");
    FRegistroId = numeroParam(AParams, "RegistroId");
    dmLocal->getFuripsDetParams(FFuripsId, FRegistroId);
    if (dmLocal->tbDatosForm->Active())
        dmLocal->tbDatosForm->SetIndexFieldNames(QStringLiteral("NombreVar"));
    TFormUtil::cargarDataForm(pcDatos, dmLocal->tbDatosForm);
    ModificarRegistro();

    dsRegistro->SetDataSet(dmLocal->tbRegistro);
    const std::pair<QWidget*, const char*> campos[] = {{dbTipoRems, "TipoRems"},          {dbCodigoSede, "CodigoSede"},
                                                       {lbEntidadRemite, "EntidadRemite"}, {dbCodigoFdo, "CodigoFdo"},
                                                       {lbEntidadRecibe, "EntidadRecibe"}, {dbMedicoDoc, "MedicoDoc"},
                                                       {lbNombreMed, "NombreMed"}};
    for (const auto& [editor, field] : campos)
        DataEditor::of(editor)->setDataBinding(dsRegistro, QLatin1String(field));
    bindChecks();
    FTipoRems = campoTexto(dmLocal->tbRegistro, "TipoRems");
    TipoRemsChange(false);
    dbTipoRems->OnClick = [this] { guarded([this] { TipoRemsChange(true); }); };
    FFindHosp->setActive(true);
}

void TfrmAccidentClaimFormData::ModificarRegistro()
{
    setFocusCtl(dbTipoRems);
    if (conFecha(FechaIngreso))
        return;
    // Nothing recorded of the admission yet: what the admission itself knows.
    const TField* admision = dmLocal->tbRegistro->Active() ? dmLocal->tbRegistro->FindField(QStringLiteral("IngresoId")) : nullptr;
    dmLocal->getIngresoDataFurips(admision && !admision->IsNull() ? admision->AsLargeInt() : 0);
    if (dmLocal->tbTrabajo->Active()) {
        dmLocal->tbTrabajo->SetIndexFieldNames(QStringLiteral("NombreVar"));
        TFormUtil::cargarDataForm(tsIngreso, dmLocal->tbTrabajo);
    }
    TClientDataSet* ingreso = dmLocal->tbDatosIng;
    if (!ingreso->Active() || ingreso->IsEmpty())
        return;
    ingreso->First();
    const auto fecha = [ingreso](const char* AField) {
        const TField* f = ingreso->FindField(QLatin1String(AField));
        return f && !f->IsNull() ? f->Value() : QVariant();
    };
    const QVariant entrada = fecha("FechaEnt");
    if (!positiva(entrada))
        return;
    FechaIngreso->setEditValue(entrada);
    FechaIngresoHora->setEditValue(fecha("HoraEnt"));
    if (const QVariant salida = fecha("Fechasal"); positiva(salida))
        FechaSalida->setEditValue(salida);
    FechaSalidaHora->setEditValue(fecha("HoraSal"));
}

// ---------------------------------------------------------------- checks

void TfrmAccidentClaimFormData::bindChecks()
{
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    env.dataset = [this](const QString&) { return dmLocal->tbTrabajo; };
    env.record = dmLocal->tbRegistro;
    env.form = this;
    CodeCheckEnv sinRegistro = env;
    sinRegistro.record = nullptr;

    for (LookupComboBox* dx : tsIngreso->findChildren<LookupComboBox*>()) {
        QString nombre = dx->objectName();
        nombre[0] = nombre[0].toUpper();
        const QString etiqueta = QStringLiteral("Nom") + nombre;
        bindCodeCheck(*dx, diagnosisNameCheck(dx->objectName(), etiqueta), sinRegistro);
        vaciarAntes(dx, findChild<Label*>(etiqueta));
    }

    CodeCheck remite = professionalCheck(MedicoRemite->objectName(), kPersonalNoEncontrado);
    remite.after = [this](TClientDataSet& AReply, DataEditor&) {
        NombreMedRem->setEditValue(campoTexto(&AReply, "NombreUsr"));
        CargoRemite->setEditValue(campoTexto(&AReply, "NombreCar"));
        lbEspecialidad->setEditValue(campoTexto(&AReply, "NombreEsp"));
    };
    bindCodeCheck(*MedicoRemite, remite, sinRegistro);

    // An optional code taken away takes its id and name with it, so the item does not
    // keep naming the professional, site or entity the user removed.
    CodeCheck responsable = professionalCheck(dbMedicoDoc->objectName(), kPersonalNoEncontrado, QStringLiteral("MedicoId"),
                                              QStringLiteral("NombreMed"));
    responsable.emptiedClears = {QStringLiteral("MedicoId"), QStringLiteral("NombreMed")};
    bindCodeCheck(*dbMedicoDoc, responsable, env);

    CodeCheck sede = siteCheck(dbCodigoSede->objectName(), QStringLiteral("El código de sede especificado no fue encontrado"),
                               QString());
    sede.tagField.clear();
    sede.labelObject.clear();
    sede.assign = {{QStringLiteral("EntidadRemite"), QStringLiteral("NombreSede")},
                   {QStringLiteral("EntidadRemsId"), QStringLiteral("SedeId")}};
    sede.emptiedClears = {QStringLiteral("EntidadRemsId"), QStringLiteral("EntidadRemite")};
    bindCodeCheck(*dbCodigoSede, sede, env);

    InsurerCheckTexts textos;
    textos.notFound = QStringLiteral("El código de Aseguradora especificado no fue encontrado");
    textos.inactive = QStringLiteral("La entidad Aseguradora especificada no se encuentra Activa");
    CodeCheck recibe = insurerCheck(dbCodigoFdo->objectName(), textos);
    recibe.tagField.clear();
    recibe.assign = {{QStringLiteral("EntidadRecibe"), QStringLiteral("NombreFdo")},
                     {QStringLiteral("EntidadRecId"), QStringLiteral("FondoId")}};
    recibe.emptiedClears = {QStringLiteral("EntidadRecId"), QStringLiteral("EntidadRecibe")};
    bindCodeCheck(*dbCodigoFdo, recibe, env);
}

// ---------------------------------------------------------------- the referral type

bool TfrmAccidentClaimFormData::esRemision() const
{
    return dbTipoRems->value() == QLatin1String("R");
}

void TfrmAccidentClaimFormData::gruposSoloLectura(bool AReadOnly)
{
    for (QGroupBox* g : {gbRemision, gbAceptacion})
        for (QWidget* w : g->findChildren<QWidget*>())
            if (DataEditor* e = DataEditor::of(w))
                e->setReadOnly(AReadOnly);
}

void TfrmAccidentClaimFormData::TipoRemsChange(bool AChanged)
{
    TClientDataSet* reg = dmLocal->tbRegistro;
    const QString tipo = dbTipoRems->value();
    if (AChanged && tipo != FTipoRems) {
        asignar(reg, QStringLiteral("TipoRems"), tipo);
        if (tipo != QLatin1String("R"))
            LimpiarRemision();
        if (reg->State() != dsBrowse)
            reg->Post();
    }
    FTipoRems = tipo;
    if (!esRemision()) {
        gruposSoloLectura(true);
        return;
    }
    gruposSoloLectura(false);
    const TField* remite = reg->Active() ? reg->FindField(QStringLiteral("EntidadRemsId")) : nullptr;
    if (remite && remite->AsInteger() == 0) {
        // No referring site yet: the session's own is proposed.
        TdmBase* dm = dmData();
        const int sede = dm ? dm->sessionInt(QStringLiteral("SedeId")) : 0;
        asignar(reg, QStringLiteral("EntidadRemsId"), sede);
        if (sede > 0) {
            asignar(reg, QStringLiteral("CodigoSede"), dm->sessionText(QStringLiteral("CodigoSede")));
            asignar(reg, QStringLiteral("EntidadRemite"), dm->sessionText(QStringLiteral("NombreSede")));
        }
        if (reg->State() != dsBrowse)
            reg->Post();
        if (AChanged)
            dbCodigoSede->setFocus();
        else
            setFocusCtl(dbCodigoSede);
    }
}

void TfrmAccidentClaimFormData::LimpiarRemision()
{
    TClientDataSet* reg = dmLocal->tbRegistro;
    for (const char* field : {"EntidadRemsId", "EntidadRecId", "CodigoSede", "CodigoFdo", "EntidadRemite", "EntidadRecibe"})
        asignar(reg, QLatin1String(field), QVariant());
    for (QWidget* w : {static_cast<QWidget*>(FechaRemision), static_cast<QWidget*>(FechaRemisionHora),
                       static_cast<QWidget*>(MedicoRemite), static_cast<QWidget*>(NombreMedRem),
                       static_cast<QWidget*>(CargoRemite), static_cast<QWidget*>(lbEspecialidad),
                       static_cast<QWidget*>(FechaAceptacion), static_cast<QWidget*>(FechaAceptacionHora),
                       static_cast<QWidget*>(ProfesionalRecibe), static_cast<QWidget*>(CargoRecibe),
                       static_cast<QWidget*>(placaambulancia)})
        DataEditor::of(w)->setEditValue(QVariant());
}

// ---------------------------------------------------------------- actions

void TfrmAccidentClaimFormData::lbLimpiarClick()
{
    TClientDataSet* reg = dmLocal->tbRegistro;
    asignar(reg, QStringLiteral("TipoRems"), QVariant());
    LimpiarRemision();
    if (reg->State() != dsBrowse)
        reg->Post();
    FTipoRems.clear();
    gruposSoloLectura(true);
}

void TfrmAccidentClaimFormData::btAceptarClick()
{
    VerificarOnExits();
    // A code its box refused (an unknown diagnosis) stays in the box when the user goes
    // on: it is checked again, and refused, before anything is saved.
    recheckCodeBoxes(this);
    TClientDataSet* reg = dmLocal->tbRegistro;
    if (reg->State() != dsBrowse)
        reg->Post();
    if (conFecha(FechaIngreso))
        VerificarRequerido(DiagnosticoPpal, QStringLiteral("Debe especificar el Diagnostico Principal"));
    if (conFecha(FechaSalida))
        VerificarRequerido(DiagnosticoSal, QStringLiteral("Debe especificar el Diagnostico de salida"));
    if (esRemision()) {
        VerificarRequerido(dbCodigoSede, QStringLiteral("Debe especificar la entidad que remite"));
        VerificarRequerido(FechaRemision, QStringLiteral("Debe especificar la fecha que remite"));
        VerificarRequerido(MedicoRemite, QStringLiteral("Debe especificar el profesional que remite"));
    }
    TFormUtil::generarDataForm(pcDatos, dmLocal->tbDatosForm);
    dmLocal->ActualizarDataFurips(FFuripsId, FRegistroId);
    Results().clear();
    AddResultParam(QStringLiteral("Furips"), dmLocal->tbTrabajo);
    AddResultParam(QStringLiteral("Operacion"), 0);
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmAccidentClaimFormData);
