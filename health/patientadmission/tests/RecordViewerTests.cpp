// The generic record viewer ("Historia Clínica"): any record's name/value rows in a
// read-only grid, the same in every mode, with no action of its own.
#include "health/patientadmission/tests/ClinicalFixture.h"

#include "platform/widgets/GridView.h"

#include <QAbstractButton>

namespace padm {
namespace {

const QString kData = QStringLiteral("TfrmPatientAdmissionData");

class RecordViewer : public ClinicalFixture {
protected:
    void replyRows(const QList<std::pair<QString, QString>>& rows)
    {
        Reply r;
        r.member("Ingreso", rowsJson(kHubIngresoColumns, {hubIngreso()}));
        r.member("Novedad", rowsJson(kNovedadColumns, {registro(501, 40, dateTime(2024, 3, 1, 8, 0))}));
        reply("THospital.getNovedadDataHistoria", datosForm(rows, r));
    }
};

TEST_F(RecordViewer, AnyRecordShowsItsVariablesReadOnlyWhateverTheMode)
{
    replyRows({{"motivoconsulta", "DOLOR TORACICO"}, {"peso", "70"}});
    for (const char* modo : {"Operacion=6", "Operacion=1"}) {
        SCOPED_TRACE(modo);
        TfrmBase* form = open(kData, {"IngresoId=1520", "NovedadId=501", QString::fromLatin1(modo)});
        EXPECT_EQ(form->Caption(), QStringLiteral("Historia Clínica"));
        EXPECT_EQ(lastParams("THospital.getNovedadDataHistoria"), (QStringList{"IngresoId=1520", "NovedadId=501"}));
        auto* grid = at<GridView>(form, "tvDatos");
        QStringList captions;
        for (int i = 0; i < grid->ColumnCount(); ++i)
            captions << grid->Columns(i)->Caption();
        EXPECT_EQ(captions, (QStringList{"Variable", "Descripción", "Respuesta / Dato"}));
        ASSERT_NE(grid->DataSet(), nullptr);
        EXPECT_EQ(grid->DataSet()->RecordCount(), 2);
        EXPECT_EQ(grid->cellText(0, grid->Columns(0)), QStringLiteral("motivoconsulta"));
        EXPECT_EQ(grid->cellText(0, grid->Columns(1)), QString());
        EXPECT_EQ(grid->cellText(0, grid->Columns(2)), QStringLiteral("DOLOR TORACICO"));
        for (int i = 0; i < grid->ColumnCount(); ++i)
            EXPECT_FALSE(grid->Columns(i)->Options.Editing) << i;
        // Nothing to save, cancel or act on.
        EXPECT_TRUE(form->findChildren<QAbstractButton*>().isEmpty());
        EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
        form->Close(mrCancel);
        fd::processEvents();
    }

    // A record without rows: an empty grid.
    replyRows({});
    TfrmBase* form = open(kData, {"IngresoId=1520", "NovedadId=502", "Operacion=6"});
    EXPECT_EQ(at<GridView>(form, "tvDatos")->DataSet()->RecordCount(), 0);
}

} // namespace
} // namespace padm
