#include "framework/formfoundation/files/GridFlatFile.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/AnsiText.h"
#include "platform/rtl/MessageService.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

#include <QApplication>
#include <QPointer>
#include <QToolBar>

QString GridFlatFile::plainValue(QString AText)
{
    for (QChar& c : AText)
        if (c.unicode() < 32)
            c = QLatin1Char(' ');
    return AText;
}

QStringList GridFlatFile::lines(const GridView& AGrid, TClientDataSet& ARows)
{
    const std::vector<GridColumn*> columns = AGrid.visibleColumns();
    QStringList out;
    QString header;
    for (const GridColumn* c : columns)
        header += plainValue(c->Caption().isEmpty() ? c->FieldName() : c->Caption()) + QLatin1Char('\t');
    out << header;
    if (!ARows.Active())
        return out;
    std::vector<TField*> fields;
    fields.reserve(columns.size());
    for (const GridColumn* c : columns)
        fields.push_back(c->FieldName().isEmpty() ? nullptr : ARows.FindField(c->FieldName()));
    for (ARows.First(); !ARows.Eof(); ARows.Next()) {
        QString line;
        for (TField* f : fields)
            line += (f ? plainValue(f->AsString()) : QString()) + QLatin1Char('\t');
        out << line;
    }
    return out;
}

QString GridFlatFile::write(const GridView& AGrid, TClientDataSet& ARows, const QString& AName, const QString& AExtension)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int recNo = ARows.Active() ? ARows.RecNo() : 0;
    ARows.DisableControls();
    struct Restore {
        TClientDataSet& rows;
        int recNo;
        ~Restore()
        {
            if (recNo > 0 && rows.Active())
                rows.SetRecNo(recNo);
            rows.EnableControls();
            QApplication::restoreOverrideCursor();
        }
    } restore{ARows, recNo};
    const QString path = ServerFiles::saveAsNew(AnsiText::linesToAnsiText(lines(AGrid, ARows)), QString(), AName,
                                                AExtension);
    DesktopService::instance().revealInFileManager(path);
    return path;
}

GridFlatFile::ExportActions GridFlatFile::addExportActions(TfrmBase& AForm, ActionList& AActions, QToolBar& ABar,
                                                           std::function<void()> AExcel, std::function<void()> APlano,
                                                           bool ASeparated)
{
    const auto action = [&](const char* name, const char* caption, const char* image) {
        Action* a = FormHelpers::addAction(AActions, &AForm, QLatin1String(name), QString::fromUtf8(caption),
                                           QLatin1String(image));
        a->setUpdateHandler([](Action& act) { act.setEnabled(act.hasExecuteHandler()); });
        return a;
    };
    ExportActions out{action("acExcel", "Copiar a Excel", "excel"), action("acPlano", "Generar Plano", "note"),
                      action("acCerrar", "Cerrar", "close")};
    out.cerrar->setShortcut(QKeySequence(Qt::Key_Escape));
    out.excel->setExecuteHandler([fn = std::move(AExcel)](Action&) { fn(); });
    out.plano->setExecuteHandler([fn = std::move(APlano)](Action&) { fn(); });
    QPointer<TfrmBase> form(&AForm);
    out.cerrar->setExecuteHandler([form](Action&) {
        if (form)
            form->Close(mrCancel);
    });
    ABar.addAction(out.excel);
    ABar.addAction(out.plano);
    if (ASeparated)
        ABar.addSeparator();
    ABar.addAction(out.cerrar);
    return out;
}
