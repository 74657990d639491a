#pragma once
// The sheet form against the stand-in: the reply of getPlanillaPILA (the file and the
// liquidation rows), the seven opening lines, and reading the grid and its styles.
#include "payroll/contributionsheet/tests/PilaLines.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QFile>

#include <optional>

namespace contributionsheet_tests {

using formdriver::Reply;
using namespace pila_tests;

inline const QStringList kLiqCols{"NumeroNit:S20", "CodigoNE:S10", "ValorLiq:C"};
inline const QStringList kParams{"PerAno=2024",  "PerMes=2",       "TipoNomId=1", "TipoEmpl=0",
                                 "SucursalId=2", "TipoPlanilla=E", "TipoRes=1"};

class SheetFixture : public moduletest::ModuleFixture {
protected:
    SheetFixture() : ModuleFixture(QStringLiteral("CONTRIBUTIONSHEET.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S"));
        DesktopService::setInstance(&desktop);
    }
    void TearDown() override
    {
        ModuleFixture::TearDown();
        DesktopService::setInstance(nullptr);
    }

    // The sheet the server builds: the file, then the liquidation rows (none: no
    // "Liquidacion" in the reply).
    void planilla(const QByteArray& AFile, const std::optional<QList<QVariantList>>& ALiquidacion = QList<QVariantList>())
    {
        Reply r;
        r.value("files", 1);
        if (ALiquidacion)
            r.table("Liquidacion", kLiqCols, *ALiquidacion);
        StandInReply reply = StandInReply::object(r);
        reply.files[QStringLiteral("Planilla")] = AFile;
        server.on(QStringLiteral("TNomina.getPlanillaPILA"), reply);
    }
    // A file of the operator's: a header, the lines, a total record, CR LF line ends.
    static QByteArray fileOf(const QStringList& ALines)
    {
        QStringList all{QStringLiteral("01") + QString(200, QLatin1Char('0'))};
        all << ALines << QStringLiteral("0300000000");
        return all.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
    }
    TfrmBase* openSheet(const QStringList& ALines = kParams)
    {
        return open(QStringLiteral("TfrmContributionSheetData"), ALines);
    }
    static TClientDataSet* rows(TfrmBase* f) { return f->findChild<TClientDataSet*>(QStringLiteral("tbPlanilla")); }
    static GridView* grid(TfrmBase* f) { return find<GridView>(f, QStringLiteral("tvDatos")); }
    static CellStyle* styleOf(GridView* g, int ARow, const char* AField)
    {
        return g->OnGetContentStyle(GridRecord(g, ARow), g->columnByField(QLatin1String(AField)));
    }
    CellStyle* suspended() const { return dm->getStyle(QStringLiteral("StateSU")); }
    static Currency money(TClientDataSet* ds, int ARecNo, const char* AField)
    {
        ds->SetRecNo(ARecNo);
        return ds->FieldByName(QLatin1String(AField))->AsCurrency();
    }
    static bool isNull(TClientDataSet* ds, int ARecNo, const char* AField)
    {
        ds->SetRecNo(ARecNo);
        return ds->FieldByName(QLatin1String(AField))->IsNull();
    }
    static QByteArray contents(const QString& APath)
    {
        QFile f(APath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
    QString writeFile(const QString& AName, const QByteArray& ABytes) const
    {
        const QString path = folder.filePath(AName);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(ABytes);
        return path;
    }
    static std::string s(const QStringList& l) { return l.join(QLatin1Char(10)).toStdString(); }

    RecordingDesktopService desktop;
};

} // namespace contributionsheet_tests
