// The other six catalogues on the same pair: what each editor requires, in order and with
// its own words; the exports; the pick lists of work centres and activities and the
// activity picked and checked from the work-centre editor; the absence natures; the
// employment types reloaded after every editor; the user of a signature.
#include "payroll/payrollsettings/tests/PayrollSettingsFixture.h"

#include "platform/system/DesktopService.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace pstest {
namespace {

class Catalogues : public PayrollSettingsFixture {};

// ---------------------------------------------------------------- required values

struct RequiredStep {
    const char* control;
    const char* message;   // raised while the control is empty
    const char* value;     // then typed ("" on the last step: nothing is saved)
};

struct RequiredCase {
    const char* editor;
    QStringList lines;
    QList<RequiredStep> steps;
};

TEST_F(Catalogues, EachEditorRequiresItsValuesInOrderWithItsOwnWords)
{
    const QList<RequiredCase> cases{
        {"TfrmPayrollSettingsBanE", {"Operacion=0", "BancoId=0"},
         {{"dbCodigoBco", "No se ha especificado el Codigo para el banco", "007"},
          {"dbNombreBco", "No se ha especificado el Nombre para el banco", ""}}},
        {"TfrmPayrollSettingsAusE", {"Operacion=0", "TipoAusId=0"},
         {{"dbCodigoAus", "No se ha especificado el Código para el Motivo de Ausencia", "INC"},
          {"dbNombreAus", "No se ha especificado el Nombre para la Motivo de Ausencia", ""}}},
        {"TfrmPayrollSettingsCenE", {"Operacion=0", "CentroTId=0"},
         {{"dbCodigoCen", "No se ha especificado un Código para el Centro", "CT9"},
          {"dbNombreCen", "No se ha especificado un Nombre para el Centro", "X"},
          {"dbCiuuRlId", "No se ha especificado una Actividad para el Centro", ""}}},
        {"TfrmPayrollSettingsCiiE", {"Operacion=0", "CiuuRlId="},
         {{"dbCiuuRlId", "No se ha especificado un Código para la Actividad", "9"},
          {"dbNombreAct", "No se ha especificado un Nombre para la Actividad", ""}}},
        {"TfrmPayrollSettingsCRtE", {"Operacion=0", "CausalId=0"},
         {{"dbCodigoRet", "No se ha especificado el Código para la causal de Retiro", "REN"},
          {"dbNombreRet", "No se ha especificado el Nombre para la causal de Retiro", ""}}},
        {"TfrmPayrollSettingsEmpE", {"Operacion=0", "CodigoEmp="},
         {{"dbCodigoEmp", "No se ha especificado el Codigo", "105"},
          {"dbNombreEmp", "No se ha especificado La descripción del Empleo", ""}}},
        {"TfrmPayrollSettingsFirE", {"Operacion=0", "RegistroId=0"},
         {{"dbCargo", "No se ha especificado el Area que debe firmar el Paz y Salvo", "TESORERIA"},
          {"dbCodigoUsr", "No se ha especificado el Usuario que firma el paz y salvo", ""}}},
    };
    reply("TNomina.getCentro", Reply().table("result", kCentroCols, {}));
    reply("TNomina.getCiuuRl", Reply().table("result", kCiuuCols, {}));
    for (const RequiredCase& c : cases) {
        SCOPED_TRACE(c.editor);
        const int sent = server.requestCount();
        CatalogEditorForm* ed = catalog->openEditor(QString::fromLatin1(c.editor), c.lines);
        ASSERT_TRUE(ed);
        for (const RequiredStep& step : c.steps) {
            EXPECT_EQ(catalog->accept(*ed), QString::fromUtf8(step.message));
            EXPECT_EQ(ed->focusWidget(), ed->control(QString::fromLatin1(step.control)));
            if (*step.value)
                catalog->type(*ed, QString::fromLatin1(step.control), QString::fromLatin1(step.value));
        }
        // Nothing was saved on the way.
        for (const QString& m : sentMethods(sent))
            EXPECT_FALSE(m.contains(QStringLiteral("Actualizar"))) << s(m);
        catalog->close(ed);
    }
}

// ---------------------------------------------------------------- exports

TEST_F(Catalogues, ListsExportUnderTheirNamesAndBanksAbsencesAndEmploymentTypesDoNot)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    const struct {
        const char* list;
        const char* excel;
    } cases[] = {{"TfrmPayrollSettingsCent", "Centros_Trabajo"}, {"TfrmPayrollSettingsCiid", "CiuuRl"},
                 {"TfrmPayrollSettingsCRet", "Causales Retiro"}, {"TfrmPayrollSettingsFirm", "Firmas autrizadas"},
                 {"TfrmPayrollSettingsBanc", ""},           {"TfrmPayrollSettingsAusc", ""},
                 {"TfrmPayrollSettingsEmpV", ""},           {"TfrmPayrollSettingsTCnt", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        CatalogListForm* list = openList(QString::fromLatin1(c.list));
        ASSERT_TRUE(list);
        const QString excel = QString::fromUtf8(c.excel);
        if (excel.isEmpty()) {
            EXPECT_EQ(list->acExcel, nullptr);
        } else {
            ASSERT_NE(list->acExcel, nullptr);
            desktop.opened.clear();
            ASSERT_TRUE(catalog->run(*list, "acExcel"));
            ASSERT_EQ(desktop.opened.size(), 1);
            EXPECT_EQ(QFileInfo(desktop.opened.first()).fileName(), excel + QStringLiteral("_1.xlsx"));
        }
        catalog->close(list);
    }
}

// ---------------------------------------------------------------- pick lists

TEST_F(Catalogues, WorkCentresAndActivitiesPickTheirKeyOnTabAndEscReturnsNothing)
{
    const struct {
        const char* list;
        Qt::Key key;
        int modal;
        QStringList results;
    } cases[] = {
        {"TfrmPayrollSettingsCiid", Qt::Key_Tab, mrOk, {"result=5001"}},
        {"TfrmPayrollSettingsCiid", Qt::Key_Escape, mrCancel, {}},
        {"TfrmPayrollSettingsCent", Qt::Key_Tab, mrOk, {"result=2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + std::to_string(c.key));
        bool finished = false;
        bool selectShown = false;
        QStringList results;
        const int modal = pickList(
            QString::fromLatin1(c.list), {},
            [&](TfrmBase& f) {
                auto& list = dynamic_cast<CatalogListForm&>(f);
                selectShown = list.acAceptar->isVisible() && list.acAceptar->text() == QStringLiteral("Seleccionar");
                // The editing actions stay in pick mode.
                EXPECT_TRUE(catalog->enabled(list, "acNuevo"));
                list.tvDatos->focusRecNo(list.tbDatos()->RecordCount());
                fd::focus(list.tvDatos);
                fd::pressKey(list.tvDatos, c.key);
            },
            finished, results);
        EXPECT_TRUE(selectShown);
        EXPECT_EQ(modal, c.modal);
        EXPECT_EQ(results, c.results);
        EXPECT_EQ(finished, c.modal == mrOk);
    }
}

TEST_F(Catalogues, TheWorkCentreEditorPicksAnActivityWithCtrlBAndChecksIt)
{
    CatalogEditorForm* ed = catalog->openEditor("TfrmPayrollSettingsCenE", {"Operacion=1", "CentroTId=2"});
    ASSERT_TRUE(ed);
    // The code is the centre's natural key.
    EXPECT_FALSE(ed->control("dbCodigoCen")->isEnabled());
    auto* actividad = qobject_cast<LookupComboBox*>(ed->control("dbCiuuRlId"));
    ASSERT_TRUE(actividad);
    QStringList pickLines;
    onModal("TfrmPayrollSettingsCiid", [&](TfrmBase& form) {
        auto& list = dynamic_cast<CatalogListForm&>(form);
        pickLines = request("TfrmPayrollSettingsCiid")->params;
        list.tvDatos->focusRecNo(2);   // 5001
        fd::focus(list.tvDatos);
        fd::pressKey(list.tvDatos, Qt::Key_Tab);
    });
    fd::focus(actividad);
    fd::pressKey(actividad, Qt::Key_B, Qt::ControlModifier);
    fd::processEvents();
    EXPECT_EQ(pickLines, QStringList{"RETURN=SI"});
    EXPECT_EQ(ed->tbRegistro()->FieldByName("CiuuRlId")->AsString(), QStringLiteral("5001"));

    // Leaving the field checks the code; an unknown one is refused.
    reply("TNomina.getCiuuRl", Reply().table("result", kCiuuCols, {{"5001", "CONSTRUCCION"}}));
    EXPECT_EQ(typeAndLeave(ed, "dbCiuuRlId", "5001"), QString());
    EXPECT_EQ(lastParams("TNomina.getCiuuRl"), QStringList{"CiuuRlId=5001"});
    EXPECT_EQ(ed->tbRegistro()->FieldByName("NombreAct")->AsString(), QStringLiteral("CONSTRUCCION"));
    reply("TNomina.getCiuuRl", Reply().table("result", kCiuuCols, {}));
    EXPECT_EQ(typeAndLeave(ed, "dbCiuuRlId", "1234"), QStringLiteral("La Actividad especificada no es una Actividad válida"));
    EXPECT_EQ(lastParams("TNomina.getCiuuRl"), QStringList{"CiuuRlId=1234"});
    catalog->close(ed);
}

// ---------------------------------------------------------------- variants

TEST_F(Catalogues, AbsenceNaturesAreOfferedInTheirOrderAndANewReasonDiscountsDays)
{
    CatalogEditorForm* ed = catalog->openEditor("TfrmPayrollSettingsAusE", {"Operacion=0", "TipoAusId=0"});
    ASSERT_TRUE(ed);
    EXPECT_EQ(catalog->items(*ed, "dbNaturaleza"),
              (QStringList{"1=Enfermedad General (100%)", "6=Enfermedad General (67%)", "7=Enfermedad General (50%)",
                           "2=Licencia Maternidad / Paternidad", "5=Licencia Parental Flexible Tiempo parcial",
                           "3=Accidente de Trabajo", "4=Enfermedad Profesional", "10=Licencia Remunerada",
                           "11=Licencia no Remunerada", "12=Ausencia Manejo Interno Empresa"}));
    EXPECT_EQ(ed->tbRegistro()->FieldByName("IndLaboral")->AsString(), QStringLiteral("S"));
    catalog->close(ed);

    // The list names the nature and shows "Si" for a reason that discounts days.
    CatalogListForm* list = openList("TfrmPayrollSettingsAusc");
    ASSERT_TRUE(list);
    GridView* grid = list->tvDatos;
    EXPECT_EQ(grid->cellText(0, grid->columnByField("Naturaleza")), QStringLiteral("Enfermedad General (100%)"));
    EXPECT_EQ(grid->cellText(0, grid->columnByField("IndLaboral")), QStringLiteral("Si"));
}

TEST_F(Catalogues, EmploymentTypesReloadAfterEveryEditorAndANewOneIsInsertedUnderItsOwnCaption)
{
    CatalogListForm* list = openList("TfrmPayrollSettingsEmpV");
    ASSERT_TRUE(list);
    EXPECT_EQ(calls("TNomina.getEmpleos785").size(), 1);
    focusRow(list, 0);

    catalog->onEditor("TfrmPayrollSettingsEmpE", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.Caption(), QStringLiteral("Nuevo Empleo Ley 785 / 2005"));
        EXPECT_EQ(ed.tbRegistro()->RecordCount(), 1);
        catalog->close(&ed);
    });
    ASSERT_TRUE(catalog->run(*list, "acNuevo"));
    EXPECT_EQ(request("TfrmPayrollSettingsEmpE")->library, QStringLiteral("PAYROLLSETTINGSEMP"));
    EXPECT_EQ(calls("TNomina.getEmpleos785").size(), 2);

    reply("TNomina.getEmpleo785", Reply().table("result", kEmpleoCols, {{"219", "PROFESIONAL UNIVERSITARIO", 2}}));
    reply("TNomina.ActualizarEmpleo", Reply().table("result", kEmpleoCols, {{"219", "PROFESIONAL", 2}}));
    reply("TNomina.getEmpleos785", Reply().table("result", kEmpleoCols, {{"219", "PROFESIONAL", 2}, {"105", "ASESOR", 1}}));
    catalog->onEditor("TfrmPayrollSettingsEmpE", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.Caption(), QStringLiteral("Empleo Ley 785 / 2005"));
        EXPECT_FALSE(ed.control("dbCodigoEmp")->isEnabled());
        catalog->type(ed, "dbNombreEmp", "PROFESIONAL");
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*list, "acEditar"));
    EXPECT_EQ(params("TfrmPayrollSettingsEmpE"), (QStringList{"Operacion=1", "CodigoEmp=219"}));
    EXPECT_EQ(lastParams("TNomina.getEmpleo785"), QStringList{"CodigoEmp=219"});
    EXPECT_EQ(calls("TNomina.getEmpleos785").size(), 3);
    EXPECT_EQ(catalog->column(list->tbDatos(), "CodigoEmp"), (QStringList{"105", "219"}));
    EXPECT_EQ(list->tvDatos->cellText(0, list->tvDatos->columnByField("NivelEmp")), QStringLiteral("Asesor"));

    // On delete every control of the page is off, the page itself stays.
    catalog->onEditor("TfrmPayrollSettingsEmpE", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.Caption(), QStringLiteral("Eliminar Empleo Ley 785 / 2005?"));
        EXPECT_TRUE(ed.tsCaptura()->isEnabled());
        EXPECT_FALSE(ed.control("dbNombreEmp")->isEnabled());
        catalog->close(&ed);
    });
    ASSERT_TRUE(catalog->run(*list, "acEliminar"));
}

TEST_F(Catalogues, ASignatureTakesItsUserFromTheCodeAndAnEmptyCodeLeavesNoUser)
{
    reply("TNomina.getFirmante", Reply().table("result", kFirmaCols, {{8, "TESORERIA", 12, "JPEREZ", "JUAN PEREZ"}}));
    CatalogEditorForm* ed = catalog->openEditor("TfrmPayrollSettingsFirE", {"Operacion=1", "RegistroId=8"});
    ASSERT_TRUE(ed);
    TClientDataSet* rec = ed->tbRegistro();

    reply("TConsole.getUsuarioGenXCod", Reply().table("result", {"UsuarioId:I", "CodigoUsr:S20", "NombreUsr"}, {}));
    EXPECT_EQ(typeAndLeave(ed, "dbCodigoUsr", "NADIE"),
              QStringLiteral("El código de usuario especificado no es un usuario válido"));
    EXPECT_EQ(lastParams("TConsole.getUsuarioGenXCod"), QStringList{"CodigoUsr=NADIE"});
    EXPECT_EQ(rec->FieldByName("UsuarioId")->AsInteger(), 0);
    EXPECT_FALSE(rec->FieldByName("UsuarioId")->IsNull());

    reply("TConsole.getUsuarioGenXCod",
          Reply().table("result", {"UsuarioId:I", "CodigoUsr:S20", "NombreUsr"}, {{31, "MGOMEZ", "MARIA GOMEZ"}}));
    EXPECT_EQ(typeAndLeave(ed, "dbCodigoUsr", "MGOMEZ"), QString());
    EXPECT_EQ(rec->FieldByName("UsuarioId")->AsInteger(), 31);
    EXPECT_EQ(rec->FieldByName("NombreUsr")->AsString(), QStringLiteral("MARIA GOMEZ"));

    // An emptied code asks nothing and leaves the signature without a user.
    const int asked = calls("TConsole.getUsuarioGenXCod").size();
    auto* usuario = qobject_cast<LookupComboBox*>(ed->control("dbCodigoUsr"));
    ASSERT_TRUE(usuario);
    fd::focus(usuario);
    usuario->setText(QString());
    DataEditor::of(usuario)->setEditModified(true);   // as erasing the code by hand leaves it
    QString error;
    EXPECT_TRUE(DataEditor::of(usuario)->validateEdit(&error)) << s(error);
    EXPECT_EQ(calls("TConsole.getUsuarioGenXCod").size(), asked);
    EXPECT_EQ(rec->FieldByName("UsuarioId")->AsInteger(), 0);
    EXPECT_FALSE(rec->FieldByName("UsuarioId")->IsNull());
    catalog->close(ed);
}

} // namespace
} // namespace pstest
