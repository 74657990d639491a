// Informed-consent formats: the variables the spin edit keeps, the names of the first
// five kept in the format row, the report design on sample data and the pick list
// other modules choose a format from.
#include "health/healthsettings/tests/HealthSettingsFixture.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QDateTime>

namespace hs {
namespace {

const QStringList kFormatoCols{"FormatoId:I",   "NombreFrm",      "Descripcion",    "NombreDato1:S60", "NombreDato2:S60",
                               "NombreDato3:S60", "NombreDato4:S60", "NombreDato5:S60"};
const QStringList kVarCols{"Codigo:S10", "NombreParm:S60", "ValorInt:I", "ValorCar:S120"};

class Consent : public HealthSettingsFixture {
protected:
    void SetUp() override
    {
        HealthSettingsFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,CIN=S,DEL=S,DSG=S"));
        reply(QStringLiteral("THospital.getFormatosCInf"),
              Reply().table("result", kFormatoCols,
                            {{12, "CIRUGIA", "Consentimiento de cirugía", "PROCEDIMIENTO", "", "", "", ""},
                             {4, "ANESTESIA", "", "", "", "", "", ""}}));
        reply(QStringLiteral("THospital.getFormatoCInf"),
              Reply().table("result", kFormatoCols, {}).table("Variables", kVarCols, {}));
        reply(QStringLiteral("THospital.ActualizarFormatoCInf"),
              Reply().table("result", kFormatoCols, {{13, "NUEVO", "", "", "", "", "", ""}}));
    }

    QStringList codigos(CatalogEditorForm& f) { return catalog->column(f.dataset(QStringLiteral("tbDetalle")), QStringLiteral("Codigo")); }
};

TEST_F(Consent, TheSpinEditKeepsTheVariablesAndTheFirstFiveNamesGoIntoTheRow)
{
    CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmHealthSettingsEInf"), {"Operacion=0", "FormatoId=12"});
    ASSERT_TRUE(f);
    EXPECT_EQ(codigos(*f), (QStringList{"1", "2", "3", "4", "5"}));
    auto* spin = find<SpinEdit>(f, "edVariables");
    EXPECT_EQ(spin->Value(), 5);
    struct Step {
        int count;
        QStringList codes;
    };
    const Step steps[] = {{7, {"1", "2", "3", "4", "5", "6", "7"}}, {2, {"1", "2"}}, {4, {"1", "2", "3", "4"}}};
    for (const Step& st : steps) {
        SCOPED_TRACE(st.count);
        spin->setValue(st.count);
        fd::processEvents();
        EXPECT_EQ(codigos(*f), st.codes);
    }
    TClientDataSet* vars = f->dataset(QStringLiteral("tbDetalle"));
    const char* names[] = {"PACIENTE", "CEDULA", "PROCEDIMIENTO", "MEDICO"};
    vars->First();
    for (const char* n : names) {
        vars->Edit();
        vars->FieldByName(QStringLiteral("NombreParm"))->SetAsString(QString::fromLatin1(n));
        vars->Post();
        vars->Next();
    }
    spin->setValue(3);
    fd::processEvents();
    catalog->type(*f, QStringLiteral("dbNombreFrm"), QStringLiteral("NUEVO"));
    EXPECT_EQ(catalog->accept(*f), QString());
    const StandInRequest save = calls(QStringLiteral("THospital.ActualizarFormatoCInf")).last();
    EXPECT_EQ(save.paramNames(), (QStringList{"Registro", "Variables", "Operacion"}));
    const QVariantMap row = savedRecord(QStringLiteral("THospital.ActualizarFormatoCInf"));
    EXPECT_EQ(row.value(QStringLiteral("NombreDato1")).toString(), QStringLiteral("PACIENTE"));
    EXPECT_EQ(row.value(QStringLiteral("NombreDato3")).toString(), QStringLiteral("PROCEDIMIENTO"));
    // Variable 4 was removed: its name does not stay behind in the row.
    EXPECT_TRUE(row.value(QStringLiteral("NombreDato4")).isNull());
    const QList<QVariantMap> sentVars = fd::tableRows(save.param(QStringLiteral("Variables")));
    ASSERT_EQ(sentVars.size(), 3);
    EXPECT_EQ(sentVars.at(2).value(QStringLiteral("NombreParm")).toString(), QStringLiteral("PROCEDIMIENTO"));
    EXPECT_EQ(results(QStringLiteral("TfrmHealthSettingsEInf")), (QStringList{"Formato", "Operacion=0"}));
}

TEST_F(Consent, AFormatKeptOnlyInItsRowOpensWithFiveVariablesFromTheNames)
{
    reply(QStringLiteral("THospital.getFormatoCInf"),
          Reply()
              .table("result", kFormatoCols, {{12, "CIRUGIA", "", "PACIENTE", "", "FECHA", "", ""}})
              .table("Variables", kVarCols, {}));
    CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmHealthSettingsEInf"), {"Operacion=1", "FormatoId=12"});
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getFormatoCInf")), QStringList{"FormatoId=12"});
    TClientDataSet* vars = f->dataset(QStringLiteral("tbDetalle"));
    EXPECT_EQ(catalog->column(vars, QStringLiteral("NombreParm")), (QStringList{"PACIENTE", "", "FECHA", "", ""}));
    EXPECT_EQ(catalog->column(vars, QStringLiteral("ValorInt")), (QStringList{"1", "", "1", "", ""}));
    EXPECT_EQ(find<SpinEdit>(f, "edVariables")->Value(), 5);
    catalog->close(f);
}

TEST_F(Consent, TheDesignBindsTheSampleDataAndNeedsItsRight)
{
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC));
    ScopedClock scoped(clock);
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmHealthSettingsCInf"));
    ASSERT_TRUE(list);
    EXPECT_EQ(catalog->column(list->tbDatos(), QStringLiteral("NombreFrm")), (QStringList{"ANESTESIA", "CIRUGIA"}));
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("FormatoId"), 12));
    reply(QStringLiteral("THospital.getDatosFormatoCInf"),
          Reply()
              .table("result", {"IngresoId:I", "NombrePac"}, {{1, "PACIENTE DE PRUEBA"}})
              .table("Usuario", {"NumeroHis:S20"}, {{"HC1"}})
              .table("Empresa", {"NombreEmp"}, {{"CLINICA"}}));
    QStringList designs;
    TdmPrint::setDesignFetcher([&designs](TTCPClient*, int, const QString& code) {
        designs << code;
        return QByteArray();
    });
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    const bool ran = catalog->run(*list, QStringLiteral("acDiseno"));
    report::ReportUi::setInstance(nullptr);
    TdmPrint::setDesignFetcher({});
    ASSERT_TRUE(ran);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getDatosFormatoCInf")), QStringList());
    ASSERT_FALSE(designs.isEmpty());
    EXPECT_EQ(designs.first(), QStringLiteral("CONSINF12"));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.front().kind, report::RecordingReportUi::Kind::Design);
    auto* print = list->findChild<TdmPrint*>();
    ASSERT_TRUE(print);
    QStringList bound;
    for (const auto& slot : print->frInforme->dataSets())
        if (slot)
            bound << slot->userName();
    EXPECT_EQ(bound, (QStringList{"Ingreso", "Empresa", "Historia"}));
    catalog->close(list);

    // Each right withholds its own actions (the session is of a "4.0" server: the option
    // is asked as "MOD" on "HEALTHSETTINGSCIN", as are "DEL" and "DSG").
    struct Case {
        const char* rights;
        bool nuevo, eliminar, diseno;
    };
    const Case cases[] = {
        {"RUN=S,MOD=S,DEL=S", true, true, false},
        {"RUN=S,MOD=S,DSG=S", true, false, true},
        {"RUN=S,DEL=S,DSG=S", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rights);
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(61);   // past the permission cache
        list = catalog->openList(QStringLiteral("TfrmHealthSettingsCInf"));
        ASSERT_TRUE(list);
        EXPECT_EQ(catalog->enabled(*list, QStringLiteral("acNuevo")), c.nuevo);
        EXPECT_EQ(catalog->enabled(*list, QStringLiteral("acEditar")), c.nuevo);
        EXPECT_EQ(catalog->enabled(*list, QStringLiteral("acEliminar")), c.eliminar);
        EXPECT_EQ(catalog->enabled(*list, QStringLiteral("acDiseno")), c.diseno);
        catalog->close(list);
    }
}

TEST_F(Consent, ThePickListReturnsTheFocusedFormatOrNothing)
{
    bool finished = false;
    QStringList results;
    int r = pickList(QStringLiteral("TfrmHealthSettingsCInf"), {}, [&](TfrmBase& f) {
        auto* list = dynamic_cast<CatalogListForm*>(&f);
        list->tbDatos()->Locate(QStringLiteral("FormatoId"), 12);
        fd::pressKey(list->tvDatos, Qt::Key_Tab);
    }, finished, results);
    EXPECT_EQ(r, int(mrOk));
    EXPECT_TRUE(finished);
    EXPECT_EQ(results, QStringList{"result=12"});

    finished = false;
    results.clear();
    r = pickList(QStringLiteral("TfrmHealthSettingsCInf"), {}, [&](TfrmBase& f) {
        fd::pressKey(dynamic_cast<CatalogListForm*>(&f)->tvDatos, Qt::Key_Escape);
    }, finished, results);
    EXPECT_EQ(r, int(mrCancel));
    EXPECT_FALSE(finished);
    EXPECT_TRUE(results.isEmpty());
}

} // namespace
} // namespace hs
