#include "health/clinicalhistoryforms/frmClinicalHistoryFormsP3GrUnt.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "health/clinicalhistoryforms/ClinicalHistoryFormsForms.h"
#include "health/clinicalhistoryforms/dmClinicalHistoryFormsUnt.h"
#include "health/formengine/charts/GrowthChartForm.h"
#include "health/formengine/charts/PrenatalCharts.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/PageControl.h"

TfrmBase* newTfrmClinicalHistoryFormsP3Gr(QObject* AOwner) { return new TfrmClinicalHistoryFormsP3Gr(AOwner); }

TfrmClinicalHistoryFormsP3Gr::TfrmClinicalHistoryFormsP3Gr(QObject* AOwner)
    : TfrmClinicalHistoryFormsP3Gr(AOwner, QStringLiteral("TfrmClinicalHistoryFormsP3Gr"), false)
{
}

TfrmClinicalHistoryFormsP3Gr::TfrmClinicalHistoryFormsP3Gr(QObject* AOwner, const QString& AClassName, bool AOnlyBodyMass)
    : ClinicalHistoryPrenatalCharts(AOwner, AClassName, PrenatalCharts::programme(), false, QStringLiteral("PREVENTIONFORMSCPN")),
      FOnlyBodyMass(AOnlyBodyMass)
{
    // Only the chart asked for is shown.
    for (size_t i = 0; i < FGraficas->size(); ++i)
        FGraficas->page(i)->setTabVisible(false);
}

void TfrmClinicalHistoryFormsP3Gr::doCreateForm(StringList& AParams)
{
    // The control's measures come as the dataset of the line "Datos": without it the
    // chart is not opened, before anything is asked of the server.
    const int linea = AParams.indexOf(QStringLiteral("Datos"));
    auto* datos = linea >= 0 ? qobject_cast<TClientDataSet*>(AParams.objects(linea)) : nullptr;
    if (!datos)
        throw AppError(QStringLiteral("No se recibieron las medidas del control para la gráfica."));
    prepareSession();
    FHistoriaId = intParam(AParams, "HistoriaId");
    FProgPypId = intParam(AParams, "progpypId");
    FTipoConsId = intParam(AParams, "FTipoConsId");
    FGraficaId = intParam(AParams, "GraficaId");
    GrowthChartForm::loadPregnancy(*dmLocal, QStringLiteral("getParamsGraphPreNxHistoria"),
                                   {{QStringLiteral("HistoriaId"), FHistoriaId},
                                    {QStringLiteral("ProgPypId"), FProgPypId},
                                    {QStringLiteral("TipoConsId"), FTipoConsId}});
    InsertarPunto(*dmLocal->tbDetalle, *datos);
    const int grafica = FOnlyBodyMass && FGraficaId != 0 ? -1 : PrenatalCharts::controlChartOfNumber(FGraficaId);
    if (grafica >= 0) {
        FGraficas->page(size_t(grafica))->setTabVisible(true);
        pcContenido->setCurrentWidget(FGraficas->page(size_t(grafica)));
        FGraficas->prepareChart(size_t(grafica), *dmLocal->tbParams, *dmLocal->tbDetalle, patientLegend());
    }
    dsHistoria->SetDataSet(dmLocal->tbBenefi);
}

void TfrmClinicalHistoryFormsP3Gr::InsertarPunto(TClientDataSet& ATarget, TClientDataSet& ASource)
{
    if (!ASource.Active())
        return;
    const struct {
        const char* from;
        const char* to;
    } campos[] = {{"FechaReg", "FechaReg"},       {"Peso", "peso"},               {"Talla", "Talla"},
                  {"ParamId", "semanagestacion"}, {"Imc", "IMC"},                 {"PresionArtS", "PresionArtS"},
                  {"PresionArtD", "PresionArtD"}, {"PesoTalla", "pesotalla"},     {"AlturaUterina", "alturauterina"}};
    const int keep = ASource.RecNo();
    for (ASource.First(); !ASource.Eof(); ASource.Next()) {
        ATarget.Append();
        for (const auto& c : campos) {
            TField* from = ASource.FindField(QString::fromLatin1(c.from));
            TField* to = ATarget.FindField(QString::fromLatin1(c.to));
            if (from && to)
                copyFieldValue(from, to);
        }
        GrowthChartForm::pregnancyControlRow(ATarget);
        ATarget.Post();
    }
    if (keep > 0)
        ASource.SetRecNo(keep);
}
