#pragma once
// "Producto / Servicio": one product or service created, changed, copied or deleted:
// its codes and names, units with their factors, family, group and tax rates,
// classifications, limits and bar codes, billing percentages, its price in every price
// list and unit (the lists that derive from another computed and read-only) and its
// costs, descriptions, photo and, in the health module, the clinical parameters. The
// family, group, tax-rate and classification codes are typed with type-ahead lists,
// checked against the server when left and picked from their catalogues (Ctrl+B). The
// record and its prices go back to the server in one save call (the photo after it,
// when changed); the saved row and the operation go back to the list that opened it.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QList>
#include <functional>

class CalcEdit;
class CheckBox;
struct CodeCheck;
struct CodeCheckEnv;
class DataEditor;
class GridView;
class ImageComboBox;
class Label;
class LookupComboBox;
class Memo;
class PageControl;
class PickListOpener;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class ServerPhoto;
class TabSheet;
class TClientDataSet;
class TDataSource;
class TdmProductCatalog;
class TextEdit;
class TFindCont4;

class TfrmProductCatalogEdit : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmProductCatalogEdit(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;

    // "&Aceptar": the pending value posted, the checks in order, the save, the results.
    void btAceptarClick();
    // Column visibility and captions of the prices grid by the company's prices (before
    // or with VAT) and the units in use.
    void VerificarGrillaPrecios();
    // The units' change: the alternative units' controls, their texts, the price columns.
    void dbUnidadInvPropertiesEditValueChanged();
    // The health page's fields shown for the record's concept: attention time (01 to 05),
    // the dose box (12, 13) and the administration unit of a dosed medicine.
    void dbConceptoPropertiesChange();
    void cbIndDosisPropertiesChange();
    // The production unit 11 shows the laboratory sub-page, any other the medicine's.
    void dbGrupoArtIdPropertiesChange();
    // The medicines page's panel is open to medicines ("M") only.
    void dbMedTipoRegIdPropertiesChange();
    // Double click on the photo: the stored full-size file opened from Temp.
    void imFotoArtDblClick();

    // --- State ---
    TdmProductCatalog* dmLocal = nullptr;
    TFindCont4* FFindCont = nullptr;
    PickListOpener* FPickLists = nullptr;   // "Búsqueda ..." (Ctrl+B) of the look-up combos
    ServerPhoto* FFoto = nullptr;           // the photo: loaded in the background, saved after the record
    QString FModuloId;            // "SALUD": the health variant
    int FProductoId = 0;
    TRecOperation FOperacion = rcAdd;
    bool FAutCostoProm = false;   // the user may see costs
    QString FCodigoProg;          // the program of the rights

    // --- Controls ---
    PageControl* pcDatos = nullptr;
    TabSheet* tsProducto = nullptr;
    TabSheet* tsSalud = nullptr;
    PageControl* pcProducto = nullptr;
    TabSheet* tsPrecios = nullptr;
    TabSheet* tsInventario = nullptr;
    TabSheet* tsFacturacion = nullptr;
    TabSheet* tsCostos = nullptr;
    TabSheet* tsDescripcion = nullptr;
    TabSheet* tsMedicamentos = nullptr;
    TextEdit* dbCodigoProd = nullptr;
    TextEdit* dbNombreCorto = nullptr;
    TextEdit* dbNombreProd = nullptr;
    TextEdit* dbUnidadInv = nullptr;
    TextEdit* dbUnidadAlt1 = nullptr;
    TextEdit* dbUnidadAlt2 = nullptr;
    CalcEdit* dbFactorAlt1 = nullptr;
    CalcEdit* dbFactorAlt2 = nullptr;
    QLabel* lbFactorAlt1 = nullptr;
    QLabel* lbFactorAlt2 = nullptr;
    Label* dbUndFactor1 = nullptr;
    Label* dbUndFactor2 = nullptr;
    LookupComboBox* dbCodigoFam = nullptr;
    LookupComboBox* dbCodigoGrp = nullptr;
    LookupComboBox* dbCodigoTar = nullptr;
    LookupComboBox* dbCodigoTarCon = nullptr;
    LookupComboBox* dbCodigoTarBua = nullptr;
    LookupComboBox* dbCodigoTarCui = nullptr;
    CalcEdit* dbValorICO = nullptr;
    TextEdit* dbCodigoAlt = nullptr;
    QLabel* lbCodigoAlt1 = nullptr;
    QLabel* lbCodigoAlt2 = nullptr;
    TextEdit* dbCodigoAlt1 = nullptr;
    TextEdit* dbCodigoAlt2 = nullptr;
    TextEdit* dbReferencia = nullptr;
    CalcEdit* dbMinimo = nullptr;
    CalcEdit* dbMaximo = nullptr;
    QList<QLabel*> lbCodClasif;              // the five "Cod. Clas. :" labels
    QList<LookupComboBox*> dbCodigoCAlt;     // the five classification combos
    CalcEdit* dbUtilidad = nullptr;
    CalcEdit* dbUtilidadMinVen = nullptr;
    CalcEdit* dbComision = nullptr;
    CalcEdit* dbCostoStd = nullptr;
    Memo* dbDescripcion = nullptr;
    Memo* dbDescripWeb = nullptr;
    QLabel* lbPrecios = nullptr;
    GridView* tvPrecios = nullptr;
    GridView* tvCostos = nullptr;
    TDataSource* dsProducto = nullptr;
    TDataSource* dsPrecio = nullptr;
    TDataSource* dsCostos = nullptr;
    // The health page and the medicines page.
    QStackedWidget* pcSalud = nullptr;       // "Medicamento" / "Laboratorio", without tabs
    QWidget* tsMedicamento = nullptr;
    QWidget* tsLaboratorio = nullptr;
    QGroupBox* pnMedicamentos = nullptr;     // the medicines page's panel
    ImageComboBox* dbConcepto = nullptr;
    ImageComboBox* dbGrupoSerId = nullptr;
    ImageComboBox* dbMedTipoRegId = nullptr;
    CheckBox* cbIndDosis = nullptr;
    LookupComboBox* dbCodigoSvr = nullptr;   // the provider register's service (REPS)
    Label* dbNombreSvr = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void buildPrecios();
    void buildCostos();
    void VerificarPermisos();
    void CargarDatosForma();
    void CrearRegistroNuevo();
    void EliminarRegistro();
    void CopiarRegistro();
    void VerificarDatosEntrada();
    // The look-ups: type-ahead lists, code checks and pick lists (ProductEditorLookups.cpp).
    void bindLookups();
    // A code check bound to the editor with a step of the form's own before it (given
    // the text being checked).
    void bindCheckAfter(DataEditor& AEditor, CodeCheck ACheck, const CodeCheckEnv& AEnv,
                        std::function<void(const QString&)> AFirst);
    // The health pages (ProductEditorHealth.cpp): controls from tables, the lists of the
    // image combos (the health variant's five, the inventory variant's forms alone) and
    // the REPS check.
    void buildSalud();
    void buildHealthControls(const void* ARows, int ACount, const QString& APrefix, const QList<QGridLayout*>& ABoxes);
    void bindReps();
    void CargarConceptosSalud();
    void CargarConceptosMed();
    QString recordText(const char* AField) const;
    void CargarFotoProducto();

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
};
