#pragma once
// "Atención para el seguimiento al recién nacido": the newborn follow-up record, a copy of
// the early-childhood record (FormId 156, the same server calls, the report
// "CAREROUTEFORMSRNAC") with thirteen pages: the neonatal screenings with their dates,
// feeding and elimination, the vital signs with the oximetry of hand and foot, jaundice
// and cyanosis, the newborn APGAR, and no maps, examination grid, habits, upbringing or
// family APGAR. It asks no right and never refuses to modify a saved record.
#include "health/carerouteforms/frmCareRouteFormsPInfUnt.h"

class TfrmCareRouteFormsRNac : public TfrmCareRouteFormsPInf {
    Q_OBJECT
public:
    explicit TfrmCareRouteFormsRNac(QObject* AOwner);
    ~TfrmCareRouteFormsRNac() override;

    void ModificarRegistro() override;
    // The screenings not done lose their dates, then the record's checks.
    void ValidarDatosEntrada() override;
    void ValidarTamizaje();

protected:
    void ValidarDatosMiembro() override {}
};
