#pragma once
// What the SupportRequests tests start from: the module fixture over
// "SUPPORTREQUESTS.BPL" with every right granted, and an opener form that creates the
// attached-file dialog as the attachment lists of other modules do.
#include "platform/rtl/DateTimeUtil.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/DataEditor.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QGridLayout>
#include <QLabel>

#include <string>

namespace srtest {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "SUPPORTREQUESTS.BPL";

inline std::string s(const QString& q) { return q.toStdString(); }

// Whether the control ABelow stands right under AAbove on its page's grid.
inline bool underOf(QWidget& AForm, const char* AAbove, const char* ABelow)
{
    auto* above = AForm.findChild<QWidget*>(QLatin1String(AAbove));
    auto* below = AForm.findChild<QWidget*>(QLatin1String(ABelow));
    auto* grid = above && above->parentWidget() ? qobject_cast<QGridLayout*>(above->parentWidget()->layout()) : nullptr;
    if (!below || !grid || grid->indexOf(below) < 0)
        return false;
    int row = 0, column = 0, belowRow = 0, belowColumn = 0, span = 0;
    grid->getItemPosition(grid->indexOf(above), &row, &column, &span, &span);
    grid->getItemPosition(grid->indexOf(below), &belowRow, &belowColumn, &span, &span);
    return belowRow == row + 1 && belowColumn == column;
}

// A day at midnight as the wire carries it (Unix seconds of the wall-clock time).
inline qint64 unixDay(const QDate& ADate) { return naive::toUnixSeconds(naive::dateTime(ADate)); }

// The header of a meeting minute, as the forms of one minute receive it ("Acta").
inline const QStringList kActaHeadCols{"ActaId:I", "FechaAct:D", "Descripcion", "Estado:S2"};

// Puts a code into an editor as typed and checks it as leaving the box does: the
// message its check refused with, "" when accepted.
inline QString enterCode(QObject* form, const QString& control, const QString& text)
{
    DataEditor* ed = DataEditor::of(fd::find<QWidget>(form, control));
    if (!ed)
        return QStringLiteral("<no editor>");
    ed->setEditValue(text);
    ed->setEditModified(true);
    QString error;
    return ed->validateEdit(&error) ? QString() : error;
}

class SupportFixture : public moduletest::ModuleFixture {
protected:
    SupportFixture() : ModuleFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        // Files "opened" are recorded, never handed to the desktop.
        DesktopService::setInstance(&desktop);
        permisos(QStringLiteral("RUN=S,MOD=S"));
        opener = new TfrmBase();
        opener->setObjectName(QStringLiteral("frmOpener"));
        shell->adopt(opener);
    }
    void TearDown() override
    {
        delete opener;
        opener = nullptr;
        ModuleFixture::TearDown();
        DesktopService::setInstance(nullptr);
    }

    TfrmBase* opener = nullptr;
    RecordingDesktopService desktop;
};

} // namespace srtest
