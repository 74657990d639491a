#pragma once
// What the form tests of the CustomQueries module start from: the module fixture over
// "CUSTOMQUERIES.BPL" (stand-in server, signed-in session, the module loaded from a
// program folder of the test's own, the test shell), every right granted, a desktop
// that records what it shows, and the replies of an area with two queries, the
// dictionary and formats of one, and its result rows.
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "testing/moduletest/ModuleFixture.h"

namespace customqueries {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "CUSTOMQUERIES.BPL";

class CustomQueriesFixture : public moduletest::ModuleFixture {
protected:
    CustomQueriesFixture() : ModuleFixture(QString::fromLatin1(kLibrary)) { }

    void SetUp() override
    {
        ModuleFixture::SetUp();
        DesktopService::setInstance(&desktop);
        permisos(QStringLiteral("RUN=S"));
        sessionRow(QStringLiteral("EmpresaId"), 1);
        reply("TConsole.getConsultasArea",
            Reply().table(
                "result", {"ConsultaId:I", "NombreCons"}, {{12, "Pacientes por ciudad"}, {15, "Facturas del mes"}}));
        reply("TConsole.getDiccionario",
            Reply()
                .table("result", {"COLUMN_NAME", "COLUMN_DATATYPE:I", "COLUMN_LENGTH:I"},
                    {{"NOMBRE", 23, 20}, {"EDAD", 3, 4}, {"CIUDAD", 23, 10}, {"VALOR", 6, 8}, {"EmpresaId", 3, 4},
                        {"", 23, 5}})
                .table("Formato", {"NombreCamp", "AnchoCol:I", "Titulo", "Formato"},
                    {{"EDAD", 0, "Edad (años)", ""}, {"VALOR", 150, "", "#,##0.00"}}));
    }
    void TearDown() override
    {
        ModuleFixture::TearDown();
        DesktopService::setInstance(nullptr);
    }

    TfrmBase* openBuilder(const QStringList& lines = {})
    {
        return open(QStringLiteral("TfrmCustomQueriesView"), lines);
    }
    static void choose(TfrmBase* f, int index)
    {
        find<ImageComboBox>(f, QStringLiteral("cbConsulta"))->setItemIndex(index);
        fd::processEvents();
    }
    static TClientDataSet* filtro(TfrmBase* f) { return find<GridView>(f, QStringLiteral("tvFiltro"))->DataSet(); }
    static void cell(TfrmBase* f, int n, const char* field, const QString& value)
    {
        TClientDataSet* ds = filtro(f);
        ds->SetRecNo(n);
        ds->Edit();
        ds->FieldByName(QString::fromLatin1(field))->SetAsString(value);
        ds->Post();
    }

    RecordingDesktopService desktop;
};

} // namespace customqueries
