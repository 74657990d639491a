// The laboratory history: the month columns from the latest month back, the latest
// non-empty result of each variable, a month's later result kept, a missing history,
// an empty history, and the copy to a spreadsheet readable by its owner only.
#include "health/clinicalhistoryforms/tests/ClinicalHistoryFormsFixture.h"

#include "framework/clientruntime/ShellUnt.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/GridView.h"
#include "testing/testmain/FileModes.h"

#include <QFile>
#include <QFileInfo>

namespace chf {
namespace {

const QString kHlab = QStringLiteral("TfrmClinicalHistoryFormsHlab");

const QStringList kHLabColumns = {"LabYear:I",  "LabMes:I",  "ProductoId:I", "VariableId:I",
                                  "CodigoProd", "NombreProd", "CodigoVar",    "NombreVar",
                                  "Unidad",     "Referencia", "Resultado"};

// One result: year, month, exam, variable, result (the exam's code is "H" + its id).
QVariantList result(int year, int month, int producto, int variable, const char* resultado,
                    const char* codigo = nullptr)
{
    const QString code = codigo ? QString::fromLatin1(codigo) : QStringLiteral("H%1").arg(producto);
    return {year, month, producto, variable, code, QStringLiteral("EXAMEN %1").arg(producto),
            QStringLiteral("V%1").arg(variable), QStringLiteral("VARIABLE %1").arg(variable), "g/dL", "12 - 16",
            QString::fromLatin1(resultado)};
}

class HistoricoLab : public ClinicalHistoryFormsFixture {
protected:
    void replyResults(const QList<QVariantList>& rows)
    {
        reply("THospital.GetHistoriaLab", Reply().table("result", kHLabColumns, rows));
    }
    static QStringList captions(GridView* grid)
    {
        QStringList out;
        for (int i = 0; i < grid->ColumnCount(); ++i)
            if (grid->Columns(i)->Visible())
                out << grid->Columns(i)->Caption();
        return out;
    }
    // The shown rows as "CodExamen VariableId: field=value ...".
    static QString cell(TClientDataSet* ds, int producto, int variable, const QString& field)
    {
        if (!ds->Locate(QStringLiteral("ProductoId;VariableId"), QVariantList{producto, variable}))
            return QStringLiteral("<no row>");
        return ds->FieldByName(field)->AsString();
    }
    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
};

TEST_F(HistoricoLab, MonthsRunFromTheLatestBackAndTheLatestResultIsKept)
{
    replyResults({
        result(2023, 12, 7, 1, "11.0"),
        result(2024, 1, 7, 1, "5.2"),
        result(2024, 1, 9, 2, "PRIMERO"),
        result(2024, 1, 9, 2, "SEGUNDO"),   // the later of one month stays
        result(2024, 3, 7, 1, ""),          // an empty result leaves the latest as it was
        result(2024, 3, 5, 3, "NEGATIVO", "H9"),   // another exam under the same code
    });
    TfrmBase* hlab = open(kHlab, {"HistoriaId=12"});
    EXPECT_EQ(lastParams("THospital.GetHistoriaLab"), QStringList{"HistoriaId=12"});
    EXPECT_EQ(hlab->Caption(), QStringLiteral("Histórico Laboratorios"));
    auto* grid = at<GridView>(hlab, "tvDatos");
    EXPECT_EQ(captions(grid), (QStringList{"Examen", "Nombre Examen", "Variable", "Unidad", "Último Resultado",
                                           "3-2024", "1-2024", "12-2023"}));

    TClientDataSet* rows = dataset(hlab, "tbResultados");
    ASSERT_EQ(rows->RecordCount(), 3);
    const struct {
        int producto, variable;
        const char* field;
        const char* expected;
    } cases[] = {
        {7, 1, "UltResul", "5.2"},       {7, 1, "3-2024", ""},       {7, 1, "1-2024", "5.2"},
        {7, 1, "12-2023", "11.0"},       {9, 2, "1-2024", "SEGUNDO"}, {9, 2, "UltResul", "SEGUNDO"},
        {9, 2, "3-2024", ""},            {5, 3, "CodExamen", "H9"},  {5, 3, "NomExamen", "EXAMEN 5"},
        {7, 1, "NombreVar", "VARIABLE 1"}, {7, 1, "Referencia", "12 - 16"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cell(rows, c.producto, c.variable, QString::fromLatin1(c.field)), QString::fromLatin1(c.expected))
            << c.producto << "/" << c.variable << " " << c.field;
    // Sorted by the exam's code; two exams of one code stay apart.
    rows->First();
    EXPECT_EQ(rows->FieldByName(QStringLiteral("CodExamen"))->AsString(), QStringLiteral("H7"));
    EXPECT_EQ(grid->recordCount(), 3);
    // Read-only, as the standard grid set-up makes it.
    EXPECT_FALSE(grid->columnByName(QStringLiteral("tvDatos3-2024"))->Options.Editing);
}

TEST_F(HistoricoLab, AMissingHistoryAsksForZeroAndAnEmptyOneShowsTheFixedColumns)
{
    for (const QStringList& lines : {QStringList{}, QStringList{"HistoriaId=abc"}}) {
        reply("THospital.GetHistoriaLab", Reply().table("result", kHLabColumns, {}));
        TfrmBase* hlab = open(kHlab, lines);
        EXPECT_EQ(lastParams("THospital.GetHistoriaLab"), QStringList{"HistoriaId=0"}) << lines.join(',').toStdString();
        EXPECT_EQ(captions(at<GridView>(hlab, "tvDatos")),
                  (QStringList{"Examen", "Nombre Examen", "Variable", "Unidad", "Último Resultado"}));
        EXPECT_EQ(at<GridView>(hlab, "tvDatos")->recordCount(), 0);
        hlab->Close(mrCancel);
    }
    // A reply without any result table at all.
    reply("THospital.GetHistoriaLab", Reply().value("ok", 1));
    TfrmBase* hlab = open(kHlab, {"HistoriaId=12"});
    EXPECT_EQ(at<GridView>(hlab, "tvDatos")->ColumnCount(), 5);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

TEST_F(HistoricoLab, ReloadingReadsTheSameHistoryAgainWithoutRepeatingColumns)
{
    replyResults({result(2024, 1, 7, 1, "5.2")});
    TfrmBase* hlab = open(kHlab, {"HistoriaId=12"});
    replyResults({result(2024, 2, 7, 1, "6.0"), result(2024, 1, 7, 1, "5.2")});
    StringList other{QStringLiteral("HistoriaId=99")};
    hlab->doUpdateForm(other);
    EXPECT_EQ(calls("THospital.GetHistoriaLab").size(), 2);
    EXPECT_EQ(lastParams("THospital.GetHistoriaLab"), QStringList{"HistoriaId=12"});
    EXPECT_EQ(captions(at<GridView>(hlab, "tvDatos")).mid(5), (QStringList{"2-2024", "1-2024"}));
    // A reload whose reply holds no results shows none, not those of the load before.
    reply("THospital.GetHistoriaLab", Reply().value("ok", 1));
    hlab->doUpdateForm(other);
    EXPECT_EQ(captions(at<GridView>(hlab, "tvDatos")).size(), 5);
    EXPECT_EQ(at<GridView>(hlab, "tvDatos")->recordCount(), 0);
}

TEST_F(HistoricoLab, TheSpreadsheetIsWrittenForItsOwnerOnlyAndOpenedThroughTheDesktop)
{
    Umask022 umask;
    replyResults({result(2024, 3, 7, 1, "5.2"), result(2024, 1, 7, 1, "5.0")});
    TfrmBase* hlab = open(kHlab, {"HistoriaId=12"});
    ASSERT_TRUE(run(hlab, QStringLiteral("acExcel")));
    const QString file = GetTempDirectory() + QStringLiteral("Historico Laboratorios_1.xlsx");
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_GT(QFileInfo(file).size(), 0);
    EXPECT_EQ(modeOf(file), 0600);
    EXPECT_EQ(modeOf(GetTempDirectory()), 0700);
    EXPECT_EQ(desktop.opened, QStringList{file});
}

} // namespace
} // namespace chf
