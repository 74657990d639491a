#include "admin/dataupdate/frmDataUpdateViewUnt.h"

#include "admin/dataupdate/dmDataUpdateUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QHash>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QUORLA_REGISTER_FORM(TfrmDataUpdateView);

namespace {

const QString kInstalar = QStringLiteral("TInstalar");

// The copies, by tab: the button, its method and the message the target's name follows.
struct Copy {
    const char* tab;
    const char* button;
    const char* caption;
    const char* method;
    const char* message;
};

constexpr Copy kCopies[] = {
    {"tsContabilidad", "btExogena", " Cargar Conceptos Exógena", "ReplicarExogena",
     "Se cargaron los conceptos de información Exógena de la empresa "},
    {"tsContabilidad", "btConceptosNIIF", " Cargar Conceptos NIIF", "ReplicarConceptosNIIF",
     "Se cargaron los conceptos de NIIF de la empresa "},
    {"tsContabilidad", "btActivEcon", "Actividades Económicas", "ReplicarTablaCIUU", "Se cargaron las Actividades Económicas "},
    {"tsSalud", "btDiagnosticos", " Cargar Diagnósticos (CIE-10)", "ReplicarDiagnosticos",
     "Se cargaron los Diagnósticos (CIE-10) de la empresa "},
    {"tsSalud", "btParamsGraficas", "Parámetros de Gráficas", "ReplicarParamsGraficas",
     "Se cargaron los parámetros de Gráficas de la empresa "},
    {"tsSalud", "btIndicadores", "Indicadores (HC_Indicador)", "ReplicarIndicadores",
     "Se cargaron los Indicadores de Gestión Salud de la empresa "},
    {"tsSalud", "btVacunacion", "Plan de Vacunación", "ReplicarVacunacion", "Se cargo el plan de vacunación de la empresa "},
    {"tsSalud", "btRIAS", "Rutas Integrales RIAS", "ReplicarRIAS",
     "Se cargaron los programas de Rutas Integrales en Salud de la empresa "},
    {"tsSalud", "btEadVale", "Parámetros EAD3 y VALE", "ReplicarEadVale",
     "Se cargaron los programas de Escala EAD3 y Vale en Salud de la empresa "},
    {"tsSalud", "btTiposGlosa", "Tipos de Glosa", "ReplicarTiposGlosa", "Se cargaron los Tipos de Glosa de la empresa "},
    {"tsSalud", "btListaExamen", "Tipos de Exámenes", "ReplicarListaExamen", "Se cargaron las Listas de Examenes de la empresa "},
    {"tsSalud", "btTipoNovedad", "Tipos de Novedad", "ReplicarTipoNovedad", "Se cargaron los Tipos de Novedad de la empresa "},
    {"tsSalud", "btTipoTraslado", "Tipos de Translados", "ReplicarTipoTraslado",
     "Se cargaron los Tipos de Traslados de la empresa "},
    {"tsSalud", "btVariableInformes", "Variables Informes", "ReplicarVariableInformes",
     "Se cargaron las Variables de Informes de la empresa "},
    {"tsNomina", "btConceptosNomina", "Cargar Conceptos de Nómina", "ReplicarConceptosNomina",
     "Se cargaron los conceptos de nómina de la empresa "},
    {"tsNomina", "btTiposContrato", "Cargar Tipos de Contrato", "ReplicarTiposContratosNomina",
     "Se cargaron los tipos de Contrato de nómina de la empresa "},
    {"tsNomina", "btActividadCiiu", "Cargar Actividad CIIU", "ReplicarActividadCiiu",
     "Se cargaron las Actividades de nómina de la empresa "},
    {"tsGeneral", "btArticuloVar", " Cargar Variables Laboratorio", "ReplicarArticuloVar",
     "Se cargo Variables de Formularios (Laboratorios) de la empresa "},
    {"tsGeneral", "btUnidadProduccion", " Cargar Unidades de Producción", "ReplicarUnidadProduccion",
     "Se cargaron las unidades de Producción de la empresa "},
    {"tsGeneral", "btMonedas", " Cargar Monedas", "ReplicarMonedas", "Se cargaron las monedas de la empresa "},
};

// The value lists of the health module: {shown text, table}.
constexpr std::pair<const char*, const char*> kValueLists[] = {
    {"Valoración Seguridad del Paciente", "SEGURIDAD"},
    {"Cuidado Standard de Enfermeria - CIE10", "CIE10"},
    {"Cuidado Standard de Enfermeria - NANDA", "NANDA"},
    {"Cuidado Standard de Enfermeria - ACTIVIDADES", "ACTIVIDAD"},
    {"Formato Farmacia - Productos/ Servicios ", "FORMAMED"},
};

// The value the list starts with; it names no list, and is sent as it is.
const QString kTablaInicial = QStringLiteral("1");

QPushButton* button(QWidget* AParent, const char* AName, const char* ACaption)
{
    auto* b = new QPushButton(QString::fromUtf8(ACaption), AParent);
    b->setObjectName(QString::fromLatin1(AName));
    return b;
}

TextEdit* upperEdit(QWidget* AParent, const char* AName)
{
    auto* e = new TextEdit(AParent, QString::fromLatin1(AName));
    e->setCharCase(TEditCharCase::ecUpperCase);
    return e;
}

} // namespace

TfrmDataUpdateView::TfrmDataUpdateView(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmDataUpdateView"));
    setCaption(QStringLiteral("Actualización de Datos"));
    pnForma = new QGroupBox(this);
    pnForma->setObjectName(QStringLiteral("pnForma"));
    auto* v = new QVBoxLayout(pnForma);

    auto* top = new QGridLayout;
    edEmpresaId = new LookupComboBox(pnForma, QStringLiteral("edEmpresaId"));
    edEmpresaOt = new LookupComboBox(pnForma, QStringLiteral("edEmpresaOt"));
    lbEmpresa = new Label(QString(), pnForma, QStringLiteral("lbEmpresa"));
    lbEmpresaOt = new Label(QString(), pnForma, QStringLiteral("lbEmpresaOt"));
    top->addWidget(new QLabel(QStringLiteral("Empresa :"), pnForma), 0, 0);
    top->addWidget(edEmpresaId, 0, 1);
    top->addWidget(lbEmpresa, 0, 2);
    top->addWidget(new QLabel(QStringLiteral("Actualizar desde :"), pnForma), 1, 0);
    top->addWidget(edEmpresaOt, 1, 1);
    top->addWidget(lbEmpresaOt, 1, 2);
    top->setColumnStretch(2, 1);
    v->addLayout(top);

    pcDatos = new PageControl(pnForma, QStringLiteral("pcDatos"));
    v->addWidget(pcDatos, 1);
    QHash<QString, QGridLayout*> grids;
    TabSheet* tsSaludSheet = nullptr;
    for (auto [name, caption] : {std::pair{"tsContabilidad", " Contabilidad "}, std::pair{"tsSalud", " Gestión Salud "},
                                 std::pair{"tsNomina", " Nómina "}, std::pair{"tsGeneral", " General "}}) {
        TabSheet* sheet = pcDatos->addSheet(QString::fromLatin1(name), QString::fromUtf8(caption));
        if (QLatin1String(name) == QLatin1String("tsSalud"))
            tsSaludSheet = sheet;
        auto* g = new QGridLayout(sheet);
        g->setColumnStretch(2, 1);
        grids.insert(QString::fromLatin1(name), g);
    }
    // The copy buttons two to a row, each tab's own controls below them.
    for (const Copy& c : kCopies) {
        QGridLayout* g = grids.value(QString::fromLatin1(c.tab));
        const int n = g->count();
        QPushButton* b = button(g->parentWidget(), c.button, c.caption);
        g->addWidget(b, n / 2, n % 2);
        const QString method = QString::fromLatin1(c.method);
        const QString message = QString::fromUtf8(c.message);
        connect(b, &QPushButton::clicked, this, guardedSlot([this, method, message](bool) { replicar(method, message); }));
    }
    const auto nextRow = [](QGridLayout* g) { return g->rowCount(); };

    QGridLayout* salud = grids.value(QStringLiteral("tsSalud"));
    QWidget* tsSalud = salud->parentWidget();
    cbTablaHsp = new ImageComboBox(tsSalud, QStringLiteral("cbTablaHsp"));
    for (auto [shown, tabla] : kValueLists)
        cbTablaHsp->Items().Add(QString::fromUtf8(shown), QString::fromLatin1(tabla));
    int row = nextRow(salud);
    salud->addWidget(new QLabel(QStringLiteral("Lista de Valores :"), tsSalud), row, 0);
    salud->addWidget(cbTablaHsp, row, 1, 1, 2);
    QPushButton* btTablaHsp = button(tsSalud, "btTablaHsp", " Cargar Lista de Valores");
    salud->addWidget(btTablaHsp, row + 1, 1);
    connect(btTablaHsp, &QPushButton::clicked, this, guardedSlot([this](bool) { btTablaHspClick(); }));

    QGridLayout* general = grids.value(QStringLiteral("tsGeneral"));
    QWidget* tsGeneral = general->parentWidget();
    // Shown as it always was, though nothing is copied with it.
    general->addWidget(button(tsGeneral, "btProductos", " Cargar Productos y Servicios"), nextRow(general), 0);
    edModulo = upperEdit(tsGeneral, "edModulo");
    edTabla = upperEdit(tsGeneral, "edTabla");
    row = nextRow(general);
    general->addWidget(new QLabel(QStringLiteral("Módulo :"), tsGeneral), row, 0);
    general->addWidget(edModulo, row, 1);
    general->addWidget(new QLabel(QStringLiteral("Tabla :"), tsGeneral), row + 1, 0);
    general->addWidget(edTabla, row + 1, 1);
    QPushButton* btParametros = button(tsGeneral, "btParametros", "Cargar Tabla de Parámetros");
    general->addWidget(btParametros, row + 2, 1);
    connect(btParametros, &QPushButton::clicked, this, guardedSlot([this](bool) { btParametrosClick(); }));

    QGridLayout* contab = grids.value(QStringLiteral("tsContabilidad"));
    QWidget* tsContabilidad = contab->parentWidget();
    edDocumento = upperEdit(tsContabilidad, "edDocumento");
    row = nextRow(contab);
    contab->addWidget(new QLabel(QStringLiteral("Documento :"), tsContabilidad), row, 0);
    contab->addWidget(edDocumento, row, 1);
    QPushButton* btCartera = button(tsContabilidad, "btCartera", "Verificar documento en Cartera");
    contab->addWidget(btCartera, row + 1, 1);
    connect(btCartera, &QPushButton::clicked, this, guardedSlot([this](bool) { btCarteraClick(); }));

    for (QGridLayout* g : grids)
        g->setRowStretch(g->rowCount(), 1);
    pcDatos->setActivePage(tsSaludSheet);
    pnForma->resize(640, 420);
    pnForma->hide();
}

void TfrmDataUpdateView::doCreateForm(StringList&)
{
    dmLocal = new TdmDataUpdate(this);
    lbEmpresa->setText(QString());
    lbEmpresaOt->setText(QString());
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir \"Actualización de Datos\"."));
    cbTablaHsp->setImages(dm->ilImages);
    cbTablaHsp->setEditValue(kTablaInicial);
    dmLocal->setConexion(*dm, true);

    FFindCont = new TFindCont3(this, dmLocal->svrFind);
    for (auto [combo, label] : {std::pair{edEmpresaId, "lbEmpresa"}, std::pair{edEmpresaOt, "lbEmpresaOt"}}) {
        FFindCont->BuscarEmpresa(combo);
        combo->Properties().CharCase = TEditCharCase::ecUpperCase;
        combo->Properties().DropDownRows = 12;
        bindCompanyCheck(*combo, QStringLiteral("getEmpresa"), QString::fromLatin1(label), dmLocal->svrCont, dmLocal->tbTrabajo,
                         this);
    }
    FFindCont->setActive(true);
    setFocusCtl(edEmpresaId);
    ShowLikeForm(pnForma);
}

void TfrmDataUpdateView::companiesChecked()
{
    // A company refused when it was typed is still in its box: nothing is copied to or
    // from it, nor checked in it, until it is corrected.
    VerificarOnExits(edEmpresaId);
    VerificarOnExits(edEmpresaOt);
}

void TfrmDataUpdateView::replicar(const QString& AMethod, const QString& AMessage)
{
    companiesChecked();
    const int target = StrToInt(edEmpresaId->Text());
    const int source = StrToInt(edEmpresaOt->Text());
    {
        TTCPClientCall call(*dmLocal->svrCont, AMethod, kInstalar);
        call->AddParam(QStringLiteral("EmpresaId"), target);
        call->AddParam(QStringLiteral("EmpresaOt"), source);
        call->ExecuteUpdate();
    }
    ShowMessage(AMessage + lbEmpresa->text());
}

void TfrmDataUpdateView::replicarTabla(const QString& AModulo, const QString& ATabla, const QString& AShown)
{
    companiesChecked();
    const int target = StrToInt(edEmpresaId->Text());
    const int source = StrToInt(edEmpresaOt->Text());
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ReplicarTablaParametros"), kInstalar);
        call->AddParam(QStringLiteral("EmpresaId"), target);
        call->AddParam(QStringLiteral("EmpresaOt"), source);
        call->AddParam(QStringLiteral("Modulo"), AModulo);
        call->AddParam(QStringLiteral("Tabla"), ATabla);
        call->ExecuteUpdate();
    }
    ShowMessage(QStringLiteral("Se cargo la lista de valores para ") + AShown);
}

void TfrmDataUpdateView::btTablaHspClick()
{
    const QVariant chosen = cbTablaHsp->editValue();
    replicarTabla(QStringLiteral("HOSPITAL"), chosen.isValid() ? chosen.toString() : kTablaInicial, cbTablaHsp->currentText());
}

void TfrmDataUpdateView::btParametrosClick()
{
    replicarTabla(edModulo->text(), edTabla->text(), edTabla->text());
}

void TfrmDataUpdateView::btCarteraClick()
{
    const QString documento = edDocumento->text();
    const int dash = documento.indexOf(QLatin1Char('-'));
    if (documento.isEmpty() || dash < 0)
        return;
    VerificarOnExits(edEmpresaId);
    const QString tipo = documento.left(dash);
    const int numero = StrToInt(documento.mid(dash + 1));
    const int target = StrToInt(edEmpresaId->Text());
    QString result;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("VerificarDocCartera"), kInstalar);
        call->AddParam(QStringLiteral("EmpresaId"), target);
        call->AddParam(QStringLiteral("TipoDocId"), tipo);
        call->AddParam(QStringLiteral("Documento"), numero);
        result = call->getValueStr();
    }
    ShowMessage(QStringLiteral("Se verifico el documento ") + documento + QStringLiteral(" en contabilidad / Cartera: ") + result);
}
