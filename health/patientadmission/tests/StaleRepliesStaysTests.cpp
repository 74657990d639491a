// Replies that lack a table the form reads into a table it keeps: the admission record's
// contracts of a new patient, the service line's product and tariffs, the transfer's
// locations of a site, the care prints' lines, the previous encounters' admission and the
// fluid list reloaded. Each reply stands alone: nothing an earlier one left in the table
// is shown, printed, priced or saved as its answer.
#include "health/patientadmission/tests/ClinicalFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>
#include <QPointer>

namespace padm {
namespace stalerepliesstays {

// A reply that names none of the tables the call reads.
inline QByteArray bare()
{
    return Reply().value("Total", 0);
}

// ---------------------------------------------------------------- the admission's contract

class StaleStayContract : public PatientAdmissionFixture {
protected:
    void SetUp() override
    {
        PatientAdmissionFixture::SetUp();
        // A consultation desk: a contract asks its authorization number.
        workPlace(3, 7, QStringLiteral("E"), QString());
        reply("THospital.getIngresoParam", ingresoParam({}, dateTime(2024, 3, 1, 9, 0)));
        reply("THospital.getProgramasPyP", table("result", kProgramaColumns, {}));
    }
};

// The patient chosen second has no contracts: the admission has no contract and no insurer,
// and it is not saved under the contract and insurer of the patient chosen first.
TEST_F(StaleStayContract, ANewPatientWithoutContractsKeepsNoneOfThePatientBefore)
{
    const struct {
        const char* what;
        QByteArray contratos;
    } cases[] = {
        {"a reply without contracts", bare()},
        {"an empty list of contracts", table("result", kContratoColumns, {})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reply("THospital.getBeneficiXNitUrg", pacienteReply({paciente("CC", dateTime(1990, 5, 4))}));
        reply("THospital.getContratosBen",
              table("result", kContratoColumns,
                    {contrato(32, "C-2024-02", "M", {{"EntidadId", 41}, {"CodigoFdo", "EPS020"}, {"RequiereAut", "S"}})}));
        TfrmBase* record = openRecord({"Operacion=0", "IngresoId=0"});
        ASSERT_NE(record, nullptr) << s(messages.texts().join('\n'));
        ASSERT_EQ(typeInto(record, "dbHistoriaId", "1098765"), QString());
        TClientDataSet* ing = dataset(record, "tbIngreso");
        ASSERT_EQ(text(ing, "ContratoId"), QStringLiteral("32"));
        ASSERT_EQ(text(ing, "EntidadId"), QStringLiteral("41"));
        ASSERT_FALSE(at(record, "dbAutorizaNro")->isHidden());

        reply("THospital.getContratosBen", c.contratos);
        reply("THospital.getBeneficiXNitUrg",
              pacienteReply({paciente("CC", dateTime(1985, 2, 2),
                                      {{"HistoriaId", 99}, {"NumeroNit", "555"}, {"EntidadId", QVariant()},
                                       {"CodigoFdo", QVariant()}, {"NombreFdo", QVariant()}})}));
        EXPECT_EQ(typeInto(record, "dbHistoriaId", "555"), QString());
        EXPECT_EQ(lastParams("THospital.getContratosBen"), QStringList{"HistoriaId=99"});
        EXPECT_TRUE(items(record, "dbContratoId").isEmpty());
        for (const char* field : {"ContratoId", "EntidadId", "CodigoFdo", "NombreFdo", "RequiereAut"}) {
            EXPECT_EQ(text(ing, QString::fromLatin1(field)), QString()) << field;
        }
        EXPECT_EQ(at<Label>(record, "lbObjeto")->text(), QString());
        EXPECT_TRUE(at(record, "dbAutorizaNro")->isHidden());

        at<TCheckGroup>(record, "cbRemitido")->setValue(QStringLiteral("NO"));
        EXPECT_EQ(accept(record), QStringLiteral("No se ha seleccionado un contrato para el registro del paciente"));
        EXPECT_TRUE(calls("THospital.ActualizarIngreso").isEmpty());
        record->Close(mrCancel);
        fd::processEvents();
    }
}

} // namespace stalerepliesstays
} // namespace padm
