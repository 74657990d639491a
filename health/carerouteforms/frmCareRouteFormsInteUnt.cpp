#include "health/carerouteforms/frmCareRouteFormsInteUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "health/carerouteforms/CareRouteFormsForms.h"
#include "health/carerouteforms/dmCareRouteFormsUnt.h"
#include "health/formengine/AnswerRules.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/PrenatalChecks.h"
#include "health/formengine/PrenatalProducts.h"
#include "health/formengine/RecordLayout.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QFormLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

TfrmBase* newTfrmCareRouteFormsInte(QObject* AOwner) { return new TfrmCareRouteFormsInte(AOwner); }

// The module builds as one unit: the record's tables stay in `inte`.
namespace inte {

using K = LayoutKind;
using MaternalRecord::Datasets;

constexpr const char* kSN = "SI=S|NO=N";
constexpr const char* kSituaciones = "Longitudinal cefálica=LC|Longitudinal pódalica=LP|Transversa=T|Oblicua=O";
constexpr const char* kPresentaciones = "Cefálica=C|Pelvica=P|Transversa=T|De cara=DC|De frente=DF";
constexpr const char* kPosiciones =
    "Occipito púbica=OP|Occipito sacra=OS|Occipito posterior derecha=OPD|Occipito transversa derecha=OTD|"
    "Occipito anterior derecha=OAD|Occipito posterior izquierda=OPI|Occipito transversa izquierda=OTI|"
    "Occipito anterior izquierda=OAI";
constexpr const char* kSexos = "Femenino=F|Masculino=M|No definido=N";
constexpr const char* kMovimientos = "SI=S|NO=N";

const CareRouteTexts kTextos{.className = "TfrmCareRouteFormsInte",
                             .caption = "Interrupción Voluntaria del Embarazo",
                             .defaultFormId = 157,
                             .openMethod = "getParamsFormPyPrenatal",
                             .loadMethod = "getNovedadDataPyPrenatal",
                             .saveMethod = "guardarNovedadPyPrenatal",
                             .reportCode = "CAREROUTEFORMSINTE",
                             .editLibrary = "PREVENTIONFORMS.BPL",
                             .lockNoun = "Control Prenatal",
                             .focusControl = "MotivoConsulta",
                             .autosave = false};

const CareRouteMember kMiembro{.fieldRules = false,
                               .firstVisitControl = "PrimeraVezIVE",
                               .carryOver = true,
                               .programmeOfItem = false,
                               .labChecked = false};

const Datasets kGuardados[] = {
    {"Habitos", "tbHabito"}, {"Fisico", "tbFisico"}, {"Productos", "tbHijos"}, {"Laboratorio", "tbLaboratorio"}};
const Datasets kImpresos[] = {{"Ingreso", "tbIngreso"}, {"Novedad", "tbNovedad"},         {"Atencion", "tbAtencion"},
                              {"Fisico", "tbFisico"},   {"Habitos", "tbHabito"},          {"Hijos", "tbHijos"},
                              {"Laboratorio", "tbLaboratorio"}, {"Empresa", "tbEmpresa"}};

const SaveCheck kPrimeros[] = {
    {SaveCheck::Required, "MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
    {SaveCheck::Required, "PrimeraVezIVE", "No se ha especificado la fecha de la consulta de primera vez"},
    {SaveCheck::Required, "EmbarazoIntrauterino", "No se ha especificado si el embarazo es normal"},
    {SaveCheck::Required, "ConfirmEmbarazo", "No se ha especificado si el embarazo ha sido confirmado"},
    {SaveCheck::Required, "CausalIVE", "No se ha especificado la causa de la IVE"},
    {SaveCheck::Required, "MetodoIVE", "No se ha especificado el método a aplicar a la IVE"},
    {SaveCheck::Required, "TipoMetodoIVE", "No se ha especificado el tipo de método a aplicar a la IVE"},
};
const SaveCheck kSemana[] = {
    {SaveCheck::Positive, "SemanaGestacion", "No se ha especificado un valor para la semana de gestación"},
};
const SaveCheck kFpp[] = {
    {.kind = SaveCheck::Rule, .control = "FPP", .message = "La fecha probable del parto no puede ser inferior a la fecha de la consulta",
     .rule = "fppControl"},
};
const SaveCheck kProductos[] = {
    {.kind = SaveCheck::Rule, .control = "Producto", .rule = "productos"},
};
const std::vector<SaveCheck> kChecks = joinChecks(
    {kPrimeros, PrenatalChecks::vitalSigns(), kSemana, PrenatalChecks::dosesAndWeeks(), patientAndFamilyChecks(),
     PrenatalChecks::lastBirthAndPeriod(), kFpp, PrenatalChecks::sexualHealthAndCoding(), MaternalRecord::birthCountsCheck(),
     kProductos});

#define INTE_SN(name, caption) {K::Choice, name, caption, kSN, 1, 0, nullptr, 2}
#define INTE_MEMO(name, caption) {K::Memo, name, caption, nullptr, 1}

// The consultation's page holds two of its own: the control's data, then the summary of
// the earlier controls and their products.
const LayoutRow kConsulta[] = {
    {K::Page, "tsDatosControl", "Datos del Control"},
    {K::Group, "gbDatosControl", "Datos de Control"},
    {K::Date, "FechaControl", "Fecha del Control :", nullptr, 1},
    {K::Number, "ControlNro", "Control Nro :", nullptr, 1, 80},
    {K::Number, "AlturaUterina", "Altura Uterina :", nullptr, 1, 80},
    INTE_MEMO("CuelloUterino", "Cuello Uterino :"),
    INTE_MEMO("Mamas", "Mamas :"),
    INTE_MEMO("Varices", "Várices :"),
    INTE_MEMO("Edemas", "Edemas :"),
    INTE_SN("Sangrado", "Sangrado :"),
    INTE_SN("Leucorrea", "Leucorrea :"),
    INTE_SN("Epigastralgia", "Epigastralgia :"),
    INTE_SN("Disuria", "Disuria :"),
    INTE_SN("Fostenos", "Fosfenos :"),
    INTE_SN("Cefalea", "Cefalea :"),
    {K::Group, "gbMedicamentos", "Medicamentos"},
    {K::List, "acidofolico", "Ácido Fólico :", MaternalRecord::kSuministro, 1},
    {K::List, "Sulfatoferroso", "Sulfato Ferroso :", MaternalRecord::kSuministro, 1},
    {K::List, "Carbonatocalcio", "Carbonato de Calcio :", MaternalRecord::kSuministro, 1},
    {K::Group, "gbSignosAlarma", "Signos de Alarma"},
    INTE_SN("Dolorpelvico", "Dolor pélvico :"),
    INTE_SN("Vertigo", "Vértigo :"),
    INTE_SN("PerdidaLiquido", "Pérdida de líquido :"),
    INTE_SN("SintomasUriControl", "Síntomas urinarios :"),
    INTE_SN("MovFetal", "Ausencia Mov. fetal :"),
    INTE_SN("Fiebre", "Fiebre :"),
    INTE_SN("Zumbidos", "Tinnitus(Zumbidos) :"),
    {K::List, "VictimaMatrato", "Está siendo maltratada actualmente :", MaternalRecord::kMaltratoActual, 3},
    {K::Choice, "DeseaAyudaMaltrato", "Desea ayuda :", "Si=SI|No=NO", 3, 0, nullptr, 2},
    {K::Choice, "RiesgoMaltratador", "Se siente en riesgo con la persona que la maltrata :", "Si=SI|No=NO", 3, 0, nullptr, 2},
    {K::List, "ViolenciaSexual", "Violencia sexual :", "SI=1|NO=2|No Evaluado=21", 3},
    INTE_SN("SospechaAnemia", "Sospecha de Anemia :"),
    INTE_SN("PresentaEnfInf", "Presenta enfermedad infecciosa:"),
    {K::UpperText, "CualEnfInf", "Cuál ? :", nullptr, 1, 0, nullptr, 0, true},
    INTE_MEMO("ObservControl", "Observación:"),
    {K::Page, "tsResumenControl", "Resumen Control"},
    {K::Group, "gbResumenControl", nullptr},
    {K::Group, "gbResumenProductos", nullptr},
};

const LayoutRow kProductosPagina[] = {
    {K::Page, "tsProductos", "9. Productos"},
    {K::Group, "gbProductos", nullptr},
    {K::Group, "gbDatosProducto", "Datos del Producto"},
    {K::Number, "fcFetal", "F.C. Fetal :", nullptr, 0, 80},
    {K::Memo, "Monitereofetal", "Monitoreo Fetal :", nullptr, 0},
    {K::List, "MovimientoF", "Movimiento Fetal :", kMovimientos, 0},
    {K::List, "PresentacionF", "Presentación fetal :", kPresentaciones, 0},
    {K::List, "Situacion", "Situación :", kSituaciones, 0},
    {K::List, "Posicion", "Posición :", kPosiciones, 0},
    {K::List, "SexoRN", "Sexo :", kSexos, 0},
    {K::Memo, "Observacion", "Observación :", nullptr, 0},
};

const LayoutRow kAsesoriasProcedimiento[] = {
    {K::Page, "tsAsesorias", "11. Asesorías"},
    INTE_MEMO("TomaDecision", nullptr),
    INTE_MEMO("InfTratamiento", nullptr),
    INTE_MEMO("AspectosLegales", nullptr),
    INTE_MEMO("Anticoncepcion", nullptr),
    INTE_MEMO("Tamizaje", nullptr),
    INTE_MEMO("AlternativasIVE", nullptr),
    {K::Page, "tsProcedimiento", "12. Procedimiento"},
    {K::List, "CausalIVE", "Causal de la IVE * :",
     "Decisión Voluntaria de la paciente=1|La continuación del embarazo constituye peligro para la vida o la salud de la "
     "paciente=2|Existe grave malformación del feto que haga inviable su vida=3|Conducta debidamente denunciada, "
     "constitutiva de acceso carnal o acto sexual sin consentimiento=4",
     2},
    {K::List, "MetodoIVE", "Método Empleado * :", "Quirúrgico=Q|Con Medicamentos=M", 2},
    {K::List, "TipoMetodoIVE", "Tipo de Método * :", nullptr, 2},
    INTE_MEMO("ObservacionIVE", "Observación sobre Causal de la IVE:"),
};

#undef INTE_MEMO
#undef INTE_SN

// The pages before the consultation's and after it.
const std::vector<LayoutRow> kPaginasHistoria = joinRows({MaternalRecord::historyPages(), MaternalRecord::examPage()});
const std::vector<LayoutRow> kPaginasFinales = joinRows({MaternalRecord::labPage(), kProductosPagina, MaternalRecord::planPage(),
                                                         kAsesoriasProcedimiento, MaternalRecord::diagnosisPage()});

const LayoutChange kCambiosHistoria[] = {
    {LayoutOp::Insert, "tsBasicos",
     {K::Date, "PrimeraVezIVE", "Fecha consulta de primera vez :", nullptr, 3, 0, nullptr, 0, true}},
    {LayoutOp::Change, "Obesidad", {.kind = K::Check, .name = nullptr, .caption = "Obesidad Mórbida(IMC>35) "}},
    {LayoutOp::Insert, "PresionArtD", {K::Number, "SemanaGestacion", "Sem. Gestación * :", nullptr, 3, 80}},
    {LayoutOp::Insert, "PresionArtD", {K::Date, "FPP", "F. probable del parto * :", nullptr, 3}},
    {LayoutOp::Insert, "PresionArtD",
     {K::List, "htagestacion", "HTA Inducida Gestación * :", "Si=1|No=2|Riesgo no evaluado=21", 3}},
    {LayoutOp::Insert, "PresionArtD", {K::List, "EmbarazoIntrauterino", "Embarazo Normal * :", "Sí=S|No=N", 3}},
    {LayoutOp::Insert, "PresionArtD",
     {K::List, "ConfirmEmbarazo", "Confirmación Embarazo * :",
      "Embarazo No Confirmado=N|Examen Pélvico Bimanual=E|Medios Paraclínicos=P", 3}},
    {LayoutOp::Insert, "PresionArtD", {K::Number, "Oximetría", "Oximetría* :", nullptr, 6, 80}},
};
const LayoutChange kCambiosFinales[] = {
    {LayoutOp::Change, "tsPlan", {.kind = K::Page, .name = nullptr, .caption = "10. Plan Mantenimiento"}},
};

const AnswerRule kEnfermedad[] = {
    {"PresentaEnfInf", "S", RuleEffect::Enable, "CualEnfInf"},
    {"PresentaEnfInf", "!S", RuleEffect::Clear, "CualEnfInf"},
};
const std::vector<AnswerRule> kReglas = joinRules({MaternalRecord::historyRules(), kEnfermedad});

const MaternalRecord::PlanMemo kAsesorias[] = {
    {5, "TomaDecision", "Revisión de la toma de decisión", true},
    {6, "InfTratamiento", "Información sobre tratamiento quirúrgico y tratamiento con medicamentos", true},
    {7, "AspectosLegales", "Aspectos legales – Derechos", true},
    {8, "Anticoncepcion", "Anticoncepción", true},
    {9, "Tamizaje", "Prueba de Tamizaje para VIH", true},
    {10, "AlternativasIVE", "Alternativas a IVE", true},
};

// The view's bar adds the pregnancy's charts.
CareEventSpec especificacion()
{
    CareEventSpec s = MaternalRecord::prenatalSpec(kTextos, kChecks, true, kGuardados, kImpresos);
    s.toolbar = {QStringLiteral("acImprimir"), QStringLiteral("acEditar"), QStringLiteral("acGrafica")};
    s.designApart = false;
    return s;
}
const CareEventSpec kSpec = especificacion();

// A day to compare; an empty date comes before any.
qint64 dia(QWidget* w)
{
    const QDate d = FormControls::dateValue(w).date();
    return d.isValid() ? d.toJulianDay() : std::numeric_limits<qint64>::min();
}

QString campo(TClientDataSet* ds, const char* name)
{
    TField* f = ds && ds->Active() && !ds->IsEmpty() ? ds->FindField(QString::fromLatin1(name)) : nullptr;
    return f ? f->AsString() : QString();
}

// A grid column whose codes show as the captions of a value list.
void conItems(GridColumn* col, const char* items)
{
    col->Kind = GridCellKind::ImageCombo;
    for (const QString& item : QString::fromUtf8(items).split(QLatin1Char('|')))
        col->ImageItems.Add(item.section(QLatin1Char('='), 0, 0), item.section(QLatin1Char('='), 1));
}

} // namespace inte

TfrmCareRouteFormsInte::TfrmCareRouteFormsInte(QObject* AOwner) : MaternalRecordForm(inte::kSpec, inte::kMiembro, AOwner)
{
    buildPages(RecordLayout(inte::kPaginasHistoria, inte::kCambiosHistoria));
    TabSheet* consulta = addPage(QStringLiteral("tsConsulta"), QStringLiteral("7. Datos de la Consulta"));
    auto* caja = new QVBoxLayout(consulta);
    caja->setContentsMargins(0, 0, 0, 0);
    pcConsulta = new PageControl(consulta, QStringLiteral("pcConsulta"));
    caja->addWidget(pcConsulta);
    RecordLayout(inte::kConsulta).build(pcConsulta);
    buildPages(RecordLayout(inte::kPaginasFinales, inte::kCambiosFinales));
    buildExamAndLabGrids();
    buildHabitsGrid();
    buildPlanMemos("tsPlan", MaternalRecord::planMemos());
    buildPlanMemos("tsAsesorias", inte::kAsesorias);

    // The products: their bar, their grid and the current one's data.
    dsHijos = new TDataSource(QStringLiteral("dsHijos"), this);
    QWidget* productos = ctl("gbProductos");
    auto* bar = new ToolBar(productos, QStringLiteral("mnProducto"));
    const struct {
        const char* name;
        const char* caption;
        const char* image;
        QKeySequence key;
    } acciones[] = {{"acNuevoProd", "Nuevo Producto", "new", QKeySequence(Qt::Key_Insert)},
                    {"acEditarProd", "Editar Producto", "edit", QKeySequence(Qt::CTRL | Qt::Key_Return)},
                    {"acEliminarProd", "Eliminar Producto", "delete", QKeySequence(Qt::Key_Delete)}};
    int tag = 0;
    for (const auto& a : acciones) {
        Action* accion = addAction(QString::fromLatin1(a.name), QString::fromUtf8(a.caption), QString::fromLatin1(a.image), tag++);
        accion->setShortcut(a.key);
        accion->setExecuteHandler([this](Action& act) { acProductoExecute(act.Tag()); });
        // New while editing; edit and delete on a product.
        const bool fila = tag > 1;
        accion->setUpdateHandler([this, fila](Action& act) {
            act.setEnabled(FOperation != rcCon && (!fila || GridHaveRecords(tvProducto)));
        });
        if (tag == 3)
            bar->addSeparator();
        auto* boton = new QToolButton(bar);
        boton->setObjectName(QStringLiteral("bt") + QString::fromLatin1(a.name).mid(2));
        boton->setDefaultAction(accion);
        boton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        bar->addWidget(boton);
    }
    tvProducto = new GridView(productos, QStringLiteral("Producto"));
    tvProducto->setMinimumHeight(200);
    const struct {
        const char* field;
        const char* caption;
        const char* items;
    } columnas[] = {{"ProductoId", "Producto", nullptr},       {"Sexo", "Sexo", inte::kSexos},
                    {"FCF", "F.C.F", nullptr},                 {"Situacion", "Situación", inte::kSituaciones},
                    {"Presentacion", "Presentación", inte::kPresentaciones}, {"Posicion", "Posición", inte::kPosiciones},
                    {"Movimiento", "Movimiento", inte::kMovimientos}};
    for (const auto& c : columnas) {
        GridColumn* col = tvProducto->addColumn(QStringLiteral("tvProducto") + QString::fromLatin1(c.field),
                                                QString::fromLatin1(c.field), QString::fromUtf8(c.caption), 110);
        col->Options.Editing = false;
        col->setVisible(qstrcmp(c.field, "ProductoId") != 0);
        if (c.items)
            inte::conItems(col, c.items);
    }
    tvProducto->setDataSource(dsHijos);
    if (auto* form = qobject_cast<QFormLayout*>(productos->layout())) {
        form->addRow(bar);
        form->addRow(tvProducto);
    }
    ctl("gbDatosProducto")->setEnabled(false);

    // The earlier controls and their products, read-only.
    dsControles = new TDataSource(QStringLiteral("dsControles"), this);
    dsHijosCtl = new TDataSource(QStringLiteral("dsHijosCtl"), this);
    const struct {
        const char* field;
        const char* caption;
    } controles[] = {{"controlnro", "Control Nro."}, {"fechacontrol", "Fecha"},       {"peso", "Peso(Kg)"},
                     {"talla", "Talla(cm)"},       {"temperatura", "Temp."},      {"frecuenciacard", "F.C."},
                     {"frecuenciaresp", "F.R."},   {"presionarts", "P.A.S."},     {"presionartd", "P.A.D"},
                     {"semanagestacion", "Sem. Gest."}, {"alturauterina", "Altura Uterina"}};
    tvControles = new GridView(ctl("gbResumenControl"), QStringLiteral("gvControles"));
    for (const auto& c : controles)
        tvControles->addColumn(QStringLiteral("gvControles") + QString::fromLatin1(c.field), QString::fromLatin1(c.field),
                               QString::fromUtf8(c.caption), 80)
            ->Options.Editing = false;
    tvControles->setDataSource(dsControles);
    tvCtrlProd = new GridView(ctl("gbResumenProductos"), QStringLiteral("gvCtrlProd"));
    const struct {
        const char* field;
        const char* caption;
        const char* items;
    } productosCtl[] = {{"controlnro", "Control Nro.", nullptr},      {"fechacontrol", "fecha", nullptr},
                        {"ProductoId", "Producto", nullptr},          {"Sexo", "Sexo", inte::kSexos},
                        {"FCF", "F.C.F", nullptr},                    {"Situacion", "Situación", inte::kSituaciones},
                        {"Presentacion", "Presentación", "Cefálica=C|Pelvica=P|Transversa=T|De cara=DC|De frente=DF|Compuesta=CO"},
                        {"Posicion", "Posición", inte::kPosiciones},  {"Movimiento", "Movimiento", inte::kMovimientos}};
    for (const auto& c : productosCtl) {
        GridColumn* col = tvCtrlProd->addColumn(QStringLiteral("gvCtrlProd") + QString::fromLatin1(c.field),
                                                QString::fromLatin1(c.field), QString::fromUtf8(c.caption), 90);
        col->Options.Editing = false;
        if (c.items)
            inte::conItems(col, c.items);
    }
    tvCtrlProd->setDataSource(dsHijosCtl);
    for (const auto& [group, grid] : {std::pair{"gbResumenControl", tvControles}, std::pair{"gbResumenProductos", tvCtrlProd}}) {
        grid->setMinimumHeight(180);
        if (auto* form = qobject_cast<QFormLayout*>(ctl(group)->layout()))
            form->addRow(grid);
    }

    // The gestational week is refused as it is left outside 1 to 42.
    if (auto* semana = findChild<CalcEdit*>(QStringLiteral("SemanaGestacion")))
        semana->OnValidate = [](QVariant& value, QString& error, bool& refused) {
            bool ok = false;
            const double v = value.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            if (!ok || v < 1 || v > 42) {
                error = QStringLiteral("El valor para la semana de gestación no es válido");
                refused = true;
            }
        };
    // The pregnancy's charts: the prenatal controls' curves of the patient's history.
    acGrafica = addAction(QStringLiteral("acGrafica"), QStringLiteral("Gráficas"), QStringLiteral("graph"));
    acGrafica->setExecuteHandler([this](Action&) { acGraficaExecute(); });
    FormControls::onChange(ctl("MetodoIVE"), this, [this] { IncluirItems(); });
    bindHistory(inte::kReglas, true);
    IncluirItems();
}

ClinicalDataModule* TfrmCareRouteFormsInte::createDataModule()
{
    ClinicalDataModule* dm = MaternalRecordForm::createDataModule();
    dm->addDataSets({{.name = QStringLiteral("tbHijos"),
                      .fields = {{QStringLiteral("ProductoId"), ftInteger},
                                 {QStringLiteral("IngresoId"), ftInteger},
                                 {QStringLiteral("NovedadId"), ftInteger},
                                 {QStringLiteral("FCF"), ftFloat},
                                 {QStringLiteral("Situacion"), ftString, 6},
                                 {QStringLiteral("Presentacion"), ftString, 6},
                                 {QStringLiteral("Posicion"), ftString, 6},
                                 {QStringLiteral("Movimiento"), ftString, 6},
                                 {QStringLiteral("Sexo"), ftString, 2},
                                 {QStringLiteral("Monitoreo"), ftMemo},
                                 {QStringLiteral("Observacion"), ftMemo}}},
                     {.name = QStringLiteral("tbHijosCtl")}});
    return dm;
}

void TfrmCareRouteFormsInte::afterOpeningCall()
{
    MaternalRecordForm::afterOpeningCall();
    TClientDataSet* hijos = dataset(QStringLiteral("tbHijos"));
    if (!hijos->Active())
        hijos->CreateDataSet();
    dsControles->SetDataSet(dmCareRoute()->tbControl);
    dsHijosCtl->SetDataSet(dataset(QStringLiteral("tbHijosCtl")));
    dsHijos->SetDataSet(hijos);
    hijos->AfterScroll = [this](TClientDataSet&) { ActualizarProducto(); };
}

void TfrmCareRouteFormsInte::leerControles(TTCPClient& ACall, const QString& AControles, const QString& AIndice)
{
    TClientDataSet* control = dmCareRoute()->tbControl;
    // The controls shown stay until the reply is in: a read that fails leaves them.
    if (AControles.isEmpty())
        ACall.ExecuteUpdate();
    control->Close();
    ACall.getDataSet(control, nullptr, AControles, false, true);
    if (control->Active() && control->FindField(AIndice))
        control->SetIndexFieldNames(AIndice);
    TClientDataSet* productos = dataset(QStringLiteral("tbHijosCtl"));
    productos->Close();
    ACall.getDataSet(productos, nullptr, QStringLiteral("ControlH"), false, true);
}

void TfrmCareRouteFormsInte::nuevoRegistroMiembro()
{
    const QDateTime hoy(FFechaIni.date(), QTime(0, 0));
    if (FTipoConsId == 1) {
        FormControls::setValue(ctl("ControlNro"), 1);
        FormControls::setValue(ctl("FPP"), QVariant());
    } else {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getControlesCpnXHist"), QStringLiteral("THospitalInf"));
        call->AddParam(QStringLiteral("HistoriaId"), ingresoText(QStringLiteral("HistoriaId")).toInt());
        call->AddParam(QStringLiteral("ProgPypId"), ingresoText(QStringLiteral("ProgPyPId")).toInt());
        // The last control's products continue in this one.
        TClientDataSet* tb = dmCareRoute()->tbTrabajo;
        tb->Close();
        call->getDataSet(tb);
        cargarProductos(*tb);
        leerControles(*call.operator->(), QStringLiteral("control"), QStringLiteral("controlNro"));
        TClientDataSet* control = dmCareRoute()->tbControl;
        if (control->Active() && !control->IsEmpty()) {
            control->Last();
            FormControls::setValue(ctl("ControlNro"), inte::campo(control, "ControlNro").toInt() + 1);
            TField* fpp = control->FindField(QStringLiteral("fpp"));
            if (FormControls::valueText(ctl("FPP")).trimmed().isEmpty() && fpp && !fpp->IsNull())
                FormControls::setValue(ctl("FPP"), QDateTime(fpp->AsDateTime().date(), QTime(0, 0)));
        }
    }
    FormControls::setValue(ctl("FechaControl"), hoy);
}

void TfrmCareRouteFormsInte::readLoadReply(TTCPClient& ACall)
{
    // The record's products as they were saved: a reply without them leaves none (a view read
    // again after its edit does not keep the products read before).
    TClientDataSet* hijos = dataset(QStringLiteral("tbHijos"));
    TClientDataSet* tb = dmCareRoute()->tbTrabajo;
    tb->Close();
    ACall.getDataSet(tb, nullptr, QStringLiteral("Productos"), false, true);
    hijos->AfterScroll = nullptr;
    cargarProductos(*tb);
    hijos->AfterScroll = [this](TClientDataSet&) { ActualizarProducto(); };
}

void TfrmCareRouteFormsInte::cargarProductos(TClientDataSet& AOrigen)
{
    TClientDataSet* hijos = dataset(QStringLiteral("tbHijos"));
    if (!hijos->Active())
        hijos->CreateDataSet();
    hijos->EmptyDataSet();
    if (AOrigen.Active())
        for (AOrigen.First(); !AOrigen.Eof(); AOrigen.Next()) {
            hijos->Append();
            for (int i = 0; i < hijos->FieldCount(); ++i) {
                TField* destino = hijos->Fields(i);
                if (TField* origen = AOrigen.FindField(destino->FieldName()); origen && !origen->IsNull())
                    copyFieldValue(origen, destino);
            }
            hijos->Post();
        }
    hijos->First();
}

void TfrmCareRouteFormsInte::CargarDatosForm()
{
    MaternalRecordForm::CargarDatosForm();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getControlesCpnXIng"), QStringLiteral("THospitalInf"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        leerControles(*call.operator->(), QString(), QStringLiteral("controlnro"));
    }
    ActualizarProducto();
}

void TfrmCareRouteFormsInte::ValidarDatosEntrada()
{
    // The box keeps what was typed when its week was refused on leaving: it is checked
    // again, so the record never goes with a week outside 1 to 42.
    if (DataEditor* semana = DataEditor::of(findChild<QWidget*>(QStringLiteral("SemanaGestacion"))))
        recheckCodeBox(*semana);
    MaternalRecordForm::ValidarDatosEntrada();
}

void TfrmCareRouteFormsInte::MostrarDatosForm()
{
    MaternalRecordForm::MostrarDatosForm();
    ActualizarProducto();
}

void TfrmCareRouteFormsInte::IncluirItems()
{
    auto* tipo = findChild<ImageComboBox*>(QStringLiteral("TipoMetodoIVE"));
    if (!tipo)
        return;
    // The type chosen stays while the new method offers it; a type of the other method is
    // not kept behind the new list (it would be saved with a method it does not belong to).
    const QString elegido = FormControls::valueText(tipo);
    ImageComboItems& items = tipo->Items();
    items.Clear();
    if (FormControls::valueText(ctl("MetodoIVE")) == QLatin1String("Q")) {
        items.Add(QStringLiteral("Aspiración Endouterina Manual"), QStringLiteral("AEM"));
        items.Add(QStringLiteral("Aspiración Endouterina Eléctrica"), QStringLiteral("AEE"));
        items.Add(QStringLiteral("Dilatación y Curetaje"), QStringLiteral("DC"));
    } else {
        items.Add(QStringLiteral("Mifepristona + Misoprostol"), QStringLiteral("MM"));
        items.Add(QStringLiteral("Misoprostol solo"), QStringLiteral("MS"));
    }
    if (!elegido.isEmpty())
        FormControls::setValue(tipo, elegido);
}

void TfrmCareRouteFormsInte::acGraficaExecute()
{
    StringList params{QStringLiteral("HistoriaId=") + ingresoText(QStringLiteral("HistoriaId")),
                      QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                      QStringLiteral("NovedadId=") + QString::number(FNovedadId)};
    OpenNewForm(QStringLiteral("PREVENTIONFORMS.BPL"), QStringLiteral("TfrmPreventionFormsPreNGrfs"), &params, {});
}

void TfrmCareRouteFormsInte::acProductoExecute(int ATag)
{
    PrenatalProducts::edit(*this, dataset(QStringLiteral("tbIngreso")), dataset(QStringLiteral("tbHijos")), ATag,
                           [this] { ActualizarProducto(); });
}

void TfrmCareRouteFormsInte::ActualizarProducto()
{
    PrenatalProducts::show(this, dmLocal ? dmLocal->dataset(QStringLiteral("tbHijos")) : nullptr);
}

void TfrmCareRouteFormsInte::saveCheckConditions(SaveChecks& AChecks)
{
    MaternalRecordForm::saveCheckConditions(AChecks);
    TClientDataSet* control = dmCareRoute()->tbControl;
    AChecks
        .rule("semanaAnterior",
              [this, control] {
                  if (FOperation != rcAdd || !control->Active() || control->IsEmpty())
                      return false;
                  control->Last();
                  return numero("SemanaGestacion") < inte::campo(control, "semanagestacion").toDouble();
              })
        .rule("fumControl", [this] { return inte::dia(ctl("FechaControl")) < inte::dia(ctl("FUM")); })
        .rule("fppControl", [this] { return inte::dia(ctl("FechaControl")) > inte::dia(ctl("FPP")); })
        .ruleText("productos", [this] {
            bool entero = false;
            const int semanas = FormControls::valueText(ctl("SemanaGestacion")).trimmed().toInt(&entero);
            return PrenatalChecks::productsGap(this, *dataset(QStringLiteral("tbHijos")), entero ? semanas : 0);
        });
}
