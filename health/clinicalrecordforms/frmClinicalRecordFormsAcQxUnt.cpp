#include "health/clinicalrecordforms/frmClinicalRecordFormsAcQxUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/LineEditorMode.h"
#include "health/clinicalrecordforms/AnaesthesiaGrid.h"
#include "health/clinicalrecordforms/ClinicalRecordFormsForms.h"
#include "health/clinicalrecordforms/SurgicalLines.h"
#include "health/clinicalrecordforms/dmClinicalRecordFormsUnt.h"
#include "health/common/HealthChecks.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QGroupBox>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

TfrmBase* newTfrmClinicalRecordFormsAcQx(QObject* AOwner) { return new TfrmClinicalRecordFormsAcQx(AOwner); }

namespace {

using K = LayoutKind;
using FormControls::valueText;
using FormHelpers::fieldInt;
using FormHelpers::fieldText;

QString qxText(const char* s) { return QString::fromUtf8(s); }

// Groups of the intervention page that are worked one at a time, each on a sheet of its
// own (the group's caption on the tab).
void qxSubPages(QWidget* APage, const char* AName, std::initializer_list<std::pair<const char*, const char*>> AGroups)
{
    QVBoxLayout* content = RecordLayout::pageContent(APage);
    if (!content)
        return;
    auto* pc = new PageControl(content->parentWidget(), qxText(AName));
    int at = -1;
    for (const auto& [group, sheet] : AGroups) {
        QWidget* box = APage->findChild<QWidget*>(qxText(group));
        if (!box)
            continue;
        const int index = content->indexOf(box);
        if (at < 0 || (index >= 0 && index < at))
            at = index;
        content->removeWidget(box);
        auto* titled = qobject_cast<QGroupBox*>(box);
        TabSheet* ts = pc->addSheet(qxText(sheet), titled ? titled->title() : QString());
        auto* v = new QVBoxLayout(ts);
        v->setContentsMargins(2, 2, 2, 2);
        if (titled)
            titled->setTitle(QString());
        box->setParent(ts);
        v->addWidget(box);
        v->addStretch(1);
    }
    content->insertWidget(std::max(at, 0), pc);
}

const QString kLibraryQx = QStringLiteral("CLINICALRECORDFORMS.BPL");
const QString kStatementQx = QStringLiteral("PATIENTSTATEMENT.BPL");

const char* const kTipoDx = "Impresión Diagnóstica=1|Confirmado Nuevo=2|Confirmado Repetido=3";
const char* const kSiNoQx = "Si=SI|No=NO";

const LayoutRow kAcQx[] = {
    {K::Page, "tsDiagnostico", " Diagnóstico "},
    {K::Group, "gbPreOperatorio", "Pre-Operatorio"},
    {K::Lookup, "DiagnosticoPpal", "Diagnóstico Principal * :", nullptr, 1},
    {K::Label, "NomDiagnosticoPpal", nullptr, nullptr, 1},
    {K::List, "TipoDiagnostico", "Tipo Diagnóstico Principal * :", kTipoDx, 1},
    {K::Lookup, "DiagnosticoRel1", "Diagnóstico Relacionado :", nullptr, 1},
    {K::Label, "NomDiagnosticoRel1", nullptr, nullptr, 1},
    {K::Memo, "dbObservacionPre", "Observaciones :", nullptr, 1},
    {K::Group, "gbPostOperatorio", "Post-Operatorio"},
    {K::Lookup, "DiagnosticoSal", "Diagnóstico Principal * :", nullptr, 1},
    {K::Label, "NomDiagnosticoSal", nullptr, nullptr, 1},
    {K::List, "TipoDiagnosticoSal", "Tipo Diagnóstico Principal * :", kTipoDx, 1},
    {K::Lookup, "DiagnosticoSal1", "Diagnóstico Complicación :", nullptr, 1},
    {K::Label, "NomDiagnosticoSal1", nullptr, nullptr, 1},
    {K::List, "FinalidadProcedimiento", "Finalidad del Procedimiento * :",
     "01. Diagnóstico=01|02. Terapéutico=02|03. Protección Específica=03|04. Detección Temprana de Enfermedad General=04|"
     "05. Detección Temprana de Enfermedad Profesional=05",
     1, 0, "02"},
    {K::List, "TipoPersonalAtn", "Personal que Atiende * :",
     "01. Médico Especialista=01|02. Médico General=02|03. Enfermero(a)=03|04. Auxiliar de Enfermería=04|05. Otro=05", 1, 0,
     "01"},
    {K::Lookup, "PersonalAtn", "¿Quién ? :", nullptr, 1},
    {K::Label, "NombrePersonalAtn", nullptr, nullptr, 1},
    {K::Memo, "dbObservacionPost", "Observación :", nullptr, 1},

    {K::Page, "tsIntervencion", " Intervención Practicada "},
    {K::Group, "gbGrupoQx", " Grupo Quirúrgico "},
    {K::Lookup, "CirujanoQx1", "Cirujano :", nullptr, 1},
    {K::Label, "NombreCirujanoQx1", nullptr, nullptr, 1},
    {K::Lookup, "AyudanteQx2", "2 Ayudante :", nullptr, 1},
    {K::Label, "NombreAyudanteQx2", nullptr, nullptr, 1},
    {K::Lookup, "AnestesiologoQx", "Anestesiólogo :", nullptr, 1},
    {K::Label, "NombreAnestesiologoQx", nullptr, nullptr, 1},
    {K::Label, "CirujanoId", nullptr, nullptr, 1},
    {K::Label, "AnestesiologoId", nullptr, nullptr, 1},
    {K::Flag, "NoReqAnestesiologo", "El Acto Quirúrgico no requiere Anestesiólogo", nullptr, 1},
    {K::Group, "gbGrupoQx2", " Grupo Quirúrgico 2 "},
    {K::Lookup, "CirujanoQx2", "Cirujano 2 :", nullptr, 1},
    {K::Label, "NombreCirujanoQx2", nullptr, nullptr, 1},
    {K::Lookup, "AyudanteQx3", "3 Ayudante :", nullptr, 1},
    {K::Label, "NombreAyudanteQx3", nullptr, nullptr, 1},
    {K::Lookup, "OtroQx", "Otro :", nullptr, 1},
    {K::Label, "NombreOtroQx", nullptr, nullptr, 1},
    {K::Group, "gbDatosIntervencion", " Datos de la Intervención "},
    {K::Date, "FechaInterven", "Fecha Inicio :", nullptr, 1},
    {K::Time, "HoraInicio", nullptr, nullptr, 1},
    {K::Date, "FechaIntervenFin", "Fecha Finalización :", nullptr, 1},
    {K::Time, "HoraFinal", nullptr, nullptr, 1},
    {K::List, "TipoAnestesia", "Tipo Anestesia :", nullptr, 1},
    {K::List, "FormaActo", "Forma del Acto *  :",
     "1. Unico o Unilateral=1|2. Múltiple o bilatera, misma vía, diferente especialista=2|"
     "3. Múltiple o bilateral, misma vía, igual especialista=3|4. Múltiple o bilateral, diferente vía, diferente especialidad=4|"
     "5. Múltiple o bilateral, diferente vía, igual especialidad=5",
     1},
    {K::List, "Herida", "Herida :", "Limpia=L|Limpia Contaminada=LC|Contaminada=C|Sucia=S", 1},
    {K::Group, "gbComplementarios", " Registros Complementarios "},
    {K::Text, "Pocision", "Pocisión Paciente :", nullptr, 1},
    {K::Text, "cxTextEdit1", "Recuento Compresas :", nullptr, 1},
    {K::Text, "Sangrado", "Sangrado :", nullptr, 1},
    {K::List, "Enviado", "Envíado a Anatomía Patológica :", "Si|No", 1},
    {K::Memo, "ObservacionesCom", "Observaciones :", nullptr, 1},
    {K::Group, "gbDescripcion", nullptr},
    {K::Memo, "dbHallazgos", "Hallazgos Operatorios", nullptr, 1},
    {K::Memo, "dbProcedimientos", "Descripción Quirúrgica", nullptr, 1},
    {K::Memo, "dbTejidos", "Tejidos enviados a anatomía y Patología :", nullptr, 1},
    {K::Memo, "dbComplicaciones", "Complicaciones :", nullptr, 1},
    {K::Memo, "dbNOPOS", "Insumos NO POS", nullptr, 1},
    {K::Memo, "dbHemoderivados", "Hemoderivados", nullptr, 1},
    {K::Memo, "dbEquipo", "Equipo Utilizado", nullptr, 1},
    {K::Memo, "dbMaterial", "Material Utilizado :", nullptr, 1},

    {K::Page, "tsHojaGastos", " Hoja de Gastos "},

    {K::Page, "tsAnestesia", " Registro de Anestesia "},
    {K::Group, "gbAnestesia", nullptr},
    {K::Date, "FechaIniAnest", "Fecha Inicio :", nullptr, 1},
    {K::Time, "HoraIniAnest", nullptr, nullptr, 1},
    {K::Date, "FechaFinAnest", "Fecha Finalización :", nullptr, 1},
    {K::Time, "HoraFinAnest", nullptr, nullptr, 1},
    {K::Number, "Peso", "Peso (Kg) :", nullptr, 1},
    {K::List, "ANPosicion", "Posición Paciente :",
     "Decubito Supino=SUP|Decubito Prono=PRO|Litotomia=LIT|Decubito Lateral Derecho=DLD|Decubito Lateral Izquierdo=DLI|"
     "Fowler=FOW|Trendelemburg=TRE",
     1},
    // The first two codes repeat the position's: stored records use them.
    {K::List, "ANDestino", "Destino :", "UCI=SUP|Recuperación=PRO|Traslado a otra clínica=TRA", 1},
    {K::Number, "Talla", "Talla (cms) :", nullptr, 1},
    {K::Text, "ANTipoIntubacion", "Tipo Intubación :", nullptr, 1},
    {K::Memo, "ANAnestesia", "Anestesia :", nullptr, 1},
    {K::Memo, "ANVentilacion", "Vía Aérea y Ventilación :", nullptr, 1},
    {K::Memo, "ANObservaciones", "Observaciones :", nullptr, 1},
    {K::Memo, "ANComplicaciones", "Complicaciones :", nullptr, 1},
    {K::Group, "gbMaquina", " Verificación de la Máquina "},
    {K::Choice, "ANRegularesPre", "Reguladores de Presión :", kSiNoQx, 1, 0, nullptr, 2},
    {K::Choice, "ANControlFlujo", "Sistema control flujo :", kSiNoQx, 1, 0, nullptr, 2},
    {K::Choice, "ANFlujometros", "Flujómetros :", kSiNoQx, 1, 0, nullptr, 2},
    {K::Choice, "ANVaporizadores", "Vaporizadores :", kSiNoQx, 1, 0, nullptr, 2},
    {K::Choice, "ANSalidaGases", "Salida común gases :", kSiNoQx, 1, 0, nullptr, 2},
    {K::Choice, "ANPasoOxi", "Paso rápido oxígeno :", kSiNoQx, 1, 0, nullptr, 2},
    {K::Choice, "ANSuministroOxi", "Alarmas suministro oxígeno :", kSiNoQx, 1, 0, nullptr, 2},
    {K::Choice, "ANCircuitoResp", "Circuito respiratorio :", kSiNoQx, 1, 0, nullptr, 2},
    {K::Choice, "ANFuenteEnergia", "Fuente de energía emergencia :", kSiNoQx, 1, 0, nullptr, 2},
    {K::Choice, "ANManualUsuario", "Manual de instrucción usuario :", kSiNoQx, 1, 0, nullptr, 2},
    {K::Choice, "ANRedGases", "Conexión red gases medicinales :", kSiNoQx, 1, 0, nullptr, 2},
    {K::Choice, "ANConexionMaquina", "Conexión de tubería máquina anestesia :", kSiNoQx, 1, 0, nullptr, 2},
};

// The seven staff boxes and the labels of their names.
const struct StaffQx {
    const char* box;
    const char* label;
} kStaffQx[] = {
    {"CirujanoQx1", "NombreCirujanoQx1"}, {"AyudanteQx2", "NombreAyudanteQx2"}, {"AnestesiologoQx", "NombreAnestesiologoQx"},
    {"CirujanoQx2", "NombreCirujanoQx2"}, {"AyudanteQx3", "NombreAyudanteQx3"}, {"OtroQx", "NombreOtroQx"},
    {"PersonalAtn", "NombrePersonalAtn"},
};

const SaveCheck kQxChecks[] = {
    {SaveCheck::Required, "CirujanoQx1", "No se ha especificado el Cirujano"},
    {.kind = SaveCheck::Required, .control = "AnestesiologoQx", .message = "No se ha especificado el Anestesiologo",
     .when = "anestesiologo"},
    {.kind = SaveCheck::Required, .control = "TipoAnestesia", .message = "No se ha especificado la Anestesia",
     .when = "anestesiologo"},
    {SaveCheck::Required, "FechaInterven", "No se ha especificado la fecha de inicio de la intervención"},
    {SaveCheck::Required, "FechaIntervenFin", "No se ha especificado la fecha de Finalizacion de la intervención"},
    {SaveCheck::Required, "FormaActo", "No se ha especificado la forma del acto"},
    {SaveCheck::Required, "Herida", "No se ha especificado un valor para \"Herida\""},
    {.kind = SaveCheck::Rule, .control = "Procedimiento",
     .message = "No se ha especificado ningún procedimiento para el Acto Quirúrgico", .rule = "sinLineas"},
    {.kind = SaveCheck::Rule, .control = "Procedimiento", .rule = "sinTarifa"},
    {.kind = SaveCheck::Rule, .control = "FechaInterven",
     .message = "La Fecha Inicio de la Intervención no puede ser inferior a la fecha del ingreso", .rule = "inicioAntesIngreso"},
    {.kind = SaveCheck::Rule, .control = "FechaIntervenFin",
     .message = "La Fecha Finalización  de la Intervención no puede ser inferior a la fecha del ingreso",
     .rule = "finAntesIngreso"},
    {.kind = SaveCheck::Rule, .control = "FechaIntervenFin",
     .message = "La Fecha Finalizacion de la Intervención no puede ser inferior a la Fecha del Inicio",
     .rule = "finAntesInicio"},
    {SaveCheck::Required, "DiagnosticoPpal", "No se ha especificado el diagnóstico Principal Pre-Operatorio"},
    {SaveCheck::Required, "TipoDiagnostico", "No se ha especificado el tipo de diagnóstico Pre-Operatorio"},
    {SaveCheck::Required, "DiagnosticoSal", "No se ha especificado el diagnóstico Pos Operatorio"},
    {SaveCheck::Required, "TipoDiagnosticoSal", "No se ha especificado el tipo de diagnóstico Pos Operatorio"},
    {SaveCheck::Required, "FinalidadProcedimiento", "No se ha especificado la finalidad del procedimiento"},
    {SaveCheck::Required, "PersonalAtn", "No se ha especificado el tipo personal que atiende"},
};

const SaveCheck kAnestesiaChecks[] = {
    {.kind = SaveCheck::Rule, .control = "FechaFinAnest",
     .message = "La Fecha Finalizacion de la Anestesia no puede ser inferior a la Fecha del Inicio", .rule = "anestesiaInvertida"},
    {.kind = SaveCheck::Rule, .control = "FechaFinAnest", .message = "El tiempo de Anestesía no puede ser mayor a 24hrs",
     .rule = "anestesiaLarga"},
};

const CareEventSpec kAcQxSpec{
    .className = QStringLiteral("TfrmClinicalRecordFormsAcQx"),
    .caption = QStringLiteral("Informe Quirúrgico"),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .editLibrary = QStringLiteral("CLINICALRECORDFORMS.BPL"),
    .defaultFormId = 23,
    .openMethod = QStringLiteral("getParamsActoQx"),
    .openParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::NovedadIn)},
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("Detalle"), QStringLiteral("tbDetalle")),
                    careCombo(QStringLiteral("TipoAnest"), QStringLiteral("TipoAnestesia"), QStringLiteral("Nombre"),
                              QStringLiteral("ValorInt")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careServerTime(QStringLiteral("FechaSys")),
                    careTable(QStringLiteral("Anestesia"), QStringLiteral("tbAnestesia")),
                    careTable(QStringLiteral("DataCons"), QStringLiteral("tbVariable"))},
    .loadMethod = QStringLiteral("getNovedadDataQx"),
    .saveMethod = QStringLiteral("guardarNovedadDetalleQx"),
    .saveParams = {careMember(QStringLiteral("FormDetId")), careParam(CareParam::IngresoId), careParam(CareParam::NovedadId),
                   careParam(CareParam::NovedadIn), careParam(CareParam::ItemId), careParam(CareParam::Operacion),
                   careParam(CareParam::FormId), careParam(CareParam::FechaIni), careParam(CareParam::DatosForm),
                   careDataSet(QStringLiteral("Detalle"), QStringLiteral("tbDetalle")),
                   careDataSet(QStringLiteral("Anestesia"), QStringLiteral("tbAnestesia")),
                   careMember(QStringLiteral("RecordAnest")), careMember(QStringLiteral("HistoriaId"))},
    .printMethod = QStringLiteral("getDatosEmpresa"),
    .printResults = {careTable(QStringLiteral("result"), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("PATIENTADMISSIONACQX"),
    .reportDataSets = careRecordReportData({{QStringLiteral("Procedimientos"), QStringLiteral("tbDetalle")},
                                            {QStringLiteral("Profesional"), QStringLiteral("tbProfesional")}}),
    .lockNoun = QStringLiteral("El Informe Quirurgico"),
    .forceViewWhenClosed = false,
    .editRule = CareEditRule::Always,
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .clearDiagnosisLabel = false,
    // Every design of the record, the sheet's included, asks "DSG"; "Modificar Atención" asks "MED".
    .rights = {{.option = QStringLiteral("DSG"),
                .actions = {QStringLiteral("acDiseno"), QStringLiteral("acDisenoAnes"), QStringLiteral("acDisenoPat")}},
               {.option = QStringLiteral("MED"), .actions = {QStringLiteral("acEditar")}}},
    .checks = kQxChecks,
    .diagnoses = {{QStringLiteral("DiagnosticoPpal"), QStringLiteral("NomDiagnosticoPpal")},
                  {QStringLiteral("DiagnosticoRel1"), QStringLiteral("NomDiagnosticoRel1")},
                  {QStringLiteral("DiagnosticoSal"), QStringLiteral("NomDiagnosticoSal")},
                  {QStringLiteral("DiagnosticoSal1"), QStringLiteral("NomDiagnosticoSal1")}},
    .prefill = {CarePrefill::MemberDefaults},
    .historyBar = false,
    .attentionTime = false,
    .registroPage = false,
    .focusControl = QStringLiteral("CirujanoQx1"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
    .designApart = false,
};

const LineEditorOpener kLineaQx{.library = kLibraryQx,
                                .cls = QStringLiteral("TfrmClinicalRecordFormsQxEd"),
                                .line = {.rowName = QStringLiteral("Detalle"), .resultName = QStringLiteral("Producto")}};

const struct ColumnaQx {
    const char* field;
    const char* caption;
    int width;
    const char* format;
} kColumnasDetalle[] = {
    {"ItemId", "Item", 40, "0"},
    {"CodigoProd", "Código", 80, nullptr},
    {"NombreProd", "Descrirpción del Procedimiento", 320, nullptr},
    {"CodigoTar", "Tarifa", 80, nullptr},
    {"Cantidad", "Cant.", 50, "0"},
},
  kColumnasDespacho[] = {
      {"CodigoProd", "Producto", 70, nullptr},
      {"NombreProd", "Nombre medicamento / Material", 260, nullptr},
      {"LoteNro", "Lote Número", 80, nullptr},
      {"Recibido", "Recibido", 70, "#,0.00;-#,0.00"},
      {"Consumo", "Consumido", 70, "#,0.00;-#,0.00"},
      {"Administrado", "Estado Cuenta", 70, "#,0.00;-#,0.00"},
      {"Devuelto", "Devuelto", 70, "#,0.00;-#,0.00"},
      {"Facturado", "Facturado", 70, "#,0.00;-#,0.00"},
      {"Cantidad", "Saldo", 70, "#,0.00;-#,0.00"},
};

void addColumnsQx(GridView* AGrid, const QString& APrefix, std::span<const ColumnaQx> AColumns)
{
    for (const ColumnaQx& c : AColumns) {
        GridColumn* col = AGrid->addColumn(APrefix + qxText(c.field), qxText(c.field), qxText(c.caption), c.width);
        if (c.format) {
            col->DisplayFormat = qxText(c.format);
            col->Alignment = Qt::AlignRight | Qt::AlignVCenter;
        }
    }
}

// A button of a bar with a drop-down of the actions (nullptr: a separator). With a
// caption it only drops the list down (a submenu); without one it is a print button,
// running the first action when pressed.
QToolButton* menuButtonQx(QWidget* AParent, const QString& AName, const QList<QAction*>& AItems,
                          const QString& ACaption = QString())
{
    auto* button = new QToolButton(AParent);
    button->setObjectName(AName);
    if (ACaption.isEmpty())
        button->setDefaultAction(AItems.first());
    else
        button->setText(ACaption);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto* menu = new QMenu(button);
    for (QAction* a : AItems) {
        if (a)
            menu->addAction(a);
        else
            menu->addSeparator();
    }
    button->setMenu(menu);
    button->setPopupMode(ACaption.isEmpty() ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup);
    return button;
}

} // namespace

TfrmClinicalRecordFormsAcQx::TfrmClinicalRecordFormsAcQx(QObject* AOwner) : CareEventForm(kAcQxSpec, AOwner)
{
    acEditar->setText(QStringLiteral("Modificar Atención"));
    acEditar->setExecuteHandler([this](Action&) { acModificarExecute(); });
    acImprimir->setText(QStringLiteral("Imprimir Atención"));
    acPreliminar->setText(QStringLiteral("Presentación Preliminar"));
    acDiseno->setText(QStringLiteral("Modificar Diseño"));
    // The other prints of the record, each with its preview and design.
    const struct {
        const char* name;
        const char* caption;
        int tag;
        bool anestesia;
    } prints[] = {
        {"acImprimirAnes", "Imprimir Anestesia", 0, true}, {"acPreliminarAnes", "Presentación Preliminar", 1, true},
        {"acDisenoAnes", "Modificar Diseño", 2, true},     {"acImprimirPat", "Imprimir Patología", 0, false},
        {"acPreliminarPat", "Presentación Preliminar", 1, false}, {"acDisenoPat", "Modificar Diseño", 2, false},
    };
    for (const auto& p : prints) {
        Action* a = addAction(qxText(p.name), qxText(p.caption), p.tag == 0 ? QStringLiteral("print") : QString(), p.tag);
        if (p.anestesia)
            a->setExecuteHandler([this](Action& act) { acImprimirAnesExecute(act.Tag()); });
        else
            a->setExecuteHandler([this](Action& act) { acImprimirPatExecute(act.Tag()); });
    }

    buildPages(RecordLayout(kAcQx));
    tsDiagnostico = FormControls::control(this, QStringLiteral("tsDiagnostico"));
    tsIntervencion = FormControls::control(this, QStringLiteral("tsIntervencion"));
    tsHojaGastos = FormControls::control(this, QStringLiteral("tsHojaGastos"));
    tsAnestesia = FormControls::control(this, QStringLiteral("tsAnestesia"));
    for (const char* hidden : {"CirujanoId", "AnestesiologoId"}) {
        QWidget* w = FormControls::control(this, qxText(hidden));
        w->hide();
        if (QLabel* l = FormControls::labelOf(w))
            l->hide();
    }
    buildProcedures();
    qxSubPages(tsIntervencion, "pcGrupoQx", {{"gbGrupoQx", "tsGrupoQx"}, {"gbGrupoQx2", "tsGrupoQx2"}});
    qxSubPages(tsIntervencion, "pcDatosQx",
               {{"gbDatosIntervencion", "tsDatosIntervencion"}, {"gbComplementarios", "tsComplementarios"}});
    qxSubPages(tsIntervencion, "pcProcedimientos", {{"gbProcedimientos", "tsProcedimientos"}});
    buildExpenseSheet();

    FormControls::onChange(FormControls::control(this, QStringLiteral("NoReqAnestesiologo")), this,
                           [this] { NoReqAnestesiologoClick(); });
    for (const auto& [box, edited] : {std::pair{"FechaIniAnest", false}, {"HoraIniAnest", false}, {"FechaFinAnest", true},
                                      {"HoraFinAnest", true}})
        FormControls::onChange(FormControls::control(this, qxText(box)), this, [this, end = edited] {
            if (!FOpening && !FRebuilding)
                guarded([this, end] { FechaIniAnestExit(end ? anaesthesia::Edited::End : anaesthesia::Edited::Start); });
        });
    connect(pcAtencion, &QTabWidget::currentChanged, this, [this] {
        if (!FOpening)
            guarded([this] { pcAtencionChange(); });
    });
}

TfrmClinicalRecordFormsAcQx::~TfrmClinicalRecordFormsAcQx()
{
    // The grid's widgets go with the form; its dataset first stops feeding them.
    FOpening = true;
    FGrid.reset();
}

ClinicalDataModule* TfrmClinicalRecordFormsAcQx::createDataModule()
{
    auto* dm = new TdmClinicalRecordForms(this);
    dm->addDataSets({{.name = QStringLiteral("tbDespacho")}});
    return dm;
}

void TfrmClinicalRecordFormsAcQx::buildProcedures()
{
    QVBoxLayout* content = RecordLayout::pageContent(tsIntervencion);
    QWidget* host = content ? content->parentWidget() : tsIntervencion;
    auto* grupo = new QGroupBox(QStringLiteral("Procedimientos"), host);
    grupo->setObjectName(QStringLiteral("gbProcedimientos"));
    auto* v = new QVBoxLayout(grupo);
    const struct {
        const char* name;
        const char* caption;
        const char* image;
    } acciones[] = {{"acNuevoP", "Nuevo", "New"}, {"acEditarP", "Editar", "Edit"}, {"acEliminarP", "Eliminar", "Delete"}};
    auto* bar = new ToolBar(grupo, QStringLiteral("mnProcedimientos"));
    bar->setWindowTitle(QStringLiteral("Procedimientos"));
    int tag = 0;
    for (const auto& a : acciones) {
        Action* act = addAction(qxText(a.name), qxText(a.caption), qxText(a.image), tag++);
        act->setExecuteHandler([this](Action& x) { acNuevoPExecute(x.Tag()); });
        if (tag > 1)
            act->setUpdateHandler([this](Action& x) { x.setEnabled(x.hasExecuteHandler() && GridHaveRecords(Procedimiento, false)); });
        bar->addAction(act);
    }
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    Procedimiento = new GridView(grupo, QStringLiteral("Procedimiento"));
    Procedimiento->setDataSource(dsDetalle);
    addColumnsQx(Procedimiento, QStringLiteral("tvDetalle"), kColumnasDetalle);
    Procedimiento->setMinimumHeight(140);
    v->addWidget(bar);
    v->addWidget(Procedimiento);
    if (content)
        content->insertWidget(3, grupo);
}

void TfrmClinicalRecordFormsAcQx::buildExpenseSheet()
{
    auto* v = RecordLayout::pageContent(tsHojaGastos);
    QWidget* host = v ? v->parentWidget() : tsHojaGastos;
    const struct {
        const char* name;
        const char* caption;
        int tag;
        const char* image = "";
    } acciones[] = {
        {"acSolicitaMat", "Solicitar Materiales", 0},  {"acAsociarTr", "Asociar Traslado", 0},
        {"acDevolver", "Devolver a Farmacia", 0},      {"acConsumir", "Consumir en Procedimiento", 0},
        {"acFacturar", "A Estado de Cuenta", 0},       {"acImprimirHG", "Hoja de Medicamentos", 0},
        {"acPreliminarHG", "Presentación Preliminar", 1}, {"acDisenoHG", "Modificar Diseño", 2},
        {"acImprimirHGD", "Hoja Gastos Detalle", 0},   {"acPreliminarHGD", "Preliminar Hoja Gastos Detalle", 1},
        {"acDisenoHGD", "Modificar Diseño Detalle", 2}, {"acExcel", "Copiar a Excel", 0, "excel"},
    };
    QHash<QString, Action*> a;
    for (const auto& x : acciones)
        a.insert(qxText(x.name), addAction(qxText(x.name), qxText(x.caption), qxText(x.image), x.tag));
    a["acSolicitaMat"]->setExecuteHandler([this](Action&) { acSolicitaMatExecute(); });
    a["acAsociarTr"]->setExecuteHandler([this](Action&) { acAsociarTrExecute(); });
    a["acDevolver"]->setExecuteHandler([this](Action&) { acMovimientoExecute(QStringLiteral("D")); });
    a["acConsumir"]->setExecuteHandler([this](Action&) { acMovimientoExecute(QStringLiteral("C")); });
    a["acFacturar"]->setExecuteHandler([this](Action&) { acMovimientoExecute(QStringLiteral("F")); });
    for (const char* n : {"acImprimirHG", "acPreliminarHG", "acDisenoHG"})
        a[qxText(n)]->setExecuteHandler([this](Action& x) { acImprimirHGExecute(false, x.Tag()); });
    for (const char* n : {"acImprimirHGD", "acPreliminarHGD", "acDisenoHGD"})
        a[qxText(n)]->setExecuteHandler([this](Action& x) { acImprimirHGExecute(true, x.Tag()); });
    a["acExcel"]->setExecuteHandler([this](Action&) { acExcelExecute(); });

    auto* bar = new ToolBar(host, QStringLiteral("mnInventario"));
    bar->setWindowTitle(QStringLiteral("Inventario"));
    FormHelpers::addMenuButton(bar, QStringLiteral("btFarmacia"), QStringLiteral("Farmacia"),
                               {a["acSolicitaMat"], a["acAsociarTr"], a["acDevolver"]}, QStringLiteral("edit"));
    bar->addSeparator();
    FormHelpers::addMenuButton(bar, QStringLiteral("btAdministracion"), QStringLiteral("Administración"),
                               {a["acConsumir"], a["acFacturar"]}, QStringLiteral("book"));
    bar->addSeparator();
    // The sheet's print button: pressed, it prints the medicines' sheet; its drop-down
    // holds both layouts.
    QToolButton* hoja = menuButtonQx(bar, QStringLiteral("btHojaGastos"),
                                     {a["acImprimirHG"], a["acPreliminarHG"], a["acDisenoHG"], nullptr, a["acImprimirHGD"],
                                      a["acPreliminarHGD"], a["acDisenoHGD"]});
    auto* imprimirHoja = new QAction(QStringLiteral("Hoja de Gastos"), hoja);
    imprimirHoja->setObjectName(QStringLiteral("btHojaGastosMenu"));
    imprimirHoja->setProperty("imageName", QStringLiteral("print"));
    QMenu* hojas = hoja->menu();
    hoja->setDefaultAction(imprimirHoja);
    hoja->setMenu(hojas);
    connect(imprimirHoja, &QAction::triggered, this,
            [imprimir = a["acImprimirHG"]] { guarded([imprimir] { imprimir->execute(); }); });
    bar->addWidget(hoja);
    bar->addSeparator();
    bar->addAction(a["acExcel"]);

    dsDespacho = new TDataSource(QStringLiteral("dsDespacho"), this);
    tvDespacho = new GridView(host, QStringLiteral("tvDespacho"));
    tvDespacho->setDataSource(dsDespacho);
    addColumnsQx(tvDespacho, QStringLiteral("tvDespacho"), kColumnasDespacho);
    tvDespacho->NoDataText = QStringLiteral("<No se han agregado productos a la factura>");
    tvDespacho->setMinimumHeight(300);
    if (v) {
        v->insertWidget(0, bar);
        v->insertWidget(1, tvDespacho, 1);
    }
}

void TfrmClinicalRecordFormsAcQx::buildAnaesthesiaGrid()
{
    FGrid = std::make_unique<anaesthesia::AnaesthesiaGrid>(tsAnestesia, *dataset(QStringLiteral("tbAnestesia")));
    FGrid->grid()->setMinimumHeight(280);
    if (QVBoxLayout* v = RecordLayout::pageContent(tsAnestesia))
        v->insertWidget(v->count() - 1, FGrid->grid());
}

void TfrmClinicalRecordFormsAcQx::readMemberParams(const StringList& AParams)
{
    FHojaGasto = AParams.values(QStringLiteral("HojaGasto")).trimmed();
    FAnestesia = AParams.values(QStringLiteral("Anestesia")).trimmed();
}

void TfrmClinicalRecordFormsAcQx::doCreateForm(StringList& AParams)
{
    FOpening = true;
    CareEventForm::doCreateForm(AParams);
    // The page rules.
    if (anaesthesiaMode()) {
        setCaption(QStringLiteral("Registro de Anestesia"));
        for (QWidget* page : {tsIntervencion, tsHojaGastos, tsDiagnostico})
            static_cast<TabSheet*>(page)->setTabVisible(false);
        pcAtencion->setActivePage(tsAnestesia);
    } else {
        setCaption(QStringLiteral("Informe Quirúrgico"));
        pcAtencion->setActivePage(tsIntervencion);
    }
    NoReqAnestesiologoClick();
    FGrid->setEditable(anaesthesiaMode() && FOperation != rcCon);
    if (!anaesthesiaMode()) {
        setControlReadOnly(tsAnestesia, true);
        setControlReadOnly(FGrid->grid(), false);
    }
    dsDetalle->SetDataSet(dataset(QStringLiteral("tbDetalle")));
    FOpening = false;
    // "HojaGasto=S" opens on the expense sheet, which loads it.
    if (!anaesthesiaMode() && FHojaGasto == QLatin1String("S"))
        pcAtencion->setActivePage(tsHojaGastos);
    // The anaesthesia window and its grid, as the boxes give them.
    FOpening = true;
    auto open = FormHelpers::ScopeExit([this] { FOpening = false; });
    FechaIniAnestExit(anaesthesia::Edited::Start);
}

void TfrmClinicalRecordFormsAcQx::setIniParams()
{
    CareEventForm::setIniParams();
    // The anaesthesia and pathology prints beside the record's.
    auto* anes = menuButtonQx(mnAtencion, QStringLiteral("btImprimirAnes"),
                             {acManager->find(QStringLiteral("acImprimirAnes")), acManager->find(QStringLiteral("acPreliminarAnes")),
                              acManager->find(QStringLiteral("acDisenoAnes"))});
    auto* pat = menuButtonQx(mnAtencion, QStringLiteral("btImprimirPat"),
                            {acManager->find(QStringLiteral("acImprimirPat")), acManager->find(QStringLiteral("acPreliminarPat")),
                             acManager->find(QStringLiteral("acDisenoPat"))});
    mnAtencion->addWidget(pat);
    mnAtencion->addWidget(anes);
    setGridParams(Procedimiento);
    setGridParams(tvDespacho);
    tvDespacho->NoDataText = QStringLiteral("<No se han agregado productos a la factura>");
    for (const StaffQx& st : kStaffQx)
        if (auto* label = findChild<Label*>(qxText(st.label)))
            label->setText(QString());
    if (TdmBase* dm = dmData()) {
        for (ToolBar* bar : findChildren<ToolBar*>())
            bar->setImages(dm->ilImages);
        // The expense sheet's buttons show their pictures.
        QList<QAction*> botones;
        for (const char* name : {"btFarmacia", "btAdministracion", "btHojaGastos"})
            if (auto* b = findChild<QToolButton*>(qxText(name)))
                botones << b->defaultAction();
        FormHelpers::setActionImages(dm, botones);
    }
}

void TfrmClinicalRecordFormsAcQx::afterOpeningCall()
{
    auto* dm = static_cast<TdmClinicalRecordForms*>(dmLocal);
    FFechaIni = dm->FFechaSys;
    FHistoriaId = fieldInt(dm->tbIngreso, QStringLiteral("HistoriaId"));
    surgicallines::ensureLineFields(*dm->tbDetalle);
    if (!FGrid) {
        buildAnaesthesiaGrid();
        setGridParams(FGrid->grid());
    }
    bindStaff();
}

void TfrmClinicalRecordFormsAcQx::bindStaff()
{
    CodeCheckEnv env{.conn = dmLocal->svrCont,
                     .dataset = [this](const QString& AName) { return dmLocal->dataset(AName); },
                     .record = nullptr,
                     .form = this};
    for (const StaffQx& st : kStaffQx) {
        auto* box = qobject_cast<LookupComboBox*>(FormControls::control(this, qxText(st.box)));
        if (!box)
            continue;
        FFindHosp->BuscarPersonal(box);
        CodeCheck check = professionalCheck(qxText(st.box));
        check.labelObject = qxText(st.label);
        check.labelField = QStringLiteral("NombreUsr");
        const QString name = qxText(st.box);
        if (name == QLatin1String("CirujanoQx1") || name == QLatin1String("AnestesiologoQx"))
            check.after = [this, name](TClientDataSet& AStaff, DataEditor&) {
                const bool surgeon = name == QLatin1String("CirujanoQx1");
                FormControls::setValue(FormControls::control(this, surgeon ? QStringLiteral("CirujanoId") : QStringLiteral("AnestesiologoId")),
                                       fieldText(&AStaff, QStringLiteral("UsuarioId")));
                if (!surgeon)
                    return;
                // The surgeon attends the act.
                FormControls::setValue(FormControls::control(this, QStringLiteral("PersonalAtn")),
                                       fieldText(&AStaff, QStringLiteral("CodigoUsr")).isEmpty()
                                           ? valueText(FormControls::control(this, QStringLiteral("CirujanoQx1")))
                                           : fieldText(&AStaff, QStringLiteral("CodigoUsr")));
                FormControls::setValue(FormControls::control(this, QStringLiteral("NombrePersonalAtn")),
                                       fieldText(&AStaff, QStringLiteral("NombreUsr")));
            };
        bindCodeCheck(*DataEditor::of(box), std::move(check), env);
        // An emptied box names nobody: the name and id of whom it held go with it.
        const QString label = qxText(st.label);
        const QString id = name == QLatin1String("CirujanoQx1")       ? QStringLiteral("CirujanoId")
                           : name == QLatin1String("AnestesiologoQx") ? QStringLiteral("AnestesiologoId")
                                                                      : QString();
        FormControls::onChange(box, this, [this, box, label, id] {
            if (!valueText(box).trimmed().isEmpty())
                return;
            for (const QString& shown : {label, id})
                if (QWidget* w = shown.isEmpty() ? nullptr : FormControls::control(this, shown))
                    FormControls::setValue(w, QString());
        });
    }
}

void TfrmClinicalRecordFormsAcQx::CrearRegistroNuevo()
{
    CareEventForm::CrearRegistroNuevo();
    // Dated at the server's time of opening, not the workstation's.
    const QDateTime now = FFechaIni.isValid() ? FFechaIni : fechaSys();
    const QDateTime day = naive::dateTime(now.date());
    const QDateTime hour = naive::timeOnly(now.time());
    const char* const boxes[][2] = {{"FechaInterven", "HoraInicio"}, {"FechaIntervenFin", "HoraFinal"},
                                    {"FechaIniAnest", "HoraIniAnest"}, {"FechaFinAnest", "HoraFinAnest"}};
    const int first = anaesthesiaMode() ? 2 : 0;
    for (int i = first; i < first + 2; ++i) {
        FormControls::setValue(FormControls::control(this, qxText(boxes[i][0])), day);
        FormControls::setValue(FormControls::control(this, qxText(boxes[i][1])), hour);
    }
    TClientDataSet* previos = dataset(QStringLiteral("tbVariable"));
    if (previos->Active() && previos->FindField(QStringLiteral("NombreVar"))) {
        previos->SetIndexFieldNames(QStringLiteral("NombreVar"));
        TFormUtil::cargarDataForm(this, previos);
    }
    if (FNovedadIn > 0) {
        TClientDataSet* detalle = dataset(QStringLiteral("tbDetalle"));
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getNovedadDetalleProc"), spec().serverClass);
            call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
            call->AddParam(QStringLiteral("NovedadId"), FNovedadIn);
            detalle->Close();
            call->getDataSet(detalle, nullptr, QStringLiteral("result"), true, true);
        }
        surgicallines::ensureLineFields(*detalle);
        detalle->First();
    }
    if (QWidget* focus = FormControls::control(this, QStringLiteral("CirujanoQx1")))
        setFocusCtl(focus);
}

void TfrmClinicalRecordFormsAcQx::ModificarRegistro()
{
    CareEventForm::ModificarRegistro();
}

void TfrmClinicalRecordFormsAcQx::ConsultarRegistro()
{
    CareEventForm::ConsultarRegistro();
    for (const char* name : {"acNuevoP", "acEditarP", "acEliminarP"})
        if (Action* a = acManager->find(qxText(name)))
            a->setExecuteHandler({});
}

void TfrmClinicalRecordFormsAcQx::MostrarDatosForm()
{
    showPlainPatientHeader(QStringLiteral("EdadMin"));
}

void TfrmClinicalRecordFormsAcQx::CargarDatosForm()
{
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    TClientDataSet* detalle = dataset(QStringLiteral("tbDetalle"));
    TClientDataSet* anestesia = dataset(QStringLiteral("tbAnestesia"));
    {
        auto close = FormHelpers::ScopeExit([this] { dmLocal->svrCont->CloseConexion(); });
        TTCPClientCall call(*dmLocal->svrCont, spec().loadMethod, spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        datos->SetIndexFieldNames(QString());
        call->getDataSet(datos);
        if (FOpening) {
            call->getDataSet(detalle, nullptr, QStringLiteral("Detalle"), false, true);
            call->getDataSet(anestesia, nullptr, QStringLiteral("Anestesia"), false, true);
        } else {
            // Read again after an edit: the lines and the anaesthesia rows are the reply's,
            // never those the record had before it was edited.
            takeReplyRows(call.client(), detalle, nullptr, QStringLiteral("Detalle"), false, true);
            takeReplyRows(call.client(), anestesia, nullptr, QStringLiteral("Anestesia"), false, true);
        }
    }
    surgicallines::ensureLineFields(*detalle);
    detalle->First();
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
        datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
        TFormUtil::cargarDataForm(this, datos);
    }
    // Never left undecided.
    QWidget* noReq = FormControls::control(this, QStringLiteral("NoReqAnestesiologo"));
    if (valueText(noReq) != QLatin1String("S"))
        FormControls::setValue(noReq, QStringLiteral("N"));
    if (FGrid && !FOpening)
        FechaIniAnestExit(anaesthesia::Edited::Start);
    if (pcAtencion->ActivePage() == tsHojaGastos)
        CargarHojaGastos();
}

void TfrmClinicalRecordFormsAcQx::NoReqAnestesiologoClick()
{
    tsAnestesia->setEnabled(valueText(FormControls::control(this, QStringLiteral("NoReqAnestesiologo"))) != QLatin1String("S"));
}

void TfrmClinicalRecordFormsAcQx::pcAtencionChange()
{
    if (pcAtencion->ActivePage() == tsHojaGastos)
        CargarHojaGastos();
}

// ---------------------------------------------------------------- anaesthesia window

QDateTime TfrmClinicalRecordFormsAcQx::joined(const char* ADate, const char* ATime) const
{
    const QDateTime day = FormControls::dateValue(FormControls::control(const_cast<TfrmClinicalRecordFormsAcQx*>(this), qxText(ADate)));
    if (!day.isValid())
        return {};
    const QVariant t = DataEditor::of(FormControls::control(const_cast<TfrmClinicalRecordFormsAcQx*>(this), qxText(ATime)))->editValue();
    const QTime time = t.isValid() ? t.toDateTime().time() : QTime(0, 0);
    return naive::dateTime(day.date(), QTime(time.hour(), time.minute()));
}

void TfrmClinicalRecordFormsAcQx::writeJoined(const char* ADate, const char* ATime, const QDateTime& AValue)
{
    FormControls::setValue(FormControls::control(this, qxText(ADate)), naive::dateTime(AValue.date()));
    FormControls::setValue(FormControls::control(this, qxText(ATime)), naive::timeOnly(AValue.time()));
}

void TfrmClinicalRecordFormsAcQx::FechaIniAnestExit(anaesthesia::Edited AEdited)
{
    if (!FGrid || FRebuilding)
        return;
    FRebuilding = true;
    auto done = FormHelpers::ScopeExit([this] { FRebuilding = false; });
    anaesthesia::Window w{joined("FechaIniAnest", "HoraIniAnest"), joined("FechaFinAnest", "HoraFinAnest")};
    if (w.start.isValid() && w.end.isValid())
        w = anaesthesia::adjustWindow(w, AEdited, FFechaIni);
    // Values typed outside the new window are lost: the user decides.
    if (!FOpening && FGrid->captura()->Active()) {
        FGrid->store();
        if (FGrid->storedOutside(w)
            && MessageDlg(QStringLiteral("Se perderán los registros de anestesia por fuera del nuevo horario. ¿Desea continuar?"),
                          mtConfirmation, mbYesNo, mbNo)
                   != mrYes) {
            if (FWindowStart.isValid())
                writeJoined("FechaIniAnest", "HoraIniAnest", FWindowStart);
            if (FWindowEnd.isValid())
                writeJoined("FechaFinAnest", "HoraFinAnest", FWindowEnd);
            return;
        }
    }
    if (w.start.isValid() && w.start != joined("FechaIniAnest", "HoraIniAnest"))
        writeJoined("FechaIniAnest", "HoraIniAnest", w.start);
    if (w.end.isValid() && w.end != joined("FechaFinAnest", "HoraFinAnest"))
        writeJoined("FechaFinAnest", "HoraFinAnest", w.end);
    FGrid->rebuild(w);
    FWindowStart = w.start;
    FWindowEnd = w.end;
}

// ---------------------------------------------------------------- procedure lines

void TfrmClinicalRecordFormsAcQx::acNuevoPExecute(int ATag)
{
    TClientDataSet* detalle = dataset(QStringLiteral("tbDetalle"));
    // The next number follows the highest of the lines, whatever their order.
    const int last = LineEditorMode::lastValue(*detalle, QStringLiteral("ItemId"));
    kLineaQx.open(*this, *detalle, TRecOperation(ATag), {QStringLiteral("LastItemId=") + QString::number(last)}, nullptr, {},
                  {{QStringLiteral("Ingreso"), dataset(QStringLiteral("tbIngreso"))}});
}

void TfrmClinicalRecordFormsAcQx::acModificarExecute()
{
    StringList params{QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                      QStringLiteral("NovedadId=") + QString::number(FNovedadId),
                      QStringLiteral("NovedadIn=") + QString::number(FNovedadIn), QStringLiteral("Operacion=1")};
    // The anaesthesia record reopens as the anaesthesia record.
    if (anaesthesiaMode())
        params.add(QStringLiteral("Anestesia=S"));
    QPointer<TfrmClinicalRecordFormsAcQx> self(this);
    OpenNewForm(kLibraryQx, spec().className, &params,
                [self](QObject* s, StringList& r) {
                    if (self)
                        self->AtencionEditFinish(s, r);
                },
                true);
}

// ---------------------------------------------------------------- saving

void TfrmClinicalRecordFormsAcQx::ValidarDatosEntrada()
{
    SaveChecks checks(this, anaesthesiaMode() ? std::span<const SaveCheck>(kAnestesiaChecks) : std::span<const SaveCheck>(kQxChecks));
    saveCheckConditions(checks);
    checks.run();
}

void TfrmClinicalRecordFormsAcQx::saveCheckConditions(SaveChecks& AChecks)
{
    TClientDataSet* detalle = dataset(QStringLiteral("tbDetalle"));
    const QDateTime entrada = ingresoDate(QStringLiteral("FechaEnt"));
    const QDateTime inicio = joined("FechaInterven", "HoraInicio");
    const QDateTime fin = joined("FechaIntervenFin", "HoraFinal");
    const QDateTime iniAnest = joined("FechaIniAnest", "HoraIniAnest");
    const QDateTime finAnest = joined("FechaFinAnest", "HoraFinAnest");
    AChecks.when("anestesiologo", valueText(FormControls::control(this, QStringLiteral("NoReqAnestesiologo"))) != QLatin1String("S"))
        .rule("sinLineas", [detalle] { return !detalle->Active() || detalle->IsEmpty(); })
        .ruleText("sinTarifa",
                  [detalle] {
                      for (detalle->First(); !detalle->Eof(); detalle->Next())
                          if (fieldText(detalle, QStringLiteral("CodigoTar")).trimmed().isEmpty())
                              return QStringLiteral("El Procedimiento ") + fieldText(detalle, QStringLiteral("NombreProd"))
                                     + QStringLiteral(" No tiene asociado una tarifa");
                      detalle->First();
                      return QString();
                  })
        .rule("inicioAntesIngreso", [=] { return entrada.isValid() && inicio.isValid() && inicio.date() < entrada.date(); })
        .rule("finAntesIngreso", [=] { return entrada.isValid() && fin.isValid() && fin.date() < entrada.date(); })
        .rule("finAntesInicio", [=] { return inicio.isValid() && fin.isValid() && inicio > fin; })
        .rule("anestesiaInvertida", [=] { return iniAnest.isValid() && finAnest.isValid() && iniAnest > finAnest; })
        .rule("anestesiaLarga",
              [=] { return iniAnest.isValid() && finAnest.isValid() && anaesthesia::wholeHours(iniAnest, finAnest) > 24; });
}

void TfrmClinicalRecordFormsAcQx::beforeSave()
{
    // The record's part: the surgical pages, or the anaesthesia page.
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    if (anaesthesiaMode()) {
        TFormUtil::generarDataForm(tsAnestesia, datos);
    } else {
        TFormUtil::generarDataForm(tsIntervencion, datos);
        TClientDataSet diagnostico;
        TFormUtil::generarDataForm(tsDiagnostico, &diagnostico);
        for (diagnostico.First(); !diagnostico.Eof(); diagnostico.Next()) {
            datos->Append();
            for (int i = 0; i < diagnostico.FieldCount(); ++i)
                if (TField* f = datos->FindField(diagnostico.Fields(i)->FieldName()))
                    copyFieldValue(diagnostico.Fields(i), f);
            datos->Post();
        }
    }
    FGrid->store();
}

QVariant TfrmClinicalRecordFormsAcQx::memberValue(const QString& AName) const
{
    if (AName == QLatin1String("FormDetId"))
        return anaesthesiaMode() ? 2 : 1;
    if (AName == QLatin1String("RecordAnest"))
        return FAnestesia;
    if (AName == QLatin1String("HistoriaId"))
        return FHistoriaId;
    return CareEventForm::memberValue(AName);
}

// ---------------------------------------------------------------- prints

void TfrmClinicalRecordFormsAcQx::loadProfessional(const QString& ABox)
{
    TClientDataSet* profesional = dataset(QStringLiteral("tbProfesional"));
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getPersonalXCodigo"), spec().serverClass);
    call->AddParam(QStringLiteral("CodigoUsr"), valueText(FormControls::control(this, ABox)));
    profesional->Close();
    call->getDataSet(profesional);
}

void TfrmClinicalRecordFormsAcQx::beforePrint()
{
    loadProfessional(QStringLiteral("CirujanoQx1"));
}

void TfrmClinicalRecordFormsAcQx::acImprimirAnesExecute(int ATag)
{
    CargarHojaGastos();
    FGrid->store();
    loadProfessional(QStringLiteral("AnestesiologoQx"));
    TClientDataSet* despacho = dataset(QStringLiteral("tbDespacho"));
    const bool vacia = !despacho->Active() || despacho->IsEmpty();
    printRecord(vacia ? QStringLiteral("PATIENTADMISSIONANES") : QStringLiteral("PATIENTADMISSIONANEP"),
                careRecordReportData({{QStringLiteral("Procedimientos"), QStringLiteral("tbDespacho")},
                                      {QStringLiteral("Anestesia"), QStringLiteral("tbAnestesia")},
                                      {QStringLiteral("Profesional"), QStringLiteral("tbProfesional")}}),
                ATag, false);
}

void TfrmClinicalRecordFormsAcQx::acImprimirPatExecute(int ATag)
{
    printRecord(QStringLiteral("PATIENTADMISSIONQXPT"),
                {{QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
                 {QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")},
                 {QStringLiteral("Atencion"), QStringLiteral("tbAtencion")}},
                ATag, false);
}

// ---------------------------------------------------------------- expense sheet

namespace {

// The sheet's columns, for a reply that brings services but no supplies.
void createSheet(TClientDataSet& ASheet)
{
    const struct {
        const char* name;
        TFieldType type;
        int size;
    } fields[] = {
        {"ProductoId", ftInteger, 0}, {"CodigoProd", ftString, 20}, {"NombreProd", ftString, 250},
        {"LoteNro", ftString, 20},    {"Recibido", ftFloat, 0},     {"Consumo", ftFloat, 0},
        {"Administrado", ftFloat, 0}, {"Devuelto", ftFloat, 0},     {"Facturado", ftFloat, 0},
        {"Cantidad", ftFloat, 0},     {"TipoRegId", ftString, 2},   {"UnidadInv", ftString, 10},
        {"NombreUsr", ftString, 120},
    };
    ASheet.FieldDefs().Clear();
    for (const auto& f : fields)
        ASheet.FieldDefs().Add(QString::fromLatin1(f.name), f.type, f.size);
    ASheet.CreateDataSet();
}

} // namespace

void TfrmClinicalRecordFormsAcQx::CargarHojaGastos()
{
    auto* dm = static_cast<TdmClinicalRecordForms*>(dmLocal);
    TClientDataSet* despacho = dataset(QStringLiteral("tbDespacho"));
    tvDespacho->setUpdatesEnabled(false);
    dsDespacho->SetDataSet(nullptr);
    auto restore = FormHelpers::ScopeExit([this, despacho, dm] {
        dm->svrCont->CloseConexion();
        dsDespacho->SetDataSet(despacho);
        tvDespacho->setUpdatesEnabled(true);
    });
    {
        TTCPClientCall call(*dm->svrCont, QStringLiteral("getInventarioIngreso"), spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        // The sheet shown stays until the reply is in: a read that fails leaves it as it was.
        call->ExecuteUpdate();
        despacho->SetIndexFieldNames(QString());
        // Every load replaces the sheet: a reply without supplies leaves none of the last load's.
        despacho->Close();
        call->getDataSet(despacho, nullptr, QStringLiteral("result"), false, true);
        dm->tbServicios->Close();
        call->getDataSet(dm->tbServicios, nullptr, QStringLiteral("Servicios"), false, true);
    }
    // An event with services and no supplies still lists its services.
    if (!despacho->Active() && dm->tbServicios->Active())
        createSheet(*despacho);
    // The services of the event after the supplies, their quantity as received.
    if (dm->tbServicios->Active() && despacho->Active()) {
        for (dm->tbServicios->First(); !dm->tbServicios->Eof(); dm->tbServicios->Next()) {
            despacho->Append();
            for (const char* f : {"ProductoId", "CodigoProd", "NombreProd", "UnidadInv", "NombreUsr"})
                if (TField* target = despacho->FindField(qxText(f)))
                    if (TField* source = dm->tbServicios->FindField(qxText(f)))
                        copyFieldValue(source, target);
            if (TField* recibido = despacho->FindField(QStringLiteral("Recibido")))
                if (TField* cantidad = dm->tbServicios->FindField(QStringLiteral("Cantidad")))
                    copyFieldValue(cantidad, recibido);
            despacho->Post();
        }
    }
    if (despacho->Active() && despacho->FindField(QStringLiteral("TipoRegId")) && despacho->FindField(QStringLiteral("NombreProd")))
        despacho->SetIndexFieldNames(QStringLiteral("TipoRegId;NombreProd"));
    if (despacho->Active())
        despacho->First();
}

void TfrmClinicalRecordFormsAcQx::acSolicitaMatExecute()
{
    StringList params{QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                      QStringLiteral("NovedadId=") + QString::number(FNovedadId)};
    QPointer<TfrmClinicalRecordFormsAcQx> self(this);
    TfrmBase* form = CreateNewForm(kStatementQx, QStringLiteral("TfrmPatientStatementSolM"), &params,
                                   [self](QObject*, StringList& AResults) {
                                       if (!self)
                                           return;
                                       TClientDataSet* solicitud = getClientDataSet(AResults, QStringLiteral("Solicitud"));
                                       if (!solicitud || !solicitud->Active() || solicitud->IsEmpty())
                                           return;
                                       // The request is saved: it is printed once its form has
                                       // closed, so a print that fails to open never holds the
                                       // request open to be saved a second time.
                                       const QString id = fieldText(solicitud, QStringLiteral("SolicitaId"));
                                       self->postDeferred([self, id] {
                                           StringList lines{QStringLiteral("SolicitaId=") + id};
                                           if (TfrmBase* print = self->CreateNewForm(QStringLiteral("STOREREQUESTS.BPL"),
                                                                                     QStringLiteral("TfrmStoreRequestsISol"),
                                                                                     &lines, TProcFrmBase{}))
                                               print->showModal();
                                       });
                                   });
    if (form)
        form->showModal();
}

void TfrmClinicalRecordFormsAcQx::acAsociarTrExecute()
{
    abrirMovimiento(kLibraryQx, QStringLiteral("TfrmClinicalRecordFormsTras"), {});
}

void TfrmClinicalRecordFormsAcQx::acMovimientoExecute(const QString& ATipoMovId)
{
    abrirMovimiento(kStatementQx, QStringLiteral("TfrmPatientStatementDevl"), QStringLiteral("TipoMovId=") + ATipoMovId);
}

void TfrmClinicalRecordFormsAcQx::abrirMovimiento(const QString& ALibrary, const QString& AClass, const QString& AMore)
{
    StringList params{QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                      QStringLiteral("NovedadId=") + QString::number(FNovedadId)};
    if (!AMore.isEmpty())
        params.add(AMore);
    QPointer<TfrmClinicalRecordFormsAcQx> self(this);
    // The movement is saved by the time its form closes: the sheet is read again once it
    // has closed, so a read that fails never holds it open to be saved a second time.
    if (TfrmBase* form = CreateNewForm(ALibrary, AClass, &params, [self](QObject*, StringList&) {
            if (self)
                self->postDeferred([self] { self->CargarHojaGastos(); });
        }))
        form->showModal();
}

void TfrmClinicalRecordFormsAcQx::acImprimirHGExecute(bool ADetalle, int ATag)
{
    if (ADetalle) {
        auto close = FormHelpers::ScopeExit([this] { dmLocal->svrCont->CloseConexion(); });
        TClientDataSet* gasto = dataset(QStringLiteral("tbGasto"));
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getHojaGastosDetalle"), spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), QString::number(FIngresoId));
        call->AddParam(QStringLiteral("NovedadId"), QString::number(FNovedadId));
        gasto->Close();
        call->getDataSet(gasto);
    }
    printRecord(ADetalle ? QStringLiteral("PATIENTADMISSIONQXHGD") : QStringLiteral("PATIENTADMISSIONQXHG"),
                {{QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
                 {QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")},
                 {QStringLiteral("Procedimientos"), ADetalle ? QStringLiteral("tbGasto") : QStringLiteral("tbDespacho")},
                 {QStringLiteral("Atencion"), QStringLiteral("tbAtencion")},
                 {QStringLiteral("Cirugias"), QStringLiteral("tbDetalle")}},
                ATag, false);
}

void TfrmClinicalRecordFormsAcQx::acExcelExecute()
{
    ExportToExcel(tvDespacho, QStringLiteral("Hoja_Gastos"));
}
