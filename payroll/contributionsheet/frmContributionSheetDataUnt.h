#pragma once
// "Planilla PILA": the month's contribution sheet as the server built it. The file is
// kept byte for byte (saved unchanged for the operator), read into a banded grid of its
// employee lines with the payroll liquidation's values beside the sheet's totals on the
// first line of each employee, the differing contributions highlighted; a delimited
// sheet file can be loaded instead, and the sheet's values pushed back into the
// payroll liquidation of the period.
#include "framework/formfoundation/frmBaseUnt.h"
#include "payroll/contributionsheet/PilaReader.h"

#include <QBuffer>
#include <QByteArray>
#include <QHash>

#include <functional>

class Action;
class ActionList;
class CellStyle;
class GridColumn;
class GridRecord;
class GridView;
class QToolButton;
class TDataSource;
class TdmContributionSheet;
class ToolBar;

class TfrmContributionSheetData : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmContributionSheetData(QObject* AOwner = nullptr);
    ~TfrmContributionSheetData() override;

    void doCreateForm(StringList& AParams) override;
    // Asks the server for the sheet of the form's period and reads it.
    void doUpdateForm(StringList& AParams) override;
    void doDestroyFrm(StringList& AParams) override;

    // --- What the user does (public so scripts and tests run it) ---
    void acArchivoExecute();     // "Descargar Archivo PILA"
    void acExcelExecute();       // "Copiar a Excel"
    void acImportarExecute();    // "Importar Archivo"
    void acVerificarExecute();   // "Actualizar Liquidación"

    // Reads the downloaded file into the grid; the error of the first unreadable line
    // ("" when the whole file was read).
    QString CargarDatosPlanilla();
    // Reads a delimited file the same way, without liquidation values.
    QString CargarDatosPlanilla2();
    // The liquidated value of an employee for an electronic-payroll code (0 when none).
    Currency getTotalConcepto(const QString& AIdentificacion, const QString& ACodigoNE) const;
    // The cell style of a compared column whose liquidation value and sheet total differ.
    CellStyle* tvDatosStylesGetContentStyle(const GridRecord& ARecord, GridColumn* AColumn) const;

    // The sheet file as it stands (the server's, or the imported one).
    const QByteArray& Planilla() const { return FPlanilla; }
    // The sheet was read whole (the liquidation may take it).
    bool CargaCompleta() const { return FCompleta; }

    // --- Components ---
    TdmContributionSheet* dmLocal = nullptr;
    ActionList* acManager = nullptr;
    Action* acArchivo = nullptr;
    Action* acExcel = nullptr;
    Action* acImportar = nullptr;
    Action* acVerificar = nullptr;
    ToolBar* barPlanilla = nullptr;
    QToolButton* btDescargar = nullptr;
    QToolButton* btHerramientas = nullptr;
    GridView* tvDatos = nullptr;
    TDataSource* dsPlanilla = nullptr;

    int FPerAno = 0;
    int FPerMes = 0;
    int FTipoNomId = 0;
    int FTipoEmpl = 0;
    int FSucursalId = 0;
    int FTipoRes = 0;
    QString FTipoPlanilla;
    QString FNumeroPE;

private:
    void buildComponents();
    void setIniParams();
    // Runs the reading with the grid let go of the rows meanwhile.
    QString cargar(const std::function<QString()>& ALectura);
    void mostrarError(const QString& AError) const;

    QByteArray FPlanilla;
    QBuffer FPlanillaStream;
    Pila::LiquidationIndex FLiquidacion;
    // The compared columns that differ, by RecNo.
    QHash<int, quint8> FDiferencias;
    // The comparison each compared column shows.
    QHash<const GridColumn*, int> FComparadas;
    bool FCompleta = false;
    // The file the rows were imported from ("" for the server's sheet).
    QString FImportado;
};
