#include "health/beneficiaries/frmBeneficiariesEditUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/PickListOpener.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "health/beneficiaries/BeneficiaryRules.h"
#include "health/beneficiaries/dmBeneficiariesUnt.h"
#include "health/common/HealthChecks.h"
#include "health/common/PersonalDataLookups.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/devices/CameraService.h"
#include "platform/devices/SignatureCanvas.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QAction>
#include <QBuffer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The signature pad and the contract dialog are opened under the library's mixed-case name.
const QString kEditFormsLibrary = QStringLiteral("Beneficiaries.BPL");
const QString kEditImageFilter =
    QStringLiteral("Todos los Archivos (*.*)|*.*|Mapa de Bits (*.bmp)|*.bmp|Imagenes Formato JPG/JPEG|*.jpg;*.jpeg");

struct EditImageTexts {
    const char* method;
    const char* load;
    const char* stream;
    const char* caption;
    const char* noShow;
    const char* noStore;
};
const EditImageTexts kEditFoto{"getFotoBeneficiario", "ActualizarFotoBen", "Foto", "Fotografia",
                               "No ha sido posible mostrar la Fotografia.",
                               "Los datos del Beneficiario fueron actualizados correctamente pero no fue posible "
                               "actualizar la Fotografia."};
const EditImageTexts kEditFirma{"getFirmaBeneficiario", "ActualizarFirmaBen", "Firma", "Firma",
                                "No ha sido posible mostrar la Firma.",
                                "Los datos del Beneficiario fueron actualizados correctamente pero no fue posible "
                                "actualizar la Firma."};

// The required values of a save, in the order they are asked for.
struct EditRequired {
    const char* control;
    const char* message;
};
const EditRequired kEditRequired[] = {
    {"dbNumeroNit", "No se ha especificado Número de Identificación"},
    {"dbTipoDoc", "No se ha especificado el Tipo de Identificación"},
    {"dbFechaNac", "No se ha especificado la Fecha de Nacimiento"},
    {"dbGenero", "No se ha especificado un Género (mascúlino/Femenino)"},
    {"dbNombre1", "No se ha especificado el Nombre del Beneficiario"},
    {"dbApellido1", "No se ha especificado el Apellido del Beneficiario"},
    {"dbDireccion", "No se ha especificado la Dirección del Beneficiario"},
    {"dbCiudadId", "No se ha especificado la Ciudad donde recide el beneficiario"},
    {"dbZona", "No se ha especificado la Zona donde recide el beneficiario"},
    {"dbOcupacion", "No se ha especificado la Ocupación del beneficiario"},
    {"dbNivEducacion", "No se ha especificado el Nivel Educativo del beneficiario"},
    {"dbGrupoEtnia", "No se ha especificado la Pertenencia Etnica del beneficiario"},
    {"dbEntidadId", "No se ha especificado la Entidad (EPS)"},
};

using EditItems = std::initializer_list<std::pair<const char*, const char*>>;   // value, text

void editAddItems(ImageComboBox* combo, EditItems items)
{
    for (const auto& [value, text] : items)
        combo->Items().Add(QString::fromUtf8(text), QString::fromUtf8(value));
}

QString editFieldText(TClientDataSet* ds, const QString& field)
{
    if (!ds || !ds->Active() || ds->IsEmpty())
        return QString();
    TField* f = ds->FindField(field);
    return f ? f->AsString() : QString();
}

} // namespace

// ---------------------------------------------------------------- construction

TfrmBeneficiariesEdit::TfrmBeneficiariesEdit(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmBeneficiariesEdit"));
    setCaption(QStringLiteral("Beneficiario"));
    setKeyPreview(true);

    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    dsUsuario = new TDataSource(QStringLiteral("dsUsuario"), this);
    dsContrato = new TDataSource(QStringLiteral("dsContrato"), this);
    dsAfilia = new TDataSource(QStringLiteral("dsAfilia"), this);

    auto* v = new QVBoxLayout(this);
    pcTercero = new PageControl(this, QStringLiteral("pcTercero"));
    v->addWidget(pcTercero, 1);
    tsDatosBas = pcTercero->addSheet(QStringLiteral("tsDatosBas"), QStringLiteral(" Datos del Beneficiario "));
    tsContrato = pcTercero->addSheet(QStringLiteral("tsContrato"), QStringLiteral(" Contratos "));
    tsFosiga = pcTercero->addSheet(QStringLiteral("tsFosiga"), QStringLiteral("Sisben / Fosyga"));
    tsFoto = pcTercero->addSheet(QStringLiteral("tsFoto"), QStringLiteral(" Datos Adicionales "));
    buildDatosBas();
    buildContratos();
    buildFosyga();
    buildFoto();
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });

    acVerificarUsr = acManager->addAction(QStringLiteral("acVerificarUsr"), QStringLiteral("Verificar Usuario"), this);
    acVerificarUsr->setShortcut(QKeySequence(Qt::Key_F2));
    acVerificarUsr->setExecuteHandler([this](Action&) { acVerificarUsrExecute(); });

    connect(pcTercero, &QTabWidget::currentChanged, this, [this](int) {
        if (pcTercero->currentWidget() == tsFoto)
            guarded([this] { tsFotoShow(); });
    });
    setFocusCtl(dbNumeroNit);
    resize(820, 600);
}

TfrmBeneficiariesEdit::~TfrmBeneficiariesEdit()
{
    // The grids and editors let go of the data module's datasets before it goes.
    for (TDataSource* ds : {dsUsuario, dsContrato, dsAfilia})
        if (ds)
            ds->SetDataSet(nullptr);
}

void TfrmBeneficiariesEdit::buildDatosBas()
{
    auto* g = new QGridLayout(tsDatosBas);
    int row = 0;
    const auto label = [&](const QString& text, QWidget* buddy, int r, int c, const QString& name = QString()) {
        auto* l = new QLabel(text, tsDatosBas);
        if (!name.isEmpty())
            l->setObjectName(name);
        l->setBuddy(buddy);
        g->addWidget(l, r, c);
        return l;
    };
    const auto text = [&](const QString& name, const QString& field, TEditCharCase charCase) {
        auto* e = new TextEdit(tsDatosBas, name);
        e->setCharCase(charCase);
        e->setDataBinding(dsUsuario, field);
        return e;
    };
    const auto combo = [&](const QString& name, const QString& field) {
        auto* c = new ImageComboBox(tsDatosBas, name);
        c->setDataBinding(dsUsuario, field);
        return c;
    };
    const auto lookup = [&](const QString& name, const QString& field, const QString& shown) {
        auto* c = new LookupComboBox(tsDatosBas, name);
        c->Properties().CharCase = TEditCharCase::ecUpperCase;
        c->setDataBinding(dsUsuario, field);
        auto* l = new Label(QString(), tsDatosBas, QStringLiteral("lb") + shown);
        l->setDataBinding(dsUsuario, shown);
        return std::pair{c, l};
    };
    const auto upper = TEditCharCase::ecUpperCase;

    dbNumeroNit = text(QStringLiteral("dbNumeroNit"), QStringLiteral("NumeroNit"), upper);
    dbNumeroNit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9A-Za-z]{3}[0-9ADEFIJNSVBCPRUKQadeijnsvbcprukq-]+")), dbNumeroNit));
    label(QStringLiteral("Número *"), dbNumeroNit, row, 0);
    g->addWidget(dbNumeroNit, row, 1);
    dbTipoDoc = combo(QStringLiteral("dbTipoDoc"), QStringLiteral("TipoDoc"));
    label(QStringLiteral("Tipo Documento *"), dbTipoDoc, row, 2);
    g->addWidget(dbTipoDoc, row, 3);
    btNuevoBen = new QToolButton(tsDatosBas);
    btNuevoBen->setObjectName(QStringLiteral("btNuevoBen"));
    btNuevoBen->setText(QStringLiteral("Leer Código de Barra"));
    btNuevoBen->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btNuevoBen->setVisible(false);
    connect(btNuevoBen, &QToolButton::clicked, this, [this] { guarded([this] { btNuevoBenClick(); }); });
    g->addWidget(btNuevoBen, row++, 4);

    dbApellido1 = text(QStringLiteral("dbApellido1"), QStringLiteral("Apellido1"), upper);
    label(QStringLiteral("1. Apellido *"), dbApellido1, row, 0);
    g->addWidget(dbApellido1, row, 1);
    dbApellido2 = text(QStringLiteral("dbApellido2"), QStringLiteral("Apellido2"), upper);
    label(QStringLiteral("2. Apellido"), dbApellido2, row, 2);
    g->addWidget(dbApellido2, row++, 3);
    dbNombre1 = text(QStringLiteral("dbNombre1"), QStringLiteral("Nombre1"), upper);
    label(QStringLiteral("1. Nombre *"), dbNombre1, row, 0);
    g->addWidget(dbNombre1, row, 1);
    dbNombre2 = text(QStringLiteral("dbNombre2"), QStringLiteral("Nombre2"), upper);
    label(QStringLiteral("2. Nombre"), dbNombre2, row, 2);
    g->addWidget(dbNombre2, row++, 3);

    dbFechaNac = new DateEdit(tsDatosBas, QStringLiteral("dbFechaNac"));
    dbFechaNac->setDataBinding(dsUsuario, QStringLiteral("FechaNac"));
    label(QStringLiteral("Nacimiento *"), dbFechaNac, row, 0);
    g->addWidget(dbFechaNac, row, 1);
    dbGenero = combo(QStringLiteral("dbGenero"), QStringLiteral("SexoMF"));
    editAddItems(dbGenero, {{"M", "Masculino"}, {"F", "Femenino"}});
    label(QStringLiteral("Genero *"), dbGenero, row, 2);
    g->addWidget(dbGenero, row++, 3);

    // Letters, digits, blanks and the apostrophe of names such as O'Neill.
    const QRegularExpression direccion(QStringLiteral("[a-zA-ZñÑ' '0-9]+"));
    dbDireccion = text(QStringLiteral("dbDireccion"), QStringLiteral("Direccion"), upper);
    dbDireccion->setValidator(new QRegularExpressionValidator(direccion, dbDireccion));
    label(QStringLiteral("Dirección *"), dbDireccion, row, 0);
    g->addWidget(dbDireccion, row++, 1, 1, 3);
    dbTelefono = text(QStringLiteral("dbTelefono"), QStringLiteral("Telefono"), upper);
    label(QStringLiteral("Teléfono"), dbTelefono, row, 0);
    g->addWidget(dbTelefono, row, 1);
    dbZona = combo(QStringLiteral("dbZona"), QStringLiteral("Ubicacion"));
    editAddItems(dbZona, {{"U", "Urbano"}, {"R", "Rural"}});
    label(QStringLiteral("Zona *"), dbZona, row, 2);
    g->addWidget(dbZona, row++, 3);

    auto [ciudad, nombreCiudad] = lookup(QStringLiteral("dbCiudadId"), QStringLiteral("CiudadId"), QStringLiteral("NombreCiudad"));
    dbCiudadId = ciudad;
    label(QStringLiteral("Ciudad * :"), dbCiudadId, row, 0);
    g->addWidget(dbCiudadId, row, 1);
    g->addWidget(nombreCiudad, row++, 2, 1, 2);
    dbBarrioId = combo(QStringLiteral("dbBarrioId"), QStringLiteral("BarrioId"));
    label(QStringLiteral("Barrio"), dbBarrioId, row, 0);
    g->addWidget(dbBarrioId, row++, 1, 1, 3);
    auto [ocupacion, nombreOcup] = lookup(QStringLiteral("dbOcupacion"), QStringLiteral("CodigoOcup"), QStringLiteral("NombreOcup"));
    dbOcupacion = ocupacion;
    label(QStringLiteral("Ocupación * :"), dbOcupacion, row, 0);
    g->addWidget(dbOcupacion, row, 1);
    g->addWidget(nombreOcup, row++, 2, 1, 3);

    dbNivEducacion = combo(QStringLiteral("dbNivEducacion"), QStringLiteral("NivEducacion"));
    label(QStringLiteral("Nivel Educativo *"), dbNivEducacion, row, 0);
    g->addWidget(dbNivEducacion, row, 1);
    dbEstCivil = combo(QStringLiteral("dbEstCivil"), QStringLiteral("EstadoCivil"));
    editAddItems(dbEstCivil, {{"S", "Soltero/a"},
                              {"C", "Casado/a"},
                              {"U", "Unión libre o unión de hecho"},
                              {"D", "Divorciado"},
                              {"V", "Viudo"}});
    label(QStringLiteral("Estado Civil"), dbEstCivil, row, 2);
    g->addWidget(dbEstCivil, row++, 3);
    dbGrupoEtnia = combo(QStringLiteral("dbGrupoEtnia"), QStringLiteral("GrupoEtnia"));
    editAddItems(dbGrupoEtnia, {{"1", "Indigena"},
                                {"2", "ROM(gitano)"},
                                {"3", "Raizal(Archipielago de San Andres y Providencia)"},
                                {"4", "Palenquero de San Basilio"},
                                {"5", "Negro(a),Mulato(a),Afrocolombiano(a) o Afro descendiente"},
                                {"6", "Ninguna de las Anteriores"}});
    dbGrupoEtnia->OnChange = [this] { dbGrupoEtniaChange(); };
    label(QStringLiteral("Pertenencia Étnica *"), dbGrupoEtnia, row, 0);
    g->addWidget(dbGrupoEtnia, row, 1);
    dbNombreEtnia = text(QStringLiteral("dbNombreEtnia"), QStringLiteral("NombreEtnia"), TEditCharCase::ecLowerCase);
    dbNombreEtnia->setEnabled(false);
    label(QStringLiteral("Etnia"), dbNombreEtnia, row, 2);
    g->addWidget(dbNombreEtnia, row++, 3);

    auto [entidad, nombreFdo] = lookup(QStringLiteral("dbEntidadId"), QStringLiteral("CodigoFdo"), QStringLiteral("NombreFdo"));
    dbEntidadId = entidad;
    label(QStringLiteral("Entidad * :"), dbEntidadId, row, 0);
    g->addWidget(dbEntidadId, row, 1);
    g->addWidget(nombreFdo, row++, 2, 1, 3);
    cbRegimen = combo(QStringLiteral("cbRegimen"), QStringLiteral("Regimen"));
    label(QStringLiteral("Régimen"), cbRegimen, row, 0);
    g->addWidget(cbRegimen, row, 1);
    dbNivelVinc = combo(QStringLiteral("dbNivelVinc"), QStringLiteral("NivelVinc"));
    label(QStringLiteral("Nivel"), dbNivelVinc, row, 2);
    g->addWidget(dbNivelVinc, row++, 3);
    cbTipoAfl = combo(QStringLiteral("cbTipoAfl"), QStringLiteral("TipoAfiliacion"));
    editAddItems(cbTipoAfl, {{"C", "Cotizante"}, {"B", "Beneficiario"}});
    label(QStringLiteral("Afiliación"), cbTipoAfl, row, 0);
    g->addWidget(cbTipoAfl, row, 1);
    cbFallecido = new CheckBox(QStringLiteral("Fallecido"), tsDatosBas, QStringLiteral("cbFallecido"));
    cbFallecido->setDataBinding(dsUsuario, QStringLiteral("Fallecido"));
    g->addWidget(cbFallecido, row, 2);
    dbFechaDef = new DateEdit(tsDatosBas, QStringLiteral("dbFechaDef"));
    dbFechaDef->setDataBinding(dsUsuario, QStringLiteral("FechaDef"));
    auto* def = new QHBoxLayout;
    lbFechaDef = new QLabel(QStringLiteral("Defunción :"), tsDatosBas);
    lbFechaDef->setObjectName(QStringLiteral("lbFechaDef"));
    lbFechaDef->setBuddy(dbFechaDef);
    def->addWidget(lbFechaDef);
    def->addWidget(dbFechaDef, 1);
    g->addLayout(def, row++, 3);

    dbEMail = text(QStringLiteral("dbEMail"), QStringLiteral("EMail"), TEditCharCase::ecLowerCase);
    label(QStringLiteral("E-Mail"), dbEMail, row, 0);
    g->addWidget(dbEMail, row++, 1, 1, 3);
    dbContacto = text(QStringLiteral("dbContacto"), QStringLiteral("Contacto"), upper);
    dbContacto->setValidator(new QRegularExpressionValidator(direccion, dbContacto));
    label(QStringLiteral("Contacto Emergencia"), dbContacto, row, 0);
    g->addWidget(dbContacto, row, 1);
    dbTelefonoCnt = text(QStringLiteral("dbTelefonoCnt"), QStringLiteral("TelefonoCnt"), upper);
    label(QStringLiteral("Teléfono Contacto"), dbTelefonoCnt, row, 2);
    g->addWidget(dbTelefonoCnt, row++, 3);
    g->setRowStretch(row, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
}

void TfrmBeneficiariesEdit::buildContratos()
{
    auto* v = new QVBoxLayout(tsContrato);
    auto* bar = new ToolBar(tsContrato, QStringLiteral("tbContrato"));
    v->addWidget(bar);
    acNuevo = acManager->addAction(QStringLiteral("acNuevo"), QStringLiteral("Agregar Contrato"), this);
    acNuevo->setProperty("imageName", QStringLiteral("new"));
    acNuevo->setExecuteHandler([this](Action&) { acNuevoExecute(); });
    acNuevo->setUpdateHandler([](Action& a) { a.setEnabled(a.hasExecuteHandler()); });
    acEliminar = acManager->addAction(QStringLiteral("acEliminar"), QStringLiteral("Retirar Contrato"), this);
    acEliminar->setTag(2);
    acEliminar->setProperty("imageName", QStringLiteral("delete"));
    acEliminar->setExecuteHandler([this](Action&) { acEliminarExecute(); });
    acEliminar->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvContrato)); });
    bar->addActionButton(acNuevo)->setObjectName(QStringLiteral("btNuevoContrato"));
    bar->addActionButton(acEliminar)->setObjectName(QStringLiteral("btEliminarContrato"));

    tvContrato = new GridView(tsContrato, QStringLiteral("tvContrato"));
    tvContrato->addColumn(QStringLiteral("tvContratoContratoNro"), QStringLiteral("ContratoNro"), QStringLiteral("Contrato Número"), 120);
    tvContrato->addColumn(QStringLiteral("tvContratoCodigoFdo"), QStringLiteral("CodigoFdo"), QStringLiteral("Entidad"), 90);
    tvContrato->addColumn(QStringLiteral("tvContratoNombreFdo"), QStringLiteral("NombreFdo"), QStringLiteral("Nombre de la Entidad"));
    v->addWidget(tvContrato, 1);
    auto* objeto = new Label(QString(), tsContrato, QStringLiteral("lbObjeto"));
    objeto->setWordWrap(true);
    objeto->setDataBinding(dsContrato, QStringLiteral("Objeto"));
    v->addWidget(objeto);
    auto* usuario = new Label(QString(), tsContrato, QStringLiteral("lbNombreUsr"));
    usuario->setDataBinding(dsContrato, QStringLiteral("NombreUsr"));
    v->addWidget(usuario);
}

void TfrmBeneficiariesEdit::buildFosyga()
{
    auto* v = new QVBoxLayout(tsFosiga);
    auto* top = new QGridLayout;
    v->addLayout(top);
    const auto shown = [&](const QString& caption, const QString& name, const QString& field, int r, int c) {
        auto* e = new TextEdit(tsFosiga, name);
        e->setDataBinding(dsUsuario, field);
        auto* l = new QLabel(caption, tsFosiga);
        l->setBuddy(e);
        top->addWidget(l, r, c);
        top->addWidget(e, r, c + 1);
    };
    shown(QStringLiteral("Nombre :"), QStringLiteral("dbNombreBenSB"), QStringLiteral("NombreBen"), 0, 0);
    dbTipoDocSB = new ImageComboBox(tsFosiga, QStringLiteral("dbTipoDocSB"));
    dbTipoDocSB->setDataBinding(dsUsuario, QStringLiteral("TipoDoc"));
    top->addWidget(new QLabel(QStringLiteral("Documento :"), tsFosiga), 1, 0);
    top->addWidget(dbTipoDocSB, 1, 1);
    shown(QStringLiteral("Número :"), QStringLiteral("dbNumeroNitSB"), QStringLiteral("NumeroNit"), 1, 2);
    shown(QStringLiteral("Municipio :"), QStringLiteral("dbNombreCiudadSB"), QStringLiteral("NombreCiudad"), 2, 0);
    shown(QStringLiteral("Departamento :"), QStringLiteral("dbRegionSB"), QStringLiteral("Region"), 2, 2);

    tvAfilia = new GridView(tsFosiga, QStringLiteral("tvAfilia"));
    tvAfilia->addColumn(QStringLiteral("tvAfiliaCodigoFdo"), QStringLiteral("CodigoFdo"), QStringLiteral("Entidad"), 90);
    tvAfilia->addColumn(QStringLiteral("tvAfiliaNombreFdo"), QStringLiteral("NombreFdo"), QStringLiteral("Nombre de la Entidad"), 260);
    tvAfilia->addColumn(QStringLiteral("tvAfiliaFechaAfl"), QStringLiteral("FechaAfl"), QStringLiteral("Afiliación"), 90)->DisplayFormat =
        QStringLiteral("dd/mm/yyyy");
    tvAfilia->addColumn(QStringLiteral("tvAfiliaFechaDes"), QStringLiteral("FechaDes"), QStringLiteral("Retiro"), 90)->DisplayFormat =
        QStringLiteral("dd/mm/yyyy");
    GridColumn* regimen = tvAfilia->addColumn(QStringLiteral("tvAfiliaRegimen"), QStringLiteral("Regimen"), QStringLiteral("Regimen"), 100);
    regimen->Kind = GridCellKind::ImageCombo;
    regimen->ImageItems.Add(QStringLiteral("Contributivo"), QStringLiteral("1"));
    regimen->ImageItems.Add(QStringLiteral("Subsidiado"), QStringLiteral("2"));
    v->addWidget(tvAfilia, 1);

    GDatosFos = new QGroupBox(QStringLiteral("Sisben"), tsFosiga);
    GDatosFos->setObjectName(QStringLiteral("GDatosFos"));
    auto* g = new QGridLayout(GDatosFos);
    const auto field = [&](QWidget* e, const QString& caption, int r, int c) {
        auto* l = new QLabel(caption, GDatosFos);
        l->setBuddy(e);
        g->addWidget(l, r, c);
        g->addWidget(e, r, c + 1);
    };
    auto* ficha = new TextEdit(GDatosFos, QStringLiteral("dbFichaSBen"));
    ficha->setDataBinding(dsUsuario, QStringLiteral("FichaSBen"));
    field(ficha, QStringLiteral("Ficha :"), 0, 0);
    auto* puntaje = new TextEdit(GDatosFos, QStringLiteral("dbPuntaje"));
    puntaje->setDataBinding(dsUsuario, QStringLiteral("Puntaje"));
    field(puntaje, QStringLiteral("Puntaje :"), 0, 2);
    auto* modificacion = new DateEdit(GDatosFos, QStringLiteral("dbFechaModSB"));
    modificacion->setDataBinding(dsUsuario, QStringLiteral("FechaModSB"));
    field(modificacion, QStringLiteral("Modificación :"), 1, 0);
    auto* ingreso = new DateEdit(GDatosFos, QStringLiteral("dbFechaIngSB"));
    ingreso->setDataBinding(dsUsuario, QStringLiteral("FechaIngSB"));
    field(ingreso, QStringLiteral("Ingreso :"), 1, 2);
    v->addWidget(GDatosFos);
}

void TfrmBeneficiariesEdit::buildFoto()
{
    auto* h = new QHBoxLayout(tsFoto);
    auto* pictures = new QVBoxLayout;
    h->addLayout(pictures);
    const auto box = [&](QGroupBox*& group, const QString& groupName, ImageBox*& image, const QString& caption,
                         const QString& name, bool& flag) {
        group = new QGroupBox(caption, tsFoto);
        group->setObjectName(groupName);
        auto* l = new QVBoxLayout(group);
        image = new ImageBox(group, name);
        image->setMinimumSize(180, 120);
        l->addWidget(image, 1);
        image->OnChange = [this, &flag] {
            if (!FCargandoImagen)
                flag = true;
        };
        // The box's own menu: a picture from a file, or none.
        image->setContextMenuPolicy(Qt::ActionsContextMenu);
        auto* load = new QAction(QStringLiteral("Cargar..."), image);
        connect(load, &QAction::triggered, this, [this, image, caption] {
            guarded([&] {
                const QString file = MessageService::instance().getOpenFileName(caption, QString(), kEditImageFilter);
                if (!file.isEmpty() && !image->loadFromFile(file))
                    throw AppError(QStringLiteral("El archivo %1 no es una imagen válida.").arg(file));
            });
        });
        auto* clear = new QAction(QStringLiteral("Borrar"), image);
        connect(clear, &QAction::triggered, image, [image] { image->clearPicture(); });
        image->addAction(load);
        image->addAction(clear);
        pictures->addWidget(group, 1);
    };
    box(gbFoto, QStringLiteral("gbFoto"), imFotoBen, QStringLiteral("Fotografia"), QStringLiteral("imFotoBen"), FModFoto);
    box(gbFirma, QStringLiteral("gbFirma"), imFirma, QStringLiteral("Firma"), QStringLiteral("imFirma"), FModFirma);
    auto* buttons = new QHBoxLayout;
    pictures->addLayout(buttons);
    acFoto = acManager->addAction(QStringLiteral("acFoto"), QStringLiteral("Tomar Foto"), this);
    acFoto->setExecuteHandler([this](Action&) { acFotoExecute(); });
    acFirma = acManager->addAction(QStringLiteral("acFirma"), QStringLiteral("Capturar Firma"), this);
    acFirma->setExecuteHandler([this](Action&) { acFirmaExecute(); });
    for (Action* a : {acFoto, acFirma}) {
        auto* b = new QToolButton(tsFoto);
        b->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        buttons->addWidget(b);
    }

    auto* right = new QGridLayout;
    h->addLayout(right, 1);
    int row = 0;
    const auto check = [&](const QString& caption, const QString& field, const QString& hint = QString()) {
        auto* c = new CheckBox(caption, tsFoto, QStringLiteral("cb") + field);
        c->setDataBinding(dsUsuario, field);
        if (!hint.isEmpty())
            c->setToolTip(hint);
        right->addWidget(c, row++, 0, 1, 2);
        return c;
    };
    check(QStringLiteral(" Migrante"), QStringLiteral("Migrante"));
    check(QStringLiteral(" Desplazado"), QStringLiteral("Desplazado"));
    check(QStringLiteral(" Retornado"), QStringLiteral("Retornado"));
    check(QStringLiteral(" Víctima del conflicto armado "), QStringLiteral("VictimaConf"));
    check(QStringLiteral("9 Sentencias CID"), QStringLiteral("Cid9"));
    check(QStringLiteral(" Acepta envío de SMS"), QStringLiteral("AceptaSms"));
    auto* fechaSms = new DateEdit(tsFoto, QStringLiteral("dbFechaASms"));
    fechaSms->setDataBinding(dsUsuario, QStringLiteral("FechaASms"));
    right->addWidget(new QLabel(QStringLiteral("Fecha Aceptación :"), tsFoto), row, 0);
    right->addWidget(fechaSms, row++, 1);
    right->addWidget(new QLabel(QStringLiteral("Discapacidad :"), tsFoto), row++, 0);
    check(QStringLiteral(" Física"), QStringLiteral("DiscFisica"), QStringLiteral("Impedimento de movimiento o falta alguna parte del cuerpo"));
    check(QStringLiteral(" Sensorial"), QStringLiteral("DiscSensor"), QStringLiteral("Visual, auditiva, hablar"));
    check(QStringLiteral(" Intelectual"), QStringLiteral("DiscIntelect"), QStringLiteral("Limitación para aprender, comprender y comunicarse"));
    check(QStringLiteral(" Psíquica"), QStringLiteral("DiscPsiquica"), QStringLiteral("Enfermedades mentales"));
    const auto combo = [&](const QString& caption, const QString& name, const QString& field, EditItems items) {
        auto* c = new ImageComboBox(tsFoto, name);
        c->setDataBinding(dsUsuario, field);
        editAddItems(c, items);
        auto* l = new QLabel(caption, tsFoto);
        l->setBuddy(c);
        right->addWidget(l, row, 0);
        right->addWidget(c, row++, 1);
    };
    combo(QStringLiteral("Identidad :"), QStringLiteral("dbIdentidadGen"), QStringLiteral("IdentidadGen"),
          {{"M", "Masculino"}, {"F", "Femenino"}, {"C", "LGBTI"}, {"I", "Indeterminado"}});
    combo(QStringLiteral("Tipo de &Sangre :"), QStringLiteral("dbTipoSangre"), QStringLiteral("TipoSangre"),
          {{"A+", "A+ (A Positivo)"},
           {"A-", "A- (A Negativo)"},
           {"B+", "B+ (B Positivo)"},
           {"B-", "B- (B Negativo)"},
           {"AB+", "AB+ (AB Positivo)"},
           {"AB-", "AB- (AB Negativo)"},
           {"O+", "O+ (O Positivo)"},
           {"O-", "O- (O Negativo)"}});
    combo(QStringLiteral("Tipo Población :"), QStringLiteral("dbTipoPoblacion"), QStringLiteral("TipoPoblacion"),
          {{"P", "Pendular"},
           {"D", "En destino"},
           {"T", "En Tránsito"},
           {"C", "Caminantes"},
           {"R", "Colombianos Retornados"},
           {"F", "Refugiados"},
           {"A", "Comunidades de Acogida"}});
    right->setRowStretch(row, 1);

    // Every check box of the form shares the one click handler.
    for (CheckBox* c : findChildren<CheckBox*>())
        connect(c, &QCheckBox::toggled, this, [this](bool) { cbFallecidoClick(); });
}

// ---------------------------------------------------------------- creation

void TfrmBeneficiariesEdit::setIniParams()
{
    setGridParams(tvContrato);
    setGridParams(tvAfilia);
    FModFoto = false;
    FModFirma = false;
    TdmBase* dm = dmData();
    if (!dm)
        return;
    for (Action* a : {acNuevo, acEliminar})
        if (dm->ilImages)
            if (const int i = dm->getImageIndex(a->property("imageName").toString()); i >= 0)
                a->setIcon(dm->ilImages->icon(i));
    for (ImageComboBox* c : findChildren<ImageComboBox*>())
        c->setImages(dm->ilImages);
}

bool TfrmBeneficiariesEdit::permiso(const QString& AOpcion)
{
    TdmBase* dm = dmData();
    return dm && dm->getPermiso(kBeneficiariesLibrary, AOpcion);
}

void TfrmBeneficiariesEdit::VerificarPermisos()
{
    const bool modifica = permiso(QStringLiteral("MOD"));
    btAceptar->setEnabled(modifica);
    if (!modifica) {
        acNuevo->setExecuteHandler(nullptr);
        acEliminar->setExecuteHandler(nullptr);
        tsDatosBas->setEnabled(false);
    } else {
        if (!permiso(QStringLiteral("ADC")))
            acNuevo->setExecuteHandler(nullptr);
        if (!permiso(QStringLiteral("DEC")))
            acEliminar->setExecuteHandler(nullptr);
    }
    cbFallecido->setEnabled(permiso(QStringLiteral("FLL")));
    FAutorizaNit = permiso(QStringLiteral("NIT"));
}

void TfrmBeneficiariesEdit::doCreateForm(StringList& AParams)
{
    setIniParams();
    dmLocal = new TdmBeneficiaries(this);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir \"Beneficiario\"."));
    dmLocal->setConexion(*dm, true);
    VerificarPermisos();
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->setProperty("deleteBeforeControls", true);
    FFindCont->BuscarFondo(dbEntidadId, QString());
    FFindCont->BuscarCiudad(dbCiudadId);
    FFindCont->BuscarOcupacion(dbOcupacion);
    bindChecks();
    FPickLists = new PickListOpener(*this, {{.objectName = "dbCiudadId", .library = "GENERALSETTINGS.BPL", .cls = "TfrmGeneralSettingsCiud"},
                                            {.objectName = "dbEntidadId", .library = "HEALTHFUNDADMINS.BPL", .cls = "TfrmHealthFundAdminsView"},
                                            {.objectName = "dbOcupacion", .library = "GENERALSETTINGS.BPL", .cls = "TfrmGeneralSettingsOcup"}});
    FPickLists->acBuscar()->setText(QStringLiteral("Búsqueda"));
    FPickLists->beforeWrite = [this](const PickBinding&) { ensureEditing(); };

    FOperacion = getRecOperation(AParams);
    bool ok = false;
    FHistoriaId = AParams.values(QStringLiteral("HistoriaId")).trimmed().toInt(&ok);
    if (!ok)
        FHistoriaId = 0;

    auto finish = qScopeGuard([this] {
        if (dmLocal && dmLocal->svrCont)
            dmLocal->svrCont->CloseConexion();
        FFindCont->setActive(true);
    });
    cargarDatos();
    switch (FOperacion) {
    case rcAdd:
        CrearRegistroNuevo();
        break;
    case rcMod:
        ModificarRegistro();
        break;
    case rcDel:
        EliminarRegistro();
        break;
    default:
        break;
    }
    // The identity as loaded, for the confirmation of a changed one.
    FOriginal = new TClientDataSet(QStringLiteral("tbOriginal"), this);
    if (dmLocal->tbTercero->Active())
        CopyRecordCDS(dmLocal->tbTercero, FOriginal, true);

    setControlReadOnly(tsFosiga, true);
    setControlReadOnly(GDatosFos, false);
    dsUsuario->SetDataSet(dmLocal->tbTercero);
    dsContrato->SetDataSet(dmLocal->tbContrato);
    dsAfilia->SetDataSet(dmLocal->tbAfiliacion);
    tvContrato->setDataSource(dsContrato);
    tvAfilia->setDataSource(dsAfilia);
    // Opening only sets what may be typed: the record stays as it came until the user
    // chooses another group.
    dbNombreEtnia->setEnabled(dbGrupoEtnia->editValue().toString() == QLatin1String("1"));
    cbFallecidoClick();
    FModFoto = false;
    FModFirma = false;
    acManager->updateNow();
}

void TfrmBeneficiariesEdit::cargarDatos()
{
    TClientDataSet* trabajo = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GetBeneficiarioTipoDoc"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("HistoriaId"), FHistoriaId);
        call->getDataSet(dmLocal->tbTercero, nullptr, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbTipoDoc, nullptr, QStringLiteral("TipoDoc"), false);
        call->getDataSet(trabajo, nullptr, QStringLiteral("Regimen"), false);
        call->getDataSet(dmLocal->tbContrato, nullptr, QStringLiteral("Contrato"), false);
        call->getDataSet(dmLocal->tbAfiliacion, nullptr, QStringLiteral("Afiliacion"), false);
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
        if (dmLocal->tbTipoDoc->Active()) {
            FillImageComboBox(dbTipoDoc->Items(), dmLocal->tbTipoDoc, QStringLiteral("NombreTipoDc"), QStringLiteral("TipoDocId"));
            FillImageComboBox(dbTipoDocSB->Items(), dmLocal->tbTipoDoc, QStringLiteral("NombreTipoDc"), QStringLiteral("TipoDocId"));
            dmLocal->tbTipoDoc->First();
        }
        if (trabajo->Active())
            FillImageComboBox(cbRegimen->Items(), trabajo, QStringLiteral("NombreReg"), QStringLiteral("Regimen"));
        FillImageComboBox(dbNivEducacion->Items(), dmLocal->tbNivelEduc, QStringLiteral("NombreNiv"), QStringLiteral("NivelId"));
        dmLocal->tbNivelEduc->First();
        trabajo->Close();
        call->getDataSet(trabajo, nullptr, QStringLiteral("NivelVinc"), false);
    }
    if (!trabajo->Active()) {
        trabajo->FieldDefs().Clear();
        trabajo->FieldDefs().Add(QStringLiteral("NivelVinc"), ftString, 2);
        trabajo->FieldDefs().Add(QStringLiteral("NombreNiv"), ftString, 60);
        trabajo->CreateDataSet();
    }
    dmLocal->VerificarNivelesVinculacion(trabajo);
    trabajo->SetIndexFieldNames(QStringLiteral("NivelVinc"));
    FillImageComboBox(dbNivelVinc->Items(), trabajo, QStringLiteral("NombreNiv"), QStringLiteral("NivelVinc"));
    trabajo->SetIndexFieldNames(QString());
    // A patient to modify or delete needs the row: an empty one would be saved over it.
    if (!dmLocal->tbTercero->Active() || (FOperacion != rcAdd && dmLocal->tbTercero->IsEmpty()))
        throw AppError(QStringLiteral("El servidor no devolvió los datos del beneficiario."));
}

void TfrmBeneficiariesEdit::CrearRegistroNuevo()
{
    btNuevoBen->setVisible(true);
    TClientDataSet* tercero = dmLocal->tbTercero;
    tercero->EmptyDataSet();
    tercero->Append();
    tercero->FieldByName(QStringLiteral("TipoAfiliacion"))->SetAsString(QStringLiteral("C"));
    tercero->Post();
    FHistoriaId = 0;
    for (TClientDataSet* ds : {dmLocal->tbContrato, dmLocal->tbAfiliacion})
        if (ds->Active())
            ds->EmptyDataSet();
}

void TfrmBeneficiariesEdit::ModificarRegistro()
{
    if (!FAutorizaNit) {
        dbNumeroNit->setEnabled(false);
        dbTipoDoc->setEnabled(false);
    }
    CargarBarrios(editFieldText(dmLocal->tbTercero, QStringLiteral("CiudadId")));
}

void TfrmBeneficiariesEdit::EliminarRegistro()
{
    setCaption(QStringLiteral("Eliminar ") + Caption() + QStringLiteral("?"));
    for (TabSheet* page : {tsDatosBas, tsContrato, tsFosiga})
        page->setEnabled(false);
}

// ---------------------------------------------------------------- look-ups

CodeCheckEnv TfrmBeneficiariesEdit::checkEnv()
{
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    QPointer<TfrmBeneficiariesEdit> self(this);
    env.dataset = [self](const QString& name) -> TClientDataSet* {
        return self && self->dmLocal ? self->dmLocal->dataset(name) : nullptr;
    };
    env.record = dmLocal->tbTercero;
    env.form = this;
    return env;
}

void TfrmBeneficiariesEdit::bindChecks()
{
    const CodeCheck ciudad = cityCheck(QStringLiteral("dbCiudadId"));
    // The neighbourhoods follow the typed city, found or not.
    markCodeBox(*dbCiudadId);
    dbCiudadId->OnValidate = [this, ciudad](QVariant& AValue, QString& AErrorText, bool& AError) {
        const QString text = AValue.toString();
        QString error = runCodeCheck(ciudad, checkEnv(), *dbCiudadId, text);
        try {
            CargarBarrios(text);
            // A neighbourhood of the city before is not one of this city's.
            if (error.isEmpty())
                quitarBarrioAjeno();
        } catch (const std::exception& e) {
            if (error.isEmpty())
                error = QString::fromUtf8(e.what());
        }
        if (!error.isEmpty()) {
            AError = true;
            AErrorText = error;
        }
    };

    CodeCheck entidad = insurerCheck(QStringLiteral("dbEntidadId"));
    entidad.assign = {{"EntidadId", "FondoId"}, {"NombreFdo", "NombreFdo"}, {"Regimen", "Regimen"}};
    bindCodeCheck(*dbEntidadId, entidad, checkEnv());

    bindCodeCheck(*dbOcupacion,
                  CodeCheck{.objectName = "dbOcupacion",
                            .cls = "TConsole",
                            .method = "getOcupacionXCodigo",
                            .params = {{.src = CodeCheckParam::Text, .name = "CodigoOcup"}},
                            .refusals = {{.kind = CodeRefusal::NoRow,
                                          .message = "La Ocupación especificada no es una ocupación válida"}},
                            .assign = {{"OcupacId", "OcupacId"}, {"NombreOcup", "NombreOcup"}}},
                  checkEnv());
}

void TfrmBeneficiariesEdit::CargarBarrios(const QString& ACiudadId)
{
    TClientDataSet* barrios = dmLocal->tbBarrios;
    if (!PersonalDataLookups::loadNeighbourhoods(*dmLocal->svrCont, *barrios, ACiudadId))
        return;
    dbBarrioId->Items().Clear();
    if (!barrios->Active())
        return;
    FillImageComboBox(dbBarrioId->Items(), barrios, QStringLiteral("NombreBarrio"), QStringLiteral("BarrioId"));
    barrios->First();
    // The record's neighbourhood shows once its city's list is there.
    const QString actual = editFieldText(dmLocal->tbTercero, QStringLiteral("BarrioId"));
    const bool wasModified = dbBarrioId->Modified();
    dbBarrioId->setEditValue(actual.isEmpty() ? QVariant() : QVariant(actual));
    dbBarrioId->setEditModified(wasModified);
}

void TfrmBeneficiariesEdit::quitarBarrioAjeno()
{
    TClientDataSet* tercero = dmLocal->tbTercero;
    TClientDataSet* barrios = dmLocal->tbBarrios;
    TField* barrio = tercero->Active() && !tercero->IsEmpty() ? tercero->FindField(QStringLiteral("BarrioId")) : nullptr;
    if (!barrio || barrio->IsNull() || barrio->AsString().isEmpty())
        return;
    if (barrios->Active() && barrios->FindField(QStringLiteral("BarrioId")) &&
        barrios->Locate(QStringLiteral("BarrioId"), barrio->AsString()))
        return;
    ensureEditing();
    barrio->Clear();
    dbBarrioId->setEditValue(QVariant());
}

void TfrmBeneficiariesEdit::dbGrupoEtniaChange()
{
    const bool indigena = dbGrupoEtnia->editValue().toString() == QLatin1String("1");
    dbNombreEtnia->setEnabled(indigena);
    TClientDataSet* tercero = dmLocal ? dmLocal->tbTercero : nullptr;
    if (indigena || !tercero || !tercero->Active() || tercero->IsEmpty())
        return;
    TField* nombre = tercero->FindField(QStringLiteral("NombreEtnia"));
    if (nombre && !nombre->IsNull()) {
        ensureEditing();
        nombre->Clear();
    }
}

void TfrmBeneficiariesEdit::cbFallecidoClick()
{
    const bool fallecido = cbFallecido->isChecked();
    lbFechaDef->setEnabled(fallecido);
    dbFechaDef->setEnabled(fallecido);
}

void TfrmBeneficiariesEdit::ensureEditing()
{
    TClientDataSet* tercero = dmLocal->tbTercero;
    if (tercero->State() == dsBrowse)
        tercero->Edit();
}

QString TfrmBeneficiariesEdit::texto(const QString& AField) const
{
    return editFieldText(dmLocal ? dmLocal->tbTercero : nullptr, AField);
}

// ---------------------------------------------------------------- rules

void TfrmBeneficiariesEdit::ValidarTipoDocumento()
{
    TField* nacimiento = dmLocal->tbTercero->FindField(QStringLiteral("FechaNac"));
    // Without a birth date there is no age to hold the document against.
    if (!nacimiento || nacimiento->IsNull() || !nacimiento->AsDateTime().isValid())
        return;
    const BeneficiaryRules::Edad edad = BeneficiaryRules::edadAproximada(nacimiento->AsDateTime(), naive::now());
    const QString tipoDoc = texto(QStringLiteral("TipoDoc"));
    if (BeneficiaryRules::tipoDocNoCorresponde(tipoDoc, edad) &&
        MessageDlg(BeneficiaryRules::preguntaEdad(QStringLiteral("El Tipo de Documento"), tipoDoc), mtConfirmation,
                   mbYes | mbNo) != mrYes)
        Abort();
    const QString ocupacion = texto(QStringLiteral("CodigoOcup"));
    if (!ocupacion.trimmed().isEmpty() && BeneficiaryRules::ocupacionNoCorresponde(ocupacion, edad) &&
        MessageDlg(BeneficiaryRules::preguntaEdad(QStringLiteral("El Tipo de Ocupación"), ocupacion), mtConfirmation,
                   mbYes | mbNo) != mrYes)
        Abort();
}

bool TfrmBeneficiariesEdit::identidadModificada() const
{
    for (const QString& field : BeneficiaryRules::kCamposIdentidad)
        if (texto(field) != editFieldText(FOriginal, field))
            return true;
    return false;
}

bool TfrmBeneficiariesEdit::confirmarIdentidad()
{
    StringList params;
    params.addObject(QStringLiteral("TipoDoc"), dmLocal->tbTipoDoc);
    params.addObject(QStringLiteral("Tercero"), dmLocal->tbTercero);
    params.addObject(QStringLiteral("Original"), FOriginal);
    TfrmBase* confirm = CreateNewForm(kBeneficiariesLibrary, QStringLiteral("TfrmBeneficiariesREdt"), &params, nullptr);
    if (!confirm)
        throw AppError(QStringLiteral("No es posible abrir la confirmación de los datos del beneficiario."));
    return confirm->showModal() == mrOk;
}

// ---------------------------------------------------------------- save

void TfrmBeneficiariesEdit::btAceptarClick()
{
    if (!btAceptar->isEnabled())
        return;
    pcTercero->setCurrentWidget(tsDatosBas);
    TClientDataSet* tercero = dmLocal->tbTercero;
    TClientDataSet* contratos = dmLocal->tbContrato;
    if (FOperacion != rcDel) {
        VerificarOnExits();
        // A code refused when its combo was left is not saved as typed.
        recheckCodeBoxes(this);
        for (const EditRequired& r : kEditRequired)
            VerificarRequerido(findChild<QWidget*>(QString::fromLatin1(r.control)), QString::fromUtf8(r.message));
        ValidarTipoDocumento();
        if (dbFechaDef->isEnabled()) {
            TField* def = tercero->FindField(QStringLiteral("FechaDef"));
            TField* nac = tercero->FindField(QStringLiteral("FechaNac"));
            const QDateTime defuncion = def && !def->IsNull() ? def->AsDateTime() : QDateTime();
            const QDateTime nacimiento = nac && !nac->IsNull() ? nac->AsDateTime() : QDateTime();
            if (defuncion.isValid() && nacimiento.isValid() && nacimiento > defuncion)
                RaiseException(dbFechaDef, QStringLiteral("La fecha de defunción no puede ser Inferior a la fecha de nacimiento"));
            if (defuncion.isValid() && defuncion > naive::now())
                RaiseException(dbFechaDef, QStringLiteral("La fecha de defunción no puede ser superior a la fecha actual"));
        }
        // A living patient has no date of death: one left behind an unticked "Fallecido" is
        // not saved with the record.
        if (TField* def = tercero->FindField(QStringLiteral("FechaDef")); def && !def->IsNull() &&
            editFieldText(tercero, QStringLiteral("Fallecido")) != QLatin1String("S")) {
            if (tercero->State() == dsBrowse)
                tercero->Edit();
            def->Clear();
        }
        if (editFieldText(dmLocal->tbEmpresa, QStringLiteral("IndConfBen")) == QLatin1String("S") && identidadModificada() &&
            !confirmarIdentidad())
            return;
    } else if (contratos->Active() && !contratos->IsEmpty()) {
        pcTercero->setCurrentWidget(tsContrato);
        RaiseException(tvContrato,
                       QStringLiteral("No se permite eliminar un registro de usuario si tiene al menos un contrato asociado"));
    }

    for (TClientDataSet* ds : {tercero, contratos})
        if (ds->State() == dsEdit || ds->State() == dsInsert)
            ds->Post();
    TClientDataSet* trabajo = dmLocal->tbTrabajo;
    trabajo->Close();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarBeneficiario"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Registro"), tercero);
        call->AddParam(QStringLiteral("Contratos"), contratos);
        call->AddParam(QStringLiteral("Operacion"), int(FOperacion));
        call->getDataSet(trabajo);
    }
    AddResultParam(QStringLiteral("Beneficiario"), trabajo, true);
    AddResultParam(QStringLiteral("Operacion"), QString::number(int(FOperacion)));
    AddResultParam(QStringLiteral("result"), editFieldText(trabajo, QStringLiteral("NumeroNit")));
    if (FOperacion != rcDel) {
        // A reply without the record leaves the pictures to the patient edited, never to none.
        int historiaId = editFieldText(trabajo, QStringLiteral("HistoriaId")).toInt();
        if (historiaId <= 0 && FOperacion != rcAdd)
            historiaId = FHistoriaId;
        if (FModFoto)
            GuardarImagen(false, historiaId);
        if (FModFirma)
            GuardarImagen(true, historiaId);
    }
    dmLocal->svrCont->CloseConexion();
    // The patient is stored: an opener that then fails to take it (its patient read
    // again) says so, and the editor never stays open to save the patient a second time.
    CloseSaved(mrOk);
}

// ---------------------------------------------------------------- images

void TfrmBeneficiariesEdit::GuardarImagen(bool AFirma, int AHistoriaId)
{
    const EditImageTexts& t = AFirma ? kEditFirma : kEditFoto;
    ImageBox* box = AFirma ? imFirma : imFotoBen;
    if (AHistoriaId <= 0) {
        ShowMessage(QString::fromUtf8(t.noStore) + QLatin1Char('\r') +
                    QStringLiteral("El servidor no devolvió el beneficiario guardado."));
        return;
    }
    try {
        QByteArray bytes = ImageBox::uploadBytes(box->imageData());
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        TTCPClientCall call(*dmLocal->svrCont, QString::fromLatin1(t.load), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("HistoriaId"), AHistoriaId);
        call->AddParam(QString::fromLatin1(t.stream), static_cast<QIODevice*>(&stream));
        call->ExecuteUpdate();
    } catch (const std::exception& e) {
        ShowMessage(QString::fromUtf8(t.noStore) + QLatin1Char('\r') + QString::fromUtf8(e.what()));
    }
}

void TfrmBeneficiariesEdit::tsFotoShow()
{
    if (FHistoriaId <= 0)
        return;
    // A picture changed here and not saved yet is kept.
    if (!FModFoto)
        CargarImagen(false);
    if (!FModFirma)
        CargarImagen(true);
}

void TfrmBeneficiariesEdit::CargarImagen(bool AFirma)
{
    if (FHistoriaId == 0)
        return;
    const EditImageTexts& t = AFirma ? kEditFirma : kEditFoto;
    ImageBox* box = AFirma ? imFirma : imFotoBen;
    QGroupBox* group = AFirma ? gbFirma : gbFoto;
    group->setTitle(QStringLiteral("Cargando..."));
    auto restore = qScopeGuard([&] {
        group->setTitle(QString::fromLatin1(t.caption));
        if (dmLocal->svrCont)
            dmLocal->svrCont->CloseConexion();
    });
    try {
        QByteArray bytes;
        QBuffer stream(&bytes);
        stream.open(QIODevice::WriteOnly);
        {
            TTCPClientCall call(*dmLocal->svrCont, QString::fromLatin1(t.method), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("HistoriaId"), FHistoriaId);
            call->getStream(stream, QString::fromLatin1(t.stream), true);
        }
        if (!bytes.isEmpty()) {
            QBuffer in(&bytes);
            in.open(QIODevice::ReadOnly);
            QImageReader reader(&in);
            if (reader.read().isNull())
                throw AppError(reader.errorString());
            FCargandoImagen = true;
            auto done = qScopeGuard([this] { FCargandoImagen = false; });
            box->setEditValue(bytes);
        }
        (AFirma ? FModFirma : FModFoto) = false;
    } catch (const std::exception& e) {
        ShowMessage(QString::fromUtf8(t.noShow) + QLatin1Char('\r') + QString::fromUtf8(e.what()));
    }
}

void TfrmBeneficiariesEdit::ponerImagen(ImageBox* ABox, const QImage& AImage)
{
    // A picture taken or signed is kept as a bitmap, so it is sent as a JPEG.
    ABox->setImageData(BeneficiaryRules::imagenBmp(AImage));
}

void TfrmBeneficiariesEdit::acFotoExecute()
{
    QImage picture;
    try {
        picture = CameraService::instance().takePicture(this);
    } catch (const DeviceError& e) {
        // Without a camera the picture may come from a file.
        if (MessageDlg(e.message() + QStringLiteral("\r¿Desea tomar la fotografía de un archivo de imagen?"), mtConfirmation,
                       mbYes | mbNo) != mrYes)
            return;
        const QString file = MessageService::instance().getOpenFileName(QStringLiteral("Fotografia"), QString(), kEditImageFilter);
        if (file.isEmpty())
            return;
        if (!imFotoBen->loadFromFile(file))
            throw AppError(QStringLiteral("El archivo %1 no es una imagen válida.").arg(file));
        return;
    }
    if (!picture.isNull())
        ponerImagen(imFotoBen, picture);
}

void TfrmBeneficiariesEdit::abrirDialogo(const QString& AClass, TFinish AFinish)
{
    StringList none;
    QPointer<TfrmBeneficiariesEdit> self(this);
    TfrmBase* dialog = CreateNewForm(kEditFormsLibrary, AClass, &none, [self, AFinish](QObject* s, StringList& r) {
        if (self)
            (self->*AFinish)(s, r);
    });
    if (dialog)
        dialog->showModal();
    if (self)
        acManager->updateNow();
}

void TfrmBeneficiariesEdit::acFirmaExecute()
{
    abrirDialogo(QStringLiteral("TfrmBeneficiariesFirm"), &TfrmBeneficiariesEdit::FirmaEditFinish);
}

void TfrmBeneficiariesEdit::FirmaEditFinish(QObject*, StringList& AParams)
{
    if (AParams.count() == 0 || !AParams.objects(0))
        return;
    const QImage picture = AParams.objects(0)->property("Picture").value<QImage>();
    // Cut to the ink; an untouched pad changes nothing.
    const QImage firma = SignatureCanvas::cropToInk(picture);
    if (firma.isNull())
        return;
    ponerImagen(imFirma, firma);
}

// ---------------------------------------------------------------- contracts

void TfrmBeneficiariesEdit::acNuevoExecute()
{
    abrirDialogo(QStringLiteral("TfrmBeneficiariesCont"), &TfrmBeneficiariesEdit::ContratoEditFinish);
}

void TfrmBeneficiariesEdit::ContratoEditFinish(QObject*, StringList& AParams)
{
    TClientDataSet* contrato = getClientDataSet(AParams, QStringLiteral("Contrato"));
    if (!contrato)
        return;
    TClientDataSet* contratos = dmLocal->tbContrato;
    if (!contratos->Active())
        CreateFromDataSet(contrato, contratos);
    // A contract the patient already has is shown, not added a second time.
    TField* id = contrato->Active() && !contrato->IsEmpty() ? contrato->FindField(QStringLiteral("ContratoId")) : nullptr;
    if (id && !id->IsNull() && AParams.values(QStringLiteral("Operacion")).toInt() == int(rcAdd) &&
        contratos->FindField(QStringLiteral("ContratoId")) &&
        contratos->Locate(QStringLiteral("ContratoId"), QVariant(qlonglong(id->AsLargeInt())))) {
        tvContrato->refresh();
        return;
    }
    UpdateRecordEdit(contratos, AParams, QStringLiteral("Contrato"), rcNone);
    tvContrato->refresh();
}

void TfrmBeneficiariesEdit::acEliminarExecute()
{
    TClientDataSet* contratos = dmLocal->tbContrato;
    if (!GridHaveRecords(tvContrato) || !contratos->Active() || contratos->IsEmpty())
        return;
    contratos->Delete();
    acManager->updateNow();
}

// ---------------------------------------------------------------- identity

void TfrmBeneficiariesEdit::btNuevoBenClick()
{
    ensureEditing();
    StringList params;
    params.addObject(QStringLiteral("TipoDoc"), dmLocal->tbTipoDoc);
    params.addObject(QStringLiteral("Tercero"), dmLocal->tbTercero);
    TfrmBase* reader = CreateNewForm(kBeneficiariesLibrary, QStringLiteral("TfrmBeneficiariesRCod"), &params, nullptr);
    if (reader && reader->showModal() == mrOk)
        dbNumeroNit->setFocus();
}

void TfrmBeneficiariesEdit::acVerificarUsrExecute()
{
    // A beneficiary only shown, or about to be deleted, keeps the record and the contracts
    // it was opened with: the insurer's answer would replace them under a page that is off.
    if (!tsDatosBas->isEnabled())
        return;
    VerificarRequerido(dbNumeroNit, QStringLiteral("No se ha especificado Número de Identificación"));
    VerificarRequerido(dbTipoDoc, QStringLiteral("No se ha especificado el Tipo de Identificación"));
    ValidarTipoDocumento();
    TClientDataSet* trabajo = dmLocal->tbTrabajo;
    TClientDataSet* tercero = dmLocal->tbTercero;
    trabajo->Close();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("verificarUsuarioSanitas"), QStringLiteral("TIntegracion"));
        call->AddParam(QStringLiteral("HistoriaId"), 0);
        call->AddParam(QStringLiteral("NumeroNit"), dbNumeroNit->text());
        call->AddParam(QStringLiteral("TipoDoc"), dbTipoDoc->editValue().toString());
        call->AddParam(QStringLiteral("Operacion"), 0);
        call->getDataSet(trabajo);
        if (trabajo->Active() && !trabajo->IsEmpty())
            call->getDataSet(dmLocal->tbContrato, nullptr, QStringLiteral("Contrato"), false);
    }
    // Nothing found leaves the record as the user has it.
    if (!trabajo->Active() || trabajo->IsEmpty())
        throw AppError(QStringLiteral("La entidad no devolvió datos del usuario ") + dbNumeroNit->text());
    // The record stays this patient's; an identity the user may not change stays too.
    QStringList kept{QStringLiteral("HistoriaId")};
    if (!FAutorizaNit && FOperacion == rcMod)
        kept << QStringLiteral("NumeroNit") << QStringLiteral("TipoDoc");
    QVariantList values;
    for (const QString& f : kept)
        values << (tercero->FindField(f) ? tercero->FieldByName(f)->Value() : QVariant());
    UpdateRecordCDS(trabajo, tercero, rcMod);
    ensureEditing();
    for (int i = 0; i < kept.size(); ++i)
        if (TField* f = tercero->FindField(kept[i]))
            f->SetValue(values[i]);
    tercero->Post();
    tvContrato->refresh();
    acManager->updateNow();
}

QUORLA_REGISTER_FORM(TfrmBeneficiariesEdit);
