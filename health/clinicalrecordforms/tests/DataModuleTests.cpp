// The module's data module as its forms see it: the ages and sex of the admission row in
// the module's texts, the attachment rows' extension and name with size, the education
// levels; the edit-time lock is in each form's modify tests.
#include "health/clinicalrecordforms/tests/ClinicalRecordFormsFixture.h"

#include "platform/widgets/Editors.h"

namespace crf {
namespace {

class DataModule : public ClinicalRecordFormsFixture {
protected:
    TfrmBase* openLab(const QVariantMap& ing, const QList<QVariantMap>& adjuntos = {})
    {
        reply("THospital.getParamsNovedadLab", labParams(ing, {}, hemograma(), adjuntos, dateTime(2024, 3, 1, 9, 0)));
        return open(kLab, {"IngresoId=1520", "Operacion=0", "ProductoId=900"});
    }
};

TEST_F(DataModule, TheAdmissionRowShowsTheAgeAtEntryAndTheSex)
{
    struct Case {
        QVariant nacimiento;
        QDateTime entrada;
        const char* sexo;
        const char* edad;
        const char* edadMin;
        const char* sexoCalc;
    } cases[] = {
        {dateTime(2020, 1, 31), dateTime(2021, 3, 1), "F", "1 Años 1 Meses 1 Dias", "1a 2m", "Femenino"},
        {dateTime(2021, 5, 15, 8, 0), dateTime(2024, 5, 14, 8, 0), "M", "2 Años 11 Meses 29 Dias", "2a 12m", "Masculino"},
        {dateTime(2021, 5, 15, 8, 0), dateTime(2024, 5, 15, 8, 0), "M", "3 Años 0 Meses 0 Dias", "3a 0m", "Masculino"},
        {dateTime(2024, 3, 2), dateTime(2024, 3, 1), "F", "", "", "Femenino"},   // born after the entry
        {QVariant(), dateTime(2024, 3, 1), "F", "", "", "Femenino"},             // no birth date: ages untouched
        {dateTime(1990, 5, 10), dateTime(2024, 3, 1), "", "33 Años 9 Meses 20 Dias", "33a 10m", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(s(c.nacimiento.toString() + " / " + c.entrada.toString()));
        TfrmBase* lab = openLab(ingreso({{"FechaNac", c.nacimiento}, {"FechaEnt", c.entrada}, {"SexoMF", c.sexo}}));
        TClientDataSet* row = dataset(lab, "tbIngreso");
        EXPECT_EQ(text(row, "Edad"), QString::fromUtf8(c.edad));
        EXPECT_EQ(text(row, "EdadMin"), QString::fromLatin1(c.edadMin));
        EXPECT_EQ(text(row, "SexoCalc"), QString::fromLatin1(c.sexoCalc));
        EXPECT_EQ(at<Label>(lab, "lbPaciente")->text(),
                  QStringLiteral("ANA PEREZ (CC-52123456)  ") + QString::fromLatin1(c.sexoCalc) + QStringLiteral(" DE ")
                      + QString::fromLatin1(c.edadMin));
        lab->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(DataModule, AttachmentRowsShowTheirExtensionAndTheirNameWithTheSize)
{
    TfrmBase* lab = openLab(ingreso(), {{{"ArchivoId", 5}, {"ItemId", 1}, {"NombreArc", "informe.pdf"}, {"Tamano", 1199999}},
                                        {{"ArchivoId", 5}, {"ItemId", 2}, {"NombreArc", "rx.torax.jpeg"}, {"Tamano", 1200000}},
                                        {{"ArchivoId", 5}, {"ItemId", 3}, {"NombreArc", "nota.txt"}, {"Tamano", 1536}},
                                        {{"ArchivoId", 5}, {"ItemId", 4}, {"NombreArc", "LEEME"}, {"Tamano", 512}}});
    TClientDataSet* rows = dataset(lab, "tbArchivos");
    QStringList shown;
    for (rows->First(); !rows->Eof(); rows->Next())
        shown << text(rows, "Extension") + QLatin1Char('|') + text(rows, "NombreCalc");
    EXPECT_EQ(shown, (QStringList{"pdf|informe.pdf (1172 KB)", "jpeg|rx.torax.jpeg (1 MB)", "txt|nota.txt (2 KB)",
                                  "def|LEEME (0 KB)"}));
}

TEST_F(DataModule, TheEducationLevelsAreTheTwelveFromPreschool)
{
    TfrmBase* lab = openLab(ingreso());
    TClientDataSet* niveles = dataset(lab, "tbNivelEduc");
    ASSERT_EQ(niveles->RecordCount(), 12);
    niveles->First();
    EXPECT_EQ(niveles->FieldByName("NivelId")->AsInteger(), 1);
    EXPECT_EQ(text(niveles, "NombreNiv"), QStringLiteral("Preescolar"));
    niveles->Last();
    EXPECT_EQ(niveles->FieldByName("NivelId")->AsInteger(), 12);
    EXPECT_EQ(text(niveles, "NombreNiv"), QStringLiteral("Doctorado"));
}

} // namespace
} // namespace crf
