#pragma once
// "Atención Primera Infancia": the early-childhood care-route record on the care-route
// frame (getParamsFormPrimeraInf, getNovedadDataPrimeraInf, guardarNovedadPrimInfanc,
// the report "CAREROUTEFORMSPINF"), FormId 121, with the EAD-3 scale walked area by
// area, the VALE instrument's four lists and counts, the vaccination plan, the ecomap
// and genogram as pages 15 and 16, and a draft kept every five seconds for a new record.
#include "health/carerouteforms/common/CareRouteRecordForm.h"

class Ead3Grid;
class ValeGrids;
class VaccinePlanGrid;

class TfrmCareRouteFormsPInf : public CareRouteRecordForm {
    Q_OBJECT
public:
    explicit TfrmCareRouteFormsPInf(QObject* AOwner);
    ~TfrmCareRouteFormsPInf() override;

    void MostrarDatosForm() override;
    void CargarDatosForm() override;

    // The child's whole months at the admission (30.4375-day months) and the VALE band.
    int FEdadCR = 0;
    QString EdadVal;
    GridView* tvEscala = nullptr;
    GridView* tvVacuna = nullptr;
    std::array<GridView*, 4> tvVale{};
    Ead3Grid* FEscala = nullptr;
    ValeGrids* FVale = nullptr;
    VaccinePlanGrid* FVacunas = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void afterOpeningCall() override;
    void ValidarDatosMiembro() override;

private:
    void buildScalePage();
    void buildValePage();
    void showPanel(const QString& area, const QString& estado, const QString& descripcion);
    void showValeCounts(const QString* valoracion, const QString* vestibular);
    void ParentescoClick();
    void verificarFecha(const char* control);
    void verificarSuplemento(const char* answer, const char* date, bool byCode, const char* missingDate,
                             const char* notGiven);
    class TDataSource* dsEscala = nullptr;
    class TDataSource* dsVacuna = nullptr;
    std::array<class TDataSource*, 4> dsVale{};
};
