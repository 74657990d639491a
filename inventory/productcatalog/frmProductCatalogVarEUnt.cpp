// "Variable Producto": one variable of a product (code, name, title, group, order, unit,
// data type, the values of a list or the formula, the quick-capture flag) with its
// reference values on a second page. The ranges are a working copy edited through
// "Valor de Referencia"; the variable and all its ranges are saved together in one call,
// and "Cancelar" drops every change made to them.
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "inventory/productcatalog/dmProductCatalogUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>

namespace {

const LineEditorOpener kReferencia{.library = kProductCatalogLibrary, .cls = QStringLiteral("TfrmProductCatalogRefr"),
                                   .line = {.rowName = QStringLiteral("Referencia")}};

const CatalogEditorSpec kVarE{
    .formClass = "TfrmProductCatalogVarE",
    .caption = "Variable Producto",
    .page = " Variable Producto ",
    .dataModule = makeProductCatalogData,
    .keys = {"ProductoId", "VariableId"},
    .load = {.method = "getVariableArticulo", .params = {ctx("ProductoId"), ctx("VariableId")},
             .sides = {{"Referencia", "tbRegistros"}}},
    .fields = {{.objectName = "dbCodigoVar", .field = "CodigoVar", .label = "&Variable :", .kind = EditorKind::Upper},
               {.objectName = "dbUnidad", .field = "Unidad", .label = "Unidad :", .beside = true},
               {.objectName = "dbNombreVar", .field = "NombreVar", .label = "&Nombre :", .kind = EditorKind::Upper},
               {.objectName = "dbTitulo", .field = "Titulo", .label = "Titulo :"},
               {.objectName = "dbGrupoVar", .field = "GrupoVar", .label = "Grupo :"},
               {.objectName = "dbOrdenId", .field = "OrdenId", .label = "Orden :", .kind = EditorKind::Spin,
                .beside = true},
               {.objectName = "dbTipoDato", .field = "TipoDato", .label = "&Tipo de Dato :", .kind = EditorKind::ImageCombo,
                .items = {{"C", "Carácter"},
                          {"M", "Texto (Memo)"},
                          {"N", "Numérico"},
                          {"D", "Fecha - Hora"},
                          {"L", "Lista de Valores"},
                          {"F", "Formula"}}},
               {.objectName = "dbValores", .field = "Valores", .label = "Va&lores :", .kind = EditorKind::Memo},
               {.objectName = "dbIndValor", .field = "IndValor",
                .label = "Variable disponible para &formularios de captura rápida (Valor Relevante)",
                .kind = EditorKind::Check},
               {.objectName = "dbReferencia", .field = "Referencia", .label = "Referencia :", .kind = EditorKind::Memo,
                .sheet = "tsReferencia"}},
    .sheets = {{.objectName = "tsReferencia", .caption = "Valores de Referencia"}},
    .newDefaults = {{"ProductoId", NewDefault::Key}, {"TipoDato", "N"}, {"IndValor", "N"}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbCodigoVar", .message = "No se ha especificado el nombre de la Variable"},
                 {.objectName = "dbNombreVar", .message = "No se ha especificado el Nombre de la Variable"},
                 {.objectName = "dbTitulo", .message = "No se ha especificado el Título"}},
    .saveMethod = "ActualizarVariableArticulo",
    .saveParams = {{.src = SaveParam::Registro},
                   {.src = SaveParam::Dataset, .name = "Referencia", .dataset = "tbRegistros"},
                   {.src = SaveParam::Op}},
    .resultName = "Variable",
    .gate = variant(QStringLiteral("PRODUCTCATALOG"), QString(), QStringLiteral("MOD")),
};

class TfrmProductCatalogVarE : public CatalogEditorForm {
public:
    explicit TfrmProductCatalogVarE(QObject* AOwner = nullptr) : CatalogEditorForm(kVarE, AOwner) {}
    ~TfrmProductCatalogVarE() override
    {
        if (tvReferencia)
            tvReferencia->setDataSource(nullptr);
    }

protected:
    void afterBuild() override
    {
        TabSheet* page = sheet(QStringLiteral("tsReferencia"));
        acReferencia = new ActionList(this);
        acReferencia->setObjectName(QStringLiteral("acReferencia"));
        tbReferencia = new ToolBar(page, QStringLiteral("tbReferencia"));
        tbReferencia->setWindowTitle(QStringLiteral("Menú"));
        acNuevo = FormHelpers::addAction(*acReferencia, this, QStringLiteral("acNuevo"), QStringLiteral("Nuevo"),
                                         QStringLiteral("new"), 0);
        acEditar = FormHelpers::addAction(*acReferencia, this, QStringLiteral("acEditar"), QStringLiteral("Editar"),
                                          QStringLiteral("edit"), 1);
        acEliminar = FormHelpers::addAction(*acReferencia, this, QStringLiteral("acEliminar"),
                                            QStringLiteral("Eliminar"), QStringLiteral("delete"), 2);
        for (Action* a : {acNuevo, acEditar, acEliminar}) {
            a->setExecuteHandler([this](Action& act) { acNuevoExecute(act.Tag()); });
            const bool needsRow = a != acNuevo;
            a->setUpdateHandler([this, needsRow](Action& act) {
                act.setEnabled(act.hasExecuteHandler() && (!needsRow || GridHaveRecords(tvReferencia)));
            });
            tbReferencia->addActionButton(a)->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
        }
        tvReferencia = new GridView(page, QStringLiteral("tvReferencia"));
        if (GridColumn* sexo = tvReferencia->addColumn(QStringLiteral("tvReferenciaSexoMF"), QStringLiteral("SexoMF"),
                                                       QStringLiteral("Sexo"), 110)) {
            sexo->Kind = GridCellKind::ImageCombo;
            sexo->ImageItems.Add(QStringLiteral("Ambos Sexos"), QStringLiteral("A"));
            sexo->ImageItems.Add(QStringLiteral("Masculino"), QStringLiteral("M"));
            sexo->ImageItems.Add(QStringLiteral("Femenino"), QStringLiteral("F"));
        }
        const struct {
            const char* field;
            const char* caption;
        } numeros[] = {{"EdadIni", "Edad Desde"}, {"EdadFin", "Edad Hasta"}, {"LimiteInf", "Lim. Inferior"},
                       {"LimiteSup", "Lim. Superior"}};
        for (const auto& n : numeros)
            if (GridColumn* c = tvReferencia->addColumn(QStringLiteral("tvReferencia") + QLatin1String(n.field),
                                                        QLatin1String(n.field), QString::fromUtf8(n.caption)))
                c->DisplayFormat = QStringLiteral("#,##0.00");
        setGridParams(tvReferencia);
        tvReferencia->OnDblClick = [this] {
            acEditar->update();
            if (acEditar->isEnabled())
                acEditar->execute();
        };
        tvReferencia->OnFocusedRecordChanged = [this] { acReferencia->updateNow(); };
        // The bar, the grid, then the variable's text on its ranges under them.
        if (auto* grid = qobject_cast<QGridLayout*>(page->layout())) {
            QWidget* memo = control(QStringLiteral("dbReferencia"));
            QWidget* label = page->findChild<QLabel*>(QStringLiteral("lbReferencia"));
            for (QWidget* w : {label, memo})
                if (w)
                    grid->removeWidget(w);
            grid->addWidget(tbReferencia, 0, 0, 1, 2);
            grid->addWidget(tvReferencia, 1, 0, 1, 2);
            if (label)
                grid->addWidget(label, 2, 0, 1, 2);
            if (memo)
                grid->addWidget(memo, 3, 0, 1, 2);
            grid->setRowStretch(1, 1);
        }
        if (TdmBase* dm = dmData())
            FormHelpers::setActionImages(dm, *acReferencia);
        if (DataEditor* tipo = editor(QStringLiteral("dbTipoDato")))
            tipo->OnChange = [this] { dbTipoDatoPropertiesChange(); };
    }

    void EliminarRegistro() override
    {
        CatalogEditorForm::EliminarRegistro();
        SoloLectura();
    }

    void afterLoad() override
    {
        CatalogEditorForm::afterLoad();
        TClientDataSet* rangos = dataset(QStringLiteral("tbRegistros"));
        if (!rangos->Active()) {
            // A variable without ranges still sends an empty table of their layout.
            rangos->FieldDefs().Clear();
            rangos->FieldDefs().Add(QStringLiteral("SexoMF"), ftString, 1);
            rangos->FieldDefs().Add(QStringLiteral("EdadIni"), ftFloat);
            rangos->FieldDefs().Add(QStringLiteral("EdadFin"), ftFloat);
            rangos->FieldDefs().Add(QStringLiteral("LimiteInf"), ftFloat);
            rangos->FieldDefs().Add(QStringLiteral("LimiteSup"), ftFloat);
            rangos->FieldDefs().Add(QStringLiteral("Referencia"), ftMemo);
            rangos->CreateDataSet();
        }
        rangos->First();
        auto* source = new TDataSource(QStringLiteral("dsReferencia"), this);
        source->SetDataSet(rangos);
        tvReferencia->setDataSource(source);
        if (pcCaptura())
            pcCaptura()->setActivePage(tsCaptura());
        TField* tipo = tbRegistro()->FindField(QStringLiteral("TipoDato"));
        HabilitarValores(tipo ? tipo->AsString() : QString());
        acReferencia->updateNow();
    }

public:
    void doCreateForm(StringList& AParams) override
    {
        CatalogEditorForm::doCreateForm(AParams);
        // Without the modify right the variable and its ranges are only shown.
        if (refused()) {
            setControlEnabled(tsCaptura(), false);
            SoloLectura();
        }
    }

private:
    // The ranges stay as they are: their actions lose their handlers.
    void SoloLectura()
    {
        FSoloLectura = true;
        for (Action* a : {acNuevo, acEditar, acEliminar})
            a->setExecuteHandler({});
        acReferencia->updateNow();
    }

    // Only a list of values or a formula takes the values memo.
    void dbTipoDatoPropertiesChange()
    {
        auto* tipo = qobject_cast<ImageComboBox*>(control(QStringLiteral("dbTipoDato")));
        if (!tipo || FSoloLectura || tipo->currentIndex() < 0)
            return;
        HabilitarValores(tipo->Items()[tipo->currentIndex()].Value);
    }

    void HabilitarValores(const QString& valor)
    {
        if (FSoloLectura)
            return;
        const bool valores = valor == QLatin1String("L") || valor == QLatin1String("F");
        control(QStringLiteral("dbValores"))->setEnabled(valores);
        if (QWidget* label = tsCaptura()->findChild<QLabel*>(QStringLiteral("lbValores")))
            label->setEnabled(valores);
    }

    void acNuevoExecute(int ATag)
    {
        QPointer<TfrmProductCatalogVarE> self(this);
        kReferencia.open(*this, *dataset(QStringLiteral("tbRegistros")), TRecOperation(ATag), {}, nullptr,
                         [self](StringList&) {
                             if (self) {
                                 self->tvReferencia->refresh();
                                 self->acReferencia->updateNow();
                             }
                         });
    }

    ActionList* acReferencia = nullptr;
    ToolBar* tbReferencia = nullptr;
    Action* acNuevo = nullptr;
    Action* acEditar = nullptr;
    Action* acEliminar = nullptr;
    GridView* tvReferencia = nullptr;
    bool FSoloLectura = false;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmProductCatalogVarE);
