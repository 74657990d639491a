#pragma once
// "Gráficas de Crecimiento y desarrollo" of one record: the chart a clinical form opens
// from its "(Ver Gráficas)" links. The history's measurements and the points of the
// record being captured ("Datos", at the caller's own age) over the reference curves of
// the band the caller's age chooses; one of five charts by "GraficaId=", and its print.
// Opened modally by class name; it reads once and hands nothing back.
//
//   StringList p{"HistoriaId=12", "EdadMM=24", "GraficaId=1"};
//   p.addObject("Datos", tbDatos);
#include "health/carerouteforms/common/CareRouteChartForm.h"

class TfrmCareRouteFormsPrimGrfc : public CareRouteChartForm {
    Q_OBJECT
public:
    explicit TfrmCareRouteFormsPrimGrfc(QObject* AOwner = nullptr);
    ~TfrmCareRouteFormsPrimGrfc() override;

    void doCreateForm(StringList& AParams) override;

    int FGraficaId = 0;

private:
    void setIniParams();
};
