#include "health/qualityindicators/frmQualityIndicatorsDataUnt.h"

#include "health/qualityindicators/IndicatorLayout.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"

namespace {

const QString kValue = QStringLiteral("#,##0");

ReportColumn variable(int ANumber)
{
    return {.field = QStringLiteral("NombreVar%1").arg(ANumber), .caption = QStringLiteral("Variable"), .width = 220, .band = 1};
}

ReportColumn variableValue(int ANumber)
{
    return {.field = QStringLiteral("ValorVar%1").arg(ANumber),
            .caption = QStringLiteral("Valor"),
            .width = 90,
            .format = kValue,
            .band = 1,
            .footer = ReportSummary::Sum};
}

const ReportGridSpec kIndicadoresData{
    .formClass = "TfrmQualityIndicatorsData",
    .caption = "Indicadores de Calidad",
    .datasetLine = "tbIndica",
    .columns = {{.field = "RecId", .caption = "Registro", .hidden = true, .band = 0},
                {.field = "NombreInd", .caption = "Indicador", .width = 380, .band = 0},
                {.field = "ValorInd", .caption = "Valor", .width = 90, .format = "#,##0.00", .band = 0},
                {.field = "Unidad", .caption = "Unidad", .width = 80, .band = 0},
                variable(1),
                variableValue(1),
                variable(2),
                variableValue(2)},
    .bands = {{.caption = QStringLiteral("Indicador")}, {.caption = QStringLiteral("Variables")}},
    .excelName = "Indicadores",
    .toolbarCaption = "Indicadores",
    .sumFormat = kValue,
};

// The dataset riding on an object line of the opening parameters (nullptr when none).
TClientDataSet* objectLine(const StringList& AParams, const QString& AName)
{
    for (int i = 0; i < AParams.count(); ++i)
        if (AParams[i].compare(AName, Qt::CaseInsensitive) == 0)
            if (auto* ds = qobject_cast<TClientDataSet*>(AParams.objects(i)))
                return ds;
    return nullptr;
}

} // namespace

TfrmQualityIndicatorsData::TfrmQualityIndicatorsData(QObject* AOwner) : ReportResultGridForm(kIndicadoresData, AOwner)
{
    tbIndica = new TClientDataSet(QStringLiteral("tbIndica"), this);
    for (const TFieldDef& def : IndicatorLayout::tableFields())
        tbIndica->FieldDefs().Add(def.Name(), def.DataType(), def.Size());
    tbIndica->CreateDataSet();
}

void TfrmQualityIndicatorsData::doCreateForm(StringList& AParams)
{
    TClientDataSet* indicador = objectLine(AParams, QStringLiteral("Indicador"));
    TClientDataSet* variables = objectLine(AParams, QStringLiteral("Variables"));
    QList<IndicatorLayout::Indicator> rows = indicador ? IndicatorLayout::readIndicators(*indicador)
                                                       : QList<IndicatorLayout::Indicator>();
    QList<IndicatorLayout::Variable> vars = variables ? IndicatorLayout::readVariables(*variables)
                                                      : QList<IndicatorLayout::Variable>();
    IndicatorLayout::writeLines(IndicatorLayout::layout(std::move(rows), std::move(vars)), *tbIndica);
    // The grid shows the form's own table.
    AParams.addObject(QStringLiteral("tbIndica"), tbIndica);
    ReportResultGridForm::doCreateForm(AParams);
}

QUORLA_REGISTER_FORM(TfrmQualityIndicatorsData);
