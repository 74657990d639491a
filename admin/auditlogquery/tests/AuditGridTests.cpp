// The audit grid opened on one record's trail, as the user, company, admission and
// agenda lists open it: the one request it makes, the newest change first, the kinds of
// change by name, the change's data beside the grid and in a pop-up that writes nothing
// back, the export, and the refusal when it is told neither a record nor a result.
#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QFile>
#include <QPlainTextEdit>

namespace {

using formdriver::Reply;
using moduletest::rowsOf;
using moduletest::sentField;

const QString kTrailCall = QStringLiteral("TConsole.getInformeAuditoria");

class AuditGridTest : public moduletest::ModuleFixture {
protected:
    AuditGridTest() : ModuleFixture(QStringLiteral("AUDITLOGQUERY.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S"));
        const auto at = [](int day, int hour) { return QDateTime(QDate(2024, 3, day), QTime(hour, 15, 30)); };
        reply(kTrailCall,
              Reply().table("result",
                            {"FechaMod:D", "CodigoUsr:S20", "NombreUsr:S120", "NombreObj:S120", "NumeroDoc:S30", "TipoRegId:I",
                             "NombrePC:S60", "Contenido:M"},
                            {{at(2, 8), "ADMIN", "ANA PEREZ", "Usuarios", "12", 6, "PC-01", "CodigoUsr=JGOMEZ"},
                             {at(9, 17), "ADMIN", "ANA PEREZ", "Usuarios", "12", 7, "PC-01", "Estado=AN"},
                             {at(5, 11), "SOPORTE", "LUIS DIAZ", "Usuarios", "12", 7, "PC-02", "NombreUsr=JUAN GOMEZ RUIZ"}}));
    }

    static Memo* memo(ReportResultGridForm* f) { return find<Memo>(f, QStringLiteral("mmContenido")); }

    ReportResultGridForm* trail(const QStringList& ALines)
    {
        return qobject_cast<ReportResultGridForm*>(open(QStringLiteral("TfrmAuditLogQueryData"), ALines));
    }
};

TEST_F(AuditGridTest, ARecordsTrailIsAskedOnceAndListedNewestFirst)
{
    ReportResultGridForm* f = trail({QStringLiteral("Objeto=DT_USUARIO"), QStringLiteral("Documento=12")});
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(f->Caption(), QStringLiteral(" Informe de Auditoria "));
    ASSERT_EQ(calls(kTrailCall).size(), 1);
    const StandInRequest sent = calls(kTrailCall).first();
    EXPECT_EQ(sentField(sent, QStringLiteral("Objeto")).toString(), QStringLiteral("DT_USUARIO"));
    EXPECT_EQ(sentField(sent, QStringLiteral("Documento")).toString(), QStringLiteral("12"));
    for (const char* empty : {"UsuarioId", "FechaIni", "FechaFin", "CodigoUsr", "NombreUsr", "ModuloId", "Registros"})
        EXPECT_TRUE(sentField(sent, QLatin1String(empty)).isNull()) << empty;

    GridView* tv = f->tvDatos;
    ASSERT_EQ(tv->recordCount(), 3);
    // The side panel shows the data of the change the focused row records: the newest first.
    EXPECT_EQ(memo(f)->Text(), QStringLiteral("Estado=AN"));
    EXPECT_EQ(rowsOf(*f->tbInforme(), {"Contenido"}),
              (QStringList{"Estado=AN", "NombreUsr=JUAN GOMEZ RUIZ", "CodigoUsr=JGOMEZ"}));
    const struct {
        const char* field;
        QString shown;
    } cells[] = {
        {"FechaMod", "09/03/24 17:15:30"},
        {"TipoRegId", "Modificar Registro"},
        {"CodigoUsr", "ADMIN"},
        {"NumeroDoc", "12"},
    };
    for (const auto& c : cells)
        EXPECT_EQ(tv->cellText(0, f->column(QLatin1String(c.field))), c.shown) << c.field;
    EXPECT_EQ(tv->cellText(2, f->column(QStringLiteral("TipoRegId"))), QStringLiteral("Crear Registro"));
    EXPECT_FALSE(f->column(QStringLiteral("NombreObj"))->Visible());
    for (const char* unsorted : {"CodigoUsr", "NumeroDoc", "Contenido"})
        EXPECT_FALSE(f->column(QLatin1String(unsorted))->Options.Sorting) << unsorted;
    EXPECT_TRUE(f->column(QStringLiteral("FechaMod"))->Options.Sorting);
    EXPECT_EQ(f->FocusCtl(), tv);

    focusCell(tv, 1);
    EXPECT_EQ(memo(f)->Text(), QStringLiteral("NombreUsr=JUAN GOMEZ RUIZ"));
    focusCell(tv, 2);
    EXPECT_EQ(memo(f)->Text(), QStringLiteral("CodigoUsr=JGOMEZ"));
    EXPECT_TRUE(memo(f)->editorReadOnly());
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

TEST_F(AuditGridTest, TheChangesDataOpensInAPopUpThatWritesNothingBack)
{
    ReportResultGridForm* f = trail({QStringLiteral("Objeto=HC_INGRESO"), QStringLiteral("Documento=1521")});
    ASSERT_NE(f, nullptr);
    GridView* tv = f->tvDatos;
    // Only the changed data's cell opens.
    focusCell(tv, 0, QStringLiteral("tvDatosNombreUsr"));
    EXPECT_FALSE(tv->editFocusedCell());
    focusCell(tv, 0, QStringLiteral("tvDatosContenido"));
    ASSERT_TRUE(tv->editFocusedCell());
    auto* popup = qobject_cast<QPlainTextEdit*>(tv->activeEditor());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->toPlainText(), QStringLiteral("Estado=AN"));
    EXPECT_TRUE(popup->isReadOnly());
    // Even a text put there by other means is not posted.
    popup->setPlainText(QStringLiteral("Estado=AC"));
    tv->postEditor();
    EXPECT_EQ(rowsOf(*f->tbInforme(), {"Contenido"}).first(), QStringLiteral("Estado=AN"));
}

TEST_F(AuditGridTest, CopyToExcelWritesTheGridUnderItsName)
{
    ReportResultGridForm* f = trail({QStringLiteral("Objeto=CT_EMPRESA"), QStringLiteral("Documento=3")});
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(run(f, QStringLiteral("acExcel")));
    EXPECT_TRUE(QFile::exists(GetTempDirectory() + QStringLiteral("Auditoria_1.xlsx")));
}

TEST_F(AuditGridTest, WithNeitherARecordNorAResultNothingOpens)
{
    const QStringList cases[] = {{}, {QStringLiteral("Objeto="), QStringLiteral("Documento=12")}};
    for (const QStringList& lines : cases) {
        QString refused;
        try {
            trail(lines);
        } catch (const std::exception& e) {
            refused = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(refused, QStringLiteral("No se ha especificado el objeto y el documento, ni el informe de auditoria a mostrar."))
            << lines.join(',').toStdString();
        EXPECT_TRUE(calls(kTrailCall).isEmpty());
    }
}

} // namespace
