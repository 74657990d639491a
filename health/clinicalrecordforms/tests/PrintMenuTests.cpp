// The print drop-down of the clinical records: print and preview, then the design, set
// apart by a separator in the records that ask for it and running on in the others.
#include "health/clinicalrecordforms/tests/ClinicalRecordFormsFixture.h"

#include <QMenu>
#include <QToolButton>

namespace crf {
namespace {

class PrintMenu : public ClinicalRecordFormsFixture {
protected:
    void SetUp() override
    {
        ClinicalRecordFormsFixture::SetUp();
        Reply r;
        r.member("Ingreso", rowsJson(kIngresoColumns, {ingreso()}));
        r.member("Novedad", rowsJson(kNovedadColumns, {}));
        r = empresa(r, 0);
        reply("THospital.getParamsFormNovedad", r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}}));
        // The cytology's programme and history, asked as it opens.
        reply("THospital.getProgramaPyPIngreso",
              Reply()
                  .table("result", {"ProgramaId:I"}, {{3}})
                  .table("HistoriaData", {"NombreVar:S60", "ValorStr:M", "ValorNum:F"}, {})
                  .table("Historia", {"HistoriaId:I", "NombreCiudad", "CodigoOcup:S10"}, {{12, "CALI", ""}}));
    }
};

TEST_F(PrintMenu, TheDesignStandsApartOnlyInTheRecordsThatSetItApart)
{
    const QStringList onward{"Imprimir Atención", "Presentación Preliminar", "Modificar Diseño"};
    const struct {
        const char* form;
        QStringList items;
    } cases[] = {
        // The report holding both ultrasound studies.
        {"TfrmClinicalRecordFormsEco2", {"Imprimir Ecografía Pélvica", "Presentación Preliminar", "-", "Modificar Diseño"}},
        // The single studies, the gastroenterology and echocardiography reports and the cytology.
        {"TfrmClinicalRecordFormsEcoP", onward},
        {"TfrmClinicalRecordFormsEcoO", onward},
        {"TfrmClinicalRecordFormsGast", onward},
        {"TfrmClinicalRecordFormsEcoC", onward},
        {"TfrmClinicalRecordFormsCito", onward},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        TfrmBase* form = open(QString::fromLatin1(c.form), {"IngresoId=1520", "Operacion=0"});
        ASSERT_NE(form, nullptr) << s(messages.texts().join('\n'));
        auto* boton = form->findChild<QToolButton*>(QStringLiteral("btImprimir"));
        ASSERT_NE(boton, nullptr);
        ASSERT_NE(boton->menu(), nullptr);
        QStringList items;
        for (QAction* a : boton->menu()->actions())
            items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        EXPECT_EQ(items, c.items);
        form->Close(mrCancel);
        fd::processEvents();
    }
}

} // namespace
} // namespace crf
