#include "framework/formfoundation/attachments/ListAttachments.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/attachments/AttachmentPanel.h"
#include "framework/formfoundation/attachments/DeferredHide.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "platform/widgets/ActionList.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QLayout>
#include <QSplitter>

ListAttachments::ListAttachments(CatalogListForm& AList, const AttachmentSpec& ASpec, Action* AAttach,
                                 const QString& AMarkColumn, const QString& ASetField)
    : QObject(&AList), FList(AList), FMarkColumn(AMarkColumn), FSetField(ASetField)
{
    setObjectName(QStringLiteral("laArchivos"));
    GridView* grid = FList.tvDatos;
    QWidget* host = grid->parentWidget();
    splitter = new QSplitter(Qt::Vertical, host);
    splitter->setObjectName(QStringLiteral("spArchivos"));
    if (QLayout* layout = host->layout())
        delete layout->replaceWidget(grid, splitter);
    splitter->addWidget(grid);
    panel = new AttachmentPanel(ASpec, splitter);
    panel->setOpener(&FList);
    panel->tbArchivos->setWindowTitle(QStringLiteral("Archivos"));
    if (AAttach) {
        if (QAction* first = panel->tbArchivos->actions().value(0))
            panel->tbArchivos->insertAction(first, AAttach);
        else
            panel->tbArchivos->addAction(AAttach);
    }
    if (GridColumn* fecha = panel->tvArchivo->columnByField(QStringLiteral("FechaIng"))) {
        fecha->DisplayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
        fecha->Alignment = Qt::AlignCenter;
    }
    if (GridColumn* tamano = panel->tvArchivo->columnByField(QStringLiteral("Tamano"))) {
        tamano->DisplayFormat = QStringLiteral("#,##0");
        tamano->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    splitter->addWidget(panel);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    panel->setVisible(false);
    hide = new DeferredHide({panel}, 1000, this);
    hide->setObjectName(QStringLiteral("tArchivo"));

    grid->OnCellDblClick = [this](GridColumn* column) { cellDblClick(column); };
    grid->OnFocusedRecordChanged = [this] {
        if (!FLoading && panel->isVisible())
            hide->request();
    };
}

ListAttachments::~ListAttachments() = default;

void ListAttachments::connectList()
{
    panel->setConnection(FList.dmLocal ? FList.dmLocal->svrCont : nullptr);
    if (TdmBase* dm = FList.dmData())
        FormHelpers::setActionImages(dm, *panel->acManager, panel->tbArchivos->actions());
}

void ListAttachments::show()
{
    TClientDataSet* rows = FList.tbDatos();
    if (!rows || !rows->Active() || rows->IsEmpty() || !FList.tvDatos->isFocusedRowDataRow())
        return;
    hide->cancel();
    panel->setContext(QStringLiteral("ArchivoId"), FList.num(QString(), FSetField));
    panel->load();
    panel->setVisible(true);
    splitter->setSizes({splitter->height() * 2 / 3, splitter->height() / 3});
}

void ListAttachments::cellDblClick(GridColumn* AColumn)
{
    if (AColumn && AColumn->objectName() == FMarkColumn) {
        show();
        return;
    }
    if (!FList.acEditar)
        return;
    FList.acEditar->update();
    if (FList.acEditar->isEnabled())
        FList.acEditar->execute();
}

void ListAttachments::reloading(const std::function<void()>& ALoad)
{
    FLoading = true;
    struct Restore {
        bool& flag;
        ~Restore() { flag = false; }
    } restore{FLoading};
    ALoad();
}
