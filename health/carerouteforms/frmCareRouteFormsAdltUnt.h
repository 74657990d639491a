#pragma once
// The adult stage record of the care route ("Adultez"): the care-route frame with the
// adult row (getParamsFormAdultez, getNovedadDataAdultez, guardarNovedadAdultez, the
// report "CAREROUTEFORMSADLT", the edit copy asked of "PREVENTIONFORMS.BPL").
//
// The pages built here are those the frame reads, checks, saves and prints: "1. Datos
// Básicos", "7. Examen Físico", "11. Resultados Laboratorios" and "15. Diagnóstico " with
// the hidden memos of the two maps; the pages of history, habits, rights, family, health
// and nutrition, and the scales they hold, are added with the adult record's own pages.
#include "health/carerouteforms/common/CareRouteRecordForm.h"

class TfrmCareRouteFormsAdlt : public CareRouteRecordForm {
    Q_OBJECT
public:
    explicit TfrmCareRouteFormsAdlt(QObject* AOwner);
    ~TfrmCareRouteFormsAdlt() override;

    // "OT" opens the companion's "which"; any other answer clears and closes it.
    void AcompananteClick();
};
