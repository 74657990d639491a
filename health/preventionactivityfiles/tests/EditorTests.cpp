// The two record editors as the lists and the invoice list open them: a new record whose
// patient is chosen by number and whose period is checked (a taken period refused, the
// previous month's record copied, dates held to the month), a record changed (its index,
// the three-month cut date, the laboratory ranges, the weight and height without a
// measurement), a record deleted, the 202 record of an invoice's patient with its
// defaults, the required values, a failed save, the patient register, and each
// resolution's own reading of the shared fields.
#include "health/preventionactivityfiles/tests/EditorFixture.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "testing/picklists/PickListDoubles.h"

#include <QLabel>
#include <QPointer>
#include <QToolButton>

namespace {

using pafixture::Reply;
namespace av = ActivityVariables;
namespace fd = formdriver;

const QString kEdit = QStringLiteral("TfrmPreventionActivityFilesEdit");
const QString kRias = QStringLiteral("TfrmPreventionActivityFilesRias");

class EditorTest : public pafixture::EditorFixture {
protected:
    static TClientDataSet* rec(TfrmBase* AForm) { return fd::find<TClientDataSet>(AForm, QStringLiteral("tbActividad")); }
    static QVariant campo(TfrmBase* AForm, const char* AField)
    {
        TField* f = rec(AForm)->FindField(QLatin1String(AField));
        return f && !f->IsNull() ? f->Value() : QVariant();
    }
    // A date put in a box as the user does, and checked as leaving it does.
    static QString dateAndLeave(TfrmBase* AForm, const char* ABox, const QDate& ADate)
    {
        auto* box = fd::find<DateEdit>(AForm, QLatin1String(ABox));
        box->setDate(naive::dateTime(ADate));
        box->setEditModified(true);
        QString error;
        if (!box->validateEdit(&error))
            return error.isEmpty() ? QStringLiteral("<refused>") : error;
        box->postEditValue();
        return QString();
    }
    static bool enabled(TfrmBase* AForm, const char* ABox) { return fd::find<QWidget>(AForm, QLatin1String(ABox))->isEnabled(); }
};

TEST_F(EditorTest, ANewRecordTakesThePatientThenThePeriodAndCopiesThePreviousMonth)
{
    TfrmBase* e = open(kEdit, {"Operacion=0", "PeriodoId=202401", "HistoriaId=0"});
    ASSERT_TRUE(e) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(e->Caption(), QStringLiteral("Actividades Detección Temprana"));
    EXPECT_EQ(fd::find<PageControl>(e, "pcDatos")->ActivePage()->objectName(), QStringLiteral("tsIdentificacion"));
    EXPECT_EQ(fd::find<PageControl>(e, "pcPromocion")->ActivePage()->objectName(), QStringLiteral("tsAdulto"));
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getActividad4505")), (QStringList{"PeriodoId=202401", "HistoriaId=0"}));
    EXPECT_EQ(campo(e, "PeriodoId").toInt(), 202401);
    EXPECT_TRUE(enabled(e, "edCampo9"));

    EXPECT_EQ(typeAndLeave(e, "edCampo4", "9999"), QStringLiteral("El Número de Identificación especificado no es válido"));
    ASSERT_EQ(typeAndLeave(e, "edCampo4", "1098"), QString());
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getBeneficiXNit")), (QStringList{"TipoDoc=", "NumeroNit=1098"}));
    EXPECT_EQ(campo(e, "HistoriaId").toInt(), 55);
    EXPECT_EQ(campo(e, "Campo3").toString(), QStringLiteral("CC"));
    EXPECT_EQ(campo(e, "Campo5").toString(), QStringLiteral("PEREZ"));
    EXPECT_EQ(campo(e, "Campo8").toString(), QStringLiteral("MARIA"));
    EXPECT_EQ(campo(e, "Campo9").toDateTime(), naive::dateTime(1990, 5, 4));
    EXPECT_EQ(campo(e, "Campo12").toString(), QStringLiteral("2221"));
    EXPECT_EQ(campo(e, "CodigoOcup").toString(), QStringLiteral("2221"));
    EXPECT_EQ(campo(e, "Campo13").toString(), QStringLiteral("9"));
    EXPECT_EQ(campo(e, "CodigoFdo").toString(), QStringLiteral("EPS01"));
    EXPECT_EQ(fd::find<QLabel>(e, "lbNombreOcup")->text(), QStringLiteral("ENFERMERA"));
    EXPECT_EQ(fd::find<QLabel>(e, "lbNombreFdo")->text(), QStringLiteral("SALUD UNO"));
    for (const char* box : {"edCampo5", "edCampo9", "edCampo10", "edCampo13", "edCodigoOcup", "edCodigoFdo"})
        EXPECT_FALSE(enabled(e, box)) << box;
    // The period is entered after the patient.
    EXPECT_FALSE(campo(e, "PeriodoId").isValid());

    // A period without a month of the year is refused before anything is asked.
    const int asked = int(calls(QStringLiteral("THospital.getActividad4505")).size());
    for (const char* periodo : {"202413", "202400", "2024", "-202401"})
        EXPECT_EQ(typeAndLeave(e, "edPeriodoId", QLatin1String(periodo)),
                  QStringLiteral("El Periodo especificado no es válido: debe ser el año y el mes (AAAAMM)"))
            << periodo;
    EXPECT_EQ(int(calls(QStringLiteral("THospital.getActividad4505")).size()), asked);
    recordOf(av::Resolution::R4505, 202403, 55, {stored(202403, 55)});
    EXPECT_EQ(typeAndLeave(e, "edPeriodoId", "202403"), QStringLiteral("Ya existe un registro para la historia - periodo especificado"));
    recordOf(av::Resolution::R4505, 202401, 55, {stored(202401, 55, {{"Campo14", "1"}, {"Campo30", 70.0}})});
    ASSERT_EQ(typeAndLeave(e, "edPeriodoId", "202402"), QString());
    EXPECT_EQ(campo(e, "PeriodoId").toInt(), 202402);
    EXPECT_EQ(campo(e, "Campo14").toString(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(campo(e, "Campo30").toDouble(), 70.0);

    EXPECT_EQ(dateAndLeave(e, "edCampo62", QDate(2024, 2, 29)), QString());
    EXPECT_EQ(dateAndLeave(e, "edCampo62", QDate(2024, 3, 1)),
              QStringLiteral("La Fecha no puede ser Superior a la fecha de Corte (29/02/2024)"));
    EXPECT_EQ(dateAndLeave(e, "edCampo62", QDate(2024, 2, 29)), QString());

    messages.clear();
    fd::clickButton(e, "btAceptar");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    const QVariantMap saved = savedRecord(QStringLiteral("THospital.ActualizarActividad4505"));
    EXPECT_EQ(saved.value("PeriodoId").toInt(), 202402);
    EXPECT_EQ(saved.value("Campo4").toString(), QStringLiteral("1098"));
    EXPECT_TRUE(lastParams(QStringLiteral("THospital.ActualizarActividad4505")).contains(QStringLiteral("Operacion=0")));
    EXPECT_EQ(results(kEdit), (QStringList{"Novedad", "Operacion=0"}));
}

TEST_F(EditorTest, ANewRecordOpenedOnAnotherPatientsRowTakesNothingOfThatPatient)
{
    // The list hands over its focused row's history (55) for a new record too.
    recordOf(av::Resolution::R4505, 202402, 55, {stored(202402, 55, {{"Campo30", 70.0}})});
    TfrmBase* e = open(kEdit, {"Operacion=0", "PeriodoId=202402", "HistoriaId=55"});
    ASSERT_TRUE(e) << messages.texts().join('\n').toStdString();

    // The period typed before any patient: no record of patient 55 is copied in.
    ASSERT_EQ(typeAndLeave(e, "edPeriodoId", "202403"), QString());
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getActividad4505")), (QStringList{"PeriodoId=202402", "HistoriaId=0"}));
    EXPECT_FALSE(campo(e, "Campo30").isValid());
    EXPECT_FALSE(campo(e, "HistoriaId").isValid());
    EXPECT_FALSE(campo(e, "Campo4").isValid());

    // Once the patient is chosen, the period is checked against that patient's records.
    ASSERT_EQ(typeAndLeave(e, "edCampo4", "1098"), QString());
    ASSERT_EQ(typeAndLeave(e, "edPeriodoId", "202403"), QString());
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getActividad4505")), (QStringList{"PeriodoId=202402", "HistoriaId=55"}));
    EXPECT_DOUBLE_EQ(campo(e, "Campo30").toDouble(), 70.0);
}

// A check whose reply leaves out its table finds nothing: never the row the check before
// left (the occupation, the patient), so an unknown code is refused, a period is not
// taken for the patient's, and another number does not bring the earlier patient back.
TEST_F(EditorTest, AReplyWithoutItsTableFindsNothingOfTheCheckBefore)
{
    const QByteArray nada = Reply().value("Total", 0).json();
    server.on(
        QStringLiteral("TConsole.getOcupacionXCodigo"), {{QStringLiteral("CodigoOcup"), QStringLiteral("4444")}}, nada);
    server.on(
        QStringLiteral("THospital.getBeneficiXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("7777")}}, nada);
    server.on(QStringLiteral("THospital.getActividad4505"),
        {{QStringLiteral("PeriodoId"), QStringLiteral("202405")}, {QStringLiteral("HistoriaId"), QStringLiteral("55")}},
        nada);
    TfrmBase* e = open(kEdit, {"Operacion=0", "PeriodoId=202401", "HistoriaId=0"});
    ASSERT_TRUE(e) << messages.texts().join('\n').toStdString();

    ASSERT_EQ(typeAndLeave(e, "edCodigoOcup", "3333"), QString());
    EXPECT_EQ(typeAndLeave(e, "edCodigoOcup", "4444"), QString::fromUtf8("La Ocupación especificada no Existe"));
    ASSERT_EQ(typeAndLeave(e, "edCodigoOcup", "3333"), QString());

    ASSERT_EQ(typeAndLeave(e, "edCampo4", "1098"), QString());
    EXPECT_EQ(typeAndLeave(e, "edPeriodoId", "202405"), QString());
    EXPECT_EQ(campo(e, "PeriodoId").toInt(), 202405);

    EXPECT_EQ(
        typeAndLeave(e, "edCampo4", "7777"), QStringLiteral("El Número de Identificación especificado no es válido"));
}

// A value its box refused is not saved: Accept checks it again and stops there, whether
// it is a number no patient has, a value out of range or a date past the cut date.
TEST_F(EditorTest, AValueItsBoxRefusedIsNotSaved)
{
    const QString pastCut = QStringLiteral("La Fecha no puede ser Superior a la fecha de Corte (29/02/2024)");
    struct Case {
        const char* box;
        const char* typed;
        QString message;
    };
    const Case cases[] = {
        {"edCampo4", "9999", QStringLiteral("El Número de Identificación especificado no es válido")},
        {"edCampo107", "0.1", QStringLiteral("El valor debe estar entre el Rango 0.2 a 25")},
        {"edCampo62", nullptr, pastCut},
    };
    for (const Case& c : cases) {
        QPointer<TfrmBase> e = open(kEdit, {"Operacion=0", "PeriodoId=202401", "HistoriaId=0"});
        ASSERT_TRUE(e);
        ASSERT_EQ(typeAndLeave(e, "edCampo4", "1098"), QString());
        ASSERT_EQ(typeAndLeave(e, "edPeriodoId", "202402"), QString());
        if (c.typed)
            ASSERT_EQ(typeAndLeave(e, c.box, c.typed), c.message) << c.box;
        else
            ASSERT_EQ(dateAndLeave(e, c.box, QDate(2024, 3, 1)), c.message) << c.box;
        const auto saves = calls(QStringLiteral("THospital.ActualizarActividad4505")).size();
        messages.clear();
        fd::clickButton(e, "btAceptar");
        EXPECT_EQ(calls(QStringLiteral("THospital.ActualizarActividad4505")).size(), saves) << c.box;
        EXPECT_TRUE(messages.texts().contains(c.message)) << c.box << messages.texts().join('\n').toStdString();
        ASSERT_TRUE(e) << c.box;
        e->Free();
    }
}

TEST_F(EditorTest, AnotherPatientChosenAfterThePeriodLeavesNoneOfTheFirstPatientsCopiedRecord)
{
    QVariantList otro = pafixture::patientRow();
    otro[0] = 66;
    otro[2] = QStringLiteral("2000");
    otro[3] = QStringLiteral("RUIZ");
    server.on(QStringLiteral("THospital.getBeneficiXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("2000")}},
              Reply().table("result", pafixture::kPatientCols, {otro}));
    TfrmBase* e = open(kEdit, {"Operacion=0", "PeriodoId=202402", "HistoriaId=0"});
    ASSERT_TRUE(e) << messages.texts().join('\n').toStdString();

    // The wrong patient first: its previous month comes in with the period.
    ASSERT_EQ(typeAndLeave(e, "edCampo4", "1098"), QString());
    recordOf(av::Resolution::R4505, 202401, 55, {stored(202401, 55, {{"Campo14", "1"}, {"Campo30", 70.0}})});
    ASSERT_EQ(typeAndLeave(e, "edPeriodoId", "202402"), QString());
    ASSERT_DOUBLE_EQ(campo(e, "Campo30").toDouble(), 70.0);
    // What the user types afterwards is the user's.
    ASSERT_EQ(typeAndLeave(e, "edCampo32", "160"), QString());

    ASSERT_EQ(typeAndLeave(e, "edCampo4", "2000"), QString());
    EXPECT_EQ(campo(e, "HistoriaId").toInt(), 66);
    EXPECT_EQ(campo(e, "Campo5").toString(), QStringLiteral("RUIZ"));
    EXPECT_FALSE(campo(e, "Campo30").isValid());
    EXPECT_FALSE(campo(e, "Campo14").isValid());
    EXPECT_DOUBLE_EQ(campo(e, "Campo32").toDouble(), 160.0);
    EXPECT_FALSE(campo(e, "PeriodoId").isValid());

    // The same patient chosen again keeps its own copy.
    ASSERT_EQ(typeAndLeave(e, "edCampo4", "1098"), QString());
    ASSERT_EQ(typeAndLeave(e, "edPeriodoId", "202402"), QString());
    ASSERT_EQ(typeAndLeave(e, "edCampo4", "1098"), QString());
    EXPECT_DOUBLE_EQ(campo(e, "Campo30").toDouble(), 70.0);
}

TEST_F(EditorTest, AChangedRecordKeepsItsKeyAndChecksItsValues)
{
    recordOf(av::Resolution::R4505, 202401, 55,
             {stored(202401, 55, {{"Campo30", 70.4}, {"Campo32", 175.0}, {"Campo13", "0"}, {"NivEducacion", 4},
                                  {"Campo11", "0"}, {"GrupoEtnia", 2}})});
    TfrmBase* e = open(kEdit, {"Operacion=1", "PeriodoId=202401", "HistoriaId=55"});
    ASSERT_TRUE(e) << messages.texts().join('\n').toStdString();
    EXPECT_DOUBLE_EQ(fd::find<CalcEdit>(e, "edIMC")->Value(), 22.86);
    EXPECT_EQ(campo(e, "Campo13").toString(), QStringLiteral("4"));
    EXPECT_EQ(campo(e, "Campo11").toString(), QStringLiteral("2"));
    EXPECT_FALSE(enabled(e, "edPeriodoId"));
    EXPECT_FALSE(enabled(e, "edCampo4"));

    // Three months from the period's.
    EXPECT_EQ(dateAndLeave(e, "edCampo73", QDate(2024, 3, 31)), QString());
    EXPECT_EQ(dateAndLeave(e, "edCampo73", QDate(2024, 4, 1)),
              QStringLiteral("La Fecha no puede ser Superior a la fecha de Corte (31/03/2024)"));
    EXPECT_EQ(dateAndLeave(e, "edCampo73", QDate(2024, 3, 31)), QString());
    // The same field on a page that does not check it.
    EXPECT_EQ(dateAndLeave(e, "edCampo75_2", QDate(2024, 6, 1)), QString());

    ASSERT_EQ(typeAndLeave(e, "edCampo30", "80"), QString());
    EXPECT_DOUBLE_EQ(fd::find<CalcEdit>(e, "edIMC")->Value(), 26.12);
    ASSERT_EQ(typeAndLeave(e, "edCampo32", "0"), QString());
    EXPECT_DOUBLE_EQ(fd::find<CalcEdit>(e, "edIMC")->Value(), 0);
    EXPECT_EQ(dateAndLeave(e, "edCampo29", QDate(1800, 1, 1)), QString());
    EXPECT_DOUBLE_EQ(campo(e, "Campo30").toDouble(), 999);
    EXPECT_EQ(dateAndLeave(e, "edCampo31", QDate(2024, 1, 5)), QString());
    EXPECT_DOUBLE_EQ(campo(e, "Campo32").toDouble(), 0);

    const QString creat = QStringLiteral("El valor debe estar entre el Rango 0.2 a 25");
    EXPECT_EQ(typeAndLeave(e, "edCampo107", "0.1"), creat);
    EXPECT_EQ(typeAndLeave(e, "edCampo107_2", "26"), creat);
    EXPECT_EQ(typeAndLeave(e, "edCampo107", "999"), QString());
    EXPECT_EQ(typeAndLeave(e, "edCampo109", "4"), QStringLiteral("El valor debe estar entre el Rango 5 y 20"));
    EXPECT_NE(typeAndLeave(e, "edCampo109", "6.5"), QString());
    EXPECT_EQ(typeAndLeave(e, "edCampo109", "20"), QString());

    EXPECT_EQ(typeAndLeave(e, "edCodigoFdo", "EPS09"), QStringLiteral("Codigo de la Entidad no Existe"));
    EXPECT_EQ(typeAndLeave(e, "edCodigoFdo", "EPS02"), QString());
    EXPECT_EQ(campo(e, "NombreFdo").toString(), QStringLiteral("SALUD DOS"));
    EXPECT_EQ(typeAndLeave(e, "edCodigoOcup", "1111"), QStringLiteral("La Ocupación especificada no Existe"));
    EXPECT_EQ(typeAndLeave(e, "edCodigoOcup", "3333"), QString());
    EXPECT_EQ(fd::find<QLabel>(e, "lbNombreOcup")->text(), QStringLiteral("DOCENTE"));

    fd::clickButton(e, "btAceptar");
    EXPECT_TRUE(lastParams(QStringLiteral("THospital.ActualizarActividad4505")).contains(QStringLiteral("Operacion=1")));
    EXPECT_EQ(savedRecord(QStringLiteral("THospital.ActualizarActividad4505")).value("Campo109").toDouble(), 20);
}

TEST_F(EditorTest, DeletingAsksNothingOfTheRecord)
{
    recordOf(av::Resolution::R4505, 202401, 55, {{{"PeriodoId", 202401}, {"HistoriaId", 55}}});
    TfrmBase* e = open(kEdit, {"Operacion=2", "PeriodoId=202401", "HistoriaId=55"});
    ASSERT_TRUE(e) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(e->Caption(), QStringLiteral("Eliminar Actividades Detección Temprana?"));
    EXPECT_FALSE(enabled(e, "edCampo5"));
    fd::clickButton(e, "btAceptar");
    EXPECT_TRUE(lastParams(QStringLiteral("THospital.ActualizarActividad4505")).contains(QStringLiteral("Operacion=2")));
    EXPECT_EQ(results(kEdit), (QStringList{"Novedad", "Operacion=2"}));
}

TEST_F(EditorTest, ARecordWithoutItsIdentityOrRefusedByTheServerStaysOpen)
{
    TfrmBase* e = open(kEdit, {"Operacion=0", "PeriodoId=202401", "HistoriaId=0"});
    ASSERT_TRUE(e);
    messages.clear();
    fd::clickButton(e, "btAceptar");
    EXPECT_EQ(messages.texts(), QStringList{"No se ha especificado el Número de Identificación"});
    EXPECT_TRUE(calls(QStringLiteral("THospital.ActualizarActividad4505")).isEmpty());

    ASSERT_EQ(typeAndLeave(e, "edCampo4", "1098"), QString());
    reply(QStringLiteral("THospital.ActualizarActividad4505"), StandInReply::exception(QStringLiteral("Periodo cerrado")).json);
    messages.clear();
    fd::clickButton(e, "btAceptar");
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().contains(QStringLiteral("Periodo cerrado"))) << messages.texts().first().toStdString();
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(campo(e, "Campo4").toString(), QStringLiteral("1098"));
    EXPECT_TRUE(results(kEdit).isEmpty());
}

TEST_F(EditorTest, A202RecordOfAnInvoicesPatientComesFilledWithItsDefaults)
{
    TfrmBase* e = open(kRias, {"Operacion=0", "PeriodoId=202403", "HistoriaId=55", "HistoriaOt=55"});
    ASSERT_TRUE(e) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getBeneficiarioXHistoria")), QStringList{"HistoriaId=55"});
    EXPECT_EQ(campo(e, "Campo4").toString(), QStringLiteral("1098"));
    EXPECT_EQ(campo(e, "HistoriaId").toInt(), 55);
    EXPECT_EQ(campo(e, "NombreOcup").toString(), QStringLiteral("ENFERMERA"));
    EXPECT_EQ(campo(e, "Campo34").toInt(), 170);
    for (const char* f : {"Campo20", "Campo21", "Campo25"})
        EXPECT_EQ(campo(e, f).toString(), QStringLiteral("21")) << f;
    for (const char* f : {"Campo68", "Campo108"})
        EXPECT_EQ(campo(e, f).toDateTime(), naive::dateTime(1845, 1, 1)) << f;
    for (const char* f : {"Campo15", "Campo17", "Campo26", "Campo39", "Campo41", "Campo74", "Campo115", "Campo116"})
        EXPECT_EQ(campo(e, f).toString(), QStringLiteral("0")) << f;
    EXPECT_EQ(fd::find<ImageComboBox>(e, "edCampo21")->currentText(), QStringLiteral("Riesgo no evaluado"));
    for (const char* box : {"edCampo3", "edCampo9", "edCampo10", "edCampo11", "edCampo13", "edCodigoOcup"})
        EXPECT_FALSE(enabled(e, box)) << box;
    // Its period came with it: its dates are held to that month.
    EXPECT_EQ(dateAndLeave(e, "edCampo80", QDate(2024, 3, 31)), QString());
    EXPECT_NE(dateAndLeave(e, "edCampo80", QDate(2024, 4, 1)), QString());

    try {
        open(kRias, {"Operacion=0", "PeriodoId=202403", "HistoriaId=77", "HistoriaOt=77"});
        ADD_FAILURE() << "a history without a patient opened";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("El Número de Identificación especificado no es válido"));
    }
}

TEST_F(EditorTest, TheBeneficiaryButtonOpensThePatientRegisterAndTakesItsPatient)
{
    picklists::installDouble(QStringLiteral("TfrmBeneficiariesEdit"));
    picklists::scriptResults(QStringLiteral("TfrmBeneficiariesEdit"),
                             {picklists::ResultLine::table("Beneficiario", {"HistoriaId:I", "NumeroNit:S20", "Apellido1"},
                                                           {{55, "1098", "PEREZ"}})});
    TfrmBase* e = open(kRias, {"Operacion=0", "PeriodoId=202403", "HistoriaId=0"});
    ASSERT_TRUE(e);
    auto* bt = fd::find<QToolButton>(e, "btBeneficiario");
    EXPECT_EQ(bt->toolTip(), QStringLiteral("Crear/Modificar Beneficiario"));
    bt->click();
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmBeneficiariesEdit")).constLast(), (QStringList{"HistoriaId=0", "Operacion=0"}));
    EXPECT_EQ(campo(e, "HistoriaId").toInt(), 55);
    EXPECT_EQ(campo(e, "Campo4").toString(), QStringLiteral("1098"));
    EXPECT_EQ(campo(e, "Campo7").toString(), QStringLiteral("ANA"));
    bt->click();
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmBeneficiariesEdit")).constLast(), (QStringList{"HistoriaId=55", "Operacion=1"}));
}

TEST_F(EditorTest, EachResolutionReadsTheSharedFieldsItsOwnWay)
{
    TfrmBase* e = open(kEdit, {"Operacion=0", "PeriodoId=202401", "HistoriaId=0"});
    TfrmBase* r = open(kRias, {"Operacion=0", "PeriodoId=202401", "HistoriaId=0"});
    ASSERT_TRUE(e && r);
    const auto labelOf = [](TfrmBase* f, const char* box) {
        for (QLabel* l : f->findChildren<QLabel*>())
            if (l->buddy() == fd::find<QWidget>(f, QLatin1String(box)))
                return l->text();
        return QString();
    };
    EXPECT_EQ(labelOf(e, "edCampo19"), QStringLiteral("Tuberculosis Multidrogoresistente :"));
    EXPECT_EQ(labelOf(r, "edCampo19"), QStringLiteral("Consumo de tabaco :"));
    // Among the general data the sexually transmitted infections read as a risk.
    EXPECT_EQ(labelOf(e, "edCampo24"), QStringLiteral("Riesgo Infecciones de transmisión sexual :"));
    EXPECT_EQ(labelOf(e, "edCampo24_2"), QStringLiteral("Infecciones de transmisión sexual :"));
    auto* tabaco = fd::find<ImageComboBox>(r, "edCampo19");
    ASSERT_EQ(tabaco->count(), 99);
    EXPECT_EQ(tabaco->itemText(0), QStringLiteral("Un paquete"));
    EXPECT_EQ(tabaco->itemText(98), QStringLiteral("Riesgo no Evaluado"));
    EXPECT_EQ(fd::find<ImageComboBox>(e, "edCampo13")->count(), 13);
    EXPECT_EQ(fd::find<ImageComboBox>(r, "edCampo3")->count(), 13);

    // Campo81 three times in 4505: the newborn page words its codes otherwise, one value.
    auto* sifilis = fd::find<ImageComboBox>(e, "edCampo81");
    auto* recienNacido = fd::find<ImageComboBox>(e, "edCampo81_3");
    EXPECT_EQ(sifilis->itemText(0), QStringLiteral("No Reactiva"));
    EXPECT_EQ(recienNacido->itemText(0), QStringLiteral("Normal"));
    rec(e)->Edit();
    rec(e)->FieldByName(QStringLiteral("Campo81"))->SetAsString(QStringLiteral("2"));
    rec(e)->Post();
    EXPECT_EQ(sifilis->currentText(), QStringLiteral("Reactiva"));
    EXPECT_EQ(fd::find<ImageComboBox>(e, "edCampo81_2")->currentText(), QStringLiteral("Reactiva"));
    EXPECT_EQ(recienNacido->currentText(), QStringLiteral("Anormal"));
}

} // namespace
