#include "health/accidentclaimform/frmAccidentClaimFormEditUnt.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/accidentclaimform/ClaimChecks.h"
#include "health/accidentclaimform/ClaimTables.h"
#include "health/accidentclaimform/ClaimWidgets.h"
#include "health/accidentclaimform/dmAccidentClaimFormUnt.h"
#include "health/common/HealthChecks.h"
#include "health/formengine/FormUtilUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/KeyFilter.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"
#include "platform/widgets/TColor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using namespace ClaimWidgets;

// The vehicles' page colour.
constexpr quint32 kColorVehiculos = 0xF9F9F8;

QVariant valor(const TClientDataSet* ds, const char* AField)
{
    const TField* f = ds->FindField(QString::fromLatin1(AField));
    return f && !f->IsNull() ? f->Value() : QVariant();
}

// The chosen item's value as a number; -1 when none is chosen.
int elegido(ImageComboBox* ABox)
{
    const int i = ABox->ItemIndex();
    return i >= 0 && i < ABox->Items().Count() ? ABox->Items()[i].Value.toInt() : -1;
}

int numero(const QVariant& AValue)
{
    bool ok = false;
    const int n = AValue.toInt(&ok);
    return AValue.isValid() && !AValue.isNull() && ok ? n : -1;
}

// Boxes that travel as name/value rows carry a Tag.
template <class T>
T* marcado(T* AEditor)
{
    AEditor->setTag(1);
    return AEditor;
}

} // namespace

TfrmAccidentClaimFormEdit::TfrmAccidentClaimFormEdit(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmAccidentClaimFormEdit"));
    setCaption(QStringLiteral("Ingreso Por  Poliza"));
    auto* v = new QVBoxLayout(this);
    pcFurips = new PageControl(this, QStringLiteral("pcFurips"));
    v->addWidget(pcFurips, 1);
    tsBasico = pcFurips->addSheet(QStringLiteral("tsBasico"), QStringLiteral("Información General"));
    tsVehiculo = pcFurips->addSheet(QStringLiteral("tsVehiculo"), QStringLiteral("Datos Vehículo"));
    tsVehiculos = pcFurips->addSheet(QStringLiteral("tsVehiculos"), QStringLiteral("Vehiculo Involucrados"));
    tsTraslado = pcFurips->addSheet(QStringLiteral("tsTraslado"), QStringLiteral("Datos Transporte Victima"));
    tsBeneficiario = pcFurips->addSheet(QStringLiteral("tsBeneficiario"), QStringLiteral("Datos del Beneficiario"));
    buildBasico();
    buildVehiculo();
    buildVehiculos();
    buildTraslado();
    buildBeneficiario();
    // Tabs 2 to 4 open with the nature of the event; the beneficiary's is never shown.
    for (TabSheet* t : {tsVehiculo, tsVehiculos, tsTraslado})
        t->setEnabled(false);
    tsBeneficiario->setTabVisible(false);

    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    dsRegistro = new TDataSource(QStringLiteral("dsRegistro"), this);
    resize(820, 560);
}

TfrmAccidentClaimFormEdit::~TfrmAccidentClaimFormEdit() = default;

void TfrmAccidentClaimFormEdit::buildBasico()
{
    auto* caja = new QGroupBox(QStringLiteral("Principales Características del Evento / Accidente"), tsBasico);
    (new QVBoxLayout(tsBasico))->addWidget(caja);
    Rejilla r(caja);
    dbFechaEvt = new DateEdit(caja, QStringLiteral("dbFechaEvt"));
    dbHoraEvt = new TimeEdit(caja, QStringLiteral("dbHoraEvt"));
    r.label("Fecha y Hora del Evento / Accidente :", dbFechaEvt, 0, 0);
    r.put(dbFechaEvt, 0, 1);
    r.put(dbHoraEvt, 0, 2);
    dbHistoriaId = codigo(caja, QStringLiteral("dbHistoriaId"));
    r.label("Identificación Accidentado :", dbHistoriaId, 1, 0);
    r.put(dbHistoriaId, 1, 1);
    btNuevoBen = new QPushButton(QStringLiteral("..."), caja);
    btNuevoBen->setObjectName(QStringLiteral("btNuevoBen"));
    btNuevoBen->setToolTip(QStringLiteral("Crear/Modificar Beneficiario"));
    connect(btNuevoBen, &QPushButton::clicked, this, [this] { guarded([this] { btNuevoBenClick(); }); });
    r.put(btNuevoBen, 1, 2);
    lbNombreBen = new Label(QString(), caja, QStringLiteral("lbNombreBen"));
    r.put(lbNombreBen, 1, 3, 2);
    dbCondicion = new ImageComboBox(caja, QStringLiteral("dbCondicion"));
    llenar(dbCondicion, ClaimTables::kCondiciones);
    r.label("Condición del Accidentado :", dbCondicion, 2, 0);
    r.put(dbCondicion, 2, 1);
    dbNaturaleza = new ImageComboBox(caja, QStringLiteral("dbNaturaleza"));
    llenar(dbNaturaleza, ClaimTables::kNaturalezas);
    r.label("Naturaleza del Evento :", dbNaturaleza, 3, 0);
    r.put(dbNaturaleza, 3, 1);
    dbNaturalOtr = texto(caja, QStringLiteral("dbNaturalOtr"), true, 25);
    lbNaturalOtr = r.label("Cual Otra :", dbNaturalOtr, 3, 2, "lbNaturalOtr");
    r.put(dbNaturalOtr, 3, 3, 2);
    dbDireccionEvt = texto(caja, QStringLiteral("dbDireccionEvt"), false);
    dbDireccionEvt->setRegExMask(QStringLiteral("[a-zA-ZñÑ' '0-9]{0,200}"));
    r.label("Dirección Ocurrencia :", dbDireccionEvt, 4, 0);
    r.put(dbDireccionEvt, 4, 1, 4);
    dbCiudadEvt = codigo(caja, QStringLiteral("dbCiudadEvt"));
    r.label("Ciudad / Departamento :", dbCiudadEvt, 5, 0);
    r.put(dbCiudadEvt, 5, 1);
    lbCiudadEvt = new Label(QString(), caja, QStringLiteral("lbCiudadEvt"));
    r.put(lbCiudadEvt, 5, 2, 2);
    dbZonaEvt = new ImageComboBox(caja, QStringLiteral("dbZonaEvt"));
    llenar(dbZonaEvt, ClaimTables::kZonasEvento);
    r.put(dbZonaEvt, 5, 4);
    dbDescripcion = new Memo(caja, QStringLiteral("dbDescripcion"));
    dbDescripcion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    limitText(dbDescripcion, 255);
    keepKeys(dbDescripcion, KeyRules::lettersDigitsAndBlank);
    r.label("Descripción del Evento :", dbDescripcion, 6, 0);
    r.put(dbDescripcion, 6, 1, 4);
    r.grid()->setColumnStretch(3, 1);
    r.grid()->setRowStretch(7, 1);
}

void TfrmAccidentClaimFormEdit::buildVehiculo()
{
    auto* v = new QVBoxLayout(tsVehiculo);
    auto* datos = new QWidget(tsVehiculo);
    v->addWidget(datos);
    Rejilla r(datos);
    dbEstadoAsg = new ImageComboBox(datos, QStringLiteral("dbEstadoAsg"));
    llenar(dbEstadoAsg, ClaimTables::kEstadosAseguramiento);
    r.label("Estado de Aseguramiento :", dbEstadoAsg, 0, 0);
    r.put(dbEstadoAsg, 0, 1);
    dbTipoServ = new ImageComboBox(datos, QStringLiteral("dbTipoServ"));
    llenar(dbTipoServ, ClaimTables::kTiposServicio);
    r.label("Tipo de Servicio :", dbTipoServ, 0, 2);
    r.put(dbTipoServ, 0, 3);
    dbTipovehi = new ImageComboBox(datos, QStringLiteral("dbTipovehi"));
    llenar(dbTipovehi, ClaimTables::kTiposVehiculo);
    r.label("Tipo de Vehículo :", dbTipovehi, 1, 0);
    r.put(dbTipovehi, 1, 1);
    dbMarcaVeh = texto(datos, QStringLiteral("dbMarcaVeh"), true);
    dbMarcaVeh->setEnabled(false);
    r.label("Marca :", dbMarcaVeh, 1, 2);
    r.put(dbMarcaVeh, 1, 3);
    dbPlacaVeh = texto(datos, QStringLiteral("dbPlacaVeh"), true, 10);
    dbPlacaVeh->setEnabled(false);
    r.label("Placa :", dbPlacaVeh, 2, 0);
    r.put(dbPlacaVeh, 2, 1);
    dbSirasNro = texto(datos, QStringLiteral("dbSirasNro"), false);
    r.label("Nro. Radicado SIRAS :", dbSirasNro, 2, 2);
    r.put(dbSirasNro, 2, 3);
    dbAutoridad = new CheckBox(QStringLiteral("Intervención de autoridad"), datos, QStringLiteral("dbAutoridad"));
    r.put(dbAutoridad, 3, 1);
    dbExcedente = new CheckBox(QStringLiteral("Cobro Excedente Póliza"), datos, QStringLiteral("dbExcedente"));
    r.put(dbExcedente, 3, 3);

    pnEntidad = new QWidget(tsVehiculo);
    pnEntidad->setObjectName(QStringLiteral("pnEntidad"));
    v->addWidget(pnEntidad);
    Rejilla e(pnEntidad);
    dbEntidadId = codigo(pnEntidad, QStringLiteral("dbEntidadId"));
    e.label("Aseguradora :", dbEntidadId, 0, 0);
    e.put(dbEntidadId, 0, 1);
    lbNombreFdo = new Label(QString(), pnEntidad, QStringLiteral("lbNombreFdo"));
    e.put(lbNombreFdo, 0, 2, 3);
    dbPolizaNro = texto(pnEntidad, QStringLiteral("dbPolizaNro"), false);
    e.label("Nro. Póliza :", dbPolizaNro, 1, 0);
    e.put(dbPolizaNro, 1, 1);
    dbVigenciaIni = new DateEdit(pnEntidad, QStringLiteral("dbVigenciaIni"));
    e.label("Vigencia desde :", dbVigenciaIni, 1, 2);
    e.put(dbVigenciaIni, 1, 3);
    dbVigenciaFin = new DateEdit(pnEntidad, QStringLiteral("dbVigenciaFin"));
    e.label("Hasta :", dbVigenciaFin, 1, 4);
    e.put(dbVigenciaFin, 1, 5);
    for (QWidget* w : {static_cast<QWidget*>(dbEntidadId), static_cast<QWidget*>(dbPolizaNro),
                       static_cast<QWidget*>(dbVigenciaIni), static_cast<QWidget*>(dbVigenciaFin)})
        w->setEnabled(false);

    auto* propietario = new QGroupBox(QStringLiteral("Propietario del Vehículo :"), tsVehiculo);
    pnVehiculo = propietario;
    pnVehiculo->setObjectName(QStringLiteral("pnVehiculo"));
    v->addWidget(pnVehiculo);
    v->addStretch(1);
    Rejilla p(pnVehiculo);
    const auto nombre = [&](const char* caption, const char* name, int col) {
        TextEdit* t = texto(pnVehiculo, QLatin1String(name), true);
        auto* l = new QLabel(QString::fromUtf8(caption), pnVehiculo);
        l->setBuddy(t);
        p.grid()->addWidget(l, 0, col);
        p.put(t, 1, col);
    };
    nombre("Primer Nombre", "dbNombrePr1", 0);
    nombre("Segundo Nombre", "dbNombrePr2", 1);
    nombre("Primer Apellido", "dbApellidoPr1", 2);
    nombre("Segundo Apellido", "dbApellidoPr2", 3);
    dbTipoDocPr = new ImageComboBox(pnVehiculo, QStringLiteral("dbTipoDocPr"));
    p.label("Tipo de Documento :", dbTipoDocPr, 2, 0);
    p.put(dbTipoDocPr, 2, 1);
    TextEdit* nit = texto(pnVehiculo, QStringLiteral("dbNumeroNitPr"), true);
    p.label("No. Documento :", nit, 2, 2);
    p.put(nit, 2, 3);
    TextEdit* direccion = texto(pnVehiculo, QStringLiteral("dbDireccionPr"), false);
    direccion->setRegExMask(QStringLiteral("[a-zA-Z' '0-9]{0,120}"));
    p.label("Dirección Residencia :", direccion, 3, 0);
    p.put(direccion, 3, 1, 3);
    TextEdit* telefono = texto(pnVehiculo, QStringLiteral("dbTelefonoPr"), false);
    telefono->setRegExMask(QStringLiteral("[0-9]{0,10}"));
    p.label("Teléfono :", telefono, 4, 0);
    p.put(telefono, 4, 1);
    dbCiudadPr = codigo(pnVehiculo, QStringLiteral("dbCiudadPr"));
    p.label("Ciudad :", dbCiudadPr, 4, 2);
    p.put(dbCiudadPr, 4, 3);
    lbCiudadPr = new Label(QString(), pnVehiculo, QStringLiteral("lbCiudadPr"));
    p.put(lbCiudadPr, 5, 3);
}

void TfrmAccidentClaimFormEdit::buildVehiculos()
{
    auto* v = new QVBoxLayout(tsVehiculos);
    pcVehiculos = new PageControl(tsVehiculos, QStringLiteral("pcVehiculos"));
    v->addWidget(pcVehiculos);
    const char* captions[] = {" Conductor del Vehículo ", " Segundo Vehículo ", " Tercer Vehículo "};
    // The first driver's names have their limits; the others none.
    const int limites[3][4] = {{20, 30, 20, 30}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    QPalette fondo = pcVehiculos->palette();
    fondo.setColor(QPalette::Window, colorFromTColor(kColorVehiculos));
    for (int n = 1; n <= 3; ++n) {
        TabSheet* page = pcVehiculos->addSheet(QStringLiteral("tsVehiculo%1").arg(n), QString::fromLatin1(captions[n - 1]));
        page->setAutoFillBackground(true);
        page->setPalette(fondo);
        Rejilla r(page);
        const QString s = QString::number(n);
        r.label("Nombre del Conductor :", nullptr, 0, 0);
        const char* nombres[] = {"Primer Nombre", "Segundo Nombre", "Primer Apellido", "Segundo Apellido"};
        const char* campos[] = {"Nombre1Veh", "Nombre2Veh", "Apellido1Veh", "Apellido2Veh"};
        for (int i = 0; i < 4; ++i) {
            TextEdit* t = marcado(texto(page, QLatin1String(campos[i]) + s, true, limites[n - 1][i]));
            r.label(nombres[i], t, 1, i);
            r.put(t, 2, i);
        }
        auto* tipo = marcado(new ImageComboBox(page, QStringLiteral("TipoDocVeh") + s));
        r.label("Tipo de Documento :", tipo, 3, 0);
        r.put(tipo, 3, 1);
        TextEdit* nit = marcado(texto(page, QStringLiteral("NumeroNitVeh") + s, true));
        r.label("No. Documento :", nit, 3, 2);
        r.put(nit, 3, 3);
        TextEdit* direccion = marcado(texto(page, QStringLiteral("DireccionVeh") + s, false, 40));
        keepKeys(direccion, KeyRules::lettersDigitsAndBlank);
        r.label("Dirección Residencia :", direccion, 4, 0);
        r.put(direccion, 4, 1, 3);
        TextEdit* telefono = marcado(texto(page, QStringLiteral("TelefonoVeh") + s, false, 10));
        keepKeys(telefono, KeyRules::digits);
        r.label("Teléfono :", telefono, 5, 0);
        r.put(telefono, 5, 1);
        TextEdit* placa = marcado(texto(page, QStringLiteral("PlacaVeh") + s, true, 10));
        r.label("Placa :", placa, 5, 2);
        r.put(placa, 5, 3);
        if (n == 1) {
            CiudadVeh = marcado(codigo(page, QStringLiteral("CiudadVeh")));
            r.label("Ciudad :", CiudadVeh, 6, 0);
            r.put(CiudadVeh, 6, 1);
            NombreCiudadVeh = marcado(new Label(QString(), page, QStringLiteral("NombreCiudadVeh")));
            r.put(NombreCiudadVeh, 6, 2);
            nombreregionveh = marcado(new Label(QString(), page, QStringLiteral("nombreregionveh")));
            r.put(nombreregionveh, 6, 3);
        }
        r.grid()->setRowStretch(7, 1);
    }
}

void TfrmAccidentClaimFormEdit::buildTraslado()
{
    auto* v = new QVBoxLayout(tsTraslado);
    auto* nota = new QLabel(
        QStringLiteral("Diligenciar únicamente para el transporte desde el sitio del evento hasta la primera IPS (Transporte Primario)"),
        tsTraslado);
    nota->setWordWrap(true);
    v->addWidget(nota);
    auto* caja = new QGroupBox(QStringLiteral("Transporte de la víctima : "), tsTraslado);
    v->addWidget(caja);
    v->addStretch(1);
    Rejilla r(caja);
    TextEdit* placa = marcado(texto(caja, QStringLiteral("PlacaAmbulanc"), true, 6));
    r.label("Placa Nro. :", placa, 0, 0);
    r.put(placa, 0, 1);
    TextEdit* desde = marcado(texto(caja, QStringLiteral("TrasladoDesde"), false, 40));
    keepKeys(desde, KeyRules::lettersDigitsAndBlank);
    r.label("Desde el sitio del evento :", desde, 1, 0);
    r.put(desde, 1, 1, 3);
    TextEdit* hasta = marcado(texto(caja, QStringLiteral("TrasladoHasta"), false, 40));
    keepKeys(hasta, KeyRules::lettersDigitsAndBlank);
    r.label("Hasta el fin del recorrido :", hasta, 2, 0);
    r.put(hasta, 2, 1, 3);
    auto* zona = marcado(new ImageComboBox(caja, QStringLiteral("ZonaTraslado")));
    llenar(zona, ClaimTables::kZonasTraslado);
    r.label("Zona :", zona, 3, 0);
    r.put(zona, 3, 1);
    auto* tipo = marcado(new ImageComboBox(caja, QStringLiteral("TipoAmbulanc")));
    llenar(tipo, ClaimTables::kTiposAmbulancia);
    r.label("Tipo de servicio de la ambulancia:", tipo, 3, 2);
    r.put(tipo, 3, 3);
    r.grid()->setColumnStretch(3, 1);
}

void TfrmAccidentClaimFormEdit::buildBeneficiario()
{
    // Boxes the user never sees: they travel, empty, with the name/value rows.
    auto* g = new QGridLayout(tsBeneficiario);
    int fila = 0;
    for (const char* name : {"dbTipoDoc", "dbApellido1", "dbNombre1", "dbApellido2", "dbNombre2", "dbDireccion", "dbTelefono",
                             "dbCiudadId", "dbGenero", "dbZona", "dbNumeroNit"})
        g->addWidget(marcado(new TextEdit(tsBeneficiario, QLatin1String(name))), fila++, 0);
    g->addWidget(marcado(new DateEdit(tsBeneficiario, QStringLiteral("dbFechaNac"))), fila++, 0);
    auto* ciudad = new QLabel(tsBeneficiario);
    ciudad->setObjectName(QStringLiteral("lbCiudadId"));
    g->addWidget(ciudad, fila, 0);
}

QWidget* TfrmAccidentClaimFormEdit::control(const QString& AName) const
{
    return findChild<QWidget*>(AName);
}

// ---------------------------------------------------------------- opening

void TfrmAccidentClaimFormEdit::doCreateForm(StringList& AParams)
{
    setIniParams();
    dmLocal = new TdmAccidentClaimForm(this);
    TdmBase* dm = dmData();
    if (dm)
        dmLocal->setConexion(*dm, true);
    if (!dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    VerificarPermisos();
    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    FFindHosp->setProperty("deleteBeforeControls", true);
    FFindHosp->BuscarBeneficiario(dbHistoriaId);
    FFindHosp->BuscarEntidad(dbEntidadId);
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->setProperty("deleteBeforeControls", true);
    FFindCont->BuscarCiudad(dbCiudadEvt);
    FFindCont->BuscarCiudad(dbCiudadPr);
    FFindCont->BuscarCiudad(CiudadVeh);

    bool ok = false;
    FFuripsId = AParams.values(QStringLiteral("FuripsId")).trimmed().toLongLong(&ok);
    if (!ok)
        FFuripsId = 0;
    FOperacion = getRecOperation(AParams);
    FFechaSys = dmLocal->getFuripsParams(FFuripsId);
    for (const char* name : {"dbTipoDocPr", "TipoDocVeh1", "TipoDocVeh2", "TipoDocVeh3"}) {
        auto* tipos = findChild<ImageComboBox*>(QLatin1String(name));
        tipos->Items().Clear();
        FillImageComboBox(tipos->Items(), dmLocal->tbTiposDoc, QStringLiteral("NombreTipoDc"), QStringLiteral("TipoDocId"));
    }
    switch (FOperacion) {
    case rcAdd:
        CrearRegistroNuevo();
        break;
    case rcDel:
        EliminarRegistro();
        break;
    default:
        ModificarRegistro();
        break;
    }
    if (FOperacion != rcAdd)
        TFormUtil::cargarDataForm(pcFurips, dmLocal->tbDatosForm);
    dsRegistro->SetDataSet(dmLocal->tbRegistro);
    const std::pair<const char*, const char*> campos[] = {
        {"dbFechaEvt", "FechaEvt"},       {"dbHoraEvt", "HoraEvt"},         {"dbHistoriaId", "NumeroNit"},
        {"lbNombreBen", "NombreBenVc"},   {"dbCondicion", "Condicion"},     {"dbNaturaleza", "Naturaleza"},
        {"dbNaturalOtr", "NaturalOtr"},   {"dbDireccionEvt", "DireccionEvt"}, {"dbCiudadEvt", "CiudadEvt"},
        {"lbCiudadEvt", "NombreCiudadEvt"}, {"dbZonaEvt", "ZonaEvt"},       {"dbDescripcion", "Descripcion"},
        {"dbEstadoAsg", "EstadoAsg"},     {"dbTipoServ", "TipoServ"},       {"dbTipovehi", "TipoVehic"},
        {"dbMarcaVeh", "MarcaVeh"},       {"dbPlacaVeh", "PlacaVeh"},       {"dbSirasNro", "SirasNro"},
        {"dbAutoridad", "Autoridad"},     {"dbExcedente", "Excedente"},     {"dbEntidadId", "CodigoFdo"},
        {"lbNombreFdo", "NombreFdo"},     {"dbPolizaNro", "PolizaNro"},     {"dbVigenciaIni", "VigenciaIni"},
        {"dbVigenciaFin", "VigenciaFin"}, {"dbNombrePr1", "NombrePr1"},     {"dbNombrePr2", "NombrePr2"},
        {"dbApellidoPr1", "ApellidoPr1"}, {"dbApellidoPr2", "ApellidoPr2"}, {"dbTipoDocPr", "TipoDocPr"},
        {"dbNumeroNitPr", "NumeroNitPr"}, {"dbDireccionPr", "DireccionPr"}, {"dbTelefonoPr", "TelefonoPr"},
        {"dbCiudadPr", "CiudadPr"},       {"lbCiudadPr", "NombreCiudadPr"}};
    // The rules read what the record holds, before the boxes show it.
    MostrarDatosForma();
    for (const auto& [name, field] : campos)
        DataEditor::of(control(QLatin1String(name)))->setDataBinding(dsRegistro, QLatin1String(field));
    bindChecks();
    FFindHosp->setActive(true);
    FFindCont->setActive(true);
}

void TfrmAccidentClaimFormEdit::setIniParams()
{
    pcFurips->setActivePage(tsBasico);
    pcVehiculos->setCurrentIndex(0);
    NombreCiudadVeh->clear();
    nombreregionveh->clear();
}

void TfrmAccidentClaimFormEdit::VerificarPermisos()
{
    permitirModificar(*this, btAceptar, tsBasico);
}

void TfrmAccidentClaimFormEdit::CrearRegistroNuevo()
{
    TClientDataSet* reg = dmLocal->tbRegistro;
    registroNuevo(*this, reg, FFechaSys, "FechaEvt", "HoraEvt", QTime(FFechaSys.time().hour(), FFechaSys.time().minute()));
    for (const char* flag : {"RespGlosa", "Autoridad", "Excedente"})
        asignar(reg, QLatin1String(flag), QStringLiteral("N"));
    reg->Post();
    setFocusCtl(dbHistoriaId);
}

void TfrmAccidentClaimFormEdit::ModificarRegistro()
{
    // The victim of a stored claim is not changed here.
    dbHistoriaId->setEnabled(false);
    setFocusCtl(dbCondicion);
}

void TfrmAccidentClaimFormEdit::EliminarRegistro()
{
    marcarEliminar(*this, tsBasico);
}

void TfrmAccidentClaimFormEdit::MostrarDatosForma()
{
    const TClientDataSet* reg = dmLocal->tbRegistro;
    HabilitarNaturaleza(numero(valor(reg, "Naturaleza")));
    HabilitarEstadoAsg(numero(valor(reg, "EstadoAsg")));
}

// ---------------------------------------------------------------- rules

void TfrmAccidentClaimFormEdit::HabilitarNaturaleza(int AValor)
{
    const bool n = dbNaturaleza->isEnabled();
    const bool transito = n && AValor == ClaimTables::kAccidenteTransito;
    lbNaturalOtr->setEnabled(n && AValor == ClaimTables::kOtraNaturaleza);
    dbNaturalOtr->setEnabled(n && AValor == ClaimTables::kOtraNaturaleza);
    tsVehiculo->setEnabled(transito);
    tsVehiculos->setEnabled(transito);
    tsTraslado->setEnabled(n && AValor != -1);
    dbCondicion->setEnabled(transito);
    dbEstadoAsg->setEnabled(transito);
    setControlEnabled(pnVehiculo, transito);
}

void TfrmAccidentClaimFormEdit::HabilitarEstadoAsg(int AValor)
{
    const bool e = dbEstadoAsg->isEnabled();
    const auto en = [e, AValor](std::initializer_list<int> AValores) {
        return e && std::find(AValores.begin(), AValores.end(), AValor) != AValores.end();
    };
    const bool tipos = en({1, 2, 3, 4, 6, 7, 8});
    const bool vehiculo = en({1, 2, 3, 4, 6, 7});
    dbTipoServ->setEnabled(tipos);
    dbTipovehi->setEnabled(tipos);
    dbMarcaVeh->setEnabled(vehiculo);
    dbPlacaVeh->setEnabled(vehiculo);
    setControlEnabled(pnEntidad, en({1, 2, 6}));
    setControlEnabled(pnVehiculo, en({1, 2, 3, 6, 8}));
}

void TfrmAccidentClaimFormEdit::LimpiarNaturaleza(int AValor)
{
    TClientDataSet* reg = dmLocal->tbRegistro;
    // Which other nature it was means nothing once the nature is a listed one.
    if (AValor != ClaimTables::kOtraNaturaleza)
        asignar(reg, QStringLiteral("NaturalOtr"), QVariant());
    if (AValor == ClaimTables::kAccidenteTransito)
        return;
    for (const char* field : {"Condicion", "EstadoAsg", "NombrePr1", "NombrePr2", "ApellidoPr1", "ApellidoPr2", "TipoDocPr",
                              "NumeroNitPr", "DireccionPr", "TelefonoPr", "CiudadPr", "Autoridad", "Excedente"})
        asignar(reg, QLatin1String(field), QVariant());
    asignar(reg, QStringLiteral("NombreCiudadPr"), QString());
    for (int i = 0; i < pcVehiculos->count(); ++i)
        LimpiarCampos(pcVehiculos->widget(i));
    NombreCiudadVeh->clear();
    nombreregionveh->clear();
}

void TfrmAccidentClaimFormEdit::LimpiarEstadoAsg()
{
    TClientDataSet* reg = dmLocal->tbRegistro;
    const std::pair<QWidget*, const char*> campos[] = {{dbMarcaVeh, "MarcaVeh"},       {dbPolizaNro, "PolizaNro"},
                                                       {dbPlacaVeh, "PlacaVeh"},       {dbVigenciaIni, "VigenciaIni"},
                                                       {dbVigenciaFin, "VigenciaFin"}, {dbTipoServ, "TipoServ"}};
    for (const auto& [editor, field] : campos)
        if (!editor->isEnabled())
            asignar(reg, QLatin1String(field), QVariant());
    if (!dbEntidadId->isEnabled()) {
        asignar(reg, QStringLiteral("NombreFdo"), QString());
        asignar(reg, QStringLiteral("CodigoFdo"), QVariant());
        asignar(reg, QStringLiteral("EntidadId"), QVariant());
    }
}

void TfrmAccidentClaimFormEdit::LimpiarCampos(QWidget* APage)
{
    for (QWidget* w : APage->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLabel*>(w))
            continue;
        if (DataEditor* e = DataEditor::of(w))
            e->setEditValue(QVariant());
    }
}

// ---------------------------------------------------------------- checks

void TfrmAccidentClaimFormEdit::bindChecks()
{
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    env.dataset = [this](const QString&) { return dmLocal->tbTrabajo; };
    env.record = dmLocal->tbRegistro;
    env.form = this;

    bindCodeCheck(*dbHistoriaId,
                  ClaimChecks::victimCheck(QStringLiteral("dbHistoriaId"), ClaimChecks::kAccidentadoNoEncontrado, dbHistoriaId),
                  env);
    const auto victima = dbHistoriaId->OnValidate;
    dbHistoriaId->OnValidate = [this, victima](QVariant& AValue, QString& AErrorText, bool& AError) {
        dbHistoriaId->setTag(0);
        victima(AValue, AErrorText, AError);
    };

    // The insurer's id goes with its code: none until the code is found active.
    CodeCheck aseguradora = insurerCheck(QStringLiteral("dbEntidadId"));
    aseguradora.tagField.clear();
    aseguradora.preClear = {QStringLiteral("EntidadId")};
    aseguradora.assign = {{QStringLiteral("EntidadId"), QStringLiteral("FondoId")}, {QStringLiteral("NombreFdo"), QStringLiteral("NombreFdo")}};
    bindCodeCheck(*dbEntidadId, aseguradora, env);

    bindCodeCheck(*dbCiudadEvt, ClaimChecks::cityCheck(QStringLiteral("dbCiudadEvt"), QStringLiteral("NombreCiudadEvt")), env);
    bindCodeCheck(*dbCiudadPr, ClaimChecks::cityCheck(QStringLiteral("dbCiudadPr"), QStringLiteral("NombreCiudadPr")), env);
    // The first driver's city shows its name and region in the page's labels.
    CodeCheck conductor = ClaimChecks::cityCheck(QStringLiteral("CiudadVeh"), QString());
    conductor.after = [this](TClientDataSet& AReply, DataEditor&) {
        NombreCiudadVeh->setEditValue(valor(&AReply, "NombreCiudad"));
        nombreregionveh->setEditValue(valor(&AReply, "Region"));
    };
    CodeCheckEnv sinRegistro = env;
    sinRegistro.record = nullptr;
    bindCodeCheck(*CiudadVeh, conductor, sinRegistro);
    const auto ciudad = CiudadVeh->OnValidate;
    CiudadVeh->OnValidate = [this, ciudad](QVariant& AValue, QString& AErrorText, bool& AError) {
        NombreCiudadVeh->clear();
        nombreregionveh->clear();
        ciudad(AValue, AErrorText, AError);
    };

    dbNaturaleza->OnChange = [this] { dbNaturalezaPropertiesChange(); };
    dbNaturaleza->OnValidate = [this](QVariant&, QString&, bool&) { dbNaturalezaPropertiesValidate(); };
    dbEstadoAsg->OnChange = [this] { dbEstadoAsgPropertiesEditValueChanged(); };
    dbEstadoAsg->OnValidate = [this](QVariant&, QString&, bool&) { dbEstadoAsgPropertiesValidate(); };
}

void TfrmAccidentClaimFormEdit::dbNaturalezaPropertiesChange() { HabilitarNaturaleza(elegido(dbNaturaleza)); }

void TfrmAccidentClaimFormEdit::dbNaturalezaPropertiesValidate() { LimpiarNaturaleza(elegido(dbNaturaleza)); }

void TfrmAccidentClaimFormEdit::dbEstadoAsgPropertiesEditValueChanged() { HabilitarEstadoAsg(elegido(dbEstadoAsg)); }

void TfrmAccidentClaimFormEdit::dbEstadoAsgPropertiesValidate() { LimpiarEstadoAsg(); }

void TfrmAccidentClaimFormEdit::ValidarDatosEntrada()
{
    VerificarRequerido(dbFechaEvt, QStringLiteral("No se ha especificado la Fecha del Evento"));
    // The event has happened by the server's today (a stored claim is deleted as it stands).
    const TClientDataSet* reg = dmLocal->tbRegistro;
    const auto dia = [reg](const char* AField) {
        const QVariant v = valor(reg, AField);
        return v.isValid() ? v.toDateTime().date() : QDate();
    };
    if (FOperacion != rcDel && FFechaSys.isValid() && dia("FechaEvt").isValid() && dia("FechaEvt") > FFechaSys.date())
        RaiseException(dbFechaEvt, QStringLiteral("La Fecha del Evento no puede ser posterior a la fecha actual"));
    VerificarRequerido(dbHistoriaId, QStringLiteral("No se ha especificado la Identificación del Accidentado"));
    VerificarRequerido(dbNaturaleza, QStringLiteral("No se ha especificado la Naturaleza del Evento"));
    if (dbCondicion->isEnabled())
        VerificarRequerido(dbCondicion, QStringLiteral("No se ha especificado la Condición del Accidentado"));
    if (dbNaturalOtr->isEnabled())
        VerificarRequerido(dbNaturalOtr, QStringLiteral("No se ha especificado la Naturaleza del Evento (Otra)"));
    VerificarRequerido(dbDireccionEvt, QStringLiteral("No se ha especificado la Dirección del Evento"));
    VerificarRequerido(dbZonaEvt, QStringLiteral("No se ha especificado Zona del Evento"));
    VerificarRequerido(dbCiudadEvt, QStringLiteral("No se ha especificado la Ciudad del Evento"));
    VerificarRequerido(dbDescripcion, QStringLiteral("No se ha especificado una Descripción del Evento"));
    if (tsVehiculo->isEnabled()) {
        const std::pair<QWidget*, const char*> vehiculo[] = {
            {dbEstadoAsg, "No se ha especificado un Estado de Aseguramiento"},
            {dbTipoServ, "No se ha especificado el Tipo de Servicio"},
            {dbMarcaVeh, "No se ha especificado la marca del Vehículo"},
            {dbPlacaVeh, "No se ha especificado la Placa del Vehículo"},
            {dbEntidadId, "No se ha especificado la Aseguradora"},
            {dbPolizaNro, "No se ha especificado el número de la Poliza"},
            {dbVigenciaIni, "No se ha especificado la Vigencia de la Póliza"},
            {dbVigenciaFin, "No se ha especificado la Vigencia de la Póliza"},
            {dbTipovehi, "No se ha especificado el Tipo de Vehículo"}};
        for (const auto& [editor, mensaje] : vehiculo) {
            if (!editor->isEnabled())
                continue;
            VerificarRequerido(editor, QString::fromUtf8(mensaje));
            // A policy ends on or after the day it starts.
            if (editor == dbVigenciaFin && dbVigenciaIni->isEnabled() && dia("VigenciaIni").isValid() &&
                dia("VigenciaFin").isValid() && dia("VigenciaFin") < dia("VigenciaIni"))
                RaiseException(dbVigenciaFin,
                               QStringLiteral("La Vigencia Hasta de la Póliza no puede ser anterior a la Vigencia desde"));
        }
    }
    if (!tsVehiculos->isEnabled())
        return;
    for (int n = 1; n <= 3; ++n) {
        const QString s = QString::number(n);
        if (DataEditor::of(control(QStringLiteral("Nombre1Veh") + s))->isEmptyValue())
            continue;
        VerificarRequerido(control(QStringLiteral("Apellido1Veh") + s),
                           QStringLiteral("No se ha especificado el Apellido del Propietario del vehículo"));
        VerificarRequerido(control(QStringLiteral("TipoDocVeh") + s),
                           QStringLiteral("No se ha especificado el Tipo de Documento del Propietario del vehículo"));
        VerificarRequerido(control(QStringLiteral("NumeroNitVeh") + s),
                           QStringLiteral("No se ha especificado el Número de Documento del Propietario del vehículo"));
        VerificarRequerido(control(QStringLiteral("DireccionVeh") + s),
                           QStringLiteral("No se ha especificado la Dirección del Propietario del vehículo"));
        // A vehicle without plates ("No asegurado – Sin Placa") has none for its driver.
        if (n > 1 || dbEstadoAsg->ItemIndex() != ClaimTables::kSinPlacaIndex)
            VerificarRequerido(control(QStringLiteral("PlacaVeh") + s),
                               QStringLiteral("No se ha especificado el número de la Placa del vehículo"));
    }
}

// ---------------------------------------------------------------- actions

void TfrmAccidentClaimFormEdit::btAceptarClick()
{
    VerificarOnExits();
    // A code its box refused (an insurer not active, an unknown city) stays in the box
    // when the user goes on: it is checked again, and refused, before anything is saved.
    if (FOperacion != rcDel)
        recheckCodeBoxes(this);
    ValidarDatosEntrada();
    TClientDataSet* reg = dmLocal->tbRegistro;
    if (reg->State() != dsBrowse)
        reg->Post();
    TFormUtil::generarDataForm(pcFurips, dmLocal->tbDatosForm);
    dmLocal->ActualizarFurips(int(FOperacion));
    Results().clear();
    AddResultParam(QStringLiteral("Furips"), dmLocal->tbTrabajo);
    AddResultParam(QStringLiteral("Operacion"), int(FOperacion));
    // The claim is stored: a register that fails to take it says so, and the editor never
    // stays open to store the claim a second time.
    CloseSaved(mrOk);
}

void TfrmAccidentClaimFormEdit::btNuevoBenClick()
{
    TClientDataSet* reg = dmLocal->tbRegistro;
    if (reg->State() != dsBrowse)
        reg->Post();
    StringList params;
    params.addObject(QStringLiteral("Registro"), reg);
    // The dialog edits this very record, so what it hands back is already here; the
    // boxes show it as the record changes.
    FormHelpers::showModalForm(*this, kAccidentClaimFormLibrary, QStringLiteral("TfrmAccidentClaimFormBenf"), params);
}

QUORLA_REGISTER_FORM(TfrmAccidentClaimFormEdit);
