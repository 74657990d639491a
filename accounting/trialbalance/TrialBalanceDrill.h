#pragma once
// What the two drill-down forms of the balance share: the account's opening lines
// (books, account, period range, branch, project, third party), the header naming the
// period, branch, project and third party asked for (getCuentaYPeriodos), the form's own
// bar over the grid with "Copiar a Excel", and the re-query of doUpdateForm.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>
#include <QStringList>

#include <functional>

class Action;
class ActionList;
class GridColumn;
class GridRecord;
class GridView;
class QLabel;
class TClientDataSet;
class TDataSource;
class TdmTrialBalance;
class ToolBar;
struct CellStyle;

// The header texts of an account's period range, branch, project and third party.
struct TrialBalanceHeader {
    QString periodo;
    QString sucursal;
    QString proyecto;
    QString tercero;
};

class TrialBalanceDrillForm : public TfrmBase {
    Q_OBJECT
public:
    explicit TrialBalanceDrillForm(QObject* AOwner = nullptr);
    ~TrialBalanceDrillForm() override;

    // Grid set-up, data module, opening lines, caption, header; then doUpdateForm.
    void doCreateForm(StringList& AParams) override;

    // The header of the row of getCuentaYPeriodos (NombrePerIni, NombrePerFin, CodigoSuc,
    // NombreSuc, CodigoProy, NombreProy, NumeroNit, NombreTerc) for the ids asked.
    static TrialBalanceHeader headerTexts(const TClientDataSet* ATrabajo, int APeriodoIni, int APeriodoFin,
                                          int ASucursalId, int AProyectoId, int ATerceroId);

    TdmTrialBalance* dmLocal = nullptr;
    QWidget* pnCabecera = nullptr;
    QWidget* pnDerecha = nullptr;   // project and third party: half the form's width
    QLabel* lbPeriodo = nullptr;
    QLabel* lbSucursal = nullptr;
    QLabel* lbProyecto = nullptr;
    QLabel* lbTercero = nullptr;
    ToolBar* tbMenu = nullptr;
    GridView* tvDatos = nullptr;
    TDataSource* dsDatos = nullptr;
    ActionList* acManager = nullptr;
    Action* acExcel = nullptr;

    int Sistema() const { return FSistema; }
    QString CuentaId() const { return FCuentaId; }

protected:
    // The caption before the account ("Balance: ", "Movimiento: ").
    virtual QString captionPrefix() const = 0;
    // The file base of "Copiar a Excel".
    virtual QString excelName() const = 0;
    // Lines only one of the forms reads.
    virtual void readParams(StringList& AParams);
    // Adds an amount column of the session's formats.
    GridColumn* addAmount(const QString& AName, const QString& AField, const QString& ACaption,
                          const QString& AFormat, bool AFooter);
    // The session's "Negative" style for a negative amount of a column in ANegatives.
    CellStyle* negativeStyle(const GridRecord& ARecord, const GridColumn* AColumn, const QStringList& ANegatives) const;
    // Runs AFill with the grid let go of its rows, and binds them again however it ends.
    void reload(TClientDataSet* ARows, const std::function<void()>& AFill);
    bool hasFocusedRow(TClientDataSet* ARows) const;

    int FSistema = 0;
    QString FCuentaId;
    int FPeriodoIni = 0;
    int FPeriodoFin = 0;
    int FSucursalId = 0;
    int FProyectoId = 0;
    int FTerceroId = 0;

private:
    void buildHeader();
    void loadHeader();
};
