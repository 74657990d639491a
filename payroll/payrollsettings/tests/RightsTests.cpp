// The right each form of the module asks, by server version: the option code on the
// module's library below "4.0", "MOD" on the form's program from it (versions compare
// as numbers: "10.0" is newer than "4.0"), the list's "MODULO" line for banks, the
// fixed programs of work centres, activities and signatures, none for employment types.
#include "payroll/payrollsettings/tests/PayrollSettingsFixture.h"

namespace pstest {
namespace {

struct RightCase {
    const char* form;
    QStringList lines;
    const char* version;
    const char* program;   // "" = no right asked
    const char* option;
};

QList<RightCase> rightCases()
{
    const QStringList banE{"Operacion=1", "BancoId=5"};
    const QStringList xyz{"MODULO=XYZ"};
    return {
        {"TfrmPayrollSettingsBanc", {}, "3.0", "PAYROLLSETTINGS.BPL", "BCO"},
        {"TfrmPayrollSettingsBanc", {}, "", "PAYROLLSETTINGS.BPL", "BCO"},
        {"TfrmPayrollSettingsBanc", xyz, "3.0", "PAYROLLSETTINGS.BPL", "BCO"},
        {"TfrmPayrollSettingsBanc", {}, "4.0", "PAYROLLSETTINGSBAN", "MOD"},
        {"TfrmPayrollSettingsBanc", {}, "10.0", "PAYROLLSETTINGSBAN", "MOD"},
        {"TfrmPayrollSettingsBanc", xyz, "4.0", "PAYROLLSETTINGSXYZ", "MOD"},
        {"TfrmPayrollSettingsBanE", banE + xyz, "3.0", "PAYROLLSETTINGS.BPL", "BCO"},
        {"TfrmPayrollSettingsBanE", banE + xyz, "4.0", "PAYROLLSETTINGSBAN", "MOD"},
        {"TfrmPayrollSettingsBanE", banE, "10.0", "PAYROLLSETTINGSBAN", "MOD"},
        {"TfrmPayrollSettingsAusc", {}, "3.0", "PAYROLLSETTINGS.BPL", "AUS"},
        {"TfrmPayrollSettingsAusE", {"Operacion=1", "TipoAusId=3"}, "10.0", "PAYROLLSETTINGSAUS", "MOD"},
        {"TfrmPayrollSettingsCRet", {}, "4.0", "PAYROLLSETTINGSRET", "MOD"},
        {"TfrmPayrollSettingsCRtE", {"Operacion=1", "CausalId=4"}, "", "PAYROLLSETTINGS.BPL", "RET"},
        {"TfrmPayrollSettingsCent", {}, "3.0", "PAYROLLSETTINGSCEN", "MOD"},
        {"TfrmPayrollSettingsCenE", {"Operacion=1", "CentroTId=2"}, "10.0", "PAYROLLSETTINGSCEN", "MOD"},
        {"TfrmPayrollSettingsCiid", {}, "", "PAYROLLSETTINGSCII", "MOD"},
        {"TfrmPayrollSettingsCiiE", {"Operacion=1", "CiuuRlId=1234"}, "4.0", "PAYROLLSETTINGSCII", "MOD"},
        {"TfrmPayrollSettingsFirm", {}, "3.0", "PAYROLLSETTINGSFRM", "MOD"},
        {"TfrmPayrollSettingsFirE", {"Operacion=1", "RegistroId=8"}, "4.0", "PAYROLLSETTINGSFRM", "MOD"},
        {"TfrmPayrollSettingsEmpV", {}, "3.0", "", ""},
        {"TfrmPayrollSettingsEmpE", {"Operacion=1", "CodigoEmp=219"}, "4.0", "", ""},
        {"TfrmPayrollSettingsTCnt", {}, "3.0", "PAYROLLSETTINGS.BPL", "TCN"},
        {"TfrmPayrollSettingsTCnt", {}, "10.0", "PAYROLLSETTINGSTCN", "MOD"},
    };
}

// What the right enables: a list's first action, an editor's Accept.
bool grantedIn(TfrmBase* form)
{
    if (auto* ed = dynamic_cast<CatalogEditorForm*>(form))
        return ed->btAceptar()->isEnabled();
    auto* list = dynamic_cast<CatalogListForm*>(form);
    list->updateActions();
    Action* a = list->acNuevo ? list->acNuevo : list->detailAction(QStringLiteral("acDocumentos"));
    return a && a->isEnabled();
}

class Rights : public PayrollSettingsFixture {};

TEST_F(Rights, EachFormAsksItsKeyForTheServerVersion)
{
    for (const RightCase& c : rightCases()) {
        const QString option = QString::fromLatin1(c.option);
        // Only the expected option is granted: asking any other refuses.
        for (const bool granted : {true, false}) {
            SCOPED_TRACE(std::string(c.form) + " VERSION=" + c.version + " " + s(c.lines.join(' ')) +
                         (granted ? " granted" : " refused"));
            version(QString::fromLatin1(c.version));
            permisos(granted && !option.isEmpty() ? QStringLiteral("RUN=S,%1=S").arg(option)
                                                  : QStringLiteral("RUN=S,ZZZ=S"));
            const int asked = int(programsAsked().size());
            TfrmBase* form = open(QString::fromLatin1(c.form), c.lines);
            ASSERT_TRUE(form) << s(messages.texts().join('\n'));
            const QString program = QString::fromLatin1(c.program);
            EXPECT_EQ(programsAsked().mid(asked), program.isEmpty() ? QStringList() : QStringList{program});
            // Employment types ask nothing and are always open.
            EXPECT_EQ(grantedIn(form), granted || program.isEmpty());
            catalog->close(form);
        }
    }
}

} // namespace
} // namespace pstest
