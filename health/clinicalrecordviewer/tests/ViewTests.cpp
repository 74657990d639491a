// "Consulta Historia Clínica": the patient found by identification, and the two
// histories opened beside the form with the patient's history id.
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/clinicalrecordviewer/tests/ViewerFixture.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>

namespace {

using namespace viewer;

const QString kView = QStringLiteral("TfrmClinicalRecordViewerView");

class View : public ViewerFixture {
protected:
    QByteArray paciente(int historiaId, const char* nombre)
    {
        return Reply().table("result", {"HistoriaId:I", "TipoDoc:S2", "NumeroNit:S20", "NombreBen"},
                             {{historiaId, "CC", "123", nombre}});
    }
};

TEST_F(View, ANumberTypedWithoutAListRowIsLookedUpWithoutDocumentType)
{
    reply(QStringLiteral("THospital.getBeneficiXNit"), paciente(12, "ANA PEREZ"));
    TfrmBase* form = open(kView);
    EXPECT_EQ(find<QLabel>(form, QStringLiteral("lbNombreBen"))->text(), QString());
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edHistoriaId"), QStringLiteral("123")), QString());
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getBeneficiXNit")),
              (QStringList{QStringLiteral("TipoDoc="), QStringLiteral("NumeroNit=123")}));
    EXPECT_EQ(find<LookupComboBox>(form, QStringLiteral("edHistoriaId"))->Tag(), 12);
    EXPECT_EQ(find<QLabel>(form, QStringLiteral("lbNombreBen"))->text(), QStringLiteral("ANA PEREZ"));

    // An unknown number: refused, no patient, the name shown before kept.
    reply(QStringLiteral("THospital.getBeneficiXNit"), Reply().table("result", {"HistoriaId:I", "NombreBen"}, {}));
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edHistoriaId"), QStringLiteral("999")),
              QStringLiteral("El Número de Identificación especificado no es válido"));
    EXPECT_EQ(find<LookupComboBox>(form, QStringLiteral("edHistoriaId"))->Tag(), 0);
    EXPECT_EQ(find<QLabel>(form, QStringLiteral("lbNombreBen"))->text(), QStringLiteral("ANA PEREZ"));

    // A server error is the box's error too.
    reply(QStringLiteral("THospital.getBeneficiXNit"), Reply().value(QStringLiteral("exception"), QStringLiteral("caído")));
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edHistoriaId"), QStringLiteral("555")),
              QStringLiteral("Server Error: caído"));
    EXPECT_EQ(find<LookupComboBox>(form, QStringLiteral("edHistoriaId"))->Tag(), 0);
}

TEST_F(View, BothHistoriesOpenBesideTheFormWithThePatientsHistoryId)
{
    reply(QStringLiteral("THospital.getBeneficiXNit"), paciente(12, "ANA PEREZ"));
    reply(QStringLiteral("THospital.getHistoriaPyP"), Reply().table("result", {"NumeroNit", "NombreBen"}, {}));
    TfrmBase* form = open(kView);
    ASSERT_EQ(typeAndLeave(form, QStringLiteral("edHistoriaId"), QStringLiteral("123")), QString());

    ASSERT_TRUE(run(form, QStringLiteral("acDatos")));
    EXPECT_EQ(programsAsked().value(0), QStringLiteral("CLINICALRECORDVIEWER.BPL"));
    const fd::TestShell::Request* hpyp = request(QStringLiteral("TfrmClinicalRecordViewerHPyP"));
    ASSERT_NE(hpyp, nullptr);
    EXPECT_EQ(hpyp->kind, fd::TestShell::Request::Opened);
    EXPECT_TRUE(hpyp->sameForm);
    EXPECT_EQ(hpyp->params, QStringList{QStringLiteral("HistoriaId=12")});

    ASSERT_TRUE(run(form, QStringLiteral("acLaboratorio")));
    const fd::TestShell::Request* hlab = request(kHlab);
    ASSERT_NE(hlab, nullptr);
    EXPECT_EQ(hlab->library, QStringLiteral("CLINICALHISTORYFORMS.BPL"));
    EXPECT_TRUE(hlab->sameForm);
    EXPECT_EQ(hlab->params, QStringList{QStringLiteral("HistoriaId=12")});
}

TEST_F(View, WithoutAValidatedPatientTheHistoryOpensForNone)
{
    reply(QStringLiteral("THospital.getHistoriaPyP"), Reply().table("result", {"NumeroNit", "NombreBen"}, {}));
    TfrmBase* form = open(kView);
    ASSERT_TRUE(run(form, QStringLiteral("acDatos")));
    EXPECT_EQ(params(QStringLiteral("TfrmClinicalRecordViewerHPyP")), QStringList{QStringLiteral("HistoriaId=0")});
}

TEST_F(View, WithoutTheRightToRunNothingOpens)
{
    permisos(QStringLiteral("RUN=N"));
    TfrmBase* form = open(kView);
    run(form, QStringLiteral("acDatos"));
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("No esta autorizado para utilizar esta opción / programa. Consulte con el "
                             "administrador de la aplicación por la autorización."));
    EXPECT_EQ(request(QStringLiteral("TfrmClinicalRecordViewerHPyP")), nullptr);
}

} // namespace
