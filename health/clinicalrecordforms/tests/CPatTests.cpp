// The pathology cycle: the laboratory result's branch with who captured each result and
// when, the confirmation that closes the capture, and records open to any professional
// until the edit time runs out.
#include "health/clinicalrecordforms/tests/ClinicalRecordFormsFixture.h"

#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QLineEdit>

namespace crf {
namespace {

const QString kCPat = QStringLiteral("TfrmClinicalRecordFormsCPat");

class CicloPatologia : public ClinicalRecordFormsFixture {
protected:
    void SetUp() override
    {
        ClinicalRecordFormsFixture::SetUp();
        replyParams({});
        reply("THospital.guardarNovedadLab", novedadGuardada(81));
    }
    void replyParams(const QList<QVariantMap>& novedad, int tiempoEvl = 0, const QDateTime& fechaSys = dateTime(2024, 3, 1, 9, 0))
    {
        reply("THospital.getParamsNovedadLab", labParams(ingreso(), novedad, hemograma(), {}, fechaSys, tiempoEvl));
    }
    static QString value(QObject* form, int variableId, const char* field) { return variableValue(form, variableId, field); }
    static QStringList shownCaptions(QObject* form)
    {
        QStringList out;
        for (GridColumn* col : at<GridView>(form, "tvDetalle")->visibleColumns())
            out << col->Caption();
        return out;
    }
};

TEST_F(CicloPatologia, TheCaptureIsSavedInProgressOrConfirmed)
{
    const struct {
        bool confirmar;
        const char* estado;
    } cases[] = {{false, "SU"}, {true, "CE"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.estado);
        TfrmBase* form = open(kCPat, {"IngresoId=1520", "Operacion=0", "NovedadIn=44", "ItemId=2", "ProductoId=900"});
        EXPECT_EQ(form->Caption(), QStringLiteral("Ciclo Patología"));
        EXPECT_FALSE(at<PageControl>(form, "pcArchivos")->tabsVisible());
        EXPECT_EQ(lastParams("THospital.getParamsNovedadLab"), (QStringList{"IngresoId=1520", "NovedadId=0", "ProductoId=900"}));
        EXPECT_EQ(shownCaptions(form), (QStringList{"Variable", "Resultado", "Unidad", "Capturado Por", "Fecha Captura"}));
        // The reference is still worked out for the print.
        EXPECT_EQ(value(form, 1, "Referencia"), QStringLiteral("12 - 16.5"));
        EXPECT_EQ(value(form, 3, "Referencia"), QString());
        EXPECT_EQ(at<CheckBox>(form, "cbFinalizar")->text(),
                  QStringLiteral("Confirmar resultados (Finalizar la captura de los resultados)"));
        EXPECT_EQ(typeResult(form, 1, QStringLiteral("x")), QStringLiteral("El valor especificado no es valor válido para este campo"));
        at<GridView>(form, "tvDetalle")->activeEditor()->setProperty("text", QStringLiteral("14.20"));
        EXPECT_TRUE(at<GridView>(form, "tvDetalle")->postEditor());
        at<Memo>(form, "ResultadoExamen")->setText(QStringLiteral("CARCINOMA BASOCELULAR"));
        at<CheckBox>(form, "cbFinalizar")->setChecked(c.confirmar);
        EXPECT_EQ(accept(form), QString());

        const StandInRequest r = calls("THospital.guardarNovedadLab").last();
        EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "ArchivoId",
                                               "Estado", "FechaIni", "DatosForm", "Detalle"}));
        EXPECT_EQ(r.param(QStringLiteral("FormId")), QStringLiteral("5"));
        EXPECT_EQ(r.param(QStringLiteral("Estado")), QString::fromLatin1(c.estado));
        QVariantMap datos;
        for (const QVariantMap& row : formdriver::tableRows(r.param(QStringLiteral("DatosForm"))))
            datos.insert(row.value("NombreVar").toString(), row.value("ValorStr"));
        EXPECT_EQ(datos.value("cbfinalizar").toString(), c.confirmar ? QStringLiteral("SI") : QStringLiteral("NO"));
        EXPECT_EQ(datos.value("resultadoexamen").toString(), QStringLiteral("CARCINOMA BASOCELULAR"));
        QMap<int, QString> resultados;
        for (const QVariantMap& row : formdriver::tableRows(r.param(QStringLiteral("Detalle"))))
            resultados.insert(row.value("VariableId").toInt(), row.value("Resultado").toString());
        EXPECT_EQ(resultados.value(1), QStringLiteral("14.2"));
        EXPECT_EQ(results(kCPat), (QStringList{"Operacion=0", "Novedad"}));
        fd::processEvents();
    }
}

TEST_F(CicloPatologia, ASavedCaptureShowsWhoCapturedEachResult)
{
    replyParams({registro(81, 40, dateTime(2024, 3, 1, 8, 0))});
    reply("THospital.getNovedadDataLab",
          datosForm({{"cbfinalizar", "NO"}, {"resultadoexamen", "PENDIENTE INMUNOHISTOQUIMICA"}})
              .table("Detalle", {"ProductoId:I", "VariableId:I", "Resultado:M", "NombreUsr", "FechaMod:D"},
                     {{900, 1, "10.8", "DR PATOLOGO", dateTime(2024, 2, 28, 16, 5)},
                      {900, 3, "", "DR PATOLOGO", dateTime(2024, 2, 28, 16, 5)},
                      {900, 99, "retirada", "DR PATOLOGO", dateTime(2024, 2, 28, 16, 5)}}));
    // Another professional's capture goes on without "ACT".
    permisos(QStringLiteral("RUN=S,AYD=S"));
    TfrmBase* form = open(kCPat, {"IngresoId=1520", "NovedadId=81", "Operacion=1"});
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    EXPECT_EQ(value(form, 1, "ResultadoCar"), QStringLiteral("10.8"));
    EXPECT_EQ(value(form, 1, "NombreUsr"), QStringLiteral("DR PATOLOGO"));
    EXPECT_EQ(value(form, 1, "FechaMod"), QStringLiteral("28/02/2024 16:05"));
    // A result saved empty names no one and no date.
    EXPECT_EQ(value(form, 3, "NombreUsr"), QString());
    EXPECT_EQ(value(form, 3, "FechaMod"), QString());
    EXPECT_EQ(dataset(form, "tbDetalle")->RecordCount(), 5);
    EXPECT_FALSE(at<CheckBox>(form, "cbFinalizar")->isChecked());
    for (const char* name : {"tvDetalle", "pnResultado", "btAceptar"})
        EXPECT_TRUE(at(form, name)->isEnabled()) << name;
    EXPECT_EQ(typeResult(form, 3, QStringLiteral("NEGATIVO")), QString());
    EXPECT_EQ(accept(form), QString());
    EXPECT_EQ(lastParams("THospital.guardarNovedadLab").value(4), QStringLiteral("Operacion=1"));
}

TEST_F(CicloPatologia, TheEditTimeLockNamesTheCycle)
{
    replyParams({registro(81, 15, dateTime(2024, 3, 1, 8, 0), {{"FechaMod", dateTime(2024, 3, 1, 8, 0)}})}, 30,
                dateTime(2024, 3, 1, 8, 31));
    reply("THospital.getNovedadDataLab", datosForm({}));
    try {
        open(kCPat, {"IngresoId=1520", "NovedadId=81", "Operacion=1"});
        ADD_FAILURE() << "opened";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No se permite modificar El Ciclo de Patologia después de 30 min(s) de registrada"));
    }
}

} // namespace
} // namespace crf
