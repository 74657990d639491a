#pragma once
// The stand-in set-up of the stock report forms' tests, as the pharmacy and warehouse
// staff run them: two warehouses, the company's classifications, one known code of each
// look-up (warehouse B03, site S04, location U7, department D2, user U1, product A1,
// family F1, document type FC), and the steps a test takes: a report's rows, the one
// record it sent, the data view it opened and the columns shown there.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QLabel>
#include <QPointer>

#include <functional>

namespace stockforms {

using moduletest::Reply;
namespace fd = formdriver;
using K = report::RecordingReportUi::Kind;

inline const QStringList kCompany{"EmpresaId:I", "NombreEmp"};
inline const QList<QVariantList> kCompanyRow{{1, "CLINICA DEMO"}};

// A case of a record test: what the panel is given, and the fields the record must hold
// (a null QVariant: sent empty).
struct RecordCase {
    const char* name;
    std::function<void(ReportLauncherForm*)> set;
    QVariantMap expected;
};

class StockFormsTest : public moduletest::ModuleFixture {
protected:
    StockFormsTest() : ModuleFixture(QStringLiteral("STOCKREPORT.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S,DSG=S"));
        report::ReportUi::setInstance(&ui);
        reply("TInventar.getBodegasTipoDocs",
              Reply()
                  .table("Bodegas", {"BodegaId:I", "CodigoBod", "NombreBod"}, {{3, "B03", "CENTRAL"}, {12, "B12", "NORTE"}})
                  .json());
        reply("TInventar.getParamsEmpresa",
              Reply()
                  .table("result", {"EmpresaId:I", "CodClasif1", "CodClasif2", "CodClasif3", "CodClasif4", "CodClasif5"},
                         {{1, "LINEA", "", "MARCA", "", ""}})
                  .json());
        // Known codes: warehouse B03, site S04, location U7, department D2, user U1,
        // product A1, family F1, document type FC; anything else is unknown.
        known("TInventar.getBodegaXCod", "CodigoBod", "B03", {"BodegaId:I", "NombreBod"}, {3, "CENTRAL"});
        known("THospital.getSedeXCodigo", "CodigoSede", "S04", {"SedeId:I", "NombreSede"}, {4, "SEDE NORTE"});
        known("THospital.getUbicacionXCodigo", "CodigoUbc", "U7", {"UbicacionId:I", "NombreUbc"}, {77, "URGENCIAS"});
        known("TConsole.getCarpetaXCod", "CodigoCar", "D2", {"CarpetaId:I", "NombreCar"}, {22, "FARMACIA"});
        known("TConsole.getUsuarioXCod", "CodigoUsr", "U1", {"UsuarioId:I", "NombreUsr"}, {41, "ANA PEREZ"});
        known("TInventar.getProductoXCodigo", "CodigoProd", "A1", {"ProductoId:I", "NombreProd"}, {31, "ACETAMINOFEN"});
        known("TInventar.getFamiliaXCodigo", "CodigoFam", "F1", {"FamiliaId:I", "NombreFam"}, {5, "MEDICAMENTOS"});
        known("TContable.getTipoDocumento", "TipoDocId", "FC", {"TipoDocId", "NombreTDoc"}, {"FC", "FACTURA COMPRA"});
        reply("TInventar.getGrupoProdXCod", Reply().table("result", {"GrupoId:I", "NombreGrp"}, {}).json());
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        ModuleFixture::TearDown();
    }

    void known(const char* AMethod, const char* AParam, const char* ACode, const QStringList& AFields,
               const QVariantList& ARow)
    {
        reply(QLatin1String(AMethod), Reply().table("result", AFields, {}).json());
        server.on(QLatin1String(AMethod), {{QLatin1String(AParam), QLatin1String(ACode)}},
                  StandInReply::object(Reply().table("result", AFields, {ARow}).json()));
    }
    void rows(const char* AMethod, const QStringList& AFields, const QList<QVariantList>& ARows)
    {
        reply(QLatin1String(AMethod), Reply().table("result", AFields, ARows).table("Empresa", kCompany, kCompanyRow).json());
    }
    ReportLauncherForm* launcher(const char* AClass)
    {
        auto* f = qobject_cast<ReportLauncherForm*>(open(QLatin1String(AClass)));
        EXPECT_TRUE(f) << AClass << " " << messages.texts().join('\n').toStdString();
        return f;
    }
    QStringList run(ReportLauncherForm* AForm, const char* AAction)
    {
        messages.clear();
        ui.entries.clear();
        fd::trigger(AForm, QLatin1String(AAction));
        return messages.texts();
    }
    // The one record of the latest call of the report.
    QVariantMap sent(const char* AMethod)
    {
        const QList<StandInRequest> runs = calls(QLatin1String(AMethod));
        if (runs.isEmpty())
            return {};
        EXPECT_EQ(runs.last().paramNames(), QStringList{"Params"});
        const QList<QVariantMap> records = fd::tableRows(runs.last().param(QStringLiteral("Params")));
        EXPECT_EQ(records.size(), 1);
        return records.value(0);
    }
    // Every expected field of the record: a null QVariant for a field sent empty.
    static void expectRecord(const QVariantMap& ARecord, const QVariantMap& AExpected, const char* ACase)
    {
        for (auto it = AExpected.cbegin(); it != AExpected.cend(); ++it) {
            const QVariant got = ARecord.value(it.key());
            if (it.value().isNull())
                EXPECT_TRUE(got.isNull()) << ACase << " " << it.key().toStdString() << "=" << got.toString().toStdString();
            else
                EXPECT_EQ(got.toString(), it.value().toString()) << ACase << " " << it.key().toStdString();
        }
    }
    // A code typed that its look-up accepts.
    static void accepted(ReportLauncherForm* AForm, const char* ABox, const char* AText)
    {
        EXPECT_EQ(typeAndLeave(AForm, QLatin1String(ABox), QLatin1String(AText)), QString()) << ABox;
    }
    ReportResultGridForm* view(const char* AClass)
    {
        const fd::TestShell::Request* r = request(QLatin1String(AClass));
        return r ? qobject_cast<ReportResultGridForm*>(r->form.data()) : nullptr;
    }
    static QStringList shownColumns(ReportResultGridForm* AView, const QStringList& ANames)
    {
        QStringList out;
        for (const QString& n : ANames)
            if (GridColumn* c = AView->column(n); c && c->Visible())
                out << n;
        return out;
    }
    static void tick(ReportLauncherForm* AForm, const char* ABox, bool AOn = true)
    {
        fd::find<CheckBox>(AForm, ABox)->setChecked(AOn);
    }
    static void choose(ReportLauncherForm* AForm, const char* ABox, int AIndex)
    {
        fd::find<ImageComboBox>(AForm, ABox)->setItemIndex(AIndex);
    }
    static qint64 day(int AOffset)
    {
        return naive::toUnixSeconds(naive::dateTime(naive::today().date().addDays(AOffset)));
    }

    report::RecordingReportUi ui;
};

} // namespace stockforms
