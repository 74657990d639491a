// The module as the shell and the episode hub load it, and its data module as the
// records see it: the ages and sex of the admission row always at the admission's
// entry, the education levels.
#include "health/preventionforms/tests/PreventionFormsFixture.h"

#include "platform/rtl/ProgramFolder.h"
#include "shell/program/ModuleLoaderUnt.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace pvf {
namespace {

class Modulo : public PreventionFormsFixture {
protected:
    void SetUp() override
    {
        PreventionFormsFixture::SetUp();
        reply("THospital.getNovedadDataVacuna", datosForm({}));
    }
};

TEST_F(Modulo, LoadingTheModuleRegistersItsFormsInOrder)
{
    ModuleLoader::ensureClass(QStringLiteral("preventionforms"), kVacn, ProgramFolder::path(),
                              [](const QString& c) { return FormRegistry::isRegistered(c); });
    QStringList ours;
    for (const QString& name : FormRegistry::classNames())
        if (name.startsWith(QLatin1String("TfrmPreventionForms")))
            ours << name;
    // Exactly the module's classes, in their order, each with its form.
    const QStringList expected = {"TfrmPreventionFormsMen5",     "TfrmPreventionFormsAJvn",   "TfrmPreventionFormsAdlt",
                                  "TfrmPreventionFormsPlan",     "TfrmPreventionFormsVisn",   "TfrmPreventionFormsVacn",
                                  "TfrmPreventionFormsPreN",     "TfrmPreventionFormsDiab",   "TfrmPreventionFormsMen2",
                                  "TfrmPreventionFormsMen5Grfs", "TfrmPreventionFormsPrEdit", "TfrmPreventionFormsPreNGrfs",
                                  "TfrmPreventionFormsRAdl"};
    EXPECT_EQ(ours, expected);
    // Each registered name makes its own form, whatever the case it is asked in.
    for (const QString& c : expected) {
        std::unique_ptr<TfrmBase> f(FormRegistry::create(c.toLower(), nullptr));
        ASSERT_TRUE(f) << s(c);
        EXPECT_EQ(f->formClassName(), c);
        EXPECT_EQ(FormRegistry::isEventForm(c), !c.endsWith(QLatin1String("Grfs")) && c != QLatin1String("TfrmPreventionFormsPrEdit"))
            << s(c);
    }

    const QString modules = QDir(ProgramFolder::path()).filePath(QStringLiteral("Modules"));
    for (const char* name : {"PREVENTIONFORMS.BPL", "PreventionForms.BPL", "preventionforms"}) {
        const std::optional<QString> found = ModuleLoader::findModule(modules, QString::fromLatin1(name));
        ASSERT_TRUE(found.has_value()) << name;
        EXPECT_EQ(QFileInfo(*found).fileName(), QStringLiteral("PreventionForms.bpl")) << name;
    }
}

TEST_F(Modulo, TheAdmissionRowShowsTheAgeAtEntryAndTheSex)
{
    struct Case {
        QVariant nacimiento;
        QDateTime entrada;
        const char* estado;
        const char* sexo;
        const char* edad;
        const char* edadMin;
        QVariant edadAA;
        const char* sexoCalc;
    } cases[] = {
        {dateTime(2020, 5, 20), dateTime(2024, 3, 10), "AC", "M", "3 Años 9 Meses 19 Dias", "3a 10m", 3, "Masculino"},
        // A first birthday after no leap day is still 0 whole years of 365.25 days.
        {dateTime(2022, 3, 1), dateTime(2023, 3, 1), "AC", "F", "1 Años 0 Meses 0 Dias", "1a 0m", 0, "Femenino"},
        // A closed admission still ages to its entry.
        {dateTime(2022, 3, 1), dateTime(2023, 3, 1), "CE", "F", "1 Años 0 Meses 0 Dias", "1a 0m", 0, "Femenino"},
        {dateTime(2024, 3, 11), dateTime(2024, 3, 10), "AC", "M", "", "", QVariant(), "Masculino"},
        {QVariant(), dateTime(2024, 3, 10), "AC", "F", "", "", QVariant(), "Femenino"},
        {dateTime(2020, 5, 20), dateTime(2024, 3, 10), "AC", "X", "3 Años 9 Meses 19 Dias", "3a 10m", 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(s(c.nacimiento.toString() + " / " + c.entrada.toString() + " " + c.sexo));
        reply("THospital.getParamsFormVacuna",
              vacunaParams(ingreso({{"FechaNac", c.nacimiento}, {"FechaEnt", c.entrada}, {"SexoMF", c.sexo}, {"Estado", c.estado}}),
                           {}, plan()));
        TfrmBase* vacn = open(kVacn, {"IngresoId=1520", "Operacion=0"});
        TClientDataSet* row = dataset(vacn, "tbIngreso");
        EXPECT_EQ(text(row, "Edad"), QString::fromUtf8(c.edad));
        EXPECT_EQ(text(row, "EdadMin"), QString::fromLatin1(c.edadMin));
        if (c.edadAA.isValid()) {
            EXPECT_EQ(row->FieldByName("EdadAA")->AsInteger(), c.edadAA.toInt());
        } else if (!c.nacimiento.isValid()) {
            EXPECT_TRUE(row->FieldByName("EdadAA")->IsNull());
        }
        EXPECT_EQ(text(row, "SexoCalc"), QString::fromLatin1(c.sexoCalc));
        vacn->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(Modulo, TheEducationLevelsAreTheTwelveFromPreschool)
{
    reply("THospital.getParamsFormVacuna", vacunaParams(ingreso(), {}, plan()));
    TfrmBase* vacn = open(kVacn, {"IngresoId=1520", "Operacion=0"});
    TClientDataSet* niveles = dataset(vacn, "tbNivelEduc");
    ASSERT_EQ(niveles->RecordCount(), 12);
    niveles->First();
    EXPECT_EQ(text(niveles, "NombreNiv"), QStringLiteral("Preescolar"));
    niveles->Last();
    EXPECT_EQ(niveles->FieldByName("NivelId")->AsInteger(), 12);
    EXPECT_EQ(text(niveles, "NombreNiv"), QStringLiteral("Doctorado"));
}

} // namespace
} // namespace pvf
