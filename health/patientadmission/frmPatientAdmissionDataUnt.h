#pragma once
// "Historia Clínica": any recorded clinical event shown as its raw list of variables,
// whatever form recorded it ("Variable", "Descripción", "Respuesta / Dato"). The
// server's form catalogue names it as the class of a form type (default 127) and the
// episode hub docks it; it has no sections, checks or actions, so nothing can be
// changed through it, whatever mode it is opened in.
#include "framework/formfoundation/frmBaseUnt.h"

class ClinicalDataModule;
class GridView;
class TDataSource;
class TFindHosp;

class TfrmPatientAdmissionData : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionData(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionData() override;

    void doCreateForm(StringList& AParams) override;

    ClinicalDataModule* dmLocal = nullptr;
    TFindHosp* FFindHosp = nullptr;
    int FIngresoId = 0;
    int FNovedadId = 0;
    int FItemId = 0;
    int FFormId = 127;
    int FUsuarioId = 0;
    int FNovedadIn = 0;
    TRecOperation FOperation = rcCon;

    GridView* tvDatos = nullptr;
    TDataSource* dsDatos = nullptr;
};
