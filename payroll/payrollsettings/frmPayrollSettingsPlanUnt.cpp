// Payroll sheet types: a named layout of up to ten columns, each with its caption and the
// concepts it shows. The editor lays the concepts out by dragging them between the
// available concepts (grouped by nature) and the ten columns, whose captions are edited
// in place (or, from the keyboard, by Enter on an available concept and Delete on a
// column's), and stores the layout in the type's one text field (SheetLayout).
//
// Right: option "PLN" on "PAYROLLSETTINGS.BPL" below server "4.0", "MOD" on
// "PAYROLLSETTINGSPLN" from it. The editor asks nothing of its own, so without the right
// the list opens no type at all.
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "payroll/payrollsettings/SheetLayout.h"
#include "payroll/payrollsettings/dmPayrollSettingsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/FixedHeightItems.h"
#include "platform/widgets/PageControl.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

namespace {

const PermissionRule kTiposPlanilla = byOption("PLN");

const CatalogListSpec kPlan{
    .formClass = "TfrmPayrollSettingsPlan",
    .caption = "Tipos de Planilla",
    .editorClass = "TfrmPayrollSettingsPlnE",
    .list = {.method = "getTiposPlanilla", .index = "NombreTLiq"},
    .columns = {{.field = "TipoLiqId", .caption = "Id"}, {.field = "NombreTLiq", .caption = "Tipo de Planilla"}},
    .editorParams = {opLine(), rowLine("TipoLiqId", "TipoLiqId", "0")},
    .keyFields = {"TipoLiqId"},
    .resultName = "Planilla",
    .gates = {{.rule = kTiposPlanilla, .withheld = ActionSet(Act::New | Act::Edit | Act::Delete)}},
    .addMenu = true,
    .barTitle = "Menú Principal",
    .excelName = "TiposPlanilla",
    .dataModule = makePayrollSettingsData,
};

// The natures of the concepts as the editor names them.
QString natureName(int ANaturaleza)
{
    switch (ANaturaleza) {
    case 1: return QStringLiteral("Devengado Fijo");
    case 2: return QStringLiteral("Devengado Ocacional");
    case 6: return QStringLiteral("Descuento Fijo");
    case 7: return QStringLiteral("Descuento Ocacional");
    default: return QStringLiteral("** No Definido **");
    }
}

class TfrmPayrollSettingsPlnE;

// A tree the concepts are dragged into; the form decides what a drop does.
class ConceptTree : public QTreeWidget {
public:
    ConceptTree(QWidget* AParent, const QString& AName, TfrmPayrollSettingsPlnE& AForm) : QTreeWidget(AParent), FForm(AForm)
    {
        setObjectName(AName);
        setHeaderHidden(true);
        setDragEnabled(true);
        setAcceptDrops(true);
        setDropIndicatorShown(true);
        setDragDropMode(QAbstractItemView::DragDrop);
        setDefaultDropAction(Qt::MoveAction);
    }

protected:
    void dragMoveEvent(QDragMoveEvent* AEvent) override;
    void dropEvent(QDropEvent* AEvent) override;
    // The keyboard's way: Enter on an available concept moves it to the column chosen in the
    // columns tree, Delete on a column's concept gives it back.
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    TfrmPayrollSettingsPlnE& FForm;
};

const CatalogEditorSpec kPlnE{
    .formClass = "TfrmPayrollSettingsPlnE",
    .caption = "Tipo de Planilla",
    .page = " Tipo de Planilla ",
    .dataModule = makePayrollSettingsData,
    .keys = {"TipoLiqId"},
    .load = {.method = "getTipoPlanilla", .params = {ctx("TipoLiqId")}},
    .fields = {{.field = "NombreTLiq", .label = "Nombre :"}},
    .required = {{.objectName = "dbNombreTLiq", .message = "No se ha especificado el Nombre para el tipo de Planilla"}},
    .saveMethod = "ActualizarTipoPlanilla",
    .resultName = "Planilla",
};

class TfrmPayrollSettingsPlnE : public CatalogEditorForm {
public:
    explicit TfrmPayrollSettingsPlnE(QObject* AOwner = nullptr) : CatalogEditorForm(kPlnE, AOwner) {}

    QTreeWidget* tvColumnas = nullptr;    // "Conceptos a mostrar en la Planilla :"
    QTreeWidget* tvConceptos = nullptr;   // "Conceptos Disponibles :"

    // A concept dragged onto a column root (or one of its concepts) becomes that column's last
    // concept; anything else dropped there does nothing. True when it moved.
    bool moveToColumn(QTreeWidgetItem* AConcept, QTreeWidgetItem* ATarget)
    {
        if (!isConcept(AConcept) || !ATarget || ATarget->treeWidget() != tvColumnas)
            return false;
        QTreeWidgetItem* column = ATarget->parent() ? ATarget->parent() : ATarget;
        if (AConcept->parent() == column && ATarget == column)
            return false;
        QTreeWidgetItem* copy = new QTreeWidgetItem(*AConcept);
        removeNode(AConcept);
        column->addChild(copy);
        tvColumnas->expandAll();
        return true;
    }

    // A concept dragged back from a column goes under its nature, sorted by text.
    bool moveToAvailable(QTreeWidgetItem* AConcept)
    {
        if (!isConcept(AConcept) || AConcept->treeWidget() != tvColumnas)
            return false;
        const int nature = FNatures.value(AConcept->data(0, Qt::UserRole).toInt(), INT_MIN);
        QTreeWidgetItem* root = nullptr;
        for (int i = 0; i < tvConceptos->topLevelItemCount() && !root; ++i)
            if (tvConceptos->topLevelItem(i)->data(0, Qt::UserRole).toInt() == nature)
                root = tvConceptos->topLevelItem(i);
        if (!root)
            return false;
        QTreeWidgetItem* copy = new QTreeWidgetItem(*AConcept);
        removeNode(AConcept);
        root->addChild(copy);
        root->sortChildren(0, Qt::AscendingOrder);
        root->setExpanded(true);
        return true;
    }

    // The layout the columns tree shows.
    QList<SheetLayout::Column> layout() const
    {
        QList<SheetLayout::Column> out;
        for (int i = 0; i < tvColumnas->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* root = tvColumnas->topLevelItem(i);
            SheetLayout::Column c{root->text(0), {}};
            for (int k = 0; k < root->childCount(); ++k)
                c.conceptIds.append(root->child(k)->data(0, Qt::UserRole).toInt());
            out.append(c);
        }
        return out;
    }

    static bool isConcept(const QTreeWidgetItem* AItem) { return AItem && AItem->parent(); }

protected:
    void afterBuild() override
    {
        auto* grid = static_cast<QGridLayout*>(tsCaptura()->layout());
        const int row = grid->rowCount();
        tvColumnas = new ConceptTree(tsCaptura(), QStringLiteral("tvColumnas"), *this);
        tvConceptos = new ConceptTree(tsCaptura(), QStringLiteral("tvConceptos"), *this);
        tvConceptos->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tvColumnas->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
        auto* columnas = new QLabel(QStringLiteral("Conceptos a mostrar en la Planilla :"), tsCaptura());
        columnas->setObjectName(QStringLiteral("lbColumnas"));
        auto* disponibles = new QLabel(QStringLiteral("Conceptos Disponibles :"), tsCaptura());
        disponibles->setObjectName(QStringLiteral("lbConceptos"));
        grid->addWidget(columnas, row, 0, 1, 2);
        grid->addWidget(disponibles, row, 2, 1, 2);
        grid->addWidget(tvColumnas, row + 1, 0, 1, 2);
        grid->addWidget(tvConceptos, row + 1, 2, 1, 2);
        grid->setRowStretch(row + 1, 1);
        for (QTreeWidget* tree : {tvColumnas, tvConceptos})
            tree->setItemDelegate(new FixedHeightItems(21, tree));
    }

    // Every payroll concept, then the trees from the stored layout.
    void afterLoad() override
    {
        CatalogEditorForm::afterLoad();
        TClientDataSet* detalle = dataset(QStringLiteral("tbDetalle"));
        {
            TTCPClientCall call(*dmLocal()->svrCont, QStringLiteral("getConceptosPlan"), QStringLiteral("TNomina"));
            takeReplyTable(call.client(), detalle, nullptr, QStringLiteral("result"), true);
        }
        // Without the concepts every column would show empty and Aceptar would store the
        // layout without them: a reply that did not bring them opens no editor to save it.
        if (!detalle->Active() && FOperacion() != rcDel)
            throw AppError(QStringLiteral("El servidor no devolvió los conceptos de nómina para armar las columnas "
                                          "de la planilla."));
        CargarDatosForma(*detalle);
        if (tvConceptos->topLevelItemCount() > 0)
            tvConceptos->setCurrentItem(tvConceptos->topLevelItem(0));
        if (FOperacion() == rcDel) {
            tvColumnas->setEnabled(false);
            tvConceptos->setEnabled(false);
        }
    }

    // The layout goes into the record before it is sent.
    void beforeSave() override
    {
        TClientDataSet* rec = tbRegistro();
        rec->Edit();
        rec->FieldByName(QStringLiteral("FormatoPlan"))->SetAsString(SheetLayout::write(layout()));
        rec->Post();
    }

private:
    void CargarDatosForma(TClientDataSet& ADetalle)
    {
        TField* formato = tbRegistro()->FindField(QStringLiteral("FormatoPlan"));
        const QList<SheetLayout::Column> columns =
            SheetLayout::read(formato && !tbRegistro()->IsEmpty() ? formato->AsString() : QString());
        tvColumnas->clear();
        tvConceptos->clear();
        FNatures.clear();
        QHash<int, QTreeWidgetItem*> inColumn;   // concept -> its node, placed below in the stored order
        for (int i = 0; i < columns.size(); ++i) {
            auto* root = new QTreeWidgetItem(tvColumnas, {columns.at(i).caption});
            root->setData(0, Qt::UserRole, i);
            root->setFlags(root->flags() | Qt::ItemIsEditable);
        }
        QHash<int, int> columnOf;
        for (int i = 0; i < columns.size(); ++i)
            for (int id : columns.at(i).conceptIds)
                columnOf.insert(id, i);
        if (ADetalle.Active()) {
            ADetalle.SetIndexFieldNames(QStringLiteral("Naturaleza;Prioridad"));
            QTreeWidgetItem* natureRoot = nullptr;
            int current = INT_MIN;
            for (ADetalle.First(); !ADetalle.Eof(); ADetalle.Next()) {
                const int id = ADetalle.FieldByName(QStringLiteral("ConceptoId"))->AsInteger();
                const int nature = ADetalle.FieldByName(QStringLiteral("Naturaleza"))->AsInteger();
                FNatures.insert(id, nature);
                if (!natureRoot || nature != current) {
                    current = nature;
                    natureRoot = new QTreeWidgetItem(tvConceptos, {natureName(nature)});
                    natureRoot->setData(0, Qt::UserRole, nature);
                    QFont bold = natureRoot->font(0);
                    bold.setBold(true);
                    natureRoot->setFont(0, bold);
                }
                const QString text = ADetalle.FieldByName(QStringLiteral("CodigoConc"))->AsString() + QStringLiteral(" - ")
                                     + ADetalle.FieldByName(QStringLiteral("NombreConc"))->AsString();
                auto* node = new QTreeWidgetItem({text});
                node->setData(0, Qt::UserRole, id);
                node->setFlags(node->flags() & ~Qt::ItemIsEditable);
                if (columnOf.contains(id))
                    inColumn.insert(id, node);
                else
                    natureRoot->addChild(node);
            }
            ADetalle.SetIndexFieldNames(QStringLiteral("ConceptoId"));
        }
        // A column keeps its concepts in the order it stored them.
        for (int i = 0; i < columns.size(); ++i)
            for (int id : columns.at(i).conceptIds)
                if (QTreeWidgetItem* node = inColumn.take(id))
                    tvColumnas->topLevelItem(i)->addChild(node);
        tvConceptos->sortItems(0, Qt::AscendingOrder);
        tvColumnas->expandAll();
        tvConceptos->expandAll();
    }

    void removeNode(QTreeWidgetItem* ANode)
    {
        if (QTreeWidgetItem* parent = ANode->parent())
            delete parent->takeChild(parent->indexOfChild(ANode));
    }

    QHash<int, int> FNatures;   // concept -> nature
};

void ConceptTree::dragMoveEvent(QDragMoveEvent* AEvent)
{
    auto* source = qobject_cast<QTreeWidget*>(AEvent->source());
    const bool accept = source && TfrmPayrollSettingsPlnE::isConcept(source->currentItem())
                        && (this == FForm.tvColumnas || source == FForm.tvColumnas);
    if (accept)
        AEvent->acceptProposedAction();
    else
        AEvent->ignore();
}

void ConceptTree::dropEvent(QDropEvent* AEvent)
{
    auto* source = qobject_cast<QTreeWidget*>(AEvent->source());
    QTreeWidgetItem* dragged = source ? source->currentItem() : nullptr;
    if (this == FForm.tvColumnas)
        FForm.moveToColumn(dragged, itemAt(AEvent->position().toPoint()));
    else if (source == FForm.tvColumnas)
        FForm.moveToAvailable(dragged);
    // The trees were changed by hand: Qt moves nothing itself.
    AEvent->setDropAction(Qt::IgnoreAction);
    AEvent->accept();
}

void ConceptTree::keyPressEvent(QKeyEvent* AEvent)
{
    QTreeWidgetItem* item = currentItem();
    const int key = AEvent->key();
    if (this == FForm.tvConceptos && (key == Qt::Key_Return || key == Qt::Key_Enter)
        && TfrmPayrollSettingsPlnE::isConcept(item)) {
        QTreeWidgetItem* target = FForm.tvColumnas->currentItem();
        if (FForm.moveToColumn(item, target ? target : FForm.tvColumnas->topLevelItem(0)))
            return;
    }
    if (this == FForm.tvColumnas && key == Qt::Key_Delete && TfrmPayrollSettingsPlnE::isConcept(item)
        && FForm.moveToAvailable(item))
        return;
    QTreeWidget::keyPressEvent(AEvent);
}

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kPlan);
QUORLA_REGISTER_FORM(TfrmPayrollSettingsPlnE);
