#pragma once
// One treatment ("Tratamiento"): its heading (id and patient), the items planned and
// executed ("Detalle del Tratamiento") and the evolution notes written at each attention
// ("Evolución y Anotaciones"). The tooth columns show only for a dental treatment.
#include "framework/formfoundation/frmBaseUnt.h"

class GridView;
class Label;
class PageControl;
class TDataSource;
class TabSheet;
class TdmMedicalTreatments;

class TfrmMedicalTreatmentsTrat : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmMedicalTreatmentsTrat(QObject* AOwner = nullptr);
    ~TfrmMedicalTreatmentsTrat() override;

    void doCreateForm(StringList& AParams) override;

    TdmMedicalTreatments* dmLocal = nullptr;
    qint64 FTratamId = 0;

    Label* lbTratamId = nullptr;
    Label* lbPaciente = nullptr;
    PageControl* pcDetalle = nullptr;
    TabSheet* tsDetalle = nullptr;
    TabSheet* tsEvolucion = nullptr;
    GridView* tvDatos = nullptr;
    GridView* tvEvolucion = nullptr;
    TDataSource* dsDatos = nullptr;
    TDataSource* dsEvolucion = nullptr;
};
