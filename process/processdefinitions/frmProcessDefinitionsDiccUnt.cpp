#include "process/processdefinitions/frmProcessDefinitionsDiccUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "process/processdefinitions/dmProcessDefinitionsUnt.h"

#include <QMenu>
#include <QPushButton>

namespace {

// The data types of a variable; their codes are those of the process controls that show them.
const ValueList kTipos{{"3", "Texto"}, {"4", "Memo"}, {"5", "Numérico"}, {"7", "Fecha - Hora"}};

const CatalogListSpec kDicc{
    .formClass = "TfrmProcessDefinitionsDicc",
    .caption = "Diccionario de Datos",
    .editorClass = "TfrmProcessDefinitionsDicE",
    .contextKeys = {"ProcesoId", "VersionId"},
    .list = {.method = "getDiccionarioProceso", .params = {ctx("ProcesoId"), ctx("VersionId")},
             .target = "tbDiccionario", .sides = {{"Proceso", "tbProceso"}}},
    .columns = {{.objectName = "tvDatosVariableId", .field = "VariableId", .caption = "Id", .width = 50,
                 .align = Qt::AlignRight | Qt::AlignVCenter},
                {.objectName = "tvDatosLlavePrm", .field = "LlavePrm", .width = 28, .imageMap = {{"S", "key"}},
                 .align = Qt::AlignCenter},
                {.objectName = "tvDatosNombreVar", .field = "NombreVar", .caption = "Nombre de la Variable", .width = 200},
                {.objectName = "tvDatosTipoDato", .field = "TipoDato", .caption = "Tipo de Dato",
                 .valueMap = {{"3", "Texto"}, {"4", "Memo"}, {"5", "Numérico"}, {"7", "Fecha - Hora"}}, .width = 110},
                {.objectName = "tvDatosTamano", .field = "Tamano", .caption = "Tamaño", .format = "#,##0;-#,##0;#", .width = 70},
                {.objectName = "tvDatosTituloCol", .field = "TituloCol", .caption = "Título en Vistas", .width = 180},
                {.objectName = "tvDatosAnchoCol", .field = "AnchoCol", .caption = "Ancho", .width = 60},
                {.objectName = "tvDatosOrdenCol", .field = "OrdenCol", .caption = "Orden", .format = "#", .width = 60,
                 .align = Qt::AlignRight | Qt::AlignVCenter},
                {.objectName = "tvDatosFormatoCol", .field = "FormatoCol", .caption = "Formato", .width = 120}},
    .editorParams = {opLine(), ctxLine("ProcesoId"), ctxLine("VersionId"), rowLine("VariableId", "VariableId", "0")},
    .keyFields = {"VariableId"},
    .resultName = "Variable",
    .excelName = "Variables",
    .pick = {.supported = true, .resultField = "VariableId"},
    .afterLoad = [](CatalogListForm& f) {
        f.setCaption(QStringLiteral("Diccionario ") + f.str(QStringLiteral("tbProceso"), QStringLiteral("CodigoProc")));
    },
    .dataModule = makeProcessDefinitionsData,
    .hints = {"Nueva Variable", "Editar Variable", "Eliminar Variable", "Seleccionar Variable"},
};

QUORLA_REGISTER_FORM(TfrmProcessDefinitionsDicc);

const CatalogEditorSpec kDicE{
    .formClass = "TfrmProcessDefinitionsDicE",
    .caption = "Variable",
    .page = " Variable ",
    .dataModule = makeProcessDefinitionsData,
    .keys = {"ProcesoId", "VersionId", "VariableId"},
    .load = {.method = "getVariableProceso", .params = {ctx("ProcesoId"), ctx("VersionId"), ctx("VariableId")},
             .target = "tbVariable"},
    .fields = {{.objectName = "dbNombreVar", .field = "NombreVar", .label = "Nombre :", .kind = EditorKind::Upper},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo},
               {.objectName = "dbTipoDato", .field = "TipoDato", .label = "&Tipo Dato :", .kind = EditorKind::ImageCombo,
                .items = kTipos},
               {.objectName = "dbTamano", .field = "Tamano", .label = "Tamaño :", .kind = EditorKind::Calc},
               {.objectName = "dbDecimales", .field = "Decimales", .label = "Decimales :", .kind = EditorKind::Calc},
               {.objectName = "dbTituloCol", .field = "TituloCol", .label = "Título :"},
               {.objectName = "dbAnchoCol", .field = "AnchoCol", .label = "Ancho Columna :", .kind = EditorKind::Calc},
               {.objectName = "dbOrdenCol", .field = "OrdenCol", .label = "Orden Visualización :", .kind = EditorKind::Calc},
               {.objectName = "dbFormatoCol", .field = "FormatoCol", .label = "Formato :"},
               {.objectName = "dbResumen", .field = "Resumen", .label = "Totalizador :", .kind = EditorKind::ImageCombo,
                .items = {{"0", "Ninguno"}, {"1", "Sumatoria"}, {"2", "Mínimo"}, {"3", "Máximo"}, {"4", "Cuenta"},
                          {"5", "Promedio"}}},
               {.objectName = "dbVisible", .field = "Visible",
                .label = "Visible en documentos del proceso y en mis pendientes ?", .kind = EditorKind::Check}},
    .newDefaults = {{"ProcesoId", NewDefault::Key}, {"VersionId", NewDefault::Key}, {"LlavePrm", "N"},
                    {"Visible", "N"}, {"Requerido", "N"}},
    .insertNew = true,
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .saveMethod = "ActualizarVariableProceso",
    .resultName = "Variable",
};

QUORLA_REGISTER_FORM(TfrmProcessDefinitionsDicE);

} // namespace

// ---------------------------------------------------------------- the variables list

TfrmProcessDefinitionsDicc::TfrmProcessDefinitionsDicc(QObject* AOwner) : CatalogListForm(kDicc, AOwner) {}

void TfrmProcessDefinitionsDicc::createActions()
{
    // The two number headers stand over the right edge of their values.
    for (const char* name : {"tvDatosVariableId", "tvDatosAnchoCol"})
        if (GridColumn* col = tvDatos->columnByName(QLatin1String(name)))
            col->HeaderAlignment = Qt::AlignRight | Qt::AlignVCenter;
    acLlavePrimaria = acManager->addAction(QStringLiteral("acLlavePrimaria"), QStringLiteral("Variable es Llave Primaria"), this);
    acLlavePrimaria->setProperty("imageName", QStringLiteral("key"));
    acLlavePrimaria->setExecuteHandler([this](Action&) { acLlavePrimariaExecute(); });
    acLlavePrimaria->setUpdateHandler([this](Action& a) { a.setEnabled(GridHaveRecords(tvDatos)); });
    acActualizarDB = acManager->addAction(QStringLiteral("acActualizarDB"), QStringLiteral("Actualizar Base de Datos"), this);
    acActualizarDB->setExecuteHandler([this](Action&) { acActualizarDBExecute(); });
    // "Herramientas": the key and the database check, then the export.
    if (auto* tools = findChild<QMenu*>(QStringLiteral("mnHerramientas"))) {
        QAction* first = tools->actions().value(0);
        tools->insertAction(first, acLlavePrimaria);
        tools->insertAction(first, acActualizarDB);
        tools->insertSeparator(first);
    }
}

void TfrmProcessDefinitionsDicc::doCreateForm(StringList& AParams)
{
    CatalogListForm::doCreateForm(AParams);
    // Only "Editar" answers a key of the bar here.
    acNuevo->setShortcut(QKeySequence());
    acEliminar->setShortcut(QKeySequence());
}

void TfrmProcessDefinitionsDicc::acLlavePrimariaExecute()
{
    if (!GridHaveRecords(tvDatos))
        return;
    auto* dm = static_cast<TdmProcessDefinitions*>(dmLocal);
    // The row of an earlier mark must not go over this variable when the reply brings none.
    dm->tbTrabajo->Close();
    {
        TTCPClientCall call(*dm->svrCont, QStringLiteral("VariableLlavePrimaria"), QString::fromLatin1(kProcesoClass));
        call->AddParam(QStringLiteral("ProcesoId"), ctx(QStringLiteral("ProcesoId")));
        call->AddParam(QStringLiteral("VersionId"), ctx(QStringLiteral("VersionId")));
        call->AddParam(QStringLiteral("VariableId"), num(QStringLiteral("tbDiccionario"), QStringLiteral("VariableId")));
        call->getDataSet(dm->tbTrabajo);
    }
    // Only the focused row is refreshed: what the server changed in others shows on reopening.
    if (dm->tbTrabajo->Active() && !dm->tbTrabajo->IsEmpty())
        UpdateRecordCDS(dm->tbTrabajo, dm->tbDiccionario, rcMod);
    tvDatos->refresh();
}

void TfrmProcessDefinitionsDicc::acActualizarDBExecute()
{
    if (MessageDlg(QStringLiteral("Confirme verificar la definición del proceso en la base de Datos?"), mtConfirmation,
                   mbYes | mbNo) != mrYes)
        return;
    auto* dm = static_cast<TdmProcessDefinitions*>(dmLocal);
    TTCPClientCall call(*dm->svrCont, QStringLiteral("VerificarDBProceso"), QString::fromLatin1(kProcesoClass));
    call->AddParam(QStringLiteral("ProcesoId"), ctx(QStringLiteral("ProcesoId")));
    call->AddParam(QStringLiteral("VersionId"), ctx(QStringLiteral("VersionId")));
    call->ExecuteUpdate();
}

// ---------------------------------------------------------------- the variable editor

TfrmProcessDefinitionsDicE::TfrmProcessDefinitionsDicE(QObject* AOwner) : CatalogEditorForm(kDicE, AOwner) {}

void TfrmProcessDefinitionsDicE::afterBuild()
{
    if (DataEditor* tipo = editor(QStringLiteral("dbTipoDato")))
        tipo->OnChange = [this] { dbTipoDatoChange(); };
}

void TfrmProcessDefinitionsDicE::doCreateForm(StringList& AParams)
{
    CatalogEditorForm::doCreateForm(AParams);
    dbTipoDatoChange();
}

void TfrmProcessDefinitionsDicE::CrearRegistroNuevo()
{
    CatalogEditorForm::CrearRegistroNuevo();
    setCaption(QStringLiteral("Nueva ") + spec().caption + QStringLiteral("?"));
}

void TfrmProcessDefinitionsDicE::EliminarRegistro()
{
    CatalogEditorForm::EliminarRegistro();
    // Variables are not deleted from here: the row is shown and only "Cancelar" closes.
    btAceptar()->setEnabled(false);
}

void TfrmProcessDefinitionsDicE::dbTipoDatoChange()
{
    DataEditor* tipo = editor(QStringLiteral("dbTipoDato"));
    const QString value = tipo ? tipo->editValue().toString() : QString();
    const bool tamano = value == QLatin1String("3") || value == QLatin1String("5");
    const bool decimales = value == QLatin1String("5");
    for (const auto& [name, shown] : {std::pair{"Tamano", tamano}, std::pair{"Decimales", decimales}}) {
        if (QWidget* w = control(QStringLiteral("db") + QString::fromLatin1(name)))
            w->setVisible(shown);
        if (auto* lb = findChild<QWidget*>(QStringLiteral("lb") + QString::fromLatin1(name)))
            lb->setVisible(shown);
    }
}
