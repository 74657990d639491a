#include "inventory/productcatalog/ProductRowsClipboard.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/ServerImport.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

#include <QMenu>

namespace ProductRowsClipboard {

QString rowsText(TClientDataSet& ARows, const ClipboardLayout& ALayout)
{
    QStringList lines{ALayout.header};
    if (!ARows.Active())
        return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    const int keep = ARows.RecNo();
    ARows.DisableControls();
    struct Restore {
        TClientDataSet& rows;
        int keep;
        ~Restore()
        {
            if (keep > 0 && keep <= rows.RecordCount())
                rows.SetRecNo(keep);
            rows.EnableControls();
        }
    } restore{ARows, keep};
    ARows.First();
    while (!ARows.Eof()) {
        QStringList cells;
        for (const QString& name : ALayout.fields) {
            TField* f = ARows.FindField(name);
            QString value = f && !f->IsNull() ? f->AsString() : QString();
            if (ALayout.firstCharOnly.contains(name, Qt::CaseInsensitive))
                value = value.left(1);
            cells << value;
        }
        lines << cells.join(QLatin1Char('\t'));
        ARows.Next();
    }
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

Action* addPasteAction(CatalogListForm& AList, const QString& APasteCaption, std::function<ImportResult()> APaste,
                       const QString& AImage)
{
    CatalogListForm* list = &AList;
    Action* paste = FormHelpers::addAction(*AList.acManager, &AList, QStringLiteral("acPegar"), APasteCaption, AImage);
    paste->setExecuteHandler([list, run = std::move(APaste)](Action&) {
        const ImportResult cargue = run();
        ServerImport::reloadAfterPaste(cargue, [list] {
            StringList none;
            list->doUpdateForm(none);
        });
    });
    // A clipboard that cannot be asked leaves the action as it was.
    paste->setUpdateHandler([list](Action& a) {
        try {
            a.setEnabled(a.hasExecuteHandler() && !list->tvDatos->isFilterRowFocused() &&
                         ClipboardService::instance().hasText());
        } catch (...) {
        }
    });
    return paste;
}

void addActions(CatalogListForm& AList, const ClipboardLayout& ALayout, const QString& APasteCaption,
                std::function<ImportResult()> APaste)
{
    CatalogListForm* list = &AList;
    Action* copy = FormHelpers::addAction(*AList.acManager, &AList, QStringLiteral("acPegarP"),
                                          QStringLiteral("Copiar al Portapapel"));
    copy->setExecuteHandler([list, ALayout](Action&) {
        ClipboardService::instance().setText(rowsText(*list->tbDatos(), ALayout));
    });
    copy->setUpdateHandler([](Action& a) { a.setEnabled(true); });

    Action* paste = addPasteAction(AList, APasteCaption, std::move(APaste));
    QObject::connect(&ClipboardService::instance(), &ClipboardService::changed, &AList,
                     [list] { list->updateActions(); });
    if (auto* tools = AList.findChild<QMenu*>(QStringLiteral("mnHerramientas"))) {
        tools->addAction(copy);
        tools->addAction(paste);
    }
}

} // namespace ProductRowsClipboard
