#include "inventory/inventorysettings/frmInventorySettingsClasUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "inventory/inventorysettings/dmInventorySettingsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/ToolBar.h"

#include <QComboBox>
#include <QLabel>

namespace {

const CatalogListSpec kClas{
    .formClass = "TfrmInventorySettingsClas",
    .caption = "Clasificación de Productos",
    .editorClass = "TfrmInventorySettingsClaE",
    .contextKeys = {"CodClasif"},
    .contextStrings = {"MODULO"},
    .list = {.method = "getClasificacionesProd",
             .params = {ctx("CodClasif")},
             .target = "tbDetalle",
             .sides = {{"Empresa", "tbEmpresa"}},
             .index = "CodigoAlt"},
    .columns = {{.field = "CodigoAlt", .caption = "Código"},
                {.field = "NombreClas", .caption = "Nombre"},
                {.field = "Descripcion", .caption = "Descripción"}},
    .editorParams = {opLine(), ctxLine("CodClasif"), rowLine("CodigoClas", "CodigoClas", "")},
    .keyFields = {"CodigoClas"},
    .resultName = "Clasificacion",
    .gates = {{.rule = byOption("CLA"), .withheld = ActionSet(Act::All, {"acPegar", "acImportar"})}},
    .excelName = "Clasificación de Productos",
    .pick = {.supported = true, .resultField = "CodigoAlt"},
    .dataModule = makeInventorySettingsData,
    .hints = {"Nueva Clasificación", "Modificar Clasificación", "Eliminar Clasificación", "Seleccionar"},
};

// Codes are loaded into the tree shown; the import opens under the classifications'
// own program whatever the server's generation.
const CatalogLoadSpec kClasLoads{
    .pasteCaption = "Pegar Clasificaciones",
    .importCaption = "Importar Clasificaciones",
    .importClass = "TfrmInventorySettingsCCla",
    .importProgram = fixedRule("INVENTORYSETTINGSCLA", "RUN"),
    .leadKeys = {"CodClasif"},
    .import = InventoryLoads::clasificaciones(),
    .resultName = "Clasificacion",
    .key = "CodigoAlt",
};

const CatalogEditorSpec kClaE{
    .formClass = "TfrmInventorySettingsClaE",
    .caption = "Clasificación Producto",
    .page = " Clasificación Producto ",
    .dataModule = makeInventorySettingsData,
    .keys = {"CodClasif", {"CodigoClas", EditorKey::Str}},
    .load = {.method = "getClasificaProd", .params = {ctx("CodClasif"), ctx("CodigoClas")}},
    .fields = {{.field = "CodigoAlt", .label = "&Código :", .kind = EditorKind::Upper},
               {.field = "NombreClas", .label = "&Nombre :", .kind = EditorKind::Upper},
               {.field = "Descripcion", .label = "&Descripción :", .kind = EditorKind::Memo}},
    .newDefaults = {{"CodClasif", NewDefault::Key}},
    .required = {{.objectName = "dbCodigoAlt",
                  .message = "No se ha especificado el Código para la Clasificación de un Producto"},
                 {.objectName = "dbNombreClas",
                  .message = "No se ha especificado el Nombre para la Clasificación de un Producto"}},
    .saveMethod = "ActualizarCodClasifProd",
    .saveClass = "TInventar",
    .resultName = "Clasificacion",
};

} // namespace

TfrmInventorySettingsClas::TfrmInventorySettingsClas(QObject* AOwner) : CatalogLoadListForm(kClas, kClasLoads, AOwner) {}

void TfrmInventorySettingsClas::createActions()
{
    CatalogLoadListForm::createActions();
    lbClasifica = new QLabel(QStringLiteral("Clasificación :"), tbMenu);
    lbClasifica->setObjectName(QStringLiteral("lbClasifica"));
    cbClasifica = new QComboBox(tbMenu);
    cbClasifica->setObjectName(QStringLiteral("cbClasifica"));
    cbClasifica->setEditable(false);
    cbClasifica->setMinimumWidth(180);
    // After "Eliminar", in a group of its own.
    QAction* before = nullptr;
    const QList<QAction*> bar = tbMenu->actions();
    for (int i = 0; i + 1 < bar.size(); ++i)
        if (bar.at(i) == acEliminar)
            before = bar.at(i + 1);
    tbMenu->insertSeparator(before);
    tbMenu->insertWidget(before, lbClasifica);
    tbMenu->insertWidget(before, cbClasifica);
    connect(cbClasifica, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { cbClasificaChange(); }); });
    acCerrar->setHint(QStringLiteral("Cerrar la Ventana"));
    // No tree, nothing to add to.
    acNuevo->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && !FClasifica.isEmpty()); });
}

bool TfrmInventorySettingsClas::loadsAllowed() const
{
    return !FClasifica.isEmpty();
}

void TfrmInventorySettingsClas::afterCreate(StringList&)
{
    FCodClasif = ctx(QStringLiteral("CodClasif"));
    FModulo = ctxStr(QStringLiteral("MODULO"));
    const bool terceros = FModulo.compare(QStringLiteral("CONTABLE"), Qt::CaseInsensitive) == 0;
    FBaseIdx = terceros ? 10 : 0;
    FSpec.list.method = terceros ? QStringLiteral("getClasificacionesTerc") : QStringLiteral("getClasificacionesProd");
    FSpec.list.serverClass = terceros ? QStringLiteral("TContable") : QStringLiteral("TInventar");
    if (FCodClasif > 0) {
        tbMenu->setWidgetVisible(lbClasifica, false);
        tbMenu->setWidgetVisible(cbClasifica, false);
    }
    // The company's tree names come with any tree's codes: tree 0 asks for them alone.
    {
        TTCPClientCall call(*dmLocal->svrCont, FSpec.list.method, FSpec.list.serverClass);
        call->AddParam(QStringLiteral("CodClasif"), 0);
        call->getDataSet(dataset(QStringLiteral("tbDetalle")));
        call->getDataSet(dataset(QStringLiteral("tbEmpresa")), nullptr, QStringLiteral("Empresa"), false);
    }
    CargarClasificaciones();
    const int index = cbClasifica->currentIndex();
    FCodClasif = index >= 0 && index < FClasifica.size() ? FClasifica.at(index) : 0;
    setCtx(QStringLiteral("CodClasif"), QString::number(FCodClasif));
}

void TfrmInventorySettingsClas::CargarClasificaciones()
{
    const QSignalBlocker quiet(cbClasifica);
    cbClasifica->clear();
    FClasifica.clear();
    int selected = -1;
    for (int tree = 1; tree <= 5; ++tree) {
        const QString name = str(QStringLiteral("tbEmpresa"), QStringLiteral("CodClasif%1").arg(tree));
        if (name.isEmpty())
            continue;
        cbClasifica->addItem(name);
        FClasifica << FBaseIdx + tree;
        if (FBaseIdx + tree == FCodClasif)
            selected = cbClasifica->count() - 1;
    }
    if (selected < 0 && cbClasifica->count() > 0)
        selected = 0;
    cbClasifica->setCurrentIndex(selected);
}

void TfrmInventorySettingsClas::cbClasificaChange()
{
    const int index = cbClasifica->currentIndex();
    if (index < 0 || index >= FClasifica.size())
        return;
    const int shown = FCodClasif;
    FCodClasif = FClasifica.at(index);
    setCtx(QStringLiteral("CodClasif"), QString::number(FCodClasif));
    StringList none;
    try {
        doUpdateForm(none);
    } catch (...) {
        // The rows listed are still those of the tree shown before: the selector, the
        // editor's key and the loads go back to it, so no code of another tree is
        // opened, deleted or added by a key of this one.
        FCodClasif = shown;
        setCtx(QStringLiteral("CodClasif"), QString::number(FCodClasif));
        const QSignalBlocker quiet(cbClasifica);
        cbClasifica->setCurrentIndex(int(FClasifica.indexOf(shown)));
        throw;
    }
}

void TfrmInventorySettingsClas::doUpdateForm(StringList& AParams)
{
    if (!FClasifica.isEmpty()) {
        CatalogLoadListForm::doUpdateForm(AParams);
        return;
    }
    if (TClientDataSet* codes = dataset(QStringLiteral("tbDetalle")); codes && codes->Active())
        codes->EmptyDataSet();
    updateActions();
}

void TfrmInventorySettingsClas::afterLoad()
{
    const int tree = FCodClasif - FBaseIdx;
    if (tree > 0)
        setCaption(str(QStringLiteral("tbEmpresa"), QStringLiteral("CodClasif%1").arg(tree)));
}

QUORLA_REGISTER_FORM(TfrmInventorySettingsClas);
QUORLA_REGISTER_CATALOG_EDITOR(kClaE);
