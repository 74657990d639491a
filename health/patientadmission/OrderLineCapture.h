#pragma once
// The controls of one order line of a management plan and their rules, on a one-row
// buffer: the product box with its name and unit, the medication panel (dose, unit,
// frequency, frequency unit, duration, route), the pharmacy quantity, the specialty and
// the prescription. The plan's capture panel and the line editor both build one; the
// dose calculator (DoseCalculator) keeps the quantity and the first prescription line in
// step with the dose as it is typed.
#include <QString>
#include <QStringList>

#include <functional>

class CalcEdit;
class ComboBox;
class DataEditor;
class ImageComboBox;
class Label;
class LookupComboBox;
class Memo;
class QGridLayout;
class QWidget;
class TClientDataSet;
class TDataSource;

class OrderLineCapture {
public:
    // The route pick list: the capture panel's seven items, or the editor's four.
    enum class Routes { Capture, Editor };
    static QStringList routeItems(Routes ARoutes);
    // A specialty list from getEspecilidadesMed: the names (NombreEsp) with the code of
    // APreferred when the reply has it, else of the other of "EspecialId" and "CodigoEsp"
    // (which code the server fills in each is the server's); empty for a reply without them.
    static void fillSpecialties(ImageComboBox* ACombo, TClientDataSet& ASpecialties, const QString& APreferred);

    // Builds the controls on AParent, bound to ASource's buffer.
    OrderLineCapture(QWidget* AParent, TDataSource* ASource, Routes ARoutes);

    QWidget* panel = nullptr;           // every control below
    Label* lbCodigoProc = nullptr;      // "Orden Médica :" / "Material :" / "Servicio :"
    LookupComboBox* dbCodigoProc = nullptr;
    Label* lbNombreProc = nullptr;
    Label* lbUnidad = nullptr;
    QWidget* PnMedicamento = nullptr;
    CalcEdit* dbDosis = nullptr;
    ComboBox* dbUnidad = nullptr;
    CalcEdit* dbFrecuencia = nullptr;
    ImageComboBox* dbundFrecuenc = nullptr;
    CalcEdit* dbDuracion = nullptr;
    ComboBox* dbAdministracion = nullptr;
    Label* lbCantidad = nullptr;
    CalcEdit* dbCantidad = nullptr;
    Label* lbEspecialId = nullptr;
    ImageComboBox* dbEspecialId = nullptr;
    Label* lbPrescripcion = nullptr;
    Memo* dbPrescripcion = nullptr;
    Label* ttSaldo = nullptr;
    Label* lbSaldo = nullptr;
    QGridLayout* grid = nullptr;        // the panel's layout, for the plan's own rows

    // While false the calculator does nothing (the editor while it opens).
    std::function<bool()> calculatorOn;
    // True: the calculator writes the dosage text whenever it runs (the editor); false:
    // only while the unit editor is enabled (a medicine, the capture panel).
    bool alwaysWriteText = false;

    // The route pick list, reloaded.
    void loadRoutes();
    // The unit pick list of the buffer's product: UnidadInv, then the alternative units
    // that are not empty.
    void loadUnits();
    // Unit, frequency, frequency unit, duration and route enabled for a medicine.
    void enableMedication(bool AMedicine);
    void showPharmacyQuantity(bool AShown);
    void showSpecialty(bool AShown);
    // Shows the stock balance ("#,##0.00 <unit>") when above zero, else hides it.
    void showBalance(const QString& AText);
    // The dose calculator on the buffer's row (errors are swallowed). AKeepQuantity: the
    // line was already in a unit other than the inventory's, so the pharmacy quantity
    // given for it (typed or stored) stays instead of starting again at 1.
    void calculate(bool AKeepQuantity = false);
    // A change of dose, unit, frequency, frequency unit, duration or route: the value
    // goes to the buffer at once and the calculator runs (while it is on).
    void dbDuracionPropertiesEditValueChanged(DataEditor* ASender);

    TClientDataSet* buffer() const;

private:
    TDataSource* FSource;
    Routes FRoutes;
};
