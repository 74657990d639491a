#include "health/preventionprograms/frmPreventionProgramsSvrEUnt.h"

#include "framework/formfoundation/catalog/CodeCheck.h"
#include "health/common/HealthChecks.h"
#include "health/preventionprograms/PreventionProgramsTables.h"
#include "health/preventionprograms/dmPreventionProgramsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/DataEditor.h"

#include <QComboBox>
#include <QWidget>

namespace {

const CatalogEditorSpec kSvrE{
    .formClass = "TfrmPreventionProgramsSvrE",
    .caption = "Servicio ",
    .page = " Servicio ",
    .dataModule = makePreventionProgramsData,
    .keys = {"ProgPyPId", "RegistroId"},
    // The reply gives the record's fields also for a new service, and the three lists.
    .load = {.method = "getServicioProgPyPForm",
             .params = {ctx("ProgPyPId"), ctx("RegistroId")},
             .sides = {{"Formulario", "tbFormulario"}, {"CausaExt", "tbCausaExt"}, {"Finalidad", "tbFinalidad"}}},
    .fields = {{.objectName = "dbCodigoProd", .field = "CodigoProd", .label = "&Servicio Salud :", .kind = EditorKind::Lookup,
                .lookup = "BuscarProcedimiento", .lookupParams = {{"ProgPyPId", constant(0)}}, .nameField = "NombreProd",
                .upperCase = true},
               {.objectName = "dbEtapa", .field = "Etapa", .label = "Etapa :", .kind = EditorKind::Upper},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Upper},
               {.objectName = "dbFormId", .field = "FormId", .label = "&Formulario Atención :", .kind = EditorKind::ImageCombo,
                .source = {.dataset = "tbFormulario", .descFields = {"NombreFrm"}, .valueField = "FormId"}},
               {.objectName = "dbTipoConsId", .field = "TipoConsId", .label = "Tipo de &Consulta :", .kind = EditorKind::ImageCombo,
                .items = {{"1", "Consulta de primera vez"}, {"2", "Consulta de control"}, {"3", "Lectura de Resultados"}}},
               {.objectName = "dbFinalidCons", .field = "FinalidCons", .label = "&Finalidad de la Consulta :",
                .kind = EditorKind::ImageCombo, .source = {.dataset = "tbFinalidad", .descFields = {"ValorCar"}, .valueField = "Codigo"}},
               {.objectName = "dbCausaExt", .field = "CausaExt", .label = "Causa E&xterna Consulta :",
                .kind = EditorKind::ImageCombo,
                .source = {.dataset = "tbCausaExt", .descFields = {"CausaNombre"}, .valueField = "CausaCod"}},
               {.objectName = "dbDiagnostico", .field = "Diagnostico", .label = "Dia&gnóstico Principal :",
                .kind = EditorKind::Lookup, .lookup = "BuscarDiagnostico", .nameField = "NombreDiag", .upperCase = true},
               {.objectName = "dbTipoDiagId", .field = "TipoDiagId", .label = "Tipo Diagnóstico Principal :",
                .kind = EditorKind::ImageCombo,
                .items = {{"1", "Impresión Diagnóstica"}, {"2", "Confirmado Nuevo"}, {"3", "Confirmado Repetido"}}},
               {.objectName = "dbFinalidad", .field = "Finalidad", .label = "Fi&nalidad :", .kind = EditorKind::ImageCombo,
                .items = {{"1", "Diagnóstico"}, {"2", "Terapéutico"}, {"3", "Protección Específica"},
                          {"4", "Detección temprana Enfermedad general"}, {"5", "Detección temprana Enfermedad profesional"}}}},
    .newDefaults = {{"ProgPyPId", NewDefault::Key}},
    .lockedOnModify = {"dbCodigoProd"},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbCodigoProd", .message = "No se ha especificado el servicio de salud"}},
    .checks = {diagnosisRecordCheck(QStringLiteral("dbDiagnostico"))},
    .saveMethod = "ActualizarServicioPyP",
    .resultName = "Servicio",
};

// The editors of each group, with their labels ("lb" + field).
const char* const kConsulta[] = {"TipoConsId", "FinalidCons", "CausaExt", "Diagnostico", "TipoDiagId"};
const char* const kProcedimiento[] = {"Finalidad"};

} // namespace

TfrmPreventionProgramsSvrE::TfrmPreventionProgramsSvrE(QObject* AOwner) : CatalogEditorForm(kSvrE, AOwner) {}

void TfrmPreventionProgramsSvrE::afterBuild()
{
    CodeCheck producto = productCheck(
        QStringLiteral("dbCodigoProd"),
        {QStringLiteral("El código de Medicamento/Procedimiento especificado no fue encontrado"),
         QStringLiteral("El código de servicio especificado no se encuentra Disponible")});
    // The product's concept rules the groups; the record's own Concepto is left as it is.
    producto.after = [this](TClientDataSet& AReply, DataEditor&) {
        TField* concepto = AReply.FindField(QStringLiteral("Concepto"));
        HabilitarParams(concepto ? concepto->AsString() : QString());
    };
    if (DataEditor* ed = editor(QStringLiteral("dbCodigoProd")))
        bindCodeCheck(*ed, producto, codeCheckEnv());
    // The care forms are many: the list drops down 20 of them.
    if (auto* formularios = qobject_cast<QComboBox*>(control(QStringLiteral("dbFormId"))))
        formularios->setMaxVisibleItems(20);
}

void TfrmPreventionProgramsSvrE::afterLoad()
{
    insertFirstItem(editor(QStringLiteral("dbFormId")), QStringLiteral("-- No Tiene Formulario de Atención --"), QStringLiteral("0"));
    insertFirstItem(editor(QStringLiteral("dbCausaExt")), kNoAsignado, QString());
    insertFirstItem(editor(QStringLiteral("dbFinalidCons")), kNoAsignado, QString());
    TClientDataSet* rec = tbRegistro();
    TField* concepto = rec && rec->Active() ? rec->FindField(QStringLiteral("Concepto")) : nullptr;
    // A record being deleted keeps every control disabled.
    if (FOperacion() != rcDel)
        HabilitarParams(concepto ? concepto->AsString() : QString());
    CatalogEditorForm::afterLoad();
}

void TfrmPreventionProgramsSvrE::HabilitarParams(const QString& AConcepto)
{
    const bool consulta = AConcepto == QLatin1String("01");
    const bool procedimiento = QStringList{"02", "03", "04", "05"}.contains(AConcepto);
    const auto enable = [this](const char* AField, bool AOn) {
        const QString field = QString::fromLatin1(AField);
        if (QWidget* ed = control(QStringLiteral("db") + field))
            ed->setEnabled(AOn);
        if (auto* label = findChild<QWidget*>(QStringLiteral("lb") + field))
            label->setEnabled(AOn);
    };
    for (const char* field : kConsulta)
        enable(field, consulta);
    for (const char* field : kProcedimiento)
        enable(field, procedimiento);
    // The diagnosis's name goes with its code.
    if (QWidget* nombre = control(QStringLiteral("dbNombreDiag")))
        nombre->setEnabled(consulta);
}

QUORLA_REGISTER_FORM(TfrmPreventionProgramsSvrE);
