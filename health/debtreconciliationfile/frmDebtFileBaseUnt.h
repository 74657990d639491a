#pragma once
#include "framework/formfoundation/frmBaseUnt.h"

class DateEdit;
class LookupComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TdmDebtReconciliationFile;
class TFindHosp2;

// The parameter form both generators are: the panel pnForma with "Entidad :" and the two
// dates (the first day of the current month and today) on its grid, the rows of the form
// after them, "&Generar" and "Cerrar" below.
class TfrmDebtFileBase : public TfrmBase {
    Q_OBJECT
public:
    ~TfrmDebtFileBase() override;

    virtual void btAceptarClick() = 0;

    TdmDebtReconciliationFile* dmLocal = nullptr;
    QGroupBox* pnForma = nullptr;
    LookupComboBox* edEntidadId = nullptr;
    QLabel* lbEntidadId = nullptr;
    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCerrar = nullptr;

protected:
    TfrmDebtFileBase(QObject* AOwner, const QString& AName, const QString& ACaption, const QString& ATitle);
    // The grid the form adds its own rows to (four columns), and its first free row.
    QGridLayout* grid() const { return FGrid; }
    int nextRow() const;
    // "Caption :" in column 0 and the control in column 1, spanning ASpan columns.
    void addRow(const QString& ACaption, QWidget* AControl, int ASpan = 1);
    // The buttons below the rows; the panel is shown as the window's content.
    void finishPanel();
    // The data module, created by the form and owned by it, with the session's
    // connections, and the insurer box bound to the health look-up on "Find" (active once
    // the returned guard ends the opening). The box's check: its Tag is set to 0 first; a
    // text is asked of THospital.getEntidadXCodigo ("CodigoFdo"); no row refuses the value
    // with kAseguradora; otherwise the label shows NombreFdo and the Tag takes ATagField.
    void openData(const QString& ATagField);
    void activateLookup();

private:
    QVBoxLayout* FColumn = nullptr;
    QGridLayout* FGrid = nullptr;
    TFindHosp2* FFindHosp = nullptr;
};
