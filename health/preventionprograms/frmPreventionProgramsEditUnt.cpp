#include "health/preventionprograms/frmPreventionProgramsEditUnt.h"

#include "health/common/ConsultationCodings.h"
#include "health/common/HealthChecks.h"
#include "health/preventionprograms/PreventionProgramsTables.h"
#include "health/preventionprograms/dmPreventionProgramsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>
#include <QScopeGuard>

#include <optional>

namespace {

const ValueList kTipoDiag{{"1", "Impresión Diagnóstica"}, {"2", "Confirmado Nuevo"}, {"3", "Confirmado Repetido"}};

const CatalogEditorSpec kEdit{
    .formClass = "TfrmPreventionProgramsEdit",
    .caption = "Programa de salud",
    .page = " Programa ",
    .dataModule = makePreventionProgramsData,
    .keys = {"ProgPyPId", {"Alcance", EditorKey::Str}},
    // The reply gives the record's fields also for a new programme, and the four code lists.
    .load = {.method = "getProgramaPyPParams",
             .params = {ctx("ProgPyPId")},
             .target = "tbPrograma",
             .sides = {{"CausaExt", "tbCausaExt"}, {"Finalidad", "tbFinalidad"}, {"FinalidadCns", "tbFinalidadCns"},
                       {"CausaExt2", "tbCausaExt2"}}},
    .fields = {{.objectName = "dbCodigoPyP", .field = "CodigoPyP", .label = "Código &Programa :", .kind = EditorKind::Upper},
               {.objectName = "dbAlcance", .field = "Alcance", .label = "A&lcance :", .kind = EditorKind::ImageCombo,
                .items = {{"M", "Morbilidad"}, {"P", "Promoción y Prevención"}}},
               {.objectName = "dbNombrePyP", .field = "NombrePyP", .label = "&Nombre del Programa :", .kind = EditorKind::Upper},
               {.objectName = "dbIndSexo", .field = "IndSexo", .label = "Aplica Para el &Sexo :", .kind = EditorKind::ImageCombo,
                .items = {{"M", "Masculino"}, {"F", "Femenino"}, {"A", "Ambos Sexos"}}},
               {.objectName = "dbEdadIni", .field = "EdadIni", .label = "&Edad Desde edad de :", .kind = EditorKind::Spin,
                .maxValue = 999, .unit = "Año(s)"},
               {.objectName = "dbEdadFin", .field = "EdadFin", .label = "Hasta Edad de (Años) :", .kind = EditorKind::Spin,
                .maxValue = 999},
               {.objectName = "dbGrupoEdad", .field = "GrupoEdad", .label = "Grupo Edad :"},
               {.objectName = "lbGrupoEdadHint", .label = "", .kind = EditorKind::Display,
                .text = "(Edades para las cuales aplica, por ejemplo:  40,45,50,55)"},
               {.objectName = "dbFinalidad", .field = "Finalidad", .label = "&Finalidad de la Consulta :",
                .kind = EditorKind::ImageCombo, .source = {.dataset = "tbFinalidad", .descFields = {"ValorCar"}, .valueField = "Codigo"}},
               {.objectName = "dbCausaExt", .field = "CausaExt", .label = "Causa E&xterna Consulta :",
                .kind = EditorKind::ImageCombo,
                .source = {.dataset = "tbCausaExt", .descFields = {"CausaNombre"}, .valueField = "CausaCod"}},
               {.objectName = "dbFinalidadCns", .field = "FinalidadCns", .label = "&Finalidad Consulta 2275 :",
                .kind = EditorKind::ImageCombo,
                .source = {.dataset = "tbFinalidadCns", .descFields = {"ValorCar"}, .valueField = "Codigo"}},
               {.objectName = "dbCausaExt2", .field = "CausaExt2", .label = "Causa E&xterna 2275 :",
                .kind = EditorKind::ImageCombo,
                .source = {.dataset = "tbCausaExt2", .descFields = {"CausaNombre"}, .valueField = "CausaCod"}},
               {.objectName = "dbDiagnostico", .field = "Diagnostico", .label = "Dia&gnóstico Principal :",
                .kind = EditorKind::Lookup, .lookup = "BuscarDiagnostico", .nameField = "NombreDiag", .upperCase = true},
               {.objectName = "dbTipoDiagId", .field = "TipoDiagId", .label = "Tipo Diagnóstico Principal :",
                .kind = EditorKind::ImageCombo, .items = kTipoDiag},
               {.objectName = "dbTipoReg2175", .field = "TipoReg2175", .label = "Tipo Res. 2175 de 2015 :",
                .kind = EditorKind::ImageCombo,
                .items = {{"0", "No aplica"}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"}, {"6", "6"}}},
               {.objectName = "lbDescTipoReg2175", .label = "", .kind = EditorKind::Display, .beside = true}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbCodigoPyP", .message = "No se ha especificado un Código para el Programa"},
                 {.objectName = "dbNombrePyP", .message = "No se ha especificado un Nombre para el Programa"}},
    .checks = {diagnosisRecordCheck(QStringLiteral("dbDiagnostico"))},
    .saveMethod = "ActualizarProgramaPyP",
    .resultName = "Programa",
    // Without the right the editor only shows the programme.
    .gate = fixedRule(kPreventionProgramsProgram, "MOD"),
    .gateDisablesPage = true,
};

// Each coded selector and the field of its counterpart in the other coding.
struct CodingPair {
    const char* source;        // the selector
    const char* target;        // the counterpart's selector
    const char* targetField;   // the counterpart's field
    std::optional<QString> (*map)(const QString&);
};
const CodingPair kCodings[] = {
    {"dbCausaExt2", "dbCausaExt", "CausaExt", ConsultationCodings::causaExt2275ToOlder},
    {"dbCausaExt", "dbCausaExt2", "CausaExt2", ConsultationCodings::causaExtOlderTo2275},
    {"dbFinalidadCns", "dbFinalidad", "Finalidad", ConsultationCodings::finalidad2275ToOlder},
    {"dbFinalidad", "dbFinalidadCns", "FinalidadCns", ConsultationCodings::finalidadOlderTo2275},
};

} // namespace

TfrmPreventionProgramsEdit::TfrmPreventionProgramsEdit(QObject* AOwner) : CatalogEditorForm(kEdit, AOwner) {}

bool TfrmPreventionProgramsEdit::careRoute() const
{
    return AAlcance() == kAlcanceRuta;
}

QString TfrmPreventionProgramsEdit::descripcionTipoReg2175(int ATipo)
{
    switch (ATipo) {
    case 1:
        return QStringLiteral("Registro De Control");
    case 2:
        return QStringLiteral("Registro Recien Nacidos");
    case 3:
        return QStringLiteral("Registro Detalle de 0-5 años");
    case 4:
        return QStringLiteral("Registro Detalle de 6-11 años");
    case 5:
        return QStringLiteral("Registro Detalle de 12-17 años");
    case 6:
        return QStringLiteral("Registro Mujeres Gestantes");
    default:
        return QString();
    }
}

void TfrmPreventionProgramsEdit::afterBuild()
{
    for (int i = 0; i < int(std::size(kCodings)); ++i)
        if (DataEditor* ed = editor(QString::fromLatin1(kCodings[i].source)))
            ed->OnValidate = [this, i](QVariant&, QString&, bool&) { codingValidate(i); };
    if (DataEditor* tipo = editor(QStringLiteral("dbTipoReg2175")))
        tipo->OnChange = [this] { dbTipoReg2175PropertiesChange(); };

    // The care-route mode holds for the life of the form.
    const bool ruta = careRoute();
    if (ruta) {
        setCaption(QStringLiteral("Ruta Integral (RIAS)"));
        tsCaptura()->setCaption(QStringLiteral("Ruta Integral (RIAS)"));
        insertFirstItem(editor(QStringLiteral("dbAlcance")), QStringLiteral("Rutas Integrales (RIAS)"), kAlcanceRuta);
        control(QStringLiteral("dbAlcance"))->setEnabled(false);
    }
    for (const char* name : {"lbTipoReg2175", "dbTipoReg2175", "lbDescTipoReg2175"})
        if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(name)))
            w->setVisible(ruta);
    if (auto* desc = findChild<QLabel*>(QStringLiteral("lbDescTipoReg2175")))
        desc->clear();
}

void TfrmPreventionProgramsEdit::afterLoad()
{
    for (const char* name : {"dbFinalidad", "dbCausaExt", "dbFinalidadCns", "dbCausaExt2"})
        insertFirstItem(editor(QString::fromLatin1(name)), kNoAsignado, QString());
    TClientDataSet* rec = tbRegistro();
    TField* tipo = rec && rec->Active() ? rec->FindField(QStringLiteral("TipoReg2175")) : nullptr;
    showTipoReg2175(tipo && !tipo->IsNull() ? tipo->AsString() : QString());
    CatalogEditorForm::afterLoad();
}

void TfrmPreventionProgramsEdit::onNewRecord(TClientDataSet& ARecord)
{
    if (TField* alcance = ARecord.FindField(QStringLiteral("Alcance")))
        alcance->SetAsString(AAlcance().isEmpty() ? QStringLiteral("P") : AAlcance());
    CatalogEditorForm::onNewRecord(ARecord);
}

void TfrmPreventionProgramsEdit::EliminarRegistro()
{
    const QString caption = Caption();
    CatalogEditorForm::EliminarRegistro();
    setCaption(QStringLiteral("Eliminar ") + caption + QStringLiteral("?"));
}

void TfrmPreventionProgramsEdit::codingValidate(int APair)
{
    const CodingPair& pair = kCodings[APair];
    DataEditor* source = editor(QString::fromLatin1(pair.source));
    DataEditor* target = editor(QString::fromLatin1(pair.target));
    TClientDataSet* rec = tbRegistro();
    if (!source || !target || !rec || !rec->Active())
        return;
    // The counterpart's own handler stays out while its value is set, so the two never
    // run each other; it is back whatever happens.
    DataEditor::ValidateHandler detached = std::move(target->OnValidate);
    target->OnValidate = nullptr;
    auto reattach = qScopeGuard([&] { target->OnValidate = std::move(detached); });

    TField* field = rec->FieldByName(QString::fromLatin1(pair.targetField));
    if (!field->IsNull() && !field->AsString().isEmpty())
        return;
    const QString value = source->editValue().isValid() ? source->editValue().toString() : QString();
    if (value.isEmpty()) {
        target->setEditValue(QString());
        return;
    }
    const std::optional<QString> mapped = pair.map(value);
    if (!mapped)
        return;
    if (rec->State() == dsBrowse)
        rec->Edit();
    field->SetAsString(*mapped);
}

void TfrmPreventionProgramsEdit::dbTipoReg2175PropertiesChange()
{
    DataEditor* tipo = editor(QStringLiteral("dbTipoReg2175"));
    showTipoReg2175(tipo && tipo->editValue().isValid() ? tipo->editValue().toString() : QString());
}

void TfrmPreventionProgramsEdit::showTipoReg2175(const QString& AValue)
{
    auto* desc = findChild<QLabel*>(QStringLiteral("lbDescTipoReg2175"));
    if (!desc)
        return;
    bool ok = false;
    const int value = AValue.toInt(&ok);
    desc->setText(ok ? descripcionTipoReg2175(value) : QString());
}

QUORLA_REGISTER_FORM(TfrmPreventionProgramsEdit);
