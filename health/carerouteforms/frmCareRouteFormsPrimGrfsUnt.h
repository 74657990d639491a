#pragma once
// "Gráficas de Crecimiento y desarrollo" of a history: the five growth charts of a
// child's clinical history at once (weight for age, length for age, weight for length,
// BMI and head circumference), each over the reference curves of the band the caller's
// age chooses and with a page of the measurements it plots, and their print into the
// design "PREVENTIONFORMSGR". Opened docked from the childhood records' "Graficas"
// action with "HistoriaId=" and "EdadMM="; it shows what the server keeps and hands
// nothing back.
#include "health/carerouteforms/common/CareRouteChartForm.h"

class QToolButton;
class TDataSource;

class TfrmCareRouteFormsPrimGrfs : public CareRouteChartForm {
    Q_OBJECT
public:
    explicit TfrmCareRouteFormsPrimGrfs(QObject* AOwner = nullptr);
    ~TfrmCareRouteFormsPrimGrfs() override;

    void doCreateForm(StringList& AParams) override;

    QToolButton* btImprimirGraficas = nullptr;
    TDataSource* dsHistoria = nullptr;

private:
    void setIniParams();
};
