// The sales export against the stand-in: the scope of the menu's "Alcance" line choosing
// the captions, the document types offered, the server method, the file and its
// extension; the parameter record with the dates cut to the day; the file saved in
// Temp byte for byte, privately, and opened; a file another program holds kept.
#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/moduletest/ReportFixture.h"

#include <QFile>
#include <QLabel>

#include <sys/stat.h>

namespace {

using moduletest::Reply;
using moduletest::sentField;

class SalesExportTest : public moduletest::ReportFixture {
protected:
    SalesExportTest() : ReportFixture(QStringLiteral("ACCOUNTINGEXPORT.BPL")) {}

    void SetUp() override
    {
        ReportFixture::SetUp();
        reply("TContable.getTiposDocumento",
              Reply()
                  .table("result", {"TipoDocId", "NombreTDoc", "Alcance"},
                         {{"FE", "FACTURA ELECTRONICA", "FV"}, {"NI", "NOTA INVENTARIO", "NI"}, {"FV", "FACTURA VENTA", "FV"}})
                  .json());
        for (const char* method : {"TTNS.generarPlanoVentas", "TTNS.generarNotaInv"}) {
            StandInReply out = StandInReply::object(
                Reply().table("result", {"Documento:I"}, {{1}}).value("files", 1).json());
            out.files[QStringLiteral("PlanoVen")] = QByteArray("VENTAS;1\r\n");
            out.files[QStringLiteral("PlanoNota")] = QByteArray("NOTAS;1\r\n");
            server.on(QString::fromLatin1(method), out);
        }
        for (const char* name : {"Plano_Ven_1.txt", "Plano_Ven_2.txt", "Plano_Nota_1.csv", ".~lock.Plano_Ven_1.txt#"})
            QFile::remove(GetTempDirectory() + QString::fromLatin1(name));
    }

    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
};

TEST_F(SalesExportTest, TheScopeChoosesCaptionsTypesMethodAndFile)
{
    const struct {
        QStringList lines;
        const char* caption;
        const char* tab;
        const char* typeLabel;
        const char* numberLabel;
        QStringList types;
        const char* method;
        const char* file;
        QByteArray body;
    } cases[] = {
        {{}, " Exportar Ventas", " Exportar Ventas ", "Tipo Factura :", "Factura Nro :", {"FE", "FV"},
         "TTNS.generarPlanoVentas", "Plano_Ven_1.txt", "VENTAS;1\r\n"},
        {{"Alcance=ni"}, " Exportar Notas de Inventario", " Exportar Notas de Inventario ", "Tipo Nota :", "Nota Nro :",
         {"NI"}, "TTNS.generarNotaInv", "Plano_Nota_1.csv", "NOTAS;1\r\n"},
        {{"Alcance=XX"}, "Exportar Ventas", " Exportar Ventas ", "Tipo Factura :", "Factura Nro :", {},
         "TTNS.generarPlanoVentas", "Plano_Ven_1.txt", "VENTAS;1\r\n"},
    };
    for (const auto& c : cases) {
        desktop.opened.clear();
        auto* f = qobject_cast<ReportLauncherForm*>(open(QStringLiteral("TfrmAccountingExportEVta"), c.lines));
        ASSERT_TRUE(f) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(f->Caption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(f->tsInforme->Caption(), QString::fromLatin1(c.tab));
        EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbTipoF"))->text(), QString::fromLatin1(c.typeLabel));
        EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbFacNum"))->text(), QString::fromLatin1(c.numberLabel));
        auto* types = find<CheckComboBox>(f, QStringLiteral("cbTipoDocId"));
        QStringList offered;
        for (int i = 0; i < types->ItemCount(); ++i)
            offered << types->ItemShortText(i);
        EXPECT_EQ(offered, c.types) << c.caption;
        for (int i = 0; i < types->ItemCount(); ++i)
            types->setChecked(i, true);
        f->edFechaIni->setDate(QDateTime(QDate(2021, 2, 1), QTime(9, 30)));
        f->edFechaFin->setDate(QDateTime(QDate(2021, 2, 28), QTime(18, 0)));
        EXPECT_TRUE(shownBy(f, QStringLiteral("acGenerar")).isEmpty()) << messages.texts().join('\n').toStdString();
        const StandInRequest sent = calls(QString::fromLatin1(c.method)).last();
        QStringList quoted;
        for (const QString& t : c.types)
            quoted << QLatin1Char('\'') + t + QLatin1Char('\'');
        EXPECT_EQ(sentField(sent, "TipoDoc").toString(), quoted.join(QLatin1Char(',')));
        EXPECT_EQ(sentField(sent, "SedeId").toInt(), 4);
        EXPECT_EQ(sentField(sent, "NumDoc").toInt(), 0);
        const QString path = GetTempDirectory() + QString::fromLatin1(c.file);
        EXPECT_EQ(desktop.opened, QStringList{path});
        QFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << c.file;
        EXPECT_EQ(saved.readAll(), c.body);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        f->Close(mrCancel);
    }
}

TEST_F(SalesExportTest, AFileAnotherProgramHoldsIsKeptAndTheNextNumberTaken)
{
    auto* f = qobject_cast<ReportLauncherForm*>(open(QStringLiteral("TfrmAccountingExportEVta")));
    ASSERT_TRUE(f);
    EXPECT_TRUE(shownBy(f, QStringLiteral("acGenerar")).isEmpty());
    QFile lock(GetTempDirectory() + QStringLiteral(".~lock.Plano_Ven_1.txt#"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    EXPECT_TRUE(shownBy(f, QStringLiteral("acGenerar")).isEmpty());
    EXPECT_EQ(desktop.opened.last(), GetTempDirectory() + QStringLiteral("Plano_Ven_2.txt"));
    lock.remove();
    EXPECT_TRUE(shownBy(f, QStringLiteral("acGenerar")).isEmpty());
    EXPECT_EQ(desktop.opened.last(), GetTempDirectory() + QStringLiteral("Plano_Ven_1.txt"));
}

} // namespace
