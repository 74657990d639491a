#pragma once
// "Interrupción Voluntaria del Embarazo": one attention of a voluntary termination of
// pregnancy, on the maternal frame (the "PyPrenatal" calls with the form number 157, the
// print "CAREROUTEFORMSINTE", no ecomap).
//
// Its thirteen pages: the maternal history (the first-visit date on the first page), the
// physical examination with the vital signs and the pregnancy's data, the control's data
// with its alarm signs and the summary of the earlier prenatal controls and their
// products, the laboratory, the products of the pregnancy (edited one by one), the
// maintenance plan and the six counselling texts written from templates, the procedure
// (legal cause, method and its type) and the diagnosis. A first consultation starts at
// control 1; a follow-up continues the earlier controls' number, due date and products.
#include "health/carerouteforms/common/MaternalRecord.h"

class PageControl;

class TfrmCareRouteFormsInte : public MaternalRecordForm {
    Q_OBJECT
public:
    explicit TfrmCareRouteFormsInte(QObject* AOwner);

    void MostrarDatosForm() override;
    void CargarDatosForm() override;
    // A gestational week refused as its box was left is refused again before anything else.
    void ValidarDatosEntrada() override;

    // The charts of the pregnancy's prenatal controls, opened as a tab.
    void acGraficaExecute();
    // The product editor's actions (Tag 0 new, 1 edit, 2 delete).
    void acProductoExecute(int ATag);
    // The types of the method chosen (the type chosen kept while the method offers it).
    void IncluirItems();

    Action* acGrafica = nullptr;
    PageControl* pcConsulta = nullptr;   // "Datos del Control" and "Resumen Control"
    GridView* tvProducto = nullptr;
    GridView* tvControles = nullptr;
    GridView* tvCtrlProd = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void afterOpeningCall() override;
    void nuevoRegistroMiembro() override;
    void readLoadReply(TTCPClient& ACall) override;
    void saveCheckConditions(SaveChecks& AChecks) override;

private:
    void ActualizarProducto();
    // The products of a reply (the fields the products have) in place of those shown.
    void cargarProductos(TClientDataSet& AOrigen);
    // The earlier controls' rows: control rows indexed by their number, products of each.
    void leerControles(TTCPClient& ACall, const QString& AControles, const QString& AIndice);
    TDataSource* dsHijos = nullptr;
    TDataSource* dsControles = nullptr;
    TDataSource* dsHijosCtl = nullptr;
};
